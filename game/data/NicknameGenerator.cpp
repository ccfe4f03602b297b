/*
 * Draws random syllables and digits, capitalises the first letter and lets the policy judge the
 * result, starting over with a wholly new name after a refusal.
 */
#include "game/data/NicknameGenerator.h"

#include <array>
#include <cctype>
#include <string_view>

namespace Kelvaran::Core {

namespace {

// At most three letters each, so three syllables and three digits stay within twelve.
constexpr std::array<std::string_view, 24> kSyllables = {"ka", "ren", "vo", "li",  "mar", "tes", "do",  "ra",
                                                         "el", "fin", "ta", "gor", "mi",  "su",  "ven", "lo",
                                                         "zen", "ar", "bel", "no",  "ri",  "dan", "tho", "wyn"};

}  // namespace

std::optional<std::string> NicknameGenerator::Generate(Engine::RandomStream& random) const {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::string name;
        // The upper bound of Range is exclusive, so this gives 2 or 3, as it does for the digits
        // below. The longest name is 3 * 3 + 3 = 12 characters, the shortest 2 * 2 + 2 = 6.
        const int syllables = random.Range(2, 4);
        for (int i = 0; i < syllables; ++i) name += kSyllables[random.Below(kSyllables.size())];
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const int digits = random.Range(2, 4);
        for (int i = 0; i < digits; ++i) name.push_back(static_cast<char>('0' + random.Below(10)));
        if (_policy.Check(name).accepted()) return name;
    }
    return std::nullopt;
}

}  // namespace Kelvaran::Core
