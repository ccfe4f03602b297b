#include "game/gear/SoulWeaponSelectionPopup.h"

#include <utility>

#include <algorithm>
#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/SettingsStore.h"
#include "engine/UIFactory.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/frame/ItemType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/DataEvent.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

SoulWeaponSelectionPopup& SoulWeaponSelectionPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SoulWeaponSelectionPopup");
    SoulWeaponSelectionPopup& popup = host.AddComponent<SoulWeaponSelectionPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1400});
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(kSelectionCount);
        SoulWeaponDetailIndex& row =
            SoulWeaponDetailIndex::Build(panel, fmt::format("Selection{}", i), {x, 0.55f}, {320, 900});
        popup.soulWeaponSelectionIndices[static_cast<size_t>(i)] = &row;
        Engine::Transform& rowT = row.gameObject().transform();
        UIFactory::MakeButton(rowT, "SelectButton", {0.5f, 0.5f}, {320, 600}, {}, "", [&popup, i] {
            KelvaranAudioManager::Instance().PlayUiSound(2);
            popup.SetIndexSelected(i);
        });
        popup.labels.AddButtonLabel(UIFactory::MakeButton(rowT, "ConfirmButton", {0.5f, 0.12f}, {280, 90}, {}, "",
                                                          [&popup, i] {
                                                              KelvaranAudioManager::Instance().PlayUiSound(2);
                                                              popup.SelectionInner(i, false);
                                                          }),
                                    "SELECT");
        UIFactory::MakeButton(rowT, "CancelButton", {0.9f, 0.95f}, {60, 60}, {}, "", [&popup, i] {
            KelvaranAudioManager::Instance().PlayUiSound(2);
            popup.isRowSelected[static_cast<size_t>(i)] = false;
        });
        popup.labels.AddButtonLabel(UIFactory::MakeButton(rowT, "DisassembleButton", {0.5f, 0.02f}, {280, 70}, {}, "",
                                                          [&popup, i] { popup.DisassembleInner(i, false); }),
                                    "SOUL_POWDER");
    }
    UIFactory::MakeButton(panel, "RerollButton", {0.15f, 0.06f}, {220, 100}, {}, "", [&popup] { popup.OnClickReRollButton(); });
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "GetWithSoulPowderButton", {0.5f, 0.06f}, {260, 100}, {},
                                                      "", [&popup] { popup.OnClickGetWithSoulPowderButton(); }),
                                "SOUL_POWDER");
    UIFactory::MakeButton(panel, "AutoSelectButton", {0.85f, 0.06f}, {220, 100}, {}, "",
                          [&popup] { popup.OnClickAutoSelectButton(); });
    UIFactory::MakeButton(panel, "ContinueToggle", {0.85f, 0.95f}, {200, 70}, {}, "",
                          [&popup] { popup.SetIsContinue(!popup.isContinue); });
    return popup;
}

void SoulWeaponSelectionPopup::SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger) {
    currentSoulWeaponSelections = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

void SoulWeaponSelectionPopup::SetCurrentSelections(std::string_view text, bool isTrigger) {
    SetCurrentSelections(SoulWeaponManager::ParseSoulWeaponList(text), isTrigger);
}

std::string SoulWeaponSelectionPopup::GetCurrentSelectionsString() const {
    return SoulWeaponManager::JoinSoulWeaponList(currentSoulWeaponSelections);
}

namespace {
constexpr const char* kServerSyncInvoke = "ServerSync";
}  // namespace

void SoulWeaponSelectionPopup::StartSelection() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    isInventoryStart = inventoryPopup && inventoryPopup->isOpen();
    if (isInventoryStart) inventoryPopup->ClosePopupWithNoSound();
    const bool isIdle = currentSoulWeaponSelections.empty() || currentSoulWeaponSelections.front().IsEmpty();
    if (isIdle) {
        // The buttons ask first; a summon without soul fire or room is never rolled.
        if (!weapons.CanSummonSoulWeapon()) {
            KelvaranTools::LogError("Soul-weapon summon without soul fire or inventory room");
            return;
        }
        const int32_t countBefore = weapons.soulWeaponSummonCount;
        KelvaranPropertyManager::Instance().UseItem(ItemType::SoulFire, 1);
        weapons.IncreaseSoulWeaponSummonCount(1);
        OpenPopup(true, true);
        SetSelections(true);
        LoadIsContinue();
        UpdateRerollUI();
        if (services_.syncData) services_.syncData();
        InvokeServerSync();
        if (services_.sendSummonSoulWeaponLog) {
            services_.sendSummonSoulWeaponLog(false, weapons.GetCurrentSummonLevel(), GetCurrentSelectionsString(),
                                              countBefore, weapons.soulWeaponSummonCount);
        }
    } else {
        OpenPopup(true, true);
        SetSelections(false);
        LoadIsContinue();
        UpdateRerollUI();
    }
    UpdateSoulFireGauge();
}

