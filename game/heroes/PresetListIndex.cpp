#include "game/heroes/PresetListIndex.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/heroes/HeroesUi.h"
#include "game/heroes/PresetPopup.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

PresetListIndex& PresetListIndex::Build(Engine::Transform& parent, PresetPopup& popup, int32_t number, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::Button& button = IconButton::Build(parent, fmt::format("PresetListIndex{}", number), anchor, {900, 130}, {}, "PresetRowBackground", {});
    PresetListIndex& row = button.gameObject().AddComponent<PresetListIndex>();
    row.presetPopup = &popup;
    button.onClick.AddListener([&row] { row.OnClickPresetIndex(); });
    Engine::Transform& t = button.transform();
    row.indexNumberText = &UIFactory::AddText(UIFactory::Box(t, "IndexNumberText", {0.06f, 0.5f}, {90, 60}), "", 30);
    // The row's 900 x 130 right of its number (49 to 139): the name on a line of its own at the top
    // (150 to 550, 84 to 120); under it either the empty mark, or the three heroes (150 to 390) and
    // the synergies, set at three quarters of their size (420 to 870), both 6 above the row's foot.
    // A box is pinned at its anchor point, so a left edge L of a box W wide lies at L / (900 - W).
    row.indexNameText = &UIFactory::AddText(UIFactory::Box(t, "IndexNameText", {150.0f / 500.0f, 84.0f / 94.0f}, {400, 36}), "", 26,
                                            Engine::TextAlignment::Left);
    row.emptyPresetObj = &UIFactory::Box(t, "EmptyPreset", {150.0f / 500.0f, 0.3f}, {400, 50});
    popup.labels.Add(UIFactory::AddText(*row.emptyPresetObj, "", 28, Engine::TextAlignment::Left), "EMPTY_PRESET").autoSizing = true;
    Engine::GameObject& heroes = UIFactory::Box(t, "HeroIcons", {150.0f / 660.0f, 6.0f / 50.0f}, {240, 80});
    row.heroIconsWrapper = &heroes;
    for (size_t i = 0; i < row.heroIcons.size(); ++i)
        row.heroIcons[i] = &RewardIcon::Build(heroes.transform(), fmt::format("HeroIcon{}", i), {0.5f * static_cast<float>(i), 0.5f}, {70, 70});
    constexpr float kSynergyScale = 0.75f;
    row.synergyIndices = &SynergyIndexGroup::Build(t, "SynergyIndices", {420.0f / 450.0f, 6.0f / 55.0f});
    row.synergyIndices->transform().localScale = Engine::Vector2{kSynergyScale, kSynergyScale};
    row.SetIndexNumber(number);
    return row;
}

void PresetListIndex::SetIndexNumber(int32_t num) {
    indexNumber = num;
    HeroesUi::Write(indexNumberText, "#" + std::to_string(num + 1));
}

void PresetListIndex::UpdateIndex() {
    if (!presetPopup || indexNumber < 0 || indexNumber >= static_cast<int32_t>(presetPopup->presets.size())) return;
    const KelvaranPreset& preset = presetPopup->presets[static_cast<size_t>(indexNumber)];
    HeroesUi::Write(indexNameText, preset.presetName.empty() ? HeroesUi::General("PRESET") : preset.presetName);
    const bool empty = preset.IsEmpty();
    HeroesUi::Show(emptyPresetObj, empty);
    HeroesUi::Show(heroIconsWrapper, !empty);
    HeroesUi::ShowOwner(synergyIndices, !empty);
    if (empty) return;
    const std::vector<int32_t>& heroes = preset.presetValues[static_cast<size_t>(KelvaranPresetType::Hero)];
    for (size_t i = 0; i < heroIcons.size(); ++i) {
        RewardIcon* icon = heroIcons[i].Get();
        if (!icon) continue;
        const int32_t hero = i < heroes.size() ? heroes[i] : 0;
        icon->gameObject().SetActive(hero > 0);
        if (hero > 0) icon->SetRewardIcon(Reward(RewardType::Hero, mpz_class(0), fmt::format("HR_{:03}", hero)));
    }
    if (SynergyIndexGroup* group = synergyIndices.Get()) group->ShowSynergies(preset.GetSortedSynergyList());
}

void PresetListIndex::OnClickPresetIndex() {
    if (presetPopup) presetPopup->OpenPresetDetail(indexNumber);
}

}  // namespace Kelvaran::Core
