// Lines that start, run and end the game, and those that need no game.

#include "drive/driver.h"

namespace {

// Makes a command of an action that prints nothing. It takes a plain function pointer, so a lambda
// given to it cannot capture anything.
Driver::Command Silent(void (*action)(Driver&, Arguments&)) {
    return [action](Driver& driver, Arguments& arguments) {
        action(driver, arguments);
        return std::string();
    };
}

void Run(Driver& driver, Arguments& arguments) {
    const PlayTime time = arguments.TimeAndStep(Driver::defaultStep);
    driver.Run(time.seconds, time.step);
}

void MoveClock(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.ClockMove("SECONDS");
    // A running game has to be paused around such a jump, which `away` does. The clock belongs to
    // the driver, so the move carries over to the next launch.
    Require(!driver.IsRunning(), "the game is running: use \"away\"");
    driver.clock.Advance(TimeSpan::FromSeconds(seconds));
}

/// How often `part` stands in `text`, without overlaps.
std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // Goes on behind each match, so "aa" stands once in "aaa". `part` must not be empty: it would
    // match at the same place for ever.
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

/// `store replace KEY FROM TO` and `store count KEY TEXT` edit and read a save as a careless hand or another release
/// would have left it, however long it is.
std::string Store(Driver& driver, Arguments& arguments) {
    const std::string_view action = arguments.Word("get, set, replace or count");
    Require(action == "get" || action == "set" || action == "replace" || action == "count",
            "expected get, set, replace or count, not \"{}\"", action);
    const std::string_view key = arguments.Word("KEY");
    // Works with the game closed too, as Platform makes a platform when there is none.
    IKeyValueStore& store = driver.Platform().store;
    if (action == "get") return store.GetString(key) + "\n";
    // The value is the whole rest of the line, so it may hold blanks.
    if (action == "set") {
        store.SetString(key, std::string(arguments.Rest()));
    } else {
        const std::string_view from = arguments.Word(action == "count" ? "TEXT" : "FROM");
        Require(!from.empty(), "expected a text to look for");
        std::string text = store.GetString(key);
        if (action == "count") {
            arguments.RequireEnd();
            return fmt::format("{}\n", Occurrences(text, from));
        }
        const std::string_view to = arguments.Word("TO");
        // Checked before the save is touched, so a line with a word too many changes nothing.
        arguments.RequireEnd();
        // A text that is not there fails the line, so a script cannot go on with a save that it
        // did not change.
        Require(Occurrences(text, from) > 0, "{} holds no {}", key, from);
        // Goes on behind the text just put in, so a TO that holds FROM is not replaced again: "a"
        // to "aa" turns "aba" into "aabaa" and ends.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        store.SetString(key, std::move(text));
    }
    // Launch drops this platform and makes another, so an edit must be written out to reach the
    // next game.
    store.Flush();
    return {};
}

void Expect(Driver& driver, Arguments& arguments) {
    const std::string_view rest = arguments.Rest();
    // The first " ==" divides the line, so TEXT may hold another but LINE may not. `expect store
    // count KEY gold == 2` runs `store count KEY gold`, which prints "2" and a line break. Both
    // sides are trimmed before they are compared, and with nothing after the sign the line must
    // print nothing.
    const std::size_t sign = rest.find(" ==");
    Require(sign != std::string_view::npos, "expected LINE == TEXT");
    const std::string printed = driver.Execute(rest.substr(0, sign));
    Require(Trim(printed) == Trim(rest.substr(sign + 3)), "it printed \"{}\"", Trim(printed));
}

bool OnOrOff(Arguments& arguments) {
    const std::string_view choice = arguments.Word("on or off");
    Require(choice == "on" || choice == "off", "expected on or off, not \"{}\"", choice);
    return choice == "on";
}

void Tutorial(Driver& driver, Arguments& arguments) {
    // Launch reads this, so a game that already runs keeps its tutorial as it is.
    driver.options.tutorial = OnOrOff(arguments);
}

/// From now on, also in the game that runs.
void Browser(Driver& driver, Arguments& arguments) {
    driver.options.browser = OnOrOff(arguments);
    if (!driver.IsRunning()) return;
    auto& links = driver.Platform().links;
    // The same refusal that Launch sets. The lambda is wrapped because it and nullptr have no
    // common type.
    links.browser = driver.options.browser ? nullptr : std::function([](const std::string&) { return false; });
}

/// As --dev does, for the launches that follow.
void Developer(Driver& driver, Arguments& arguments) {
    const bool on = OnOrOff(arguments);
    // Checked before the option changes, so a refused line leaves it alone. The next launch makes
    // its platform from these options.
    Require(!driver.IsRunning(), "the game is running: \"quit\" first");
    driver.options.platform.developerMode = on;
}

}  // namespace

void AddLifeCommands(Driver& driver) {
    auto& commands = driver.commands;
    commands["start"] = Silent([](Driver& self, Arguments&) { self.Start(); });
    commands["launch"] = Silent([](Driver& self, Arguments&) { self.Launch(); });
    commands["run"] = Silent(Run);
    // The time may be negative: the clock then goes back while the game is paused.
    commands["away"] = Silent([](Driver& self, Arguments& arguments) { self.Away(arguments.ClockMove("SECONDS")); });
    commands["quit"] = Silent([](Driver& self, Arguments&) { self.Quit(); });
    commands["kill"] = Silent([](Driver& self, Arguments&) { self.Kill(); });
    commands["clock"] = Silent(MoveClock);
    commands["store"] = Store;
    // Silent, so what the inner line prints is compared and does not reach the script's output.
    commands["expect"] = Silent(Expect);
    commands["tutorial"] = Silent(Tutorial);
    commands["developer"] = Silent(Developer);
    commands["browser"] = Silent(Browser);
}