void SoulWeaponSelectionPopup::SetSelections(bool isNew) {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (isNew) {
        currentSoulWeaponSelections.clear();
        for (int32_t i = 0; i < kSelectionCount; ++i) {
            currentSoulWeaponSelections.push_back(weapons.GetNewRandomSoulWeapon(weapons.GetCurrentSummonLevel()));
        }
    }
    currentSoulWeaponSelections.resize(static_cast<size_t>(kSelectionCount));
    maxRarity = 0;
    maxRarityIdx = 0;
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        const SoulWeapon& offer = currentSoulWeaponSelections[static_cast<size_t>(i)];
        if (!offer.IsEmpty() && offer.rarity > maxRarity) {
            maxRarity = offer.rarity;
            maxRarityIdx = i;
        }
    }
    for (int32_t i = 0; i < kSelectionCount; ++i) {
        const auto row = static_cast<size_t>(i);
        const SoulWeapon& offer = currentSoulWeaponSelections[row];
        isRowShown[row] = !offer.IsEmpty();
        isRowSelected[row] = false;
        isRowCanEquip[row] = inventoryPopup && inventoryPopup->CanEquipSoulWeapon(offer);
        if (SoulWeaponDetailIndex* index = soulWeaponSelectionIndices[row].Get()) {
            index->gameObject().SetActive(isRowShown[row]);
            index->SetIndex(offer);
        }
    }
    if (isNew) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

void SoulWeaponSelectionPopup::SetIndexSelected(int32_t idx) {
    for (int32_t i = 0; i < kSelectionCount; ++i) isRowSelected[static_cast<size_t>(i)] = i == idx;
}

void SoulWeaponSelectionPopup::SelectionInner(int32_t idx, bool isAuto) { ConfirmSelection(idx, isAuto); }

void SoulWeaponSelectionPopup::ConfirmSelection(int32_t idx, bool isAuto) {
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    auto keep = [this, idx, isAuto] {
        if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
        SoulWeapon kept = currentSoulWeaponSelections[static_cast<size_t>(idx)];
        kept.SetIsNew(true);
        SoulWeaponManager::Instance().EarnSoulWeapon(kept);
        if (services_.syncData) services_.syncData();
        ConfirmPostProcess(idx, false);
        if (services_.sendSelectSoulWeaponLog) {
            services_.sendSelectSoulWeaponLog(isAuto ? "AutoSelected" : "Selected", kept.GetFlattenedString());
        }
    };
    if (currentSoulWeaponSelections[static_cast<size_t>(idx)].rarity < maxRarity) {
        if (services_.askConfirm) services_.askConfirm("ASK_LOW_RARITY_SOUL_WEAPON", keep);
        return;
    }
    keep();
}

void SoulWeaponSelectionPopup::DisassembleInner(int32_t idx, bool isAuto) {
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    const int32_t tier = currentSoulWeaponSelections[static_cast<size_t>(idx)].tier;
    if (SoulWeaponManager::Instance().IsAskDecompositionRarityWarning(tier)) {
        if (services_.askConfirm) {
            services_.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, idx, isAuto] { DoDisassemble(idx, isAuto); });
        }
        return;
    }
    DoDisassemble(idx, isAuto);
}

void SoulWeaponSelectionPopup::DoDisassemble(int32_t idx, bool isAuto) {
    if (!IsRow(idx) || currentSoulWeaponSelections[static_cast<size_t>(idx)].IsEmpty()) return;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const int32_t amount = maxRarity;
    const int32_t before = holdings.GetItem(ItemType::SoulPowder);
    holdings.EarnItem(ItemType::SoulPowder, amount);
    if (services_.syncData) services_.syncData();
    if (services_.sendSoulPowderChangedLog) {
        services_.sendSoulPowderChangedLog(before, amount, holdings.GetItem(ItemType::SoulPowder));
    }
    if (!isContinue && services_.showSoulPowderReward) services_.showSoulPowderReward(amount);
    ConfirmPostProcess(idx, true);
    if (services_.sendSelectSoulWeaponLog) {
        services_.sendSelectSoulWeaponLog(isAuto ? "AutoDisassembled" : "Disassembled", std::to_string(amount));
    }
}

