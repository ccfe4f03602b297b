/*
 * Shows the hero summon odds for a chosen summon level, per pool and per hero. Build creates the
 * pool rows and hero icons once; opening the popup and pressing the arrows only change their
 * contents. Both go through SetSummonLevel, which clamps the level, stores it, sets the arrows and
 * then redraws the table and the grid. Ownership is read again at each redraw.
 */
#include "game/shop/HeroSummonProbPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/SummonType.h"
#include "game/shop/SummonProbIndex.h"
#include "game/common/SummonProbType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// The clamp, the arrow states and the right arrow's handler share this one upper bound.
int32_t MaxHeroLevel() { return CORE_CONFIG::MAX_SUMMON_LEVEL[static_cast<size_t>(SummonType::Hero)]; }
}  // namespace

HeroSummonProbPopup& HeroSummonProbPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "HeroSummonProbPopup");
    HeroSummonProbPopup& popup = host.AddComponent<HeroSummonProbPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1600});
    popup.expProbText = &UIFactory::AddText(UIFactory::Box(panel, "ExpProbText", {0.5f, 0.92f}, {800, 50}), "", 26);
    popup.summonLevelText = &UIFactory::AddText(UIFactory::Box(panel, "SummonLevelText", {0.5f, 0.86f}, {200, 60}), "1", 34);
    popup.summonLevelLeftButton =
        &UIFactory::MakeButton(panel, "LeftArrow", {0.3f, 0.86f}, {90, 90}, {}, "<", [&popup] { popup.OnClickLeftArrow(); });
    popup.summonLevelRightButton =
        &UIFactory::MakeButton(panel, "RightArrow", {0.7f, 0.86f}, {90, 90}, {}, ">", [&popup] { popup.OnClickRightArrow(); });
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Pools count from 1 in the asset data, but the vectors filled here count from 0, so entry 0
    // is pool 1 and the update methods add 1 when they ask for a probability.
    for (int32_t pool = 1; pool <= kPoolCount; ++pool) {
        // Rows step down by 0.13, from 0.78 for pool 1 to 0.13 for pool 6.
        const float y = 0.78f - 0.13f * static_cast<float>(pool - 1);
        Engine::GameObject& wrapper = UIFactory::Box(panel, fmt::format("Pool{}", pool), {0.5f, y}, {960, 190});
        popup.summonGroupTitleTexts.emplace_back(
            &UIFactory::AddText(UIFactory::Box(wrapper.transform(), "Title", {0.2f, 1.0f}, {360, 40}), "", 24));
        popup.probTexts.emplace_back(&UIFactory::AddText(UIFactory::Box(wrapper.transform(), "Prob", {0.8f, 1.0f}, {300, 40}), "", 24));
        std::vector<Engine::Handle<HeroOwnedStatusIcon>> icons;
        const auto& heroes = assets.GetHeroIndicesByGroup(pool);
        for (size_t i = 0; i < heroes.size(); ++i) {
            Engine::GameObject& iconObj = UIFactory::Box(
                wrapper.transform(), fmt::format("Hero{}", heroes[i]),
                {static_cast<float>(i % 10) / 9.0f, 0.55f - 0.5f * static_cast<float>(i / 10)}, {90, 90});
            HeroOwnedStatusIcon& icon = iconObj.AddComponent<HeroOwnedStatusIcon>();
            icon.rewardIcon = &RewardIcon::Build(iconObj.transform(), "RewardIcon", {0.5f, 0.5f}, {80, 80});
            // Both markers are created here; UpdateOwnedStatus picks the visible one when the grid
            // is first updated.
            icon.ownedObj = &UIFactory::Box(iconObj.transform(), "Owned", {1.0f, 1.0f}, {24, 24});
            icon.notOwnedObj = &UIFactory::Box(iconObj.transform(), "NotOwned", {0.5f, 0.5f}, {80, 80});
            // Below the icon, whose own label names the hero.
            icon.chanceText = &UIFactory::AddText(UIFactory::Box(iconObj.transform(), "Chance", {0.5f, 0.0f}, {96, 26}, {0, -28}), "", 20);
            // Must follow the rewardIcon assignment, because SetHeroIdx draws through that handle
            // and would skip an unset one.
            icon.SetHeroIdx(heroes[i]);
            icons.emplace_back(&icon);
        }
        popup.poolIcons.push_back(std::move(icons));
    }
    return popup;
}

