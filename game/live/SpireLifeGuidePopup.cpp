/*
 * Runs the stage ladder: it builds the rows once, works out from the player's best stage what each
 * step may pay, and pays the open steps in one go. The free and the premium track each keep one
 * claimed mark, and GetStepStatus derives every step's state from these marks, the bought flag and
 * the best stage. The refresh and the claim both ask GetStepStatus, so what is shown and what is
 * paid follow one rule. Opening refreshes the rows, the scroll and the badges; a claim moves the
 * marks, pays, then opens the popup again to show the result.
 */
#include "game/live/SpireLifeGuidePopup.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/DungeonType.h"
#include "game/live/SpireLifeGuidePurchasePopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/NumberFormat.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/RewardManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopListIndex.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

// Lays out the popup with blank price and value texts, which OpenPopup fills from the product
// table. The link to the offer, purchasePopup, is not set here.
SpireLifeGuidePopup& SpireLifeGuidePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SpireLifeGuidePopup");
    SpireLifeGuidePopup& popup = host.AddComponent<SpireLifeGuidePopup>();
    popup.eventType = EventType::SpireLifeGuide;
    Engine::Transform& panel = popup.BuildFrame({1000, 1700});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {700, 80}), "", 46),
                     "EVENT_SpireLifeGuide");
    PopupCloseButton::Build(panel, {0.94f, 0.96f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    Engine::Button& buy = UIFactory::MakeButton(panel, "PurchaseGuidePassButton", {0.75f, 0.9f}, {360, 90}, {}, "",
                                                [&popup] { popup.OnClickPurchaseGuidePassButton(); });
    popup.purchaseGuidePassButtonObj = &buy.gameObject();
    popup.passPriceText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "PriceText", {0.5f, 0.5f}, {340, 80}), "", 30);
    popup.passPriceIcon = &ShopListIndex::BuildPriceIcon(buy);
    // Left of the price button, clear of it.
    popup.passValueText = &UIFactory::AddText(UIFactory::Box(panel, "ValueText", {0.0f, 0.9f}, {400, 50}, {60, 0}), "", 28);
    Engine::GameObject& bought = UIFactory::Box(panel, "GuidePassPurchased", {0.75f, 0.9f}, {360, 90});
    popup.labels.Add(UIFactory::AddText(bought, "", 30), "GUIDE_PASS_TITLE");
    // The bought mark has the same place and size as the purchase button. It starts hidden, and
    // RefreshAndUpdateNoti then shows exactly one of the two.
    bought.SetActive(false);
    popup.guidePassPurchasedObj = &bought;
    // The ladder between the pass's row and the claim-all button, clear of both; its bar is drawn by
    // the steps, so it scrolls with them.
    constexpr float kLadderY = 0.381f, kLadderHeight = 1280.0f, kLadderLeft = 55.0f;
    Engine::GameObject& viewport = UIFactory::Box(panel, "SpireLifeGuideList", {0.0f, kLadderY}, {900, kLadderHeight}, {kLadderLeft, 0});
    popup.scrollRect = &UIFactory::MakeScrollList(viewport, "SpireLifeGuideIndices", SpireLifeGuideIndex::kRowSpacing);
    Engine::GameObject& ladder = popup.scrollRect->content->gameObject();
    const auto unlocks = GetAllUnlockInfos();
    for (int32_t i = 0; i < kStepCount; ++i) {
        SpireLifeGuideIndex& step = SpireLifeGuideIndex::Build(ladder.transform(), fmt::format("Step{}", i), i == 0);
        step.popup = &popup;
        const auto [reward, premium] = GetSpireLifeGuideReward(i);
        step.InitIndex(GetNeedStage(i), reward, premium);
        // The unlock lists have one entry per step, so the row number indexes them directly.
        step.unlockInfos = unlocks[static_cast<size_t>(i)];
        step.InitBackgroundType();
        // Rows are stored in step order; RefreshAndUpdateNoti finds the row of step i at position
        // i.
        popup.spireLifeGuideIndices.emplace_back(&step);
    }
    Engine::Button& all = UIFactory::MakeButton(panel, "RewardAllButton", {0.5f, 0.03f}, {360, 100}, {}, "",
                                                [&popup] { popup.OnClickRewardAllButton(); });
    popup.labels.AddButtonLabel(all, "REWARD_ALL");
    popup.rewardAllButton = &all;
    return popup;
}

