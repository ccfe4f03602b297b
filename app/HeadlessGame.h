#pragma once

#include <cstdint>
#include <string>

struct HeadlessOptions {
    double seconds = 60.0;
    uint64_t seed = 1;
    std::string dataFolder = "data";
    // The publisher service's base address; empty: a local responder says the game is open and current.
    std::string publisherAddress;
    // Every log line of the game on the screen too, not only in the data folder's log file.
    bool verbose = false;
};

// Plays the game on the simulated clock for the given seconds, with the local backend in the data
// folder, as a player would from the first screen. Answers the program's exit code.
int RunHeadlessGame(const HeadlessOptions& options);
