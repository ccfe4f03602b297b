#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdminCommand.h"
#include "app/HeadlessGame.h"

namespace {

struct Options {
    bool headless = true;
    double seconds = 60.0;
    uint64_t seed = 1;
    std::string dataDir = "data";
    std::string publisherAddress;
    bool verbose = false;
};

void PrintHelp() {
    std::puts(
        "kelvaran - an idle role-playing game\n"
        "\n"
        "usage: kelvaran [--headless] [--seconds N] [--seed S] [--data DIR] [--publisher URL] [--verbose]\n"
        "       kelvaran admin [--data DIR] ACTION ...   (operator actions on the local backend; admin --help)\n"
        "\n"
        "  --headless     run without a window on a simulated clock (the default)\n"
        "  --seconds N    play N simulated seconds, then exit (default 60)\n"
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
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg != "--seconds" && arg != "--seed" && arg != "--data" && arg != "--publisher") {
            std::fprintf(stderr, "kelvaran: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
        auto text = value();
        if (!text) {
            std::fprintf(stderr, "kelvaran: %s needs a value\n", argv[i]);
            return 2;
        }
        char* end = nullptr;
        std::string owned(*text);
        if (arg == "--seconds") {
            options.seconds = std::strtod(owned.c_str(), &end);
            if (*end != '\0' || options.seconds < 0) {
                std::fprintf(stderr, "kelvaran: --seconds needs a number of seconds, not %s\n", owned.c_str());
                return 2;
            }
        } else if (arg == "--seed") {
            options.seed = std::strtoull(owned.c_str(), &end, 10);
            if (*end != '\0') {
                std::fprintf(stderr, "kelvaran: --seed needs a whole number, not %s\n", owned.c_str());
                return 2;
            }
        } else if (arg == "--publisher") {
            options.publisherAddress = owned;
        } else {
            options.dataDir = owned;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "admin") return RunAdminCommand(std::vector<std::string>(argv + 2, argv + argc));
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    return RunHeadlessGame({options.seconds, options.seed, options.dataDir, options.publisherAddress, options.verbose});
}
