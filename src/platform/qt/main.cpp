#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QLocale>
#include <iostream>
#include <random>

#include "app/game.h"
#include "engine/base/errors.h"
#include "engine/text/refusal.h"
#include "platform/local/local_platform.h"
#include "platform/local/system_clock.h"
#include "platform/qt/game_loop.h"
#include "platform/qt/refusal_window.h"
#include "platform/qt/sound_output.h"

namespace {

/// Says why the game cannot start or go on, on standard error and in a window, in the player's language. Without a
/// data folder there are no texts to say it with, and the message stays as it was thrown. A fault of the program's
/// own is told to the player as such; its words, meant for whoever mends it, go to standard error only.
int Refuse(const std::exception& error, const std::filesystem::path& data, std::string_view language) {
    const std::optional<Phrases> phrases = data.empty() ? std::nullopt : ReadPhrases(data, language);
    const std::string message = Explain(error, phrases);
    std::cerr << "tencities: " << message << '\n';
    const bool told = dynamic_cast<const Refusal*>(&error) || dynamic_cast<const DataError*>(&error);
    ShowRefusal(told ? message : Explain(Refusal("refusal.ownFault"), phrases), phrases);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    PlatformOptions options;
    options.language = QLocale::system().language() == QLocale::Russian ? "ru" : "en";

    CLI::App commandLine("Ten Cities, an idle economy game.");
    commandLine.set_version_flag("--version", TENCITIES_VERSION);
    commandLine.add_option("--home", options.home,
                           "Where the game keeps its files; $XDG_DATA_HOME/tencities by default");
    commandLine.add_option("--language", options.language, "The system's by default")
        ->check(CLI::IsMember({"en", "ru"}));
    commandLine.add_flag("--dev", options.developerMode, "Allow the developer overlay and the N key (a new day)");
    CLI11_PARSE(commandLine, argc, argv);

    std::filesystem::path data;
    try {
        data = FindDataFolder();
        options.seed = std::random_device()();
        if (options.home.empty()) options.home = DefaultHome();

        GameWindow::PrepareProcess();
        LetOversizedWritesFail();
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
            Game game(platform.services, data);
            again = GameLoop(game.engine, window).Run();
        }
        return 0;
    } catch (const std::exception& error) {
        return Refuse(error, data, options.language);
    }
}
