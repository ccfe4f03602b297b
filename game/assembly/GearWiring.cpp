/*
 * Fills the callback and pointer tables of the rune manager, the soul weapon manager and their
 * popups, so that they can reach the player, the stat hub, rewards, shop, ads, saving and logging.
 * LinkAll runs three steps: runes, soul weapon manager, soul weapon screens. Popup pointers stored
 * in a table are read from the registry once, at wiring time, so the registry has to hold its
 * popups first; most callbacks instead look up their singleton or popup when they are called. A
 * missing popup leaves its own table unfilled, and its neighbours receive null for it. The helpers
 * at the top serve several tables, so a change to one reaches each table that uses it.
 */
#include "game/assembly/GearWiring.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/common/ItemType.h"
#include "game/common/SummonType.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/gear/SoulWeaponViewSlots.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroesLinks.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/RatePopup.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/assembly/HudBuilder.h"
#include "game/ui/KelvaranNotification.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/SliderPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// Taking the address into an auto constant compiles only while the function has a single overload;
// the same holds for UploadToServer below.
constexpr auto SyncData = &SessionCalls::SyncData;
constexpr auto UploadToServer = &SessionCalls::UploadToServer;

// The key is looked up in the "General" table here, so callers pass a localization key and not the
// text to display.
void Toast(std::string_view key, ToastType type) {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), type);
}

// Fixes the toast type, so that the function fits the one-argument showErrorToast slots of the
// manager and the popups.
void ErrorToast(std::string_view key) { Toast(key, ToastType::ERROR); }

// Without a confirm popup nothing is asked and onConfirm is dropped uncalled, so the action
// waiting for the answer does not run.
void AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    if (ConfirmPopup* confirm = KelvaranPopupManager::Instance().confirmPopup.Get())
        confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", key), std::move(onConfirm), {}, false, false,
                                  Engine::TextAlignment::Center);
}

// Opens the popup without calling GetReward; a caller that also has to grant the rewards does that
// itself, as grantAndShowSoulPowder does below.
void ShowRewards(const std::vector<Reward>& rewards) { RewardManager::Instance().ShowRewardsPopup(rewards, true); }

// Wraps the amount in a one-entry reward list. The cast is there because mpz_class has a
// constructor for long but none for long long, which int64_t is on some platforms.
void ShowSoulPowder(int64_t amount) { ShowRewards({Reward(RewardType::SoulPowder, mpz_class(static_cast<long>(amount)))}); }

// Each call returns a new link, but its callbacks hold no state and look up the spec manager when
// they run, so the runes and the soul weapons add to and remove from the same hub.
StatHubLink StatHub() {
    StatHubLink hub;
    hub.addBuff = [](const std::string& key, std::vector<SpecBuff> buffs) {
        KelvaranSpecManager::Instance().AddBuff(key, std::move(buffs));
    };
    hub.removeBuff = [](const std::string& key) { KelvaranSpecManager::Instance().RemoveBuff(key); };
    return hub;
}

// Shared by the rune popup, the soul weapon manager and the detail popup. The snapshot is filled
// on each call of readStats, so a caller comparing stats before and after a change has to call it
// twice.
GearStatLinks Stats() {
    GearStatLinks stats;
    stats.readStats = [] {
        const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
        GearStatSnapshot snapshot;
        snapshot.battlePower = hub.battlePower;
        snapshot.maxHealth = hub.maxHealth();
        snapshot.synergy = hub.synergyAttributeStats;
        return snapshot;
    };
    stats.showGapInfo = [](const BigDecimal& before, const BigDecimal& after, GapInfoType type, int32_t target) {
        UIManager::Instance().ShowGapInfo(before, after, type, target);
    };
    // Pairs with restorePlayerHealthRatio below: a caller can read the ratio before a stat change
    // and hand the same number back afterwards.
    stats.playerHealthRatio = [] { return KelvaranPlayerManager::Instance().GetPlayerHealthRatio(); };
    stats.restorePlayerHealthRatio = [](double ratio) { KelvaranPlayerManager::Instance().RestorePlayerHealthRatio(ratio); };
    return stats;
}

// Returns a hero's first two attributes as numbers. With fewer than two the result is {-1, -1}, so
// a hero with a single attribute does not get that one reported either; entries after the second
// are ignored.
std::pair<int32_t, int32_t> HeroSynergy(int32_t heroIdx) {
    const CharacterBasicStat& stat = KelvaranAssetManager::Instance().GetChampBasicStat(heroIdx);
    if (stat.attributes.size() < 2) return {-1, -1};
    return {Wrenfold::Tools::ToInt(stat.attributes[0]), Wrenfold::Tools::ToInt(stat.attributes[1])};
}

