#pragma once

#include <string_view>

// KelvaranTools is a namespace of shared functions, reopened by each of its headers
// (KelvaranTools.h includes them all).
namespace Kelvaran::Core::KelvaranTools {

// Log lines of three levels, written unchanged to the engine log (which redacts tokens).
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace Kelvaran::Core::KelvaranTools
