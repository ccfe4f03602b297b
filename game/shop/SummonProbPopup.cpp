/*
 * Builds and drives a popup that lists the chances of one summon kind at a chosen level. Build
 * creates the widgets and a fixed pool of rows once; after that only their contents and active
 * flags change. OpenPopup and both arrows go through SetSummonLevel, which stores the kind and
 * level, refreshes the arrows and level text, and calls UpdateTable to refill the rows from that
 * stored state.
 */
#include "game/shop/SummonProbPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// Gives 0 for a kind beyond the array, so callers must cope with a maximum below level 1.
int32_t MaxLevel(SummonType type) {
    const auto kind = static_cast<size_t>(type);
    return kind < CORE_CONFIG::MAX_SUMMON_LEVEL.size() ? CORE_CONFIG::MAX_SUMMON_LEVEL[kind] : 0;
}
int32_t EntryCount(SummonType type) {
    const auto kind = static_cast<size_t>(type);
    return kind < CORE_CONFIG::SUMMON_ENTRY_COUNTS.size() ? CORE_CONFIG::SUMMON_ENTRY_COUNTS[kind] : 0;
}
std::string Upper(std::string_view name) {
    std::string upper(name);
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}
}  // namespace

SummonProbPopup& SummonProbPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SummonProbPopup");
    SummonProbPopup& popup = host.AddComponent<SummonProbPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1600});
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {900, 70}), "", 40);
    popup.entryTypeHeaderText = &UIFactory::AddText(UIFactory::Box(panel, "EntryTypeHeader", {0.3f, 0.9f}, {400, 50}), "", 28);
    popup.summonLevelText = &UIFactory::AddText(UIFactory::Box(panel, "SummonLevelText", {0.5f, 0.86f}, {200, 60}), "1", 34);
    // The click handlers hold the popup by reference, so it must outlive both arrow buttons.
    popup.summonLevelLeftButton =
        &UIFactory::MakeButton(panel, "LeftArrow", {0.3f, 0.86f}, {90, 90}, {}, "<", [&popup] { popup.OnClickLeftArrow(); });
    popup.summonLevelRightButton =
        &UIFactory::MakeButton(panel, "RightArrow", {0.7f, 0.86f}, {90, 90}, {}, ">", [&popup] { popup.OnClickRightArrow(); });
    // The rows, readable one below another in a list that scrolls, from below the level's arrows to
    // the panel's foot. A box's pivot is its anchor: 0.184 of the panel puts a 1220 high list at 70 to 1290.
    constexpr float kRowWidth = 920.0f, kRowHeight = 64.0f;
    Engine::GameObject& wrapper = Engine::ScrollList::Build(panel, "SummonProbIndicesWrapper", {0.5f, 0.184f}, {960, 1220}, 4.0f,
                                                            Engine::ScrollList::Centred(960.0f, kRowWidth, 4.0f));
    popup.scrollRect = Engine::ScrollList::ViewOf(wrapper);
    // Rows are added in display order, and UpdateTable hands them out in that same order.
    for (int32_t i = 0; i < kRowCount; ++i) {
        Engine::GameObject& rowObj = UIFactory::Box(wrapper.transform(), fmt::format("SummonProbIndex{}", i), {0.5f, 1.0f},
                                                    {kRowWidth, kRowHeight});
        SummonProbIndex& row = rowObj.AddComponent<SummonProbIndex>();
        row.numberText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "Number", {0.05f, 0.5f}, {70, 50}), "", 28);
        row.propertyIcon = &RewardIcon::Build(rowObj.transform(), "PropertyIcon", {0.15f, 0.5f}, {56, 56});
        row.propertyText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "Name", {0.47f, 0.5f}, {420, 50}), "", 28);
        row.propertyText.Get()->autoSizing = true;
        row.probabilityText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "Chance", {0.88f, 0.5f}, {200, 50}), "", 28);
        popup.summonProbIndices.emplace_back(&row);
    }
    return popup;
}

void SummonProbPopup::OpenPopup(SummonType summonType, int32_t summonLevel) {
    KelvaranPopup::OpenPopup();
    currentSummonType = summonType;
    // The enum name in capitals is the localization key, so Skill looks up SKILL. The result
    // serves both as the header and as the argument of the title.
    const std::string kind = KelvaranTools::GetLocalizedString("General", Upper(Wrenfold::Tools::EnumName(summonType)));
    if (Engine::Text* title = titleText.Get()) title->text = KelvaranTools::GetLocalizedString("General", "SUMMON_PROB_SMART", kind);
    if (Engine::Text* header = entryTypeHeaderText.Get()) header->text = kind;
    SetSummonLevel(summonType, summonLevel);
    // Done after the rows are set, so the list is positioned for the new contents. The arrows skip
    // this step and leave the scroll position alone.
    if (Engine::ScrollRect* view = scrollRect.Get()) Engine::ScrollList::MoveTo(*view, 1.0f);
}

