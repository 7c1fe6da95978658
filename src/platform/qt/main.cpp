#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QLocale>
#include <iostream>
#include <random>

#include "app/game.h"
#include "platform/local/local_platform.h"
#include "platform/local/system_clock.h"
#include "platform/qt/game_loop.h"
#include "platform/qt/refusal_window.h"
#include "platform/qt/sound_output.h"

int main(int argc, char** argv) try {
    PlatformOptions options;
    options.language = QLocale::system().language() == QLocale::Russian ? "ru" : "en";
    options.seed = std::random_device()();

    CLI::App commandLine("Ten Cities, an idle economy game.");
    commandLine.set_version_flag("--version", TENCITIES_VERSION);
    commandLine.add_option("--home", options.home,
                           "Where the game keeps its files; $XDG_DATA_HOME/tencities by default");
    commandLine.add_option("--language", options.language, "The system's by default")
        ->check(CLI::IsMember({"en", "ru"}));
    commandLine.add_flag("--dev", options.developerMode, "Allow the developer overlay and the N key (a new day)");
    CLI11_PARSE(commandLine, argc, argv);
    if (options.home.empty()) options.home = DefaultHome();

    GameWindow::PrepareProcess();
    SystemClock clock;
    LocalPlatform platform(options, clock);

    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, argv);
    DesktopClipboard clipboard;
    platform.services.Provide<Clipboard>(&clipboard);

    QtSoundOutput sound;
    platform.audio.SetOutput(sound);
    platform.links.browser = OpenInBrowser;

    GameWindow window;
    window.SpreadSkinLoading();
    // The developer overlay's reset asks for a new game on the same home.
    for (bool again = true; again;) {
        Game game(platform.services, FindDataFolder());
        again = GameLoop(game.engine, window).Run();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tencities: " << error.what() << '\n';
    ShowRefusal(error.what());
    return 1;
}
