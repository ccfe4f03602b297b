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
    row.indexNameText = &UIFactory::AddText(UIFactory::Box(t, "IndexNameText", {0.25f, 0.75f}, {300, 50}), "", 28);
    // Under the name, where the party's heroes stand once it holds some.
    row.emptyPresetObj = &UIFactory::Box(t, "EmptyPreset", {0.25f, 0.25f}, {300, 50});
    UIFactory::AddText(*row.emptyPresetObj, HeroesUi::General("EMPTY_PRESET"), 28).autoSizing = true;
    Engine::GameObject& heroes = UIFactory::Box(t, "HeroIcons", {0.3f, 0.35f}, {330, 90});
    row.heroIconsWrapper = &heroes;
    for (size_t i = 0; i < row.heroIcons.size(); ++i)
        row.heroIcons[i] = &RewardIcon::Build(heroes.transform(), fmt::format("HeroIcon{}", i),
                                              {0.17f + 0.33f * static_cast<float>(i), 0.5f}, {90, 90});
    row.synergyIndices = &SynergyIndexGroup::Build(t, "SynergyIndices", {0.72f, 0.5f});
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