// Read on each call, so its users see the current best stage and not the one at wiring time.
int32_t BestStage() { return KelvaranPlayerManager::Instance().bestStage; }

}  // namespace

// The HUD goes only to the manager step and the settings store only to the screens step; the
// registry is needed by all three.
void GearWiring::LinkAll(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore, const Hud& hud) {
    LinkRunes(registry);
    LinkSoulWeaponManager(registry, hud);
    LinkSoulWeaponScreens(registry, settingsStore);
}

// The manager's links are set before the popup is looked up, so the rune manager is wired even
// when the registry has no rune popup.
void GearWiring::LinkRunes(KelvaranPopupManager& registry) {
    KelvaranRuneManager::Links& links = KelvaranRuneManager::Instance().links;
    links.statHub = StatHub();
    links.grantRewards = [](const std::vector<Reward>& rewards, ChangeSourceType source) {
        RewardManager::Instance().GetReward(rewards, source, true);
    };
    links.showRewards = ShowRewards;

    KelvaranRunePopup* popup = registry.runePopup.Get();
    if (!popup) return;
    KelvaranRunePopup::Services& s = popup->services;
    s.stats = Stats();
    s.getBestStage = BestStage;
    s.openRuneSummonTab = [] {
        if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) shop->OpenSummonTab(SummonType::Rune);
    };
    // The holdings' slot is read when the toast is wanted, not now, so it may be filled after this
    // wiring. It is tested first because an empty slot must not be called.
    s.showLockedStageToast = [](int32_t stage) {
        if (const auto& toast = HoldingsLinks::Current().showLockedStageToast) toast(stage);
    };
    s.syncData = SyncData;
    s.uploadToServer = UploadToServer;
}

// Connects the soul weapon manager to its popups, the stat hub and the HUD, and gives the holdings
// a way back into it.
void GearWiring::LinkSoulWeaponManager(KelvaranPopupManager& registry, const Hud& hud) {
    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    SoulWeaponManager::Services& s = manager.services;
    // These three pointers are fetched once and may be null; a popup registered later would not be
    // picked up.
    s.inventoryPopup = registry.soulWeaponInventoryPopup.Get();
    s.selectionPopup = registry.soulWeaponSelectionPopup.Get();
    s.detailPopup = registry.soulWeaponDetailPopup.Get();
    s.statHub = StatHub();
    s.stats = Stats();
    s.getJoinedPos = [](int32_t heroIdx) { return KelvaranPlayerManager::Instance().GetJoinedPos(heroIdx); };
    s.showErrorToast = ErrorToast;
    s.showSoulPowderReward = ShowSoulPowder;
    s.askConfirm = AskConfirm;
    s.syncData = SyncData;
    // The index of the current tutorial is passed on unchanged as the number finished: index 3 is
    // reported as 3.
    s.getFinishedBasicTutorials = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    s.getSoulSummonProb = [](int32_t level, int32_t tier) {
        return KelvaranAssetManager::Instance().GetSummonProb(SummonProbType::Soul, level, tier);
    };
    // Enrolled at the fetched server time, and the offer list opens at once.
    s.enrollSummonLevelOffer = [](int32_t step) {
        ConditionalProductManager::Instance().EnrollOneConditionalProductWithGetServerTime(9, step, true);
    };
    s.getBestStage = BestStage;
    // Has to follow the assignment of s.inventoryPopup above, which it tests and reads; without
    // the popup the manager's notification stays as it was.
    if (s.inventoryPopup) manager.inventoryPopupViewAllHeroesNotification = s.inventoryPopup->viewAllHeroesNotification;
    // The wrapper is dereferenced untested, so the HUD must already hold its battle buttons
    // wrapper.
    manager.BuildHudButton(*hud.battleButtonsWrapper);
    manager.inventoryButtonNotification = hud.soulWeaponInventoryBadge;
    // This link runs the other way: the holdings call into the soul weapon manager through it.
    HoldingsLinks::Current().updateSoulFireText = [] { SoulWeaponManager::Instance().UpdateSoulFireText(); };
}

