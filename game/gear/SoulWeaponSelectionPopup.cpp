/*
 * Runs a soul-weapon selection from payment to answer. StartSelection pays for and rolls new
 * offers, or shows again those still waiting; SetSelections fills the rows and finds the best
 * rarity, which the confirm, disassemble and auto buttons all rely on. An answer passes through
 * ConfirmSelection or DoDisassemble into ConfirmPostProcess, which blanks the offers and either
 * asks for another summon or closes the popup. Rerolls replace the offers in place, without a new
 * payment in soul fire. Saving, logs, ads and dialogs go through optional callbacks in services,
 * so each is tested before it is called.
 */
#include "game/gear/SoulWeaponSelectionPopup.h"

#include <utility>

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/gear/GearUi.h"
#include "game/holdings/RewardIcon.h"
#include "game/common/COLOR_PRESET.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/UIFactory.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/common/ItemType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/DataEvent.h"
#include "game/common/CORE_CONFIG.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

SoulWeaponSelectionPopup& SoulWeaponSelectionPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SoulWeaponSelectionPopup");
    SoulWeaponSelectionPopup& popup = host.AddComponent<SoulWeaponSelectionPopup>();
    Engine::Transform& panel = popup.BuildFrame({1040, 1500});

    popup.soulWeaponSummonLevelText = &UIFactory::AddText(UIFactory::Box(panel, "SummonLevelText", {0.15f, 0.95f}, {240, 46}), "", 30);
    const GearUi::Gauge gauge = GearUi::BuildGauge(panel, "SummonGauge", {0.5f, 0.95f}, {380, 30});
    popup.soulWeaponSummonGaugeFillImage = &gauge.fill;
    popup.soulWeaponSummonCountText = &UIFactory::AddText(UIFactory::Stretched(gauge.box.transform(), "CountText"), "", 22);
    RewardIcon::Build(panel, "SoulFireIcon", {0.76f, 0.95f}, {56, 56}).SetRewardIcon(Reward(RewardType::SoulFire, 0));
    Engine::GameObject& badge = UIFactory::Box(panel, "SoulFireCount", {0.82f, 0.95f}, {80, 40});
    popup.soulWeaponSoulFireCountText = &UIFactory::AddText(badge, "", 26);
    popup.soulFireCountTextObj = &badge;

    for (int32_t i = 0; i < kSelectionCount; ++i) {
        // Centres each row in an equal share of the panel's width. With three rows, x is 1/6, 1/2
        // and 5/6.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(kSelectionCount);
        SoulWeaponSelectionIndex& row =
            SoulWeaponSelectionIndex::Build(panel, fmt::format("Selection{}", i), {x, 0.52f}, {320, 1080}, popup);
        // The position must equal the row's slot in soulWeaponSelectionIndices, as the row hands
        // it back as the index into the offers.
        row.SetSelectionPos(i);
        popup.soulWeaponSelectionIndices[static_cast<size_t>(i)] = &row;
    }

    Engine::Button& reroll = UIFactory::MakeButton(panel, "RerollButton", {0.15f, 0.05f}, {240, 100}, {}, "",
                                                   [&popup] { popup.OnClickReRollButton(); });
    popup.rerollButton = &reroll;
    popup.rerollButtonIconImage =
        &UIFactory::AddImage(UIFactory::Box(reroll.transform(), "Icon", {0.2f, 0.5f}, {50, 50}), "icon_refresh_24x24",
                             Engine::Color{1, 1, 1, 1}, false);
    popup.rerollCountText = &UIFactory::AddText(UIFactory::Box(reroll.transform(), "CountText", {0.62f, 0.5f}, {140, 50}), "", 28);
    Engine::GameObject& ad = UIFactory::Box(reroll.transform(), "AdIcon", {0.9f, 0.85f}, {44, 44});
    UIFactory::AddImage(ad, "icon_ad", Engine::Color{1, 1, 1, 1}, false);
    popup.rerollAdIconObj = &ad;
    Engine::Button& powder = UIFactory::MakeButton(panel, "GetWithSoulPowderButton", {0.5f, 0.05f}, {280, 100}, {}, "",
                                                   [&popup] { popup.OnClickGetWithSoulPowderButton(); });
    RewardIcon::Build(powder.transform(), "SoulPowderIcon", {0.15f, 0.5f}, {50, 50}).SetRewardIcon(Reward(RewardType::SoulPowder, 0));
    popup.getWithSoulPowderButtonText =
        &UIFactory::AddText(UIFactory::Box(powder.transform(), "AmountText", {0.6f, 0.5f}, {200, 50}), "", 28);
    Engine::Button& autoSelect = UIFactory::MakeButton(panel, "AutoSelectButton", {0.85f, 0.05f}, {240, 100}, {}, "",
                                                       [&popup] { popup.OnClickAutoSelectButton(); });
    Engine::GameObject& best = UIFactory::Box(autoSelect.transform(), "SoulWeaponIcon", {0.2f, 0.5f}, {70, 70});
    UIFactory::AddImage(best, "", Engine::Color{1, 1, 1, 1}, false);
    popup.autoSelectionSoulWeaponIcon = &best.AddComponent<SoulWeaponIcon>();
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(autoSelect.transform(), "Label", {0.62f, 0.5f}, {150, 50}), "", 26),
                     "SELECT");

    Engine::Button& toggle = UIFactory::MakeButton(panel, "ContinueToggle", {0.85f, 0.13f}, {240, 70}, {}, "",
                                                   [&popup] { popup.SetIsContinue(!popup.isContinue()); });
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(toggle.transform(), "Label", {0.6f, 0.5f}, {160, 50}), "", 24),
                     "SOUL_WEAPON_CONTINUE");
    Engine::GameObject& off = UIFactory::Box(toggle.transform(), "ContinueOff", {0.15f, 0.5f}, {44, 44});
    UIFactory::AddImage(off, "toggle_off", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& on = UIFactory::Box(toggle.transform(), "ContinueOn", {0.15f, 0.5f}, {44, 44});
    UIFactory::AddImage(on, "toggle_on", Engine::Color{1, 1, 1, 1}, false);
    // Slot 0 is the "off" picture and slot 1 the "on" picture; isContinue and ShowContinue depend
    // on this order.
    popup.isContinueObjs = {&off, &on};
    // Uses ShowContinue rather than SetIsContinue, so that building the popup does not overwrite
    // the saved choice. LoadIsContinue brings that choice in when a selection starts.
    popup.ShowContinue(false);
    return popup;
}

