#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// Splits at every separator; n separators give n + 1 parts, empty ones included (as the table and
// reward texts expect: "a//b" has an empty middle field).
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The parts from `first` on, joined again by the separator.
inline std::string JoinFrom(const std::vector<std::string_view>& parts, size_t first, char separator) {
    std::string joined;
    for (size_t i = first; i < parts.size(); ++i) {
        if (i > first) joined += separator;
        joined.append(parts[i]);
    }
    return joined;
}

}  // namespace Kelvaran::Core
