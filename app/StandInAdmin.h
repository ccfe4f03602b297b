#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The admin actions on the local in-app store and the local ad SDKs of a data folder
// (`kelvaran admin store ...`, `kelvaran admin ads ...`). Answers the exit code, or nothing when
// the action is not one of theirs.
std::optional<int> RunStandInAdmin(const std::filesystem::path& dataFolder, const std::vector<std::string>& action);

// The help lines of those actions.
const char* StandInAdminHelp();