// Turns the unlock tables, which are keyed by content, into one list per step. A step's list keeps
// the order of the blocks below: relics, wing, dungeons, skill slots, then the two fixed entries.
std::vector<std::vector<std::pair<ContentsUnlockType, std::string>>> SpireLifeGuidePopup::GetAllUnlockInfos() {
    using Kelvaran::CORE_CONFIG;
    std::vector<std::vector<std::pair<ContentsUnlockType, std::string>>> steps(kStepCount);
    auto add = [&steps](int32_t stage, ContentsUnlockType type, std::string extra) {
        // Stage 50 gives 50 / 5 - 1 = step 9. Stages that no step stands for are dropped: 12 is
        // not a multiple of 5, 0 gives step -1, and 305 gives step 60, one past the end.
        const int32_t step = stage / 5 - 1;
        if (stage % 5 == 0 && step >= 0 && step < kStepCount) steps[static_cast<size_t>(step)].emplace_back(type, std::move(extra));
    };
    for (size_t n = 0; n < CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE.size(); ++n)
        add(CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[n], ContentsUnlockType::Relic, std::to_string(n + 1));
    add(CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0], ContentsUnlockType::Wing, "");
    for (size_t d = 0; d < CORE_CONFIG::DUNGEON_UNLOCK_STAGE.size(); ++d) {
        const int32_t stage = CORE_CONFIG::DUNGEON_UNLOCK_STAGE[d];
        // Dungeons opening before stage 10 are left out, so step 0 (stage 5) names none. The
        // table's position is cast to DungeonType, so the table must keep the enum's order.
        if (stage >= 10 && stage <= CORE_CONFIG::GUIDE_PASS_LAST_STAGE)
            add(stage, ContentsUnlockType::Dungeon, std::string(Wrenfold::Tools::EnumName(static_cast<DungeonType>(d))));
    }
    for (size_t kind = 0; kind < CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE.size(); ++kind)
        for (size_t set = 0; set < CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[kind].size(); ++set)
            for (size_t slot = 0; slot < CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[kind][set].size(); ++slot) {
                const int32_t stage = CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[kind][set][slot];
                // Slots below stage 10 are left out here too. The label counts from 1: set 0, slot
                // 2 reads "1-3". Kind 0 is the basic skill; each other kind counts as active.
                if (stage >= 10)
                    add(stage, kind == 0 ? ContentsUnlockType::BasicSkillSlot : ContentsUnlockType::ActiveSkillSlot,
                        fmt::format("{}-{}", set + 1, slot + 1));
            }
    // These two come from no table: step 9 is stage 50 and step 59 is stage 300. They are indexed
    // without a range check, so the ladder must keep at least 60 steps.
    steps[9].emplace_back(ContentsUnlockType::AutoGrowth, "");
    steps[59].emplace_back(ContentsUnlockType::Rune, "");
    return steps;
}

void SpireLifeGuidePopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    // Without the product the price and value texts stay as they were, while the ladder below is
    // still refreshed.
    if (const Product* product = KelvaranAssetManager::Instance().FindProduct(kGuidePassProductId)) {
        if (Engine::Text* text = passPriceText.Get()) text->text = product->price.get_str();
        ShopListIndex::ShowPriceIcon(passPriceIcon, passPriceText, ShopListIndex::PriceIconName(product->purchaseMethodType));
        if (Engine::Text* text = passValueText.Get())
            text->text = KelvaranTools::GetLocalizedString(
                "General", "PRODUCT_VALUE", NumberFormat::Format(static_cast<double>(product->efficiency), "#,0.#").value_or(""));
    }
    RefreshAndUpdateNoti();
    UpdateFillImage();
}

void SpireLifeGuidePopup::OnClickRewardAllButton() { GetAllRewards(); }

void SpireLifeGuidePopup::OnClickPurchaseGuidePassButton() {
    // With no offer linked the button does nothing.
    if (SpireLifeGuidePurchasePopup* offer = purchasePopup.Get()) offer->OpenPopup();
}

void SpireLifeGuidePopup::UpdateFillImage() {
    // The best stage is handed over uncapped, unlike in GetStepStatus, which stops at the last
    // stage of the pass.
    const int32_t best = KelvaranPlayerManager::Instance().bestStage;
    for (const auto& handle : spireLifeGuideIndices)
        if (SpireLifeGuideIndex* step = handle.Get()) step->UpdateLadderFill(best);
}