// Replaces only the stored offers; rows, maxRarity and maxRarityIdx stay as they were until
// SetSelections runs. Pass isTrigger as false to replace them without raising the event.
void SoulWeaponSelectionPopup::SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger) {
    currentSoulWeaponSelections = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

// Parses the whole text before touching anything, so unreadable text returns false and raises no
// event.
bool SoulWeaponSelectionPopup::SetCurrentSelections(std::string_view text, bool isTrigger) {
    std::optional<std::vector<SoulWeapon>> list = SoulWeaponManager::ParseSoulWeaponList(text);
    if (!list) {
        KelvaranTools::LogError("Soul-weapon offers not read; the stored offers are kept");
        return false;
    }
    SetCurrentSelections(std::move(*list), isTrigger);
    return true;
}

// The toggle has no separate flag: the visible "on" picture is the state. If that object is gone,
// the answer is false.
bool SoulWeaponSelectionPopup::isContinue() const {
    const Engine::GameObject* on = isContinueObjs[1].Get();
    return on && on->activeSelf();
}

void SoulWeaponSelectionPopup::ShowContinue(bool value) {
    GearUi::SetShown(isContinueObjs[0], !value);
    GearUi::SetShown(isContinueObjs[1], value);
}

std::string SoulWeaponSelectionPopup::GetCurrentSelectionsString() const {
    return SoulWeaponManager::JoinSoulWeaponList(currentSoulWeaponSelections);
}

namespace {
constexpr const char* kServerSyncInvoke = "ServerSync";
}  // namespace

void SoulWeaponSelectionPopup::StartSelection() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    SoulWeaponInventoryPopup* inventory = services.inventoryPopup;
    // Has to be read before the inventory is closed on the next line. ConfirmPostProcess uses it
    // to decide whether to open the inventory again.
    isInventoryStart = inventory && inventory->isOpen();
    if (isInventoryStart) inventory->ClosePopupWithNoSound();
    // An answered selection leaves a list of default weapons, not an empty vector, so the first
    // entry is tested as well.
    const bool isIdle = currentSoulWeaponSelections.empty() || currentSoulWeaponSelections.front().IsEmpty();
    if (isIdle) {
        // The buttons ask first; a summon without soul fire or room is never rolled.
        if (!weapons.CanSummonSoulWeapon()) {
            KelvaranTools::LogError("Soul-weapon summon without soul fire or inventory room");
            return;
        }
        // Taken before the increase so that the log can show both ends, for example 9 and 10.
        const int32_t countBefore = weapons.soulWeaponSummonCount;
        KelvaranPropertyManager::Instance().UseItem(ItemType::SoulFire, 1);
        // The count goes up before SetSelections reads the summon level, so the roll and the log
        // both use the level as it stands after this summon.
        weapons.IncreaseSoulWeaponSummonCount(1);
        OpenPopup(true, true);
        SetSelections(true);
        LoadIsContinue();
        UpdateRerollUI();
        // Runs once the soul fire is spent, the count raised and the offers rolled, so one sync
        // covers all three. The server upload is scheduled separately, after a delay.
        if (services.syncData) services.syncData();
        InvokeServerSync();
        if (services.sendSummonSoulWeaponLog) {
            services.sendSummonSoulWeaponLog(false, weapons.GetCurrentSummonLevel(), GetCurrentSelectionsString(),
                                              countBefore, weapons.soulWeaponSummonCount);
        }
    } else {
        // Offers are still waiting for an answer, so they are shown again without spending soul
        // fire, raising the count or rolling.
        OpenPopup(true, true);
        SetSelections(false);
        LoadIsContinue();
        UpdateRerollUI();
    }
    UpdateSoulFireGauge();
}