// Titles are looked up at each opening and not in Build, so they follow the language in use at
// that time.
void HeroSummonProbPopup::OpenPopup(int32_t summonLevel) {
    KelvaranPopup::OpenPopup();
    SetSummonLevel(summonLevel);
    for (size_t pool = 0; pool < summonGroupTitleTexts.size(); ++pool)
        if (Engine::Text* title = summonGroupTitleTexts[pool].Get())
            title->text = KelvaranTools::GetLocalizedString("General", "SUMMON_GROUP_WITH_IDX", pool + 1);
    // The fixed remainder beside the 2 % that UpdateTable spreads over the pools; it does not
    // change with the level.
    if (Engine::Text* exp = expProbText.Get()) exp->text = SummonProbIndex::PercentText(98.0, "#,0");
}

void HeroSummonProbPopup::SetSummonLevel(int32_t level) {
    // The inner max keeps the upper bound from falling below 1, since std::clamp needs its bounds
    // in order.
    currentSummonLevel = std::clamp(level, 1, std::max(1, MaxHeroLevel()));
    if (Engine::Button* left = summonLevelLeftButton.Get()) left->interactable = currentSummonLevel > 1;
    if (Engine::Button* right = summonLevelRightButton.Get()) right->interactable = currentSummonLevel < MaxHeroLevel();
    if (Engine::Text* text = summonLevelText.Get()) text->text = std::to_string(currentSummonLevel);
    UpdateTable();
    UpdateGrid(currentSummonLevel);
}

void HeroSummonProbPopup::OnClickRightArrow() {
    // Leaves before the sound is played, so a call at the highest level has no effect at all.
    if (currentSummonLevel >= MaxHeroLevel()) return;
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(ARROW_SOUND);
    SetSummonLevel(currentSummonLevel + 1);
}

void HeroSummonProbPopup::OnClickLeftArrow() {
    if (currentSummonLevel <= 1) return;
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(ARROW_SOUND);
    SetSummonLevel(currentSummonLevel - 1);
}

void HeroSummonProbPopup::UpdateTable() {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (size_t pool = 0; pool < probTexts.size(); ++pool)
        if (Engine::Text* text = probTexts[pool].Get())
            text->text = SummonProbIndex::PercentText(
                2.0 * static_cast<double>(assets.GetSummonProb(SummonProbType::Hero, currentSummonLevel, static_cast<int32_t>(pool) + 1)),
                "#,0.##");
}

// Splits each pool's share evenly among its heroes not owned yet. With a probability of 0.25 and 5
// such heroes, each shows 0.25 / 5 * 100 * 0.02 = 0.1 percent, a fifth of the 0.5 in the table.
void HeroSummonProbPopup::UpdateGrid(int32_t level) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (size_t pool = 0; pool < poolIcons.size(); ++pool) {
        const double p = assets.GetSummonProb(SummonProbType::Hero, level, static_cast<int32_t>(pool) + 1);
        // Counted in a pass of its own, because the divisor must be complete before the first
        // chance is written.
        int32_t unowned = 0;
        for (const auto& handle : poolIcons[pool])
            if (HeroOwnedStatusIcon* icon = handle.Get()) {
                icon->UpdateOwnedStatus();
                if (!icon->isOwned()) ++unowned;
            }
        for (const auto& handle : poolIcons[pool]) {
            HeroOwnedStatusIcon* icon = handle.Get();
            if (!icon) continue;
            Engine::Text* chance = icon->chanceText.Get();
            if (!chance) continue;
            // Owned heroes get an empty text, which also clears a chance shown before the hero was
            // won; a fully owned pool never reaches the division.
            chance->text = unowned > 0 && !icon->isOwned() ? SummonProbIndex::PercentText(p / unowned * 100.0 * 0.02) : std::string();
        }
    }
}

}  // namespace Kelvaran::Core
