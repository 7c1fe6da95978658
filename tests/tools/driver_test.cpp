/*
 * Gives scripts to the driver and compares what they print, or the error with its line, command
 * and reason. The faults of the first test share one running game, so none of them may stop it.
 */
#include "support/test_support.h"

namespace {

using DriverLines = GameTest;

TEST_F(DriverLines, AFailingLineStopsTheScriptWithItsNumberAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "unknown command \"fly\""},
        {"start", "the game is already running"},
        {"run soon", "SECONDS must be a number"},
        {"run 1 5", "a frame must last"},
        {"clock 5", "the game is running"},
        {"count * *", "unexpected \"*\""},
        {"count Nonsense", "unknown component type"},
        {R"(count ServerAddressComponent{"port":1})", "port: ServerAddressComponent has no field"},
        {"set ServerAddressComponent IdComponent {}", "no entity matches"},
        {"expect count GlobalComponent == 2", "it printed \"1\""},
        {"targets", "hit areas need --window"}};
    driver.Start();
    for (const auto& fault : cases) {
        EXPECT_FAILS_WITH(Script("# note\n\n" + fault.first + "\nkill"),
                          "line 3: " + fault.first + ": " + fault.second);
        ASSERT_TRUE(driver.IsRunning());
    }
}

TEST_F(DriverLines, AGameThatCannotStartSaysWhyInTheLanguageOfTheRun) {
    driver.options.platform.language = "ru";
    // Takes the home folder first and holds it until the test ends, so `start` finds it in use.
    const LocalPlatform holder(driver.options.platform, driver.clock);
    EXPECT_FAILS_WITH(Script("start"), "line 1: start: Игра «Десять городов» уже запущена и хранит файлы в папке " +
                                           driver.options.platform.home.string() + ".");
}

TEST_F(DriverLines, QueriesMatchFieldsAndSetKeepsTheFieldsThatItDoesNotName) {
    // The second range names only `valueMax`, so 1 and 2 become 1 and 3; the count for a maximum
    // of 2 then prints 0. The address holds a quote and a brace to check that neither ends the
    // selector early.
    EXPECT_EQ(Script(R"(start
        set GlobalComponent AmountRangeComponent {"valueMin": 1, "valueMax": 2}
        set GlobalComponent ServerAddressComponent {"address": "a + \"}\" b"}
        set ServerAddressComponent{"address": "a + \"}\" b"}+GlobalComponent AmountRangeComponent {"valueMax": 3}
        count GlobalComponent+AmountRangeComponent{"valueMax":2}
        get GlobalComponent AmountRangeComponent)"),
              "0\n{\"valueMin\":1.0,\"valueMax\":3.0}");
}

}  // namespace