void SoulWeaponSelectionPopup::ConfirmPostProcess(int32_t idx, bool isDisassemble) {
    const SoulWeapon answered = currentSoulWeaponSelections[static_cast<size_t>(idx)];
    if (answered.tier > 1 && services_.checkAndShowRatePopup) services_.checkAndShowRatePopup();
    SetCurrentSelections(std::vector<SoulWeapon>(static_cast<size_t>(kSelectionCount)), true);
    if (SoulWeaponManager::Instance().CanSummonSoulWeapon() && (isContinue || isDisassemble)) {
        // A continued summon starts with the inventory screen closed.
        StartSelection();
        return;
    }
    ClosePopupWithNoSound();
    if (isInventoryStart && inventoryPopup) inventoryPopup->OpenPopup();
    if (!isDisassemble && resultPopup) resultPopup->OpenSummonResultPopup(answered, true, true);
}

void SoulWeaponSelectionPopup::OnClickAutoSelectButton() { SelectionInner(maxRarityIdx, true); }

void SoulWeaponSelectionPopup::OnClickGetWithSoulPowderButton() { DisassembleInner(maxRarityIdx, true); }

void SoulWeaponSelectionPopup::OnClickReRollButton() {
    if (currentSoulWeaponSelections.empty() || currentSoulWeaponSelections.front().IsEmpty()) return;
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (weapons.UseSoulWeaponRerollCount()) {
        RerollCommonRoutine();
        return;
    }
    // An ad is only offered while ad rerolls are left, whatever the button shows.
    if (weapons.soulWeaponAdRerollCount <= 0) {
        UpdateRerollUI();
        return;
    }
    std::weak_ptr<const int> alive = _life;
    auto answer = [this, alive](bool watched) {
        if (alive.expired()) return;
        if (!watched) {
            if (services_.showNetworkFailure) services_.showNetworkFailure();
            return;
        }
        SoulWeaponManager& manager = SoulWeaponManager::Instance();
        if (!manager.UseSoulWeaponAdRerollCount()) return;
        if (services_.sendRerollAdWatchedLog) services_.sendRerollAdWatchedLog(manager.soulWeaponAdRerollCount);
        RerollCommonRoutine();
    };
    if (!services_.playRewardedAd) {
        KelvaranTools::LogError("Soul-weapon reroll: no rewarded ad to play");
        answer(false);
        return;
    }
    services_.playRewardedAd(answer);
}

void SoulWeaponSelectionPopup::RerollCommonRoutine() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    const int32_t count = weapons.soulWeaponSummonCount;
    SetSelections(true);
    UpdateRerollUI();
    if (services_.syncData) services_.syncData();
    if (services_.sendSummonSoulWeaponLog) {
        services_.sendSummonSoulWeaponLog(true, weapons.GetCurrentSummonLevel(), GetCurrentSelectionsString(), count, count);
    }
}

void SoulWeaponSelectionPopup::UpdateRerollUI() {
    const SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (weapons.soulWeaponRerollCount > 0) {
        isRerollButtonInteractable = true;
        isRerollAdMarkShown = false;
        rerollCountText = fmt::format("{} / {}", weapons.soulWeaponRerollCount, CORE_CONFIG::SOUL_WEAPON_REROLL_COUNT);
    } else if (weapons.soulWeaponAdRerollCount > 0) {
        isRerollButtonInteractable = true;
        isRerollAdMarkShown = true;
        rerollCountText = fmt::format("{} / {}", weapons.soulWeaponAdRerollCount, CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT);
    } else {
        isRerollButtonInteractable = false;
        isRerollAdMarkShown = true;
        rerollCountText = fmt::format("0 / {}", CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT);
    }
}

void SoulWeaponSelectionPopup::SetIsContinue(bool value) {
    isContinue = value;
    if (services_.settingsStore && services_.getAccountKey) {
        services_.settingsStore->SetInt(services_.getAccountKey() + std::string(kIsContinueSuffix), value ? 1 : 0);
    }
}

void SoulWeaponSelectionPopup::LoadIsContinue() {
    isContinue = services_.settingsStore && services_.getAccountKey &&
                 services_.settingsStore->GetInt(services_.getAccountKey() + std::string(kIsContinueSuffix), 0) == 1;
}

void SoulWeaponSelectionPopup::InvokeServerSync() {
    CancelInvoke(kServerSyncInvoke);
    Invoke(kServerSyncInvoke, kServerSyncDelaySeconds, [this] { ServerSync(); });
}

void SoulWeaponSelectionPopup::ServerSync() {
    if (services_.uploadToServer) services_.uploadToServer();
}

}  // namespace Kelvaran::Core
