/*
 * Cuts flat texts into pieces and glues strings together again; joining the pieces of a split with
 * the same separator restores the text.
 */
#include "game/gear/FlatText.h"

namespace Kelvaran::Core {

// The pieces are views into the text, so its characters must outlive them.
std::vector<std::string_view> FlatText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // After a trailing separator start equals the length, and substr gives a last empty
            // piece: "1/2/" splits into three.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string FlatText::Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined.push_back(separator);
        joined += parts[i];
    }
    return joined;
}

bool FlatText::ContainsAny(std::string_view text, std::string_view separators) {
    return text.find_first_of(separators) != std::string_view::npos;
}

}  // namespace Kelvaran::Core
