#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kelvaran::Core {

// A sprite library: for each category (an animation such as "Run") the names of its cuts in order.
struct SpriteLibraryAsset {
    std::string name;
    std::map<std::string, std::vector<std::string>> categories;

    friend bool operator==(const SpriteLibraryAsset&, const SpriteLibraryAsset&) = default;
};

}  // namespace Kelvaran::Core
