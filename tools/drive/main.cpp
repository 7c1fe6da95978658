/*
 * Turns the command line into DriverOptions, builds one Driver from them and feeds it the script,
 * with std::cout as its output. The clock is parsed and the script opened before the driver
 * exists, and a window is attached before the first line runs. Standard exceptions end in one
 * message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) try {
    DriverOptions options;
    std::string script;
    bool window = false;
    std::pair size{540, 960};
    // Kept as text so that --help can show the default; without --clock, this same text goes
    // through the parse below.
    std::string clock = options.clock.ToString();

    CLI::App app("Plays Ten Cities from a script, on a simulated clock. The README lists the lines of a script.");
    app.set_version_flag("--version", TENCITIES_VERSION);
    app.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
    app.add_option("--home", options.platform.home, "Where the game keeps its files; a fresh folder by default");
    app.add_option("--data", options.data, "The data folder; the game's own by default");
    app.add_option("--seed", options.platform.seed, "Seeds the random source")->capture_default_str();
    app.add_option("--clock", clock, "The local time at which the script begins")->capture_default_str();
    app.add_option("--language", options.platform.language)->check(CLI::IsMember({"en", "ru"}))->capture_default_str();
    app.add_flag("--dev", options.platform.developerMode, "Play as the game does under --dev");
    app.add_flag("--tutorial", options.tutorial, "Play the tutorial; otherwise each launch skips it");
    app.add_flag("--window", window, "Show the game in its real window, and tap with real pointer events");
    app.add_option("--size", size, "The window's size, 540x960 by default")
        ->delimiter('x')
        ->check(CLI::Range(100, 8000));
    // Returns from main here on a bad option, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    const auto start = DateTime::Parse(clock);
    Require(start.has_value(), "--clock must look like 2031-03-04T10:00:00");
    options.clock = *start;

    LetOversizedWritesFail();
    std::ifstream file;
    if (script != "-") file.open(script);
    // Opening a directory can succeed on some platforms, so the stream's state alone would not
    // refuse one.
    Require(script == "-" || (file && !std::filesystem::is_directory(script)), "cannot read {}", script);
    Driver driver(options);
    if (window) {
        driver.window = OpenWindow(size.first, size.second);
        // Real sound, so that the window's runs also show that a machine without a sound device plays silently.
        driver.onLaunch = [](LocalPlatform& platform) { platform.audio.SetOutput(WindowSoundOutput()); };
    }
    driver.RunScript(script == "-" ? std::cin : file, std::cout);
    return 0;
} catch (const std::exception& error) {
    // The locals of main, the driver among them, are already destroyed when this handler runs.
    std::cerr << "tencities-drive: " << error.what() << '\n';
    return 1;
}
