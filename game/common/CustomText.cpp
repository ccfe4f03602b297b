/*
 * Splits a multi-language text at its slashes once, on construction, and then answers lookups by
 * language number with fallbacks.
 */
#include "game/common/CustomText.h"

#include "game/common/GameConfiguration.h"

namespace Kelvaran::Core {

CustomText::CustomText(std::string raw) : rawText(std::move(raw)) {
    size_t start = 0;
    while (true) {
        size_t slash = rawText.find('/', start);
        if (slash == std::string::npos) {
            // The rest after the last slash is a part too, so even an empty raw text yields one
            // part, and front() in GetText has an element to read.
            splitText.push_back(rawText.substr(start));
            break;
        }
        splitText.push_back(rawText.substr(start, slash - start));
        start = slash + 1;
    }
}

std::string CustomText::GetText() const { return GetText(GameConfiguration::language); }

std::string CustomText::GetText(LanguageType languageType) const {
    const auto index = static_cast<size_t>(static_cast<int32_t>(languageType));
    if (static_cast<int32_t>(languageType) >= 0 && index < splitText.size() && !splitText[index].empty()) {
        return splitText[index];
    }
    // With "Hi//Ja", part 1 is empty, so language 1 gets "Hi".
    if (!splitText.front().empty()) return splitText.front();
    return rawText;
}

}  // namespace Kelvaran::Core