// With isNew the offers are rolled afresh; otherwise the stored ones are displayed. Either way the
// best rarity is worked out again, since both the powder amount and the low-rarity question come
// from it.
void SoulWeaponSelectionPopup::SetSelections(bool isNew) {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (isNew) {
        currentSoulWeaponSelections.clear();
        for (int32_t i = 0; i < kSelectionCount; ++i) {
            currentSoulWeaponSelections.push_back(weapons.GetNewRandomSoulWeapon(weapons.GetCurrentSummonLevel()));
        }
    }
    // Stored offers can be of any length. Padding with default weapons or cutting the list to
    // kSelectionCount keeps the indexing below in range, including maxRarityIdx.
    currentSoulWeaponSelections.resize(static_cast<size_t>(kSelectionCount));
    maxRarity = 0;
    maxRarityIdx = 0;
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        const SoulWeapon& offer = currentSoulWeaponSelections[static_cast<size_t>(i)];
        // The strict comparison keeps the first of equals: rarities 2, 4, 4 give maxRarity 4 and
        // maxRarityIdx 1. If all offers are empty, both stay 0.
        if (!offer.IsEmpty() && offer.rarity > maxRarity) {
            maxRarity = offer.rarity;
            maxRarityIdx = i;
        }
    }
    // A second pass is needed because each row shows the final maxRarity, which is known only
    // after all offers have been compared.
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        const SoulWeapon& offer = currentSoulWeaponSelections[static_cast<size_t>(i)];
        SoulWeaponSelectionIndex* row = soulWeaponSelectionIndices[static_cast<size_t>(i)].Get();
        if (!row) continue;
        row->gameObject().SetActive(!offer.IsEmpty());
        if (offer.IsEmpty()) continue;
        row->SetIndex(offer, maxRarity);
        row->PlayAppearAnim();
    }
    GearUi::SetText(getWithSoulPowderButtonText, std::to_string(maxRarity));
    if (SoulWeaponIcon* icon = autoSelectionSoulWeaponIcon.Get()) {
        icon->SetIcon(currentSoulWeaponSelections[static_cast<size_t>(maxRarityIdx)]);
    }
    // Showing stored offers again raises no event. For a new roll it comes last, when offers, best
    // rarity and rows already agree.
    if (isNew) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

// Selecting one row deselects the rest, so at most one confirm area is open. An index that matches
// no row deselects them all.
void SoulWeaponSelectionPopup::SetIndexSelected(int32_t idx) {
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        if (SoulWeaponSelectionIndex* row = soulWeaponSelectionIndices[static_cast<size_t>(i)].Get()) row->SetSelected(i == idx);
    }
}

void SoulWeaponSelectionPopup::SelectionInner(int32_t idx, bool isAuto) { ConfirmSelection(idx, isAuto); }

void SoulWeaponSelectionPopup::ConfirmSelection(int32_t idx, bool isAuto) {
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    // This may run at once or later from the dialog, when the offers may have changed, so it
    // checks the index and the offer again instead of relying on the test above.
    auto keep = [this, idx, isAuto] {
        if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
        // A copy is needed because ConfirmPostProcess blanks the offers, and the log below still
        // reads the weapon.
        SoulWeapon kept = currentSoulWeaponSelections[static_cast<size_t>(idx)];
        kept.SetIsNew(true);
        SoulWeaponManager::Instance().EarnSoulWeapon(kept);
        if (services.syncData) services.syncData();
        ConfirmPostProcess(idx, false);
        if (services.sendSelectSoulWeaponLog) {
            services.sendSelectSoulWeaponLog(isAuto ? "AutoSelected" : "Selected", kept.GetFlattenedString());
        }
    };
    // Asks only when something rarer would be given up: with a best rarity of 4, keeping a 2 asks
    // and keeping a 4 does not. If askConfirm is not set, the lower offer is not kept and the
    // selection stays open.
    if (currentSoulWeaponSelections[static_cast<size_t>(idx)].rarity < maxRarity) {
        if (services.askConfirm) services.askConfirm("ASK_LOW_RARITY_SOUL_WEAPON", keep);
        return;
    }
    keep();
}

