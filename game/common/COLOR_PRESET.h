#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "game/common/BattleType.h"
#include "game/common/RewardType.h"
#include "game/common/SynergyAttribute.h"
#include "game/common/PopupTextType.h"

namespace Kelvaran::Core {

// RRGGBB and an alpha byte, each byte / 255.
constexpr Engine::Color ColorPresetRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return Engine::Color::FromRgb(rgb, alpha);
}

// The palette of the game's code: named colours, ramps from dark to light, and the lookups that pick
// a colour by a game enumeration. The lookups take the enumeration's number:
//   popupTextType  PopupTextType: EnemyDamage 0, EnemyCriticalDamage 1, PlayerDamage 2,
//                  PlayerCriticalDamage 3, Heal 4, SuperArmor 5, Buff 6, Debuff 7, Evasion 8,
//                  Special 9, Info 10, SoulInfo 11, Clear 12
//   elemAttribute, classAttribute  SynergyAttribute: All 0, Earth 1, Iron 2, Fire 3, Water 4, Ice 5,
//                  Poison 6, Wind 7, Electric 8, Light 9, Darkness 10, Assassin 11, Warrior 12,
//                  Sage 13, Sorcerer 14, Hunter 15, Warlock 16, Witch 17, Knight 18
//   rewardType     RewardType: Package 3, Gold 16, Diamond 17 (the others all fall back)
//   battleType     BattleType: Empty 0, Training 1, Stage 2, Mine 3 .. Sanctuary 9
// KELVARAN_MONETARY_TEXT is indexed by MonetaryType: Gold 0, Diamond 1, DarkStone 2, HeroCrystal 3,
// RelicFragment 4, Feather 5, RuneSummonStone 6, RunePowder 7, DarkCube 8; the tier ramps by tier 0-7.
class COLOR_PRESET {
public:
    using Color = Engine::Color;
    template <std::size_t N>
    using Ramp = std::array<Color, N>;

    static constexpr Color HERO_EFFECT_ROTATING_COLOR = ColorPresetRgb(0x30E1B9);
    static constexpr Color KELVARAN_WHITE = ColorPresetRgb(0xEAEAEA);
    static constexpr Color KELVARAN_LIGHT_GRAY = ColorPresetRgb(0xC4C4C4);
    static constexpr Color KELVARAN_GRAY = ColorPresetRgb(0x808080);
    static constexpr Color KELVARAN_DARK_GRAY = ColorPresetRgb(0x484848);
    static constexpr Color KELVARAN_DEEP_DARK_GRAY = ColorPresetRgb(0x303030);
    static constexpr Color GOLD = ColorPresetRgb(0xF7DF9C);
    static constexpr Color DIAMOND = ColorPresetRgb(0xFBFDFA);
    static constexpr Color BOSS_INFO_COLOR = ColorPresetRgb(0xEA4F36);
    static constexpr Color KELVARAN_DARK_RED = ColorPresetRgb(0x6E2727);
    static constexpr Color KELVARAN_COLOR_CYAN_DARK = ColorPresetRgb(0x063E38);
    static constexpr Color KELVARAN_COLOR_PINK_DARK = ColorPresetRgb(0x3A0C29);
    static constexpr Color KELVARAN_COLOR_GEM = ColorPresetRgb(0xA884F3);

