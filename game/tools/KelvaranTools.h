#pragma once

#include <cstdio>
#include <string>

// Interim log lines until the shared tool functions land.
namespace Kelvaran::Core::KelvaranTools {
inline void LogWarning(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }
}  // namespace Kelvaran::Core::KelvaranTools
