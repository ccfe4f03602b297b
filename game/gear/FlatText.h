#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// Splitting and joining of the flat texts kept in saves and backend columns ("1/2/3", "a|b").
struct FlatText {
    // Every piece between separators, empty pieces included; the empty text gives one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::string Join(const std::vector<std::string>& parts, char separator);
    // Whether the text holds any of the given separator characters.
    static bool ContainsAny(std::string_view text, std::string_view separators);
};

}  // namespace Kelvaran::Core
