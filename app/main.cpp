/*
 * Reads the command line and hands over to one of the program's modes: the operator actions, the
 * screen pictures, the window game or the headless game. The two subcommands are recognised only
 * as the first word and parse their own arguments; everything else goes through the option parser
 * and then to the build's own variant of RunGame, which chooses between window and headless. A
 * command line refused here ends with exit code 2, and a window that can't be had with 1.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdminCommand.h"
#include "app/HeadlessGame.h"
#ifdef KELVARAN_HAS_WINDOW
#include "app/window/ScreenPictures.h"
#include "app/window/WindowGame.h"
#include "engine/window/GameWindow.h"
#endif

namespace {

// Automatic is kept apart from Window because only an explicit request for a window makes the lack
// of one an error.
enum class Mode { Automatic, Headless, Window };

struct Options {
    Mode mode = Mode::Automatic;
    double seconds = 60.0;
    // Tells a typed --seconds 60 from the default 60, which applies to headless runs only.
    bool secondsGiven = false;
    std::string screenshotFile;
    uint64_t seed = 1;
    std::string dataDir = "data";
    std::string publisherAddress;
    bool verbose = false;
};

void PrintHelp() {
    std::puts(
        "kelvaran - an idle role-playing game\n"
        "\n"
        "usage: kelvaran [--window | --headless] [--seconds N] [--screenshot FILE] [--seed S] [--data DIR]\n"
        "                [--publisher URL] [--verbose]\n"
        "       kelvaran admin [--data DIR] ACTION ...   (operator actions on the local backend; admin --help)\n"
        "       kelvaran screens DIR [--language L|all]  (a picture of every screen; screens --help)\n"
        "\n"
        "  Without --window or --headless the game opens a window when a display is available and runs\n"
        "  headless otherwise.\n"
        "  --window       play in a window on the wall clock, the mouse as the finger, Escape as back\n"
        "  --headless     run without a window on a simulated clock\n"
        "  --seconds N    headless: play N simulated seconds, then exit (default 60);\n"
        "                 window: close by itself after N seconds (default: when the window is closed)\n"
        "  --screenshot FILE  window: save the window as a PNG file after --seconds, then exit\n"
        "  --seed S       seed of the random streams, so a run can be replayed (default 1)\n"
        "  --data DIR     folder for the settings, the save file and the local backend (default ./data)\n"
        "  --publisher URL  base address of the publisher service (maintenance and version gate);\n"
        "                 without it the game answers locally that it is open and current\n"
        "  --verbose      print the game's own log lines too (they always go to DIR/kelvaran.log)\n"
        "  --help         show this text");
}

// Reads the options; answers an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances the loop's own index, so the value is not read again as an option. When no
        // argument is left the index stays put, and the error message below can still name the
        // option. The next argument is taken even if it starts with dashes.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--headless" || arg == "--window") {
            options.mode = arg == "--headless" ? Mode::Headless : Mode::Window;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Unknown words are refused before a value is asked for, which also lets the last else
        // below stand for --data. An option added here needs its own branch there.
        if (arg != "--seconds" && arg != "--seed" && arg != "--data" && arg != "--publisher" && arg != "--screenshot") {
            std::fprintf(stderr, "kelvaran: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
        auto text = value();
        if (!text) {
            std::fprintf(stderr, "kelvaran: %s needs a value\n", argv[i]);
            return 2;
        }
        char* end = nullptr;
        // The C number parsers need a terminated string, which a string_view doesn't promise,
        // hence the copy. They leave end at the first unused character, so "90s" is refused at the
        // 's'. An option given twice keeps its last value.
        std::string owned(*text);
        if (arg == "--seconds") {
            options.seconds = std::strtod(owned.c_str(), &end);
            if (*end != '\0' || options.seconds < 0) {
                std::fprintf(stderr, "kelvaran: --seconds needs a number of seconds, not %s\n", owned.c_str());
                return 2;
            }
            options.secondsGiven = true;
        } else if (arg == "--seed") {
            options.seed = std::strtoull(owned.c_str(), &end, 10);
            if (*end != '\0') {
                std::fprintf(stderr, "kelvaran: --seed needs a whole number, not %s\n", owned.c_str());
                return 2;
            }
        } else if (arg == "--publisher") {
            options.publisherAddress = owned;
        } else if (arg == "--screenshot") {
            options.screenshotFile = owned;
        } else {
            options.dataDir = owned;
        }
    }
    return std::nullopt;
}

int RunHeadless(const Options& options) {
    // Checked here so that it also covers an automatic run that found no display, not just an
    // explicit --headless.
    if (!options.screenshotFile.empty()) {
        std::fprintf(stderr, "kelvaran: --screenshot needs the window\n");
        return 2;
    }
    // These values are matched by position, so their order must follow the fields of the headless
    // game's options.
    return RunHeadlessGame({options.seconds, options.seed, options.dataDir, options.publisherAddress, options.verbose});
}

#ifdef KELVARAN_HAS_WINDOW
int RunGame(const Options& options) {
    // Settled before the display is probed, so an explicit headless run never depends on one.
    if (options.mode == Mode::Headless) return RunHeadless(options);
    if (!Engine::GameWindow::DisplayAvailable()) {
        if (options.mode == Mode::Window) {
            std::fprintf(stderr, "kelvaran: --window needs a display, and none is available (DISPLAY is not set "
                                 "or does not answer)\n");
            return 1;
        }
        std::printf("kelvaran: no display available, running headless\n");
        return RunHeadless(options);
    }
    WindowGameOptions window;
    // Zero stands for no time limit: the window then stays until it is closed, instead of taking
    // over the headless default of 60 seconds.
    window.seconds = options.secondsGiven ? options.seconds : 0.0;
    window.seed = options.seed;
    window.dataFolder = options.dataDir;
    window.publisherAddress = options.publisherAddress;
    window.screenshotFile = options.screenshotFile;
    window.verbose = options.verbose;
    return RunWindowGame(window);
}
#else
// The variant for a build without window support. An explicit --headless runs without the notice
// that an automatic run prints.
int RunGame(const Options& options) {
    if (options.mode == Mode::Window) {
        std::fprintf(stderr, "kelvaran: this build has no window (SDL2 was not found when it was built)\n");
        return 1;
    }
    if (options.mode == Mode::Automatic) std::printf("kelvaran: built without a window, running headless\n");
    return RunHeadless(options);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // With argc at least 2, argv + 2 is at most the end of the arguments, so a bare "kelvaran
    // admin" passes an empty list. In "kelvaran --verbose admin" the word is not first, so the
    // option parser refuses it as unknown.
    if (argc >= 2 && std::string_view(argv[1]) == "admin") return RunAdminCommand(std::vector<std::string>(argv + 2, argv + argc));
    // The word is recognised in both builds, so that one without a window can say why it has no
    // pictures instead of reporting an unknown option.
    if (argc >= 2 && std::string_view(argv[1]) == "screens") {
#ifdef KELVARAN_HAS_WINDOW
        return RunScreenPictures(std::vector<std::string>(argv + 2, argv + argc));
#else
        std::fprintf(stderr, "kelvaran: this build has no window (SDL2 was not found when it was built)\n");
        return 1;
#endif
    }
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
    // Tested only after all options are read, since --seconds may come before or after
    // --screenshot.
    if (!options.screenshotFile.empty() && !options.secondsGiven) {
        std::fprintf(stderr, "kelvaran: --screenshot needs --seconds, the time to save the window at\n");
        return 2;
    }
    return RunGame(options);
}
