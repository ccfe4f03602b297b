#pragma once

#include <cstdint>
#include <string>

struct WindowGameOptions {
    // Seconds of play before the program ends by itself; 0: until the window is closed.
    double seconds = 0.0;
    uint64_t seed = 1;
    std::string dataFolder = "data";
    std::string publisherAddress;
    // Saved once `seconds` have passed, then the program ends.
    std::string screenshotFile;
    // Every log line of the game on the screen too, not only in the data folder's log file.
    bool verbose = false;
    int width = 540;
    int height = 960;
};

// Plays the game in a window on the wall clock, with the mouse as the finger, as a player would
// from the first screen. Answers the program's exit code.
int RunWindowGame(const WindowGameOptions& options);
