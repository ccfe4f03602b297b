/*
 * Builds and fills a rune option row, and rolls and grades the options it shows. UpdateIndex
 * stores a type and tier, then derives the text, grade, colour and text insets from them, and ends
 * by refreshing the reroll button. A reroll click goes to the popup with the row's indexPos, so
 * that position has to be set before the row is used. The static roll and grade functions keep no
 * state and split the tiers at the same bounds.
 */
#include "game/gear/RuneOptionIndex.h"

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearUi.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLayout.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

// Puts the option content and the locked cover side by side under one root so SetLocked can swap
// them. The click handler captures the row by reference, and the row lives on the root above the
// button. Without withRerollButton the handle stays empty, which UpdateReRollButton accepts.
RuneOptionIndex& RuneOptionIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                        Engine::Vector2 size, KelvaranRunePopup& popup, bool withRerollButton) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    UIFactory::AddImage(root, "rune_option_frame", Engine::Color{1, 1, 1, 1}, false);
    RuneOptionIndex& row = root.AddComponent<RuneOptionIndex>();
    row.runePopup = &popup;
    Engine::GameObject& content = UIFactory::Stretched(root.transform(), "OptionContent");
    row.optionContentObj = &content;
    row.optionText = &UIFactory::AddText(UIFactory::Stretched(content.transform(), "OptionText"), "", 26,
                                         Engine::TextAlignment::Left);
    row.gradeText = &UIFactory::AddText(UIFactory::Box(content.transform(), "GradeText", {0.0f, 0.5f}, {60, 40}, {20, 0}),
                                        "", 28);
    if (withRerollButton) {
        row.rerollButton =
            &UIFactory::MakeButton(content.transform(), "RerollButton", {1.0f, 0.5f}, {90, size.y - 10}, {-50, 0}, "",
                                   [&row] { row.OnClickReRoll(); });
    }
    Engine::GameObject& locked = UIFactory::Stretched(root.transform(), "LockedObj");
    UIFactory::AddImage(locked, "rune_option_locked", Engine::Color{0, 0, 0, 0.7f});
    row.lockedText = &UIFactory::AddText(UIFactory::Stretched(locked.transform(), "LockedText"), "", 26);
    row.lockedObj = &locked;
    locked.SetActive(false);
    return row;
}

// Tier 0 means no option, so type is ignored there and the spec lookup is made just for other
// tiers.
std::string RuneOptionIndex::GetRuneOptionText(ItemOptionType type, int32_t tier, bool isRerollResult) {
    if (tier == 0) return KelvaranTools::GetLocalizedString("General", isRerollResult ? "NO_OPTION" : "NO_RUNE_OPTION_TEXT");
    return KelvaranSpecManager::GetSpecString(KelvaranRuneManager::GetRuneOptionSpecBuff(type, tier));
}

// Tests run from the highest bound down, so the first match wins: 94 fails 100 and 95 and gives S.
// Anything below 20, including 0, ends as F.
RuneOptionTierGrade RuneOptionIndex::GetOptionTierGrade(int32_t tier) {
    if (tier >= 100) return RuneOptionTierGrade::SSS;
    if (tier >= 95) return RuneOptionTierGrade::SS;
    if (tier >= 90) return RuneOptionTierGrade::S;
    if (tier >= 80) return RuneOptionTierGrade::A;
    if (tier >= 65) return RuneOptionTierGrade::B;
    if (tier >= 50) return RuneOptionTierGrade::C;
    if (tier >= 35) return RuneOptionTierGrade::D;
    if (tier >= 20) return RuneOptionTierGrade::E;
    return RuneOptionTierGrade::F;
}

// The colour index is the grade minus one. F would give -1, so it is raised to 0, while SSS (8)
// gives 7.
Engine::Color RuneOptionIndex::GetOptionTierGradeColor(RuneOptionTierGrade grade) {
    return GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT, std::max(0, Wrenfold::Tools::ToInt(grade) - 1));
}