void SpireLifeGuidePopup::SetGuidePassPurchased(int32_t value, bool isTrigger) {
    // The value is stored before the event goes out, so a listener that reads the field gets the
    // new one. The two setters below keep the same order.
    guidePassPurchased = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPurchased);
}

void SpireLifeGuidePopup::SetGuidePassNormalRewarded(int32_t value, bool isTrigger) {
    guidePassNormalRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassNormalRewarded);
}

void SpireLifeGuidePopup::SetGuidePassPremiumRewarded(int32_t value, bool isTrigger) {
    guidePassPremiumRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPremiumRewarded);
}

void SpireLifeGuidePopup::ActivateGuidePass() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "GUIDE_PASS_ACTIVATED"),
                                    ToastType::INFO);
    // The pass is marked bought before the popup opens, so a refresh on opening already counts the
    // reached premium steps as claimable.
    SetGuidePassPurchased(1, true);
    OpenPopupWithNoSound();
}

std::pair<Reward, bool> SpireLifeGuidePopup::GetSpireLifeGuideReward(int32_t idx) {
    // An index off the ladder answers a default reward on the free track instead of reading past
    // the table.
    if (idx < 0 || idx >= kStepCount) return {Reward(), false};
    const GuideStep& step = kSteps[static_cast<size_t>(idx)];
    return {Reward(step.type, step.count, step.extra), step.isPremium};
}

// With the present table this gives seven entries: heroes HR_062 and HR_064, then 30000
// HeroCrystal, 21 MemoryOfHero, 80000 Diamond, 20000 RelicFragment and 20000 Feather. The hero of
// step 59 is on the free track and so is not among them.
std::vector<Reward> SpireLifeGuidePopup::GetAllGuidePassPremiumRewardsList() {
    std::vector<Reward> heroes;
    std::vector<Reward> sums;
    for (const GuideStep& step : kSteps) {
        if (!step.isPremium) continue;
        if (step.type == RewardType::Hero) {
            // Heroes are told apart by their extra, so summing them by type would merge different
            // heroes into one.
            heroes.emplace_back(step.type, step.count, step.extra);
            continue;
        }
        // Matching goes by type alone and the sum carries no extra. This holds as long as premium
        // steps other than heroes have an empty extra.
        auto same = std::find_if(sums.begin(), sums.end(), [&](const Reward& r) { return r.rewardType == step.type; });
        if (same == sums.end())
            sums.emplace_back(step.type, step.count);
        else
            same->rewardCount += step.count;
    }
    heroes.insert(heroes.end(), sums.begin(), sums.end());
    return heroes;
}

RewardedStatus SpireLifeGuidePopup::GetStepStatus(int32_t idx) const {
    // Best stage 52 gives 52 / 5 = 10, so steps 0 to 9 are reached, the last of them at stage 50.
    // The cap keeps the count at 60 for players beyond stage 300.
    const int32_t reach = std::min(KelvaranPlayerManager::Instance().bestStage, Kelvaran::CORE_CONFIG::GUIDE_PASS_LAST_STAGE);
    if (idx < 0 || idx >= kStepCount || idx >= reach / 5) return RewardedStatus::NotYet;
    const bool premium = kSteps[static_cast<size_t>(idx)].isPremium;
    if (premium && guidePassPurchased <= 0) return RewardedStatus::NotYet;
    const int32_t claimed = premium ? guidePassPremiumRewarded : guidePassNormalRewarded;
    // The mark is a high-water mark: every step of the track at or below it counts as claimed.
    // With the free mark at 6, step 5 is already rewarded and step 10 can be claimed once stage 55
    // is reached. As the premium track has its own mark, premium steps passed before the purchase
    // open up when the pass is bought.
    return idx > claimed ? RewardedStatus::CanGetReward : RewardedStatus::AlreadyRewarded;
}

