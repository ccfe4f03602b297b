/*
 * Plays the screen tour once for each language asked for and leaves a folder of pictures, defects
 * and a log for each. The arguments are read first, then one window and one screen check are
 * opened and shared by all the languages. The tour drives the game and calls back through two
 * hooks: one draws, saves and checks each screen, the other notes a step the tour missed. Wrong
 * usage answers 2, a missing display, a window that does not open or a failed tour 1.
 */
#include "app/window/ScreenPictures.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/GameLog.h"
#include "app/ScreenTour.h"
#include "app/window/GameWindowSetup.h"
#include "engine/core/Log.h"
#include "engine/window/ScreenCheck.h"

namespace {

struct Language {
    const char* code;
    Engine::SystemLanguage system;
};
// The first entry is the default language, so English must stay at the front. The codes also name
// the output folders, and the help text lists them by hand.
constexpr Language kLanguages[] = {
    {"en", Engine::SystemLanguage::English}, {"ko", Engine::SystemLanguage::Korean},
    {"ja", Engine::SystemLanguage::Japanese}, {"zhs", Engine::SystemLanguage::ChineseSimplified},
    {"zht", Engine::SystemLanguage::ChineseTraditional}, {"fr", Engine::SystemLanguage::French},
    {"de", Engine::SystemLanguage::German}, {"th", Engine::SystemLanguage::Thai},
};

void PrintHelp() {
    std::puts(
        "usage: kelvaran screens DIR [--language L]... [--language all]\n"
        "\n"
        "  Plays every screen of the game by taps in a window (a new player's start, then a returning\n"
        "  player's screens) and writes a picture of each to DIR/<language>/NN-<screen>.png, with what\n"
        "  the screen check finds in DIR/<language>/defects.txt. Needs a display (xvfb-run works).\n"
        "  --language L   en, ko, ja, zhs, zht, fr, de or th (default en); all: every one of them");
}

// A screen's name as a file name.
std::string FileName(int number, const std::string& screen) {
    std::string name;
    // The cast matters: isalnum is undefined for a negative char, which a byte of a non-ASCII name
    // can be. Number 3 with "Shop Main" gives "03-Shop_Main.png".
    for (char c : screen) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return fmt::format("{:02d}-{}.png", number, name);
}

}  // namespace

int RunScreenPictures(const std::vector<std::string>& args) {
    std::filesystem::path out;
    std::vector<Language> languages;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            PrintHelp();
            return 0;
        }
        if (args[i] == "--language") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "kelvaran screens: --language needs a language\n");
                return 2;
            }
            // Steps past the value, so the loop does not take it for the output folder.
            const std::string code = args[++i];
            bool known = false;
            // There is no break: "all" has to match every row, while a single code matches one.
            for (const Language& language : kLanguages)
                if (code == "all" || code == language.code) {
                    languages.push_back(language);
                    known = true;
                }
            if (!known) {
                std::fprintf(stderr, "kelvaran screens: no language %s (see --help)\n", code.c_str());
                return 2;
            }
            continue;
        }
        // Reached by a second folder or an option not handled above; just one plain argument is
        // accepted.
        if (!out.empty() || args[i].starts_with("--")) {
            std::fprintf(stderr, "kelvaran screens: unexpected %s (see --help)\n", args[i].c_str());
            return 2;
        }
        out = args[i];
    }
    if (out.empty()) {
        PrintHelp();
        return 2;
    }
    if (languages.empty()) languages.push_back(kLanguages[0]);
    if (!Engine::GameWindow::DisplayAvailable()) {
        std::fprintf(stderr, "kelvaran screens: no display (run it under xvfb-run)\n");
        return 1;
    }
    Engine::WindowOptions window;
    // Half the 1080 by 1920 canvas each way, so the shape is the same.
    window.width = 540;
    window.height = 960;
    window.softwareRenderer = true;
    std::string error;
    const Engine::WindowBackendOptions setup = GameWindowSetup::Options(window);
    auto backend = Engine::WindowBackend::Open(setup, error);
    if (!backend) {
        std::fprintf(stderr, "kelvaran screens: %s\n", error.c_str());
        return 1;
    }
    // Uses the window's own fonts and pictures, so the check measures with what is drawn, at the
    // canvas size and not the smaller window size.
    Engine::ScreenCheck check(backend->fonts(), backend->pictures(), setup.scene.canvasSize,
                              GameWindowSetup::PlainButtonPictures());
    Engine::Log::SetConsoleEnabled(false);
    int failures = 0;
    for (const Language& language : languages) {
        const std::filesystem::path folder = out / language.code;
        // Clears an earlier run's pictures, which could otherwise stay beside the new ones under
        // old numbers. A language given twice is played twice, and the second run replaces the
        // first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream defects(folder / "defects.txt");
        // The game's own log of the tour beside its pictures (a missing text says so there).
        GameLog log(folder / "kelvaran.log", false);
        int number = 0;
        ScreenTour::Hooks hooks;
        // The hook captures local variables by reference, so it may be called only while this pass
        // of the loop lasts, as it is by the tour below.
        hooks.look = [&](Engine::Runtime& runtime, const std::string& screen) {
            // The number goes up before use, so the first picture is 01.
            const std::filesystem::path file = folder / FileName(++number, screen);
            backend->Draw(runtime);
            // Saved after Draw and before Present, while the frame is the one just drawn. A failed
            // save is reported, but neither stops the tour nor changes the exit code.
            if (!backend->SaveScreenshot(file, error)) std::fprintf(stderr, "kelvaran screens: %s\n", error.c_str());
            backend->Present();
            backend->PumpEvents(runtime);
            for (const Engine::ScreenCheck::Defect& defect : check.Check(runtime))
                defects << file.filename().string() << ": " << defect.widget << ": " << Engine::ScreenCheck::KindName(defect.kind)
                        << (defect.detail.empty() ? "" : " - " + defect.detail) << "\n";
        };
        // A missed step goes in the defects file under "tour" and does not count as a failure.
        hooks.missed = [&](const std::string& step, const std::string& why) {
            defects << "tour: " << step << ": " << why << "\n";
        };
        // Each language plays on a data folder of its own, such as data-en, so no saved state
        // passes from one to the next.
        ScreenTour tour({out / ("data-" + std::string(language.code)), 1, language.system}, hooks);
        if (!tour.Run(error)) {
            std::fprintf(stderr, "kelvaran screens (%s): %s\n", language.code, error.c_str());
            // The remaining languages are still played; one failure is enough to make the exit
            // code 1.
            ++failures;
        }
        std::filesystem::remove_all(out / ("data-" + std::string(language.code)));
        std::printf("kelvaran screens: %d pictures in %s\n", number, folder.string().c_str());
    }
    Engine::Log::SetConsoleEnabled(true);
    return failures == 0 ? 0 : 1;
}
