#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tools/LanguageType.h"

namespace Kelvaran::Core {

// A text that carries one version per language in a single string, "/"-separated in LanguageType
// order (en, ko, ja, zhs, zht, fr, de, th), as the backend's notices do.
class CustomText {
public:
    explicit CustomText(std::string rawText);

    // The part of the player's language (GameConfiguration::language).
    std::string GetText() const;
    // The part of that language; when it is missing or empty (outside text may carry fewer parts),
    // the English part 0, and when that is empty too, the raw text.
    std::string GetText(LanguageType languageType) const;

    std::string rawText;
    std::vector<std::string> splitText;  // empty parts included
};

}  // namespace Kelvaran::Core
