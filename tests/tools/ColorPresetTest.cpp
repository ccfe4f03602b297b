/*
 * Checks the colour type's hex conversion and the preset colours looked up by popup text, skill
 * element, reward and battle type. Most checks turn a colour into hex text, which compares it at
 * one byte per channel, while checks against another colour object use the type's own equality.
 * Enum arguments are often cast from plain integers, so the tests fix the numeric values behind
 * each lookup and the fallback for numbers without a colour. The last test covers alpha
 * replacement and wrapping text in colour tags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {
namespace {

using Engine::Color;

const Color kPureWhite(1.0f, 1.0f, 1.0f, 1.0f);

TEST(Color, HexTexts) {
    EXPECT_EQ(Color::FromRgb(0xEAEAEA).ToHexRGB(), "EAEAEA");
    // The second argument is an alpha byte, not a fraction: 64 is 0x40, which ToHexRGBA writes as
    // the last two digits.
    EXPECT_EQ(Color::FromRgb(0xFFFFFF, 64).ToHexRGBA(), "FFFFFF40");
    EXPECT_EQ(Color::FromHex("#30E1B9"), Color::FromRgb(0x30E1B9));
    // Eight digits carry alpha at the end, so c8 becomes 200. The leading # is optional and
    // lower-case digits are accepted.
    EXPECT_EQ(Color::FromHex("000000c8"), Color::FromRgb(0x000000, 200));
    // Only six or eight hex digits after an optional # can parse. These texts have 0, 0, 5, 7 and
    // 10 digits, plus one of the right length with letters outside A to F.
    for (const char* bad : {"", "#", "12345", "GGGGGG", "#1234567", "1234567890"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    // Channels outside 0 to 1 are clamped when written: 2.0 gives FF and -1.0 gives 00. The middle
    // value 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHexRGB(), "FF0080");
}

TEST(ColorPreset, NamedColoursAndRamps) {
    EXPECT_EQ(COLOR_PRESET::KELVARAN_WHITE.ToHexRGB(), "EAEAEA");
    EXPECT_NE(COLOR_PRESET::KELVARAN_WHITE, kPureWhite);
    EXPECT_EQ(COLOR_PRESET::ColorPresetDefault, COLOR_PRESET::KELVARAN_WHITE);
    EXPECT_EQ(COLOR_PRESET::ColorPresetGray.r, 0.5f);
    EXPECT_NE(COLOR_PRESET::ColorPresetGray, COLOR_PRESET::KELVARAN_GRAY);
    EXPECT_EQ(COLOR_PRESET::ColorPresetDarkGray.g, 0.25f);
    EXPECT_EQ(COLOR_PRESET::ColorPresetSpotlightWhite.ToHexRGBA(), "FFFFFF40");
    EXPECT_EQ(COLOR_PRESET::ColorPresetSpotlightBlack.ToHexRGBA(), "000000C8");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_MONETARY_TEXT[8].ToHexRGB(), "4D9BE6");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[7].ToHexRGB(), "1F8F76");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_PASTEL_RED.ToHexRGB(), "F68181");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_RED.ToHexRGB(), "AE2334");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_SOUL.ToHexRGB(), "0EAF9B");
    EXPECT_EQ(COLOR_PRESET::ColorPresetPopupTextHeal.ToHexRGB(), "D5E04B");
    EXPECT_EQ(COLOR_PRESET::KELVARAN_UI_MAIN[0].ToHexRGB(), "D4D4D4");
}

TEST(ColorPreset, ByPopupTextType) {
    // The position in this list is the numeric value of the popup type, so reordering or inserting
    // enum members would break the match.
    const std::vector<const char*> expected = {"F68181", "F04F78", "C32454", "C32454", "D5E04B", "F9C22B", "4D9BE6",
                                               "A884F3", "C7DCD0", "EDD15C", "EDD15C", "30E1B9", "4D9BE6"};
    for (int type = 0; type < static_cast<int>(expected.size()); ++type) {
        EXPECT_EQ(COLOR_PRESET::GetColorByPopupTextType(static_cast<PopupTextType>(type)).ToHexRGB(), expected[type]) << type;
    }
    // The first number past the list and a negative one both fall back to the default white
    // instead of indexing outside the colours.
    EXPECT_EQ(COLOR_PRESET::GetColorByPopupTextType(static_cast<PopupTextType>(13)), COLOR_PRESET::KELVARAN_WHITE);
    EXPECT_EQ(COLOR_PRESET::GetColorByPopupTextType(static_cast<PopupTextType>(-1)), COLOR_PRESET::KELVARAN_WHITE);
}

TEST(ColorPreset, SpecialSkillByElementAndClass) {
    constexpr auto kAssassin = SynergyAttribute::Assassin, kWarrior = SynergyAttribute::Warrior,
                   kKnight = SynergyAttribute::Knight;
    auto element = [](int n) { return static_cast<SynergyAttribute>(n); };
    const std::vector<const char*> byElement = {"965050", "C7DCD0", "E83B3B", "4D65B4", "BEF6F5",
                                                "91DB69", "FBFF86", "E8C170", "FED64D", "905EA9"};
    // Elements are numbered from 1, hence byElement[n - 1]: element 3 expects E83B3B.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(element(n), kAssassin).ToHexRGB(), byElement[n - 1]) << n;
    }
    // The class matters too. Elements 3 and 8 have their own colours for Assassin but turn pure
    // white for Warrior, while element 4 keeps 4D65B4 for both.
    EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(element(3), kWarrior), kPureWhite);
    EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(element(8), kWarrior), kPureWhite);
    EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(element(4), kWarrior).ToHexRGB(), "4D65B4");
    // An attribute that is not an element, such as All or a class passed in the element position,
    // gives pure white rather than KELVARAN_WHITE.
    EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(SynergyAttribute::All, kKnight), kPureWhite);
    EXPECT_EQ(COLOR_PRESET::GetSpecialSkillColor(kKnight, kKnight), kPureWhite);
}

TEST(ColorPreset, ByRewardAndBattleType) {
    EXPECT_EQ(COLOR_PRESET::GetColorByRewardType(static_cast<RewardType>(3)).ToHexRGB(), "F68181");
    EXPECT_EQ(COLOR_PRESET::GetColorByRewardType(static_cast<RewardType>(16)), COLOR_PRESET::GOLD);
    EXPECT_EQ(COLOR_PRESET::GetColorByRewardType(static_cast<RewardType>(17)), COLOR_PRESET::DIAMOND);
    // 18 lies just past the diamond reward and 0 has no colour of its own, so both take the
    // default white.
    EXPECT_EQ(COLOR_PRESET::GetColorByRewardType(static_cast<RewardType>(18)), COLOR_PRESET::KELVARAN_WHITE);
    EXPECT_EQ(COLOR_PRESET::GetColorByRewardType(static_cast<RewardType>(0)), COLOR_PRESET::KELVARAN_WHITE);
    EXPECT_EQ(COLOR_PRESET::GetSpotlightColorByBattleType(BattleType::Training), COLOR_PRESET::ColorPresetSpotlightWhite);
    for (int battleType : {0, 2, 3, 9}) {
        EXPECT_EQ(COLOR_PRESET::GetSpotlightColorByBattleType(static_cast<BattleType>(battleType)), COLOR_PRESET::ColorPresetSpotlightBlack);
    }
}

TEST(ColorPreset, AlphaAndRichText) {
    // Only alpha changes: the result still reads F7DF9C, the hex text of GOLD.
    Color faded = COLOR_PRESET::GetColorWithAlpha(COLOR_PRESET::GOLD, 0.25f);
    EXPECT_EQ(faded.a, 0.25f);
    EXPECT_EQ(faded.ToHexRGB(), "F7DF9C");
    EXPECT_EQ(COLOR_PRESET::GetRichText("Gold", "#F7DF9C"), "<color=#F7DF9C>Gold</color>");
    // The overload with a search word wraps each occurrence and leaves the text between them
    // alone. Matching is case-sensitive, as the next check shows.
    EXPECT_EQ(COLOR_PRESET::GetRichText("1 gold and 2 gold", "gold", "#F7DF9C"),
              "1 <color=#F7DF9C>gold</color> and 2 <color=#F7DF9C>gold</color>");
    EXPECT_EQ(COLOR_PRESET::GetRichText("Gold only", "gold", "#F7DF9C"), "Gold only");
    // Matches do not overlap. The first two letters are wrapped, the search goes on after them,
    // and the single a left is too short to match.
    EXPECT_EQ(COLOR_PRESET::GetRichText("aaa", "aa", "red"), "<color=red>aa</color>a");
    // An empty search word returns the text unchanged; an empty string matches at every position,
    // so it needs its own case.
    EXPECT_EQ(COLOR_PRESET::GetRichText("text", "", "red"), "text");
}

}  // namespace
}  // namespace Kelvaran::Core
