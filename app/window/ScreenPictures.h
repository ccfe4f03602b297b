#pragma once

#include <string>
#include <vector>

// `kelvaran screens DIR [--language L ... | --language all]`: the screen tour played in a window,
// a picture of every screen it opens written to DIR/<language>/NN-<screen>.png, and what the
// screen check finds on each to DIR/<language>/defects.txt, beside the game's log of the tour
// (kelvaran.log). Answers the exit code.
int RunScreenPictures(const std::vector<std::string>& args);
