/*
 * Turns held farming chests into rewards and keeps the chest button in step with the number held.
 * A press goes from the click handler to OpenFarmingChest, which rolls the rewards, spends the
 * chests, refreshes the button, and then passes one list to both the grant and the popup. The
 * rolls keep no state of their own; they read the summon levels and the dungeon progress afresh
 * for each chest.
 */
#include "game/shop/FarmingManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/UIFactory.h"
#include "game/common/ItemType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/ui/ArrivalBounce.h"
#include "game/ui/IconsDrawerManager.h"

namespace Kelvaran::Core {

namespace {
// Uniform integer in [min, max], both ends included.
int32_t Inclusive(int32_t min, int32_t max) { return Engine::Random::Range(min, max + 1); }

// A drawn index of 0 counts as no collectible, and 10 to 19 diamonds are given in its place.
Reward Collectible(PropertyType type, RewardType rewardType, int32_t level) {
    const int32_t idx = SummonManager::GetOnePropertyByTable(type, level);
    if (idx == 0) return Reward(RewardType::Diamond, Inclusive(10, 19));
    return Reward(rewardType, 1, KelvaranPropertyManager::GetPropertyIdByIdx(type, idx));
}
}  // namespace

FarmingManager& FarmingManager::Build(Engine::Transform& hudParent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Box(hudParent, "FarmingManager", {0.08f, 0.35f}, {120, 120});
    FarmingManager& manager = host.AddComponent<FarmingManager>();
    Engine::Button& button = host.AddComponent<Engine::Button>();
    UIFactory::AddImage(host, "SideIcon_FarmingChest");
    button.onClick.AddListener([&manager] { manager.OnClickOpenFarmingChestButton(); });
    manager.farmingChestButton = &button;
    manager.farmingChestButtonAnim = &AddArrivalBounce(host);
    manager.farmingChestCountText =
        &UIFactory::AddText(UIFactory::Box(host.transform(), "CountText", {0.5f, 0.0f}, {120, 36}), "0", 24);
    manager.notification = &KelvaranNotification::Build(host.transform(), "Notification");
    if (KelvaranNotification* badge = manager.notification.Get()) badge->SetNotiType(NotificationType::Normal);
    return manager;
}

std::string FarmingManager::CountText(int32_t count) { return count >= 1000 ? "999+" : std::to_string(count); }

void FarmingManager::OnClickOpenFarmingChestButton() {
    const int32_t held = KelvaranPropertyManager::Instance().GetItem(ItemType::FarmingChest);
    // With 730 chests held, one press opens 500 and the next one the remaining 230.
    if (held > 0) OpenFarmingChest(std::min(kMaxChestsPerOpen, held));
}

void FarmingManager::OpenFarmingChest(int32_t count) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Clamped again because callers can pass any count; zero, a negative count or no chests held
    // ends here, before anything is rolled or spent.
    count = std::min(count, holdings.GetItem(ItemType::FarmingChest));
    if (count <= 0) return;
    // Rolled once and kept, so the rewards shown are the ones granted; a second call would roll a
    // different list.
    const std::vector<Reward> rewards = GetFarmingChestList(count);
    holdings.UseItem(ItemType::FarmingChest, count);
    UpdateFarmingChestCountText();
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::FarmingChest, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
}

Reward FarmingManager::GetOneFarmingChestReward() {
    const SummonManager& summons = SummonManager::Instance();
    // Two levels below the summon level but not under 1: level 5 draws at 3, while levels 1 to 3
    // draw at 1.
    const int32_t skillLevel = std::max(1, summons.GetSummonLevel(SummonType::Skill) - 2);
    const int32_t equipmentLevel = std::max(1, summons.GetSummonLevel(SummonType::Equipment) - 2);
    const int32_t dungeon = DungeonManager::HasInstance() ? DungeonManager::Instance().GetDungeonOpened() : 0;
    const float r = Engine::Random::Value();
    // The limits are cumulative, so the order of the tests matters: 0.2 % memory, 0.8 % key, 1 %
    // gold, 2 % diamonds. The other 96 % go on to the second roll.
    if (r < 0.002f) return Reward(RewardType::MemoryOfHero, 1);
    if (r < 0.01f) return Reward(RewardType::DungeonKey, 1, std::to_string(Inclusive(0, std::max(0, dungeon))));
    if (r < 0.02f) return Reward(RewardType::Gold, OfflineRewardPopup::CalculateGoldAmount(Inclusive(50, 69)));
    if (r < 0.04f) return Reward(RewardType::Diamond, Inclusive(80, 120));
    // A fresh roll, since r is at least 0.04 here and would skew the quarters. Each kind of
    // collectible gets a quarter of 96 %, so 24 % overall.
    const float r2 = Engine::Random::Value();
    if (r2 < 0.25f) return Collectible(PropertyType::BasicSkill, RewardType::SkillBasic, skillLevel);
    if (r2 < 0.5f) return Collectible(PropertyType::ActiveSkill, RewardType::SkillActive, skillLevel);
    if (r2 < 0.75f) return Collectible(PropertyType::Weapon, RewardType::EquipWeapon, equipmentLevel);
    return Collectible(PropertyType::Armor, RewardType::EquipArmor, equipmentLevel);
}

std::vector<Reward> FarmingManager::GetFarmingChestList(int32_t count) {
    std::vector<Reward> rewards;
    // Without the floor at 0, a negative count would turn into a huge unsigned size.
    rewards.reserve(static_cast<size_t>(std::max(0, count)));
    for (int32_t i = 0; i < count; ++i) rewards.push_back(GetOneFarmingChestReward());
    return rewards;
}

// Shows the count it is given and does not look at the holdings.
void FarmingManager::SetFarmingChestUI(int32_t count) {
    if (Engine::Button* button = farmingChestButton.Get()) button->interactable = count > 0;
    if (Engine::Text* text = farmingChestCountText.Get()) text->text = CountText(count);
}

// Rereads the holdings, so it has to run after the chest count has changed, as OpenFarmingChest
// does after spending.
void FarmingManager::UpdateFarmingChestCountText() {
    const int32_t held = KelvaranPropertyManager::Instance().GetItem(ItemType::FarmingChest);
    SetFarmingChestUI(held);
    if (KelvaranNotification* badge = notification.Get()) badge->gameObject().SetActive(held > 0);
    if (IconsDrawerManager::HasInstance()) IconsDrawerManager::Instance().UpdateNoti();
}

}  // namespace Kelvaran::Core