int32_t RuneOptionIndex::GetRandomOptionTier() {
    struct Band {
        float below;
        int32_t lowest, highest;
    };
    // Each below value is a cumulative bound, so a band's chance is its bound minus the previous
    // one: SS gets 0.005 - 0.001 = 0.004. The entries must stay in ascending order for the first
    // match to be right.
    static constexpr std::array<Band, 8> kBands = {{{0.001f, 100, 100},
                                                    {0.005f, 95, 99},
                                                    {0.01f, 90, 94},
                                                    {0.05f, 80, 89},
                                                    {0.1f, 65, 79},
                                                    {0.2f, 50, 64},
                                                    {0.4f, 35, 49},
                                                    {0.6f, 20, 34}}};
    const float r = Engine::Random::Value();
    for (const Band& band : kBands) {
        // Range leaves out its upper bound, hence the + 1. A roll of 0.03 passes the first three
        // bands, falls under 0.05 and draws 80 to 89.
        if (r < band.below) return Engine::Random::Range(band.lowest, band.highest + 1);
    }
    return Engine::Random::Range(1, 20);
}

// Relies on ActiveSkillPowerMultiplier being the last enumerator and on the values running without
// gaps from 1. A type added after it would not be rolled until this bound moves.
ItemOptionType RuneOptionIndex::GetRandomOptionType() {
    return static_cast<ItemOptionType>(
        Engine::Random::Range(1, static_cast<int32_t>(ItemOptionType::ActiveSkillPowerMultiplier) + 1));
}

void RuneOptionIndex::UpdateIndex(ItemOptionType itemOptionType, int32_t runeOptionTier, bool isRerollResult) {
    CurrentItemOptionType = itemOptionType;
    currentRuneOptionTier = runeOptionTier;
    GearUi::SetText(optionText, GetRuneOptionText(itemOptionType, runeOptionTier, isRerollResult));
    // The clamp keeps the unlock level lookup inside the table whatever indexPos holds.
    const size_t pos = static_cast<size_t>(std::clamp(indexPos, 0, CORE_CONFIG::MAX_RUNE_OPTIONS - 1));
    GearUi::SetText(lockedText,
                    KelvaranTools::GetLocalizedString("General", "NEED_RUNE_LEVEL_N", CORE_CONFIG::RUNE_LEVEL_FOR_UNLOCK_OPTION[pos]));
    const bool hasOption = runeOptionTier > 0;
    // Result rows are uncovered here. Detail rows keep the lock state their caller set, so that
    // has to be set through SetLocked separately.
    if (isRerollResult) SetLocked(false);
    const RuneOptionTierGrade grade = GetOptionTierGrade(runeOptionTier);
    if (Engine::Text* text = gradeText.Get()) {
        text->gameObject().SetActive(hasOption);
        text->text = hasOption ? std::string(Wrenfold::Tools::EnumName(grade)) : std::string();
        text->color = GetOptionTierGradeColor(grade);
    }
    if (Engine::Text* text = optionText.Get()) {
        // The left inset makes room for the grade text and shrinks when that is hidden: 32 to 8 on
        // a result row, 24 to 4 on a detail row. The right inset depends on the row kind alone, 8
        // or 28.
        const float left = hasOption ? (isRerollResult ? 32.0f : 24.0f) : (isRerollResult ? 8.0f : 4.0f);
        const float right = hasOption ? (isRerollResult ? 8.0f : 28.0f) : (isRerollResult ? 8.0f : 28.0f);
        KelvaranTools::SetStretchedScrollRectOffsetsHorizontal(Engine::RectTransform::Of(text->gameObject()), left, right);
    }
    UpdateReRollButton();
}

// Reads the count at the time of the call, so it has to run again after copies are gained or
// spent.
void RuneOptionIndex::UpdateReRollButton() {
    Engine::Button* button = rerollButton.Get();
    if (!button) return;
    const int32_t runeIdx = runePopup ? runePopup->runeDetailRuneIdx : 0;
    button->interactable = KelvaranRuneManager::Instance().GetRuneCount(runeIdx) > 0;
}

void RuneOptionIndex::SetLocked(bool value) {
    GearUi::SetShown(lockedObj, value);
    GearUi::SetShown(optionContentObj, !value);
}

// The popup does the spending and the roll; the row passes just its position. The sound plays
// whether or not a copy was spent.
void RuneOptionIndex::OnClickReRoll() {
    if (runePopup) runePopup->CheckAndUseRuneAndDisplayRerollResult(indexPos);
    GearUi::PlayUiSound(2);
}

}  // namespace Kelvaran::Core
