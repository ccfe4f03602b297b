#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// What every fuzz target shares: the input as text, split into fields, and a check that stops the
// run (as a crash, so the fuzzer keeps the input) when a property of the code under test fails.
namespace Fuzz {

// The parsers log what they refuse; at thousands of inputs a second the console would be the cost.
inline int QuietLogs()
{
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input split at every '\n' (so a seed file holds one field per line).
inline std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// The first byte chooses what the rest of the input is fed to.
struct Choice {
    std::size_t which = 0;
    std::string_view rest;
};

inline Choice Choose(std::string_view text, std::size_t choices)
{
    if (text.empty()) return {0, {}};
    return {static_cast<unsigned char>(text[0]) % choices, text.substr(1)};
}

[[noreturn]] inline void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "fuzz property failed: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool holds, const char* what, std::string_view detail = {})
{
    if (!holds) Fail(what, detail);
}

}  // namespace Fuzz
