#pragma once

#include <string_view>

namespace Wrenfold::Tools {

struct WFString {
    // True when one text is a prefix of the other, compared byte by byte (no culture, no case
    // folding); the empty text therefore matches every text. Callers that sort names by prefix rely
    // on this; they must not feed it empty names.
    static bool StartsWith(std::string_view a, std::string_view b);
};

}  // namespace Wrenfold::Tools
