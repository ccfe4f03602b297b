#pragma once

#include <string>
#include <vector>

namespace Kelvaran::Core {

// A font of the text renderer and the languages it is meant for.
struct FontAsset {
    std::string name;
    std::vector<std::string> languages;

    friend bool operator==(const FontAsset&, const FontAsset&) = default;
};

}  // namespace Kelvaran::Core