    static constexpr Ramp<9> KELVARAN_MONETARY_TEXT{
        ColorPresetRgb(0xF7DF9C), ColorPresetRgb(0xFBFDFA), ColorPresetRgb(0xDC5D4A),
        ColorPresetRgb(0x43CD92), ColorPresetRgb(0xF68181), ColorPresetRgb(0x30E1B9),
        ColorPresetRgb(0x9A697C), ColorPresetRgb(0xC7DCD0), ColorPresetRgb(0x4D9BE6)};
    static constexpr Ramp<5> KELVARAN_COLOR_BLACK{ColorPresetRgb(0x2E222F), ColorPresetRgb(0x3E3546),
                                                  ColorPresetRgb(0x625565), ColorPresetRgb(0x965050),
                                                  ColorPresetRgb(0xAB947A)};
    static constexpr Ramp<5> KELVARAN_COLOR_CYAN{ColorPresetRgb(0x0B5E65), ColorPresetRgb(0x0B8A8F),
                                                 ColorPresetRgb(0x0EAF9B), ColorPresetRgb(0x30E1B9),
                                                 ColorPresetRgb(0x8FF8E2)};
    static constexpr Ramp<5> KELVARAN_COLOR_FIRE{ColorPresetRgb(0xAE2334), ColorPresetRgb(0xE83B3B),
                                                 ColorPresetRgb(0xFB6B1D), ColorPresetRgb(0xF79617),
                                                 ColorPresetRgb(0xF9C22B)};
    static constexpr Ramp<5> KELVARAN_COLOR_PINK{ColorPresetRgb(0x831C5D), ColorPresetRgb(0xC32454),
                                                 ColorPresetRgb(0xF04F78), ColorPresetRgb(0xF68181),
                                                 ColorPresetRgb(0xFCA790)};
    static constexpr Ramp<5> KELVARAN_COLOR_WIND{ColorPresetRgb(0x4C3E24), ColorPresetRgb(0x676633),
                                                 ColorPresetRgb(0xA2A947), ColorPresetRgb(0xD5E04B),
                                                 ColorPresetRgb(0xFBFF86)};
    static constexpr Ramp<5> KELVARAN_COLOR_POISON{ColorPresetRgb(0x165A4C), ColorPresetRgb(0x239063),
                                                   ColorPresetRgb(0x1EBC73), ColorPresetRgb(0x91DB69),
                                                   ColorPresetRgb(0xCDDF6C)};
    static constexpr Ramp<5> KELVARAN_COLOR_WATER{ColorPresetRgb(0x323353), ColorPresetRgb(0x484A77),
                                                  ColorPresetRgb(0x4D65B4), ColorPresetRgb(0x4D9BE6),
                                                  ColorPresetRgb(0x8FD3FF)};
    static constexpr Ramp<5> KELVARAN_COLOR_DARK{ColorPresetRgb(0x45293F), ColorPresetRgb(0x6B3E75),
                                                 ColorPresetRgb(0x905EA9), ColorPresetRgb(0xA884F3),
                                                 ColorPresetRgb(0xEAADED)};
    static constexpr Ramp<5> KELVARAN_COLOR_SOUL{ColorPresetRgb(0x694F62), ColorPresetRgb(0x7F708A),
                                                 ColorPresetRgb(0x9BABB2), ColorPresetRgb(0xC7DCD0),
                                                 ColorPresetRgb(0xEAEAEA)};
    static constexpr Ramp<5> KELVARAN_COLOR_ICE{ColorPresetRgb(0x1C4595), ColorPresetRgb(0x319DDA),
                                                ColorPresetRgb(0x68DEF0), ColorPresetRgb(0xBEF6F5),
                                                ColorPresetRgb(0xFCFCFB)};
    static constexpr Ramp<3> KELVARAN_COLOR_ELECTRIC{ColorPresetRgb(0xA0691C), ColorPresetRgb(0xE8C170),
                                                     ColorPresetRgb(0xE7D5B3)};
    static constexpr Ramp<4> KELVARAN_COLOR_LIGHT{ColorPresetRgb(0xFC9611), ColorPresetRgb(0xFCC711),
                                                  ColorPresetRgb(0xFED64D), ColorPresetRgb(0xFFF6D8)};
    static constexpr Ramp<8> KELVARAN_COLOR_TIER_DARK{
        ColorPresetRgb(0x2E222F), ColorPresetRgb(0x606A64), ColorPresetRgb(0x10653E), ColorPresetRgb(0x285178),
        ColorPresetRgb(0x583A68), ColorPresetRgb(0x65141E), ColorPresetRgb(0x8F7019), ColorPresetRgb(0x1F8F76)};
    static constexpr Ramp<8> KELVARAN_COLOR_TIER{
        ColorPresetRgb(0x3E3546), ColorPresetRgb(0xC7DCD0), ColorPresetRgb(0x1EBC73), ColorPresetRgb(0x4D9BE6),
        ColorPresetRgb(0x905EA9), ColorPresetRgb(0xAE2334), ColorPresetRgb(0xF9C22B), ColorPresetRgb(0x30E1B9)};
    static constexpr Ramp<8> KELVARAN_COLOR_TIER_LIGHT{
        ColorPresetRgb(0xC7DCD0), ColorPresetRgb(0xEAEAEA), ColorPresetRgb(0x91DB69), ColorPresetRgb(0x8FD3FF),
        ColorPresetRgb(0xA884F3), ColorPresetRgb(0xF04F78), ColorPresetRgb(0xF9C22B), ColorPresetRgb(0x30E1B9)};
    static constexpr Ramp<4> KELVARAN_COLOR_STAR{ColorPresetRgb(0xFFFFFF), ColorPresetRgb(0xC7DCD0),
                                                 ColorPresetRgb(0xF9C22B), ColorPresetRgb(0x30E1B9)};
    static constexpr Ramp<1> KELVARAN_UI_MAIN{ColorPresetRgb(0xD4D4D4)};

