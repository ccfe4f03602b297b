/*
 * Fills one row of widgets with a number, an icon, a name and a chance. SetIndex and SetIndexRune
 * look an entry up by its index and scale the table's chance by delta, while SetIndexSimple is
 * handed a reward and its chance. All three pass through PercentText, so chances are formatted
 * alike. A widget whose handle is empty is skipped.
 */
#include "game/shop/SummonProbIndex.h"

#include <fmt/format.h>

#include "game/common/SkillType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/data/RewardTextForms.h"
#include "game/common/SummonProbType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {
// Chooses the chance table: skills, weapons and armor share Default, and a type with no case of
// its own reads Hero.
SummonProbType FamilyOf(PropertyType type) {
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
        case PropertyType::Weapon:
        case PropertyType::Armor: return SummonProbType::Default;
        case PropertyType::Relic: return SummonProbType::Relic;
        case PropertyType::Wing: return SummonProbType::Wing;
        default: return SummonProbType::Hero;
    }
}
void Write(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* shown = handle.Get()) shown->text = text;
}
}  // namespace

// Expects a value already in percent, so callers multiply by 100 first. When formatting yields
// nothing, "0" is shown.
std::string SummonProbIndex::PercentText(double percent, std::string_view pattern) {
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Format(percent, pattern).value_or("0"));
}

void SummonProbIndex::SetIndex(int32_t number, PropertyType type, int32_t idx, int32_t summonLevel, float delta) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const std::string id = KelvaranPropertyManager::GetPropertyIdByIdx(type, idx);
    Write(numberText, std::to_string(number));
    if (RewardIcon* icon = propertyIcon.Get()) icon->SetRewardIcon(Reward(KelvaranPropertyManager::GetRewardType(type), 0, id));
    if (type == PropertyType::BasicSkill || type == PropertyType::ActiveSkill) {
        const SkillType skill = type == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        // An idx outside 1 to count - 1 is not looked up and maps to 0. A mapped index of 7 gives
        // the key SKILL_NAME_007.
        const int32_t mapped = idx > 0 && idx < assets.GetIdleSkillCount(skill) ? assets.GetIdleSkillInfo(skill, idx).mappedSkillIndex : 0;
        Write(propertyText, KelvaranTools::GetLocalizedString("SelectionTitle", fmt::format("SKILL_NAME_{:03}", mapped)));
    } else {
        Write(propertyText, KelvaranTools::GetLocalizedString("PropertyName", id));
    }
    // With delta 0.5 and a table chance of 0.04 the row shows 0.5 x 100 x 0.04 = 2 percent.
    Write(probabilityText, PercentText(static_cast<double>(delta) * 100.0 *
                                       static_cast<double>(assets.GetSummonProb(FamilyOf(type), summonLevel, idx))));
}

void SummonProbIndex::SetIndexRune(int32_t number, int32_t runeIdx, int32_t summonLevel, float delta) {
    const std::string id = KelvaranRuneManager::GetRuneID(runeIdx);
    Write(numberText, std::to_string(number));
    if (RewardIcon* icon = propertyIcon.Get()) icon->SetRewardIcon(Reward(RewardType::Rune, 0, id));
    Write(propertyText, KelvaranTools::GetLocalizedString("PropertyName", id));
    // The tier's chance is not divided among its runes, so runes of one tier show the same figure.
    const float tierChance = KelvaranAssetManager::Instance().GetRuneSummonProb(summonLevel, KelvaranRuneManager::GetRuneTier(runeIdx));
    Write(probabilityText, PercentText(static_cast<double>(delta) * 100.0 * static_cast<double>(tierChance)));
}

// Leaves numberText untouched. prob is a fraction: 0.25 shows as 25 percent.
void SummonProbIndex::SetIndexSimple(const Reward& reward, float prob) {
    if (RewardIcon* icon = propertyIcon.Get()) icon->SetRewardIcon(reward);
    Write(propertyText, RewardTextForms::GetRewardText(reward));
    Write(probabilityText, PercentText(static_cast<double>(prob) * 100.0));
}

}  // namespace Kelvaran::Core