// Each popup's table is filled only if that popup exists, while the pointers it receives to the
// other popups may be null.
void GearWiring::LinkSoulWeaponScreens(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore) {
    SoulWeaponInventoryPopup* inventory = registry.soulWeaponInventoryPopup.Get();
    SoulWeaponSelectionPopup* selection = registry.soulWeaponSelectionPopup.Get();
    SoulWeaponDetailPopup* detail = registry.soulWeaponDetailPopup.Get();
    SoulWeaponSummonResultPopup* result = registry.soulWeaponSummonResultPopup.Get();
    // The links are static, so one assignment serves all view slots, both the property popup's and
    // the roster's. It is made before either set is built below.
    SoulWeaponViewSlot::links.inventoryPopup = inventory;
    SoulWeaponViewSlot::links.detailPopup = detail;
    SoulWeaponDetailIndex::links.infoPopup = registry.infoPopup.Get();
    if (PropertyPopup* property = registry.propertyPopup.Get()) {
        // Starts as all nulls, and the index is the party position. A missing portrait leaves null
        // in its place instead of moving the later ones forward.
        std::array<Engine::Transform*, SoulWeaponViewSlots::kPartySize> portraits{};
        for (size_t pos = 0; pos < portraits.size(); ++pos) {
            if (UICharacter* portrait = property->playerInfoViewHeroes[pos].Get()) portraits[pos] = portrait->transform().parent();
        }
        SoulWeaponViewSlots& slots = SoulWeaponViewSlots::Build(property->gameObject(), portraits);
        // The capture refers to the component that Build returned and not to a local variable, so
        // it stays valid after this function ends, for as long as that component lives.
        property->playerInfoViewLinks.updateSoulWeaponViewIcons = [&slots] { slots.UpdatePlayerInfoViewSoulWeaponViewIcons(); };
    }
    // The roster's party row: a slot beside each party slot's portal, refreshed through the heroes' links.
    if (CharacterSelectPopup* roster = registry.characterSelectPopup.Get()) {
        if (Engine::Canvas* row = roster->partyWrapperCanvas.Get()) {
            SoulWeaponViewSlots& slots = roster->gameObject().AddComponent<SoulWeaponViewSlots>();
            for (int32_t pos = 0; pos < SoulWeaponViewSlots::kPartySize; ++pos) {
                SoulWeaponViewSlot& slot = SoulWeaponViewSlot::Build(row->transform(), fmt::format("SoulWeaponViewSlot{}", pos),
                                                                     CharacterSelectPopup::PartySoulWeaponAnchor(pos), {80, 80});
                // A pivot of one half on both axes centres the 80 by 80 slot on its anchor, 40
                // units to each side.
                Engine::RectTransform::Of(slot.gameObject()).pivot = {0.5f, 0.5f};
                slots.soulWeaponViewSlots[static_cast<size_t>(pos)] = &slot;
            }
            // This link is stored outside the roster, so it keeps a handle and tests it on each
            // call; once the handle yields null, the refresh does nothing.
            HeroesLinks::Current().updateSoulWeaponViewIcons = [views = Engine::Handle<SoulWeaponViewSlots>(&slots)] {
                if (SoulWeaponViewSlots* shown = views.Get()) shown->UpdatePlayerInfoViewSoulWeaponViewIcons();
            };
        }
    }

    if (inventory) {
        SoulWeaponInventoryPopup::Services& s = inventory->services;
        s.detailPopup = detail;
        s.selectionPopup = selection;
        s.getHeroSynergy = HeroSynergy;
        // When no party is set the optional is empty, and the popup gets an empty list.
        s.getJoinedHeroes = [] {
            return KelvaranPlayerManager::Instance().joinedCharacterNameTypes.value_or(std::vector<int32_t>{});
        };
        // A position outside the list gives 0 instead of reading past it: with three wings,
        // position 2 is read, while -1 and 3 both return 0. std::ssize keeps the comparison
        // signed.
        s.getEquippedWing = [](int32_t position) {
            const std::vector<int32_t>& wings = KelvaranPropertyManager::Instance().equippedWings;
            return position >= 0 && position < std::ssize(wings) ? wings[static_cast<size_t>(position)] : 0;
        };
        s.getHeroPoolNumber = [](int32_t heroIdx) { return KelvaranAssetManager::Instance().GetHeroPoolNumber(heroIdx); };
        // The item key pads the index to at least three digits: hero 7 becomes "HR_007", and 1234
        // stays "HR_1234".
        s.openHeroInfo = [](int32_t heroIdx) {
            if (ItemInfoPopup* info = KelvaranPopupManager::Instance().itemInfoPopup.Get())
                info->OpenPopup(RewardType::Hero, fmt::format("HR_{:03}", heroIdx));
        };
        // Grants first and then shows the same reward, whereas showRewards below only shows it.
        s.grantAndShowSoulPowder = [](const Reward& reward) {
            RewardManager::Instance().GetReward(reward, ChangeSourceType::DisassembleSoulWeapon, true);
            ShowRewards({reward});
        };
        s.showRewards = [](const Reward& reward) { ShowRewards({reward}); };
        s.sendSoulPowderChangedLog = [](int64_t before, int64_t change, int64_t after) {
            KelvaranLogger::Instance().SendMainCurrencyChangedLog(RewardType::SoulPowder, "DisassembleSoulWeapon",
                                                                 mpz_class(static_cast<long>(before)),
                                                                 mpz_class(static_cast<long>(change)),
                                                                 mpz_class(static_cast<long>(after)));
        };
        s.openExchangeSlider = [] {
            if (SliderPopup* slider = KelvaranPopupManager::Instance().sliderPopup.Get())
                slider->OpenPopup(SliderPopupType::ExchangeSoulPowder);
        };
        // A closed property popup is left alone; only one that is open gets its icons refreshed.
        s.updateOpenScreenViewSlots = [] {
            if (PropertyPopup* property = KelvaranPopupManager::Instance().propertyPopup.Get(); property && property->isOpen())
                property->UpdatePlayerInfoViewSoulWeaponViewIcons();
        };
        s.showErrorToast = ErrorToast;
    }
    if (selection) {
        SoulWeaponSelectionPopup::Services& s = selection->services;
        s.inventoryPopup = inventory;
        s.resultPopup = result;
        s.playRewardedAd = [](std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); };
        s.showNetworkFailure = [] {
            if (NetworkCheckPopup* network = KelvaranPopupManager::Instance().networkCheckPopup.Get()) network->ShowNetworkCheck({});
        };
        s.askConfirm = AskConfirm;
        s.showSoulPowderReward = ShowSoulPowder;
        s.checkAndShowRatePopup = [] {
            if (RatePopup* rate = KelvaranPopupManager::Instance().ratePopup.Get()) rate->CheckAndShowRatePopup(RateSource::SoulWeapon);
        };
        s.sendSummonSoulWeaponLog = [](bool isRefresh, int32_t level, const std::string& offers, int32_t before, int32_t after) {
            KelvaranLogger::Instance().SendSummonSoulWeaponLog(isRefresh, level, offers, before, after);
        };
        s.sendSelectSoulWeaponLog = [](std::string_view type, const std::string& value) {
            KelvaranLogger::Instance().SendSelectSoulWeaponLog(type, value);
        };
        // Takes 32-bit amounts, which mpz_class accepts directly, so the casts of the inventory's
        // version are not needed. Both log under the same "DisassembleSoulWeapon" name.
        s.sendSoulPowderChangedLog = [](int32_t before, int32_t change, int32_t after) {
            KelvaranLogger::Instance().SendMainCurrencyChangedLog(RewardType::SoulPowder, "DisassembleSoulWeapon",
                                                                 mpz_class(before), mpz_class(change), mpz_class(after));
        };
        s.sendRerollAdWatchedLog = [](int32_t adRerollsLeft) {
            KelvaranLogger::Instance().SendAdWatchedLog("SoulWeaponReRoll", "Remained", std::to_string(adRerollsLeft));
        };
        s.syncData = SyncData;
        s.uploadToServer = UploadToServer;
        // Gives an empty string while there is no server manager, so Instance() is not called
        // without one.
        s.getAccountKey = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
        // Only the pointer is kept, so the store has to live as long as the popup uses it.
        s.settingsStore = settingsStore;
    }
    if (detail) {
        SoulWeaponDetailPopup::Services& s = detail->services;
        s.inventoryPopup = inventory;
        s.stats = Stats();
        s.showInfoToast = [](std::string_view key) { Toast(key, ToastType::INFO); };
        s.showErrorToast = ErrorToast;
        s.syncData = SyncData;
        s.uploadToServer = UploadToServer;
    }
    // Completes the loop between the two popups: the selection popup holds the result popup, and
    // the result popup points back to it.
    if (result) {
        SoulWeaponSummonResultPopup::Services& s = result->services;
        s.inventoryPopup = inventory;
        s.selectionPopup = selection;
        s.showErrorToast = ErrorToast;
    }
}

}  // namespace Kelvaran::Core
