#include "game/tools/WFString.h"

#include <algorithm>

namespace Wrenfold::Tools {

bool WFString::StartsWith(std::string_view a, std::string_view b) {
    const size_t shorter = std::min(a.size(), b.size());
    return a.substr(0, shorter) == b.substr(0, shorter);
}

}  // namespace Wrenfold::Tools