void SoulWeaponSelectionPopup::DisassembleInner(int32_t idx, bool isAuto) {
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    const int32_t tier = currentSoulWeaponSelections[static_cast<size_t>(idx)].tier;
    // The tier of the chosen offer decides whether to ask. As with keeping, nothing happens if a
    // question is due but askConfirm is not set.
    if (SoulWeaponManager::Instance().IsAskDecompositionRarityWarning(tier)) {
        if (services.askConfirm) {
            services.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, idx, isAuto] { DoDisassemble(idx, isAuto); });
        }
        return;
    }
    DoDisassemble(idx, isAuto);
}

void SoulWeaponSelectionPopup::DoDisassemble(int32_t idx, bool isAuto) {
    // Checked again because the dialog's answer can arrive after the offers have changed.
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // The powder depends on the best offer, not on the row tapped: rarities 1, 3 and 2 pay 3
    // whichever row is given up. The local copy also keeps the final log correct if a following
    // summon changes maxRarity.
    const int32_t amount = maxRarity;
    const int32_t before = holdings.GetItem(ItemType::SoulPowder);
    holdings.EarnItem(ItemType::SoulPowder, amount);
    if (services.syncData) services.syncData();
    if (services.sendSoulPowderChangedLog) {
        services.sendSoulPowderChangedLog(before, amount, holdings.GetItem(ItemType::SoulPowder));
    }
    // The reward display is skipped while the continue toggle is on.
    if (!isContinue() && services.showSoulPowderReward) services.showSoulPowderReward(amount);
    ConfirmPostProcess(idx, true);
    if (services.sendSelectSoulWeaponLog) {
        services.sendSelectSoulWeaponLog(isAuto ? "AutoDisassembled" : "Disassembled", std::to_string(amount));
    }
}

// Shared ending for both answers. It indexes the offers without a check, so callers must have
// validated idx first.
void SoulWeaponSelectionPopup::ConfirmPostProcess(int32_t idx, bool isDisassemble) {
    // Copied before the list is replaced, as the result popup needs the weapon at the end.
    const SoulWeapon answered = currentSoulWeaponSelections[static_cast<size_t>(idx)];
    if (answered.tier > 1 && services.checkAndShowRatePopup) services.checkAndShowRatePopup();
    // Must come before the next summon is requested: StartSelection treats a non-empty first offer
    // as a waiting selection and would show the old offers again.
    SetCurrentSelections(std::vector<SoulWeapon>(static_cast<size_t>(kSelectionCount)), true);
    // Disassembling moves on to another summon even with the toggle off, while keeping a weapon
    // does so only with it on. When no summon is possible, both close the popup.
    if (SoulWeaponManager::Instance().CanSummonSoulWeapon() && (isContinue() || isDisassemble)) {
        // A continued summon starts with the inventory screen closed.
        SoulWeaponManager::Instance().OnClickSoulFireButton();
        return;
    }
    ClosePopupWithNoSound();
    if (isInventoryStart && services.inventoryPopup) services.inventoryPopup->OpenPopup();
    // Only a kept weapon gets the result popup; disassembling has nothing to present there.
    if (!isDisassemble && services.resultPopup) services.resultPopup->OpenSummonResultPopup(answered, true, true);
}

// maxRarityIdx points at the best offer, so the low-rarity question does not come up on this path.
void SoulWeaponSelectionPopup::OnClickAutoSelectButton() { SelectionInner(maxRarityIdx, true); }

// Every row would pay the same powder, but passing the best one means the warning is judged on the
// most valuable offer.
void SoulWeaponSelectionPopup::OnClickGetWithSoulPowderButton() { DisassembleInner(maxRarityIdx, true); }

