#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = true;
    double seconds = 60.0;
    unsigned seed = 1;
    std::string dataDir = "data";
};

void PrintHelp() {
    std::puts(
        "kelvaran - an idle role-playing game\n"
        "\n"
        "usage: kelvaran [--headless] [--seconds N] [--seed S] [--data DIR]\n"
        "\n"
        "  --headless     run without a window on a simulated clock (the default)\n"
        "  --seconds N    play N simulated seconds, then exit (default 60)\n"
        "  --seed S       seed of the random streams, so a run can be replayed (default 1)\n"
        "  --data DIR     folder for the settings, the save file and the local backend (default ./data)\n"
        "  --help         show this text");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kelvaran: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            options.seconds = std::atof(value());
        } else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value(), nullptr, 10));
        } else if (arg == "--data") {
            options.dataDir = value();
        } else {
            std::fprintf(stderr, "kelvaran: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    std::printf("kelvaran: headless run of %.0f seconds, seed %u, data in %s\n", options.seconds,
                options.seed, options.dataDir.c_str());
    return 0;
}
