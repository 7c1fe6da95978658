/*
 * Lets the monkey play on a running game and checks its summary, then plants faults in the game's
 * state and checks that the run stops with its seed, turn and reason.
 */
#include "entities/operations.h"
#include "support/test_support.h"

namespace {

using Monkey = GameTest;

TEST_F(Monkey, PlaysAWhileAndSaysWhatItDid) {
    EXPECT_THAT(Script("start\nmonkey 60"), testing::MatchesRegex("[0-9]+ turns in [0-9]+ s: [1-9][0-9]* taps, .*"));
    EXPECT_EQ(Script("count GlobalComponent"), "1");
}

TEST_F(Monkey, AFaultStopsTheRunWithTheSeedThePassAndTheReason) {
    // Copies all components of one factory to a new entity, so that two entities answer to the
    // same type.
    const auto duplicateAFactory = [this] {
        const EntityHandle factory = Find(R"(FactoryComponent+TradingCityTypeIdentifierComponent{"type":2})");
        AddComponents(driver.Region().CreateEntity(), factory.CopyComponentValues());
    };
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[this] { Script(R"(set GlobalComponent MoneyComponent {"money":-5})"); }, "the money is -5"},
        {[this] { Script(R"(set GlobalComponent DiamondsComponent {"diamonds":-1})"); }, "the diamonds is -1"},
        {duplicateAFactory, "two entities are FactoryComponent"}};
    for (const auto& [plant, reason] : faults) {
        SCOPED_TRACE(reason);
        Script("start");
        plant();
        // The planted fault outlives the failed run, so a second run meets it again; the first
        // checks the start of the message and the second its reason.
        EXPECT_FAILS_WITH(Script("monkey 30"), "monkey 30: seed 1, turn 0, pass ");
        EXPECT_FAILS_WITH(Script("monkey 30"), reason);
        Script("kill");
    }
}

TEST_F(Monkey, ALineNamesWhereItBegins) {
    EXPECT_FAILS_WITH(Script("start\nmonkey 1 yesterday"), "expected here, middle or late");
}

}  // namespace