void SoulWeaponSelectionPopup::OnClickReRollButton() {
    if (currentSoulWeaponSelections.empty() || currentSoulWeaponSelections.front().IsEmpty()) return;
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    // Ordinary rerolls are used up first; the ad path is reached only when none could be spent.
    if (weapons.UseSoulWeaponRerollCount()) {
        RerollCommonRoutine();
        return;
    }
    // An ad is only offered while ad rerolls are left, whatever the button shows.
    if (weapons.soulWeaponAdRerollCount <= 0) {
        UpdateRerollUI();
        return;
    }
    // The ad can finish after this popup is gone. The callback holds only a weak reference to
    // _life and tests it before touching any member through this.
    std::weak_ptr<const int> alive = _life;
    auto answer = [this, alive](bool watched) {
        if (alive.expired()) return;
        if (!watched) {
            if (services.showNetworkFailure) services.showNetworkFailure();
            return;
        }
        SoulWeaponManager& manager = SoulWeaponManager::Instance();
        // The ad reroll is spent only after the ad was watched, and it can still fail if the count
        // ran out meanwhile; the offers then stay as they are.
        if (!manager.UseSoulWeaponAdRerollCount()) return;
        if (services.sendRerollAdWatchedLog) services.sendRerollAdWatchedLog(manager.soulWeaponAdRerollCount);
        RerollCommonRoutine();
    };
    if (!services.playRewardedAd) {
        KelvaranTools::LogError("Soul-weapon reroll: no rewarded ad to play");
        // Takes the same path as an ad that was not watched, so the player gets the network
        // failure notice and loses no reroll.
        answer(false);
        return;
    }
    services.playRewardedAd(answer);
}

// Common end of both reroll kinds, called after the reroll has been spent. The summon count does
// not move, so the log receives the same number as before and after, with true marking a reroll.
void SoulWeaponSelectionPopup::RerollCommonRoutine() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    const int32_t count = weapons.soulWeaponSummonCount;
    SetSelections(true);
    UpdateRerollUI();
    if (services.syncData) services.syncData();
    if (services.sendSummonSoulWeaponLog) {
        services.sendSummonSoulWeaponLog(true, weapons.GetCurrentSummonLevel(), GetCurrentSelectionsString(), count, count);
    }
}

// Ordinary rerolls take precedence over ad rerolls. With 2 of 3 ordinary ones left, the text is "2
// / 3" and the ad mark is hidden; once they run out, the ad count and mark appear. With neither
// left, the button is disabled and tinted, and the mark stays.
void SoulWeaponSelectionPopup::UpdateRerollUI() {
    const SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    bool interactable = true;
    bool adMark = true;
    std::string count;
    if (weapons.soulWeaponRerollCount > 0) {
        adMark = false;
        count = fmt::format("{} / {}", weapons.soulWeaponRerollCount, CORE_CONFIG::SOUL_WEAPON_REROLL_COUNT);
    } else if (weapons.soulWeaponAdRerollCount > 0) {
        count = fmt::format("{} / {}", weapons.soulWeaponAdRerollCount, CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT);
    } else {
        interactable = false;
        count = fmt::format("0 / {}", CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT);
    }
    const Engine::Color color = interactable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_COLOR_PINK[3];
    if (Engine::Button* button = rerollButton.Get()) button->interactable = interactable;
    GearUi::SetText(rerollCountText, count, color);
    if (Engine::Image* icon = rerollButtonIconImage.Get()) icon->color = color;
    GearUi::SetShown(rerollAdIconObj, adMark);
}

void SoulWeaponSelectionPopup::SetIsContinue(bool value) {
    ShowContinue(value);
    if (services.settingsStore && services.getAccountKey) {
        // The account key is part of the setting's name, so each account on the device keeps its
        // own choice.
        services.settingsStore->SetInt(services.getAccountKey() + std::string(kIsContinueSuffix), value ? 1 : 0);
    }
}

void SoulWeaponSelectionPopup::LoadIsContinue() {
    // The order of the tests matters, since getAccountKey may be called only once it is known to
    // be set. A missing store, key or entry all leave the toggle off.
    ShowContinue(services.settingsStore && services.getAccountKey &&
                 services.settingsStore->GetInt(services.getAccountKey() + std::string(kIsContinueSuffix), 0) == 1);
}

void SoulWeaponSelectionPopup::InvokeServerSync() {
    // Cancelling first restarts the delay, so several summons in quick succession lead to one
    // upload after the last of them.
    CancelInvoke(kServerSyncInvoke);
    Invoke(kServerSyncInvoke, kServerSyncDelaySeconds, [this] { ServerSync(); });
}

void SoulWeaponSelectionPopup::ServerSync() {
    if (services.uploadToServer) services.uploadToServer();
}

}  // namespace Kelvaran::Core
