/*
 * Picks palette colours by game enumeration and builds strings with colour tags. The switch
 * lookups return constants and end in a white fallback for values they don't list; nothing here
 * keeps state between calls. The three-argument GetRichText wraps its target once through the
 * two-argument one, then pastes that result at each match.
 */
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

namespace {

using PopupText = PopupTextType;
using Attribute = SynergyAttribute;

// Brighter than KELVARAN_WHITE, whose channels are 0xEA / 255, about 0.92.
constexpr Engine::Color kPureWhite(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

Engine::Color COLOR_PRESET::GetColorByPopupTextType(PopupTextType popupTextType) {
    switch (popupTextType) {
        case PopupText::EnemyDamage: return ColorPresetPopupTextPhysicalDamage;
        case PopupText::EnemyCriticalDamage: return ColorPresetPopupTextCriticalDamage;
        // Shares the return below, so a player's critical damage gets no colour of its own.
        case PopupText::PlayerDamage:
        case PopupText::PlayerCriticalDamage: return KELVARAN_COLOR_PINK[1];
        case PopupText::Heal: return ColorPresetPopupTextHeal;
        case PopupText::SuperArmor: return ColorPresetPopupTextSuperArmor;
        case PopupText::Buff: return ColorPresetPopupTextBuff;
        case PopupText::Debuff: return ColorPresetPopupTextDebuff;
        case PopupText::Evasion: return ColorPresetPopupTextEvasion;
        case PopupText::Special: return ColorPresetYellow;
        case PopupText::Info: return ColorPresetLegend;
        case PopupText::SoulInfo: return KELVARAN_COLOR_CYAN[3];
        case PopupText::Clear: return KELVARAN_COLOR_WATER[3];
        default: return KELVARAN_WHITE;
    }
}

Engine::Color COLOR_PRESET::GetSpecialSkillColor(SynergyAttribute elemAttribute, SynergyAttribute classAttribute) {
    bool warrior = classAttribute == Attribute::Warrior;
    switch (elemAttribute) {
        case Attribute::Earth: return KELVARAN_COLOR_BLACK[3];
        case Attribute::Iron: return KELVARAN_COLOR_SOUL[3];
        case Attribute::Fire: return warrior ? kPureWhite : KELVARAN_COLOR_FIRE[1];
        case Attribute::Water: return KELVARAN_COLOR_WATER[2];
        case Attribute::Ice: return KELVARAN_COLOR_ICE[3];
        case Attribute::Poison: return KELVARAN_COLOR_POISON[3];
        case Attribute::Wind: return KELVARAN_COLOR_WIND[4];
        case Attribute::Electric: return warrior ? kPureWhite : KELVARAN_COLOR_ELECTRIC[1];
        case Attribute::Light: return KELVARAN_COLOR_LIGHT[2];
        case Attribute::Darkness: return KELVARAN_COLOR_DARK[2];
        default: return kPureWhite;
    }
}

Engine::Color COLOR_PRESET::GetColorByRewardType(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Package: return KELVARAN_COLOR_PINK[3];
        case RewardType::Gold: return GOLD;
        case RewardType::Diamond: return DIAMOND;
        default: return KELVARAN_WHITE;
    }
}

Engine::Color COLOR_PRESET::GetSpotlightColorByBattleType(BattleType battleType) {
    return battleType == BattleType::Training ? ColorPresetSpotlightWhite : ColorPresetSpotlightBlack;
}

// The colour arrives by value, so setting its alpha leaves the caller's colour as it was.
Engine::Color COLOR_PRESET::GetColorWithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::string COLOR_PRESET::GetRichText(std::string_view text, std::string_view hexCode) {
    std::string tagged;
    // 16 is the length of the fixed tag characters, 7 + 1 + 8, so the appends fit the reserved
    // space.
    tagged.reserve(text.size() + hexCode.size() + 16);
    tagged.append("<color=").append(hexCode).append(">").append(text).append("</color>");
    return tagged;
}

std::string COLOR_PRESET::GetRichText(std::string_view text, std::string_view target, std::string_view hexCode) {
    // An empty target would match at the same position again and again, and the loop below would
    // never end.
    if (target.empty()) {
        return std::string(text);
    }
    std::string wrapped = GetRichText(target, hexCode);
    std::string out;
    std::size_t from = 0;
    // Searches the original text, not out, so inserted tags are never matched. Matches don't
    // overlap: target "aa" in "aaa" wraps the first two letters and leaves the third plain.
    for (std::size_t at = text.find(target); at != std::string_view::npos; at = text.find(target, from)) {
        out.append(text.substr(from, at - from)).append(wrapped);
        from = at + target.size();
    }
    // Adds what follows the last match, or the whole text when there was none.
    out.append(text.substr(from));
    return out;
}

}  // namespace Kelvaran::Core