void SpireLifeGuidePopup::RefreshAndUpdateNoti() {
    const bool bought = guidePassPurchased > 0;
    if (Engine::GameObject* buy = purchaseGuidePassButtonObj.Get()) buy->SetActive(!bought);
    if (Engine::GameObject* mark = guidePassPurchasedObj.Get()) mark->SetActive(bought);
    const int32_t reach = std::min(KelvaranPlayerManager::Instance().bestStage, Kelvaran::CORE_CONFIG::GUIDE_PASS_LAST_STAGE) / 5;
    int32_t lastClaimable = -1;
    for (int32_t i = 0; i < kStepCount; ++i) {
        const RewardedStatus status = GetStepStatus(i);
        const bool reached = i < reach;
        // The loop goes upwards, so this ends as the highest claimable step. It is noted before
        // the row is looked up, so a missing row still counts for the button and the hub badge.
        if (status == RewardedStatus::CanGetReward) lastClaimable = i;
        SpireLifeGuideIndex* step = i < std::ssize(spireLifeGuideIndices) ? spireLifeGuideIndices[static_cast<size_t>(i)].Get() : nullptr;
        if (!step) continue;
        step->UpdateStatus(status, reached);
        // A reached premium step waits for the guide pass with its badge on.
        const bool badge = reached && status != RewardedStatus::AlreadyRewarded;
        if (KelvaranNotification* noti = step->notification.Get()) {
            if (badge)
                noti->Show(NotificationType::Normal);
            else
                noti->Hide();
        }
        if (LevelCircle* circle = step->levelCircle.Get())
            circle->SetCircleColor(reached ? COLOR_PRESET::KELVARAN_COLOR_FIRE[3] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
        step->SetIndex();
    }
    // With nothing to claim the ladder goes to the highest reached step, and max keeps it at step
    // 0 when none is reached. Best stage 52 gives reach 10, hence step 9.
    MoveScrollTo(lastClaimable >= 0 ? lastClaimable : std::max(0, reach - 1));
    // Claimable steps alone count here. A reached premium step without the pass shows its own
    // badge but is NotYet, so it lights neither the button nor the hub.
    const bool any = lastClaimable >= 0;
    if (Engine::Button* all = rewardAllButton.Get()) {
        all->gameObject().SetActive(any);
        all->interactable = any;
    }
    isNotificationOn = any;
    // Called on each refresh, even if the state is unchanged. The test is needed because calling
    // an empty std::function throws.
    if (onNotificationChanged) onNotificationChanged(any);
}

void SpireLifeGuidePopup::MoveScrollTo(int32_t currentEntryIdx) {
    // Step 0 gives 1, step 59 gives 0, and step 9 gives 1 - 9/59, about 0.85. The casts keep the
    // division from being cut to a whole number.
    StartScrollRoutine(1.0f - static_cast<float>(currentEntryIdx) / static_cast<float>(kStepCount - 1));
}

void SpireLifeGuidePopup::StopScrollRoutine() { scrollRoutine.Stop(*this); }

void SpireLifeGuidePopup::StartScrollRoutine(float targetPos) { scrollRoutine.Start(*this, scrollRect, targetPos); }

std::vector<Reward> SpireLifeGuidePopup::GetAllRewards() {
    std::vector<Reward> rewards;
    // The new marks are gathered in locals and written after the loop, so each track raises its
    // event at most once per claim, however many steps it pays.
    int32_t premiumMark = guidePassPremiumRewarded;
    int32_t normalMark = guidePassNormalRewarded;
    for (int32_t i = 0; i < kStepCount; ++i) {
        if (GetStepStatus(i) != RewardedStatus::CanGetReward) continue;
        // Steps come in rising order, so each mark ends at the highest step paid on its track.
        // With best stage 50, the pass bought and nothing claimed, ten rewards are paid, the
        // premium mark becomes 9 and the free mark 6.
        rewards.push_back(GetSpireLifeGuideReward(i).first);
        (kSteps[static_cast<size_t>(i)].isPremium ? premiumMark : normalMark) = i;
    }
    if (rewards.empty()) return rewards;
    // Both marks move before the rewards are granted, so code that runs during the grant and asks
    // for a step's status finds these steps already rewarded.
    if (premiumMark != guidePassPremiumRewarded) SetGuidePassPremiumRewarded(premiumMark, true);
    if (normalMark != guidePassNormalRewarded) SetGuidePassNormalRewarded(normalMark, true);
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::SpireLifeGuide, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    // Reopened without sound: an open popup is only refreshed.
    OpenPopup(false, true);
    return rewards;
}

}  // namespace Kelvaran::Core
