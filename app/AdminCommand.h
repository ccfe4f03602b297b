#pragma once

#include <string>
#include <vector>

// The operator's command: `kelvaran admin [--data DIR] <action> ...` changes the local backend's
// file, also while a game runs on it. Answers the program's exit code.
int RunAdminCommand(const std::vector<std::string>& args);