    static constexpr Color ColorPresetSpotlightWhite = ColorPresetRgb(0xFFFFFF, 64);
    static constexpr Color ColorPresetSpotlightBlack = ColorPresetRgb(0x000000, 200);
    static constexpr Color ColorPresetGray = Color(0.5f, 0.5f, 0.5f, 1.0f);
    static constexpr Color ColorPresetDarkGray = Color(0.25f, 0.25f, 0.25f, 1.0f);
    static constexpr Color ColorPresetBlack = ColorPresetRgb(0x000000);
    static constexpr Color ColorPresetPastelRed = ColorPresetRgb(0xB05F48);
    static constexpr Color ColorPresetYellow = ColorPresetRgb(0xEDD15C);
    static constexpr Color ColorPresetLegend = ColorPresetRgb(0xEDD15C);

    static constexpr Color KELVARAN_PASTEL_RED = KELVARAN_COLOR_PINK[3];
    static constexpr Color KELVARAN_RED = KELVARAN_COLOR_FIRE[0];
    static constexpr Color KELVARAN_SOUL = KELVARAN_COLOR_CYAN[2];
    static constexpr Color KELVARAN_BOSS = KELVARAN_COLOR_PINK[2];
    // The player character when hit.
    static constexpr Color DAMAGED = KELVARAN_COLOR_PINK[3];
    static constexpr Color ColorPresetPopupTextPhysicalDamage = KELVARAN_COLOR_PINK[3];
    static constexpr Color ColorPresetPopupTextCriticalDamage = KELVARAN_COLOR_PINK[2];
    static constexpr Color ColorPresetPopupTextHeal = KELVARAN_COLOR_WIND[3];
    static constexpr Color ColorPresetPopupTextSuperArmor = KELVARAN_COLOR_FIRE[4];
    static constexpr Color ColorPresetPopupTextEvasion = KELVARAN_COLOR_SOUL[3];
    static constexpr Color ColorPresetPopupTextBuff = KELVARAN_COLOR_WATER[3];
    static constexpr Color ColorPresetPopupTextDebuff = KELVARAN_COLOR_DARK[3];
    static constexpr Color ColorPresetDefault = KELVARAN_WHITE;
    static constexpr Color ColorPresetLightWhite = KELVARAN_WHITE;

    // The colour of a floating combat text; KELVARAN_WHITE for a number outside the enumeration.
    static Color GetColorByPopupTextType(PopupTextType popupTextType);
    // The tint of a hero special by element and class; pure white (not KELVARAN_WHITE) where no
    // element colour applies, and for Fire and Electric Warriors.
    static Color GetSpecialSkillColor(SynergyAttribute elemAttribute, SynergyAttribute classAttribute);
    // Package, Gold and Diamond have their own colours; every other reward KELVARAN_WHITE.
    static Color GetColorByRewardType(RewardType rewardType);
    // Light for the training battle, dark for every other kind.
    static Color GetSpotlightColorByBattleType(BattleType battleType);

    static Color GetColorWithAlpha(Color color, float alpha);

    // "<color=" + hexCode + ">" + text + "</color>", hexCode as given (e.g. "#F7DF9C").
    static std::string GetRichText(std::string_view text, std::string_view hexCode);
    // The text with every occurrence of target (exact, case-sensitive) wrapped in the colour tag;
    // an empty target leaves the text unchanged.
    static std::string GetRichText(std::string_view text, std::string_view target, std::string_view hexCode);
};

}  // namespace Kelvaran::Core