void SummonProbPopup::SetSummonLevel(SummonType summonType, int32_t level) {
    currentSummonType = summonType;
    // std::clamp needs its lower bound not above its upper one, hence the inner max for a maximum
    // of 0. With a maximum of 10, level 0 becomes 1 and level 12 becomes 10.
    currentSummonLevel = std::clamp(level, 1, std::max(1, MaxLevel(summonType)));
    if (Engine::Button* left = summonLevelLeftButton.Get()) left->interactable = currentSummonLevel > 1;
    if (Engine::Button* right = summonLevelRightButton.Get()) right->interactable = currentSummonLevel < MaxLevel(summonType);
    if (Engine::Text* text = summonLevelText.Get()) text->text = std::to_string(currentSummonLevel);
    UpdateTable();
}

void SummonProbPopup::OnClickRightArrow() {
    // Returning here at the top level avoids both the sound and a needless refill of the table.
    if (currentSummonLevel >= MaxLevel(currentSummonType)) return;
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(ARROW_SOUND);
    SetSummonLevel(currentSummonType, currentSummonLevel + 1);
}

void SummonProbPopup::OnClickLeftArrow() {
    if (currentSummonLevel <= 1) return;
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(ARROW_SOUND);
    SetSummonLevel(currentSummonType, currentSummonLevel - 1);
}

void SummonProbPopup::UpdateTable() {
    size_t used = 0;
    // Hands out the next pooled row and switches it on. Once the pool is used up it returns null
    // and the entry is not shown; an empty handle still uses up its place.
    auto row = [this, &used]() -> SummonProbIndex* {
        if (used >= summonProbIndices.size()) return nullptr;
        SummonProbIndex* next = summonProbIndices[used++].Get();
        if (next) next->gameObject().SetActive(true);
        return next;
    };
    // Lists all of the first type, then all of the second, with numbering restarting at 1. The two
    // types share the draw, so a delta of 0.5 turns a table chance of 0.04 into 2 percent for
    // each.
    auto pair = [&](PropertyType first, PropertyType second, int32_t count, float delta) {
        for (PropertyType type : {first, second})
            for (int32_t idx = 1; idx <= count; ++idx)
                if (SummonProbIndex* r = row()) r->SetIndex(idx, type, idx, currentSummonLevel, delta);
    };
    const int32_t count = EntryCount(currentSummonType);
    switch (currentSummonType) {
        case SummonType::Skill: pair(PropertyType::BasicSkill, PropertyType::ActiveSkill, count, 0.5f); break;
        case SummonType::Equipment: pair(PropertyType::Weapon, PropertyType::Armor, count, 0.5f); break;
        case SummonType::Relic:
        case SummonType::Wing: {
            const PropertyType type = currentSummonType == SummonType::Relic ? PropertyType::Relic : PropertyType::Wing;
            for (int32_t idx = 1; idx <= count; ++idx)
                if (SummonProbIndex* r = row()) r->SetIndex(idx, type, idx, currentSummonLevel, 1.0f);
            break;
        }
        // Runes take their indices from this fixed range of 1 to 36, not from EntryCount.
        case SummonType::Rune:
            for (int32_t rune = 1; rune <= 36; ++rune)
                if (SummonProbIndex* r = row()) r->SetIndexRune(rune, rune, currentSummonLevel, 1.0f);
            break;
        // A kind without a case, such as Hero, takes no rows, so the loop below hides the whole
        // pool.
        default: break;
    }
    // Rows left from a longer table must be hidden, or their old entries would stay on screen.
    // After 36 runes, rows 36 to 47 are switched off.
    for (size_t i = used; i < summonProbIndices.size(); ++i)
        if (SummonProbIndex* r = summonProbIndices[i].Get()) r->gameObject().SetActive(false);
}

// Reads each row's own active flag, the one UpdateTable sets, and leaves out empty handles.
int32_t SummonProbPopup::shownRowCount() const {
    return static_cast<int32_t>(std::count_if(summonProbIndices.begin(), summonProbIndices.end(),
                                              [](const auto& r) { return r.Get() && r.Get()->gameObject().activeSelf(); }));
}

}  // namespace Kelvaran::Core
