/*
 * Runs a summon from the button press to the end of the result screen. A press pays through
 * PayForSummon, or for a free summon goes through an ad and a server time check, and then DoSummon
 * stores the batch's settings in the members and starts the SummonSequence coroutine. The sequence
 * draws and grants the whole batch before it reveals the first cell; a chest batch ends after the
 * reveal, while others are logged and either pay for the next repeated batch or show the buttons
 * again. The counts per kind decide the summon level and so the odds.
 */
#include "game/shop/SummonManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/ScrollList.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/ConditionalProductSourceType.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/common/PopupPackageType.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/UnlockPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/common/PropertyDataEvent.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// The counted kinds are the enum values from 0 up to this number, so a kind that passes
// IsCountedKind can index the per-kind lists directly.
constexpr auto kKinds = static_cast<size_t>(CORE_CONFIG::ACTUAL_SUMMON_TYPES);
constexpr double kRevealPause = 0.001;
constexpr double kRepeatRevealPause = 0.0001;
constexpr double kAfterBatchSeconds = 0.2;
constexpr double kBeforeRepeatSeconds = 0.3;
// Per kind the count step past the highest level that enrols one more offer.
constexpr int32_t kOfferStepPastMax(SummonType kind) {
    switch (kind) {
        case SummonType::Skill:
        case SummonType::Equipment: return 25000;
        case SummonType::Relic:
        case SummonType::Wing: return 5000;
        default: return 2000;
    }
}

void PlayUi(int sound) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
}
ShopPopup* Shop() { return PurchaseManager::LinkedPopup(&ShopLinks::shopPopup); }
void ShowNetworkCheck() {
    if (NetworkCheckPopup* check = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup)) check->ShowNetworkCheck({});
}
int32_t DrawCount(SummonCountType countType, int32_t customSummonCnt) {
    if (countType == SummonCountType::CustomSummon) return customSummonCnt;
    // A count type past the table gives 0, which makes a batch without draws.
    const auto i = static_cast<size_t>(countType);
    return i < CORE_CONFIG::SUMMON_CNT.size() ? CORE_CONFIG::SUMMON_CNT[i] : 0;
}
// The count type of a repeated batch: 105 draws of skills and equipment, 35 of the others.
SummonCountType RepeatCountType(SummonType kind) {
    return kind == SummonType::Relic || kind == SummonType::Wing || kind == SummonType::Hero || kind == SummonType::Rune
               ? SummonCountType::Summon35
               : SummonCountType::Summon105;
}
// The routine event's dark-cube bonus of a batch.
int64_t EventBonusBase(SummonType kind, SummonCountType countType) {
    const bool c35 = countType == SummonCountType::Summon35;
    const bool c105 = countType == SummonCountType::Summon105;
    // This is only the base amount; the event service turns it into the real bonus. A skill batch
    // of 105 draws has a base of 4500, one of 35 has 1500 and any other size 500, while relics and
    // wings have a base only for 35 draws.
    switch (kind) {
        case SummonType::Skill:
        case SummonType::Equipment: return c35 ? 1500 : c105 ? 4500 : 500;
        case SummonType::Relic:
        case SummonType::Wing: return c35 ? 30000 : 0;
        case SummonType::Hero: return c35 ? 15000 : 5000;
        case SummonType::Rune: return c35 ? 30000 : 10000;
        default: return 0;
    }
}
std::string_view NotEnoughKey(SummonType kind) {
    switch (kind) {
        case SummonType::Relic: return "NOT_ENOUGH_RELIC_FRAGMENT";
        case SummonType::Wing: return "NOT_ENOUGH_FEATHER";
        case SummonType::Hero: return "NOT_ENOUGH_HERO_CRYSTAL";
        case SummonType::Rune:
        case SummonType::DarkCube: return "NOT_ENOUGH_ITEM";
        default: return "NOT_ENOUGH_DIAMOND";
    }
}
// The counting key of a draw in the summon list text.
std::string CountingKey(SummonType kind, PropertyType type) {
    // Rune draws carry BasicSkill as a filler type, so the type's name would file them under the
    // wrong key.
    if (kind == SummonType::Rune) return "Rune";
    return std::string(Wrenfold::Tools::EnumName(type));
}

}  // namespace

void SummonManager::OnCreate() { WFSingleton<SummonManager>::OnCreate(); }

std::vector<int32_t> SummonManager::GetNewSummonCountList() { return std::vector<int32_t>(kKinds, 0); }

std::vector<int32_t> SummonManager::GetNewFreeSummonRemainedList() {
    return std::vector<int32_t>(kKinds, CORE_CONFIG::FREE_SUMMON_CNT);
}

bool SummonManager::IsCountedKind(SummonType summonType) {
    const auto raw = static_cast<int32_t>(summonType);
    return raw >= 0 && raw < CORE_CONFIG::ACTUAL_SUMMON_TYPES;
}

// ---- counts, levels and free summons ----

void SummonManager::SetSummonCountList(std::vector<int32_t> list, bool isTrigger) {
    // A short list, such as one saved with fewer kinds, is padded with zeros, because the other
    // methods index it by kind without a size check.
    if (list.size() < kKinds) list.resize(kKinds, 0);
    summonCountList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifySummonCount);
}

void SummonManager::SetFreeSummonRemainedList(const std::vector<int32_t>& list, bool isTrigger) {
    // Starting from a full allowance means that kinds the given list does not reach keep
    // FREE_SUMMON_CNT free summons, and entries past the known kinds are dropped.
    std::vector<int32_t> fresh = GetNewFreeSummonRemainedList();
    for (size_t i = 0; i < list.size() && i < fresh.size(); ++i) fresh[i] = list[i];
    freeSummonRemainedList = std::move(fresh);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyFreeSummonRemainedList);
}

void SummonManager::SetFreeSummonRemainedList(SummonType summonType, int32_t count, bool isTrigger) {
    if (!IsCountedKind(summonType)) return;
    freeSummonRemainedList[static_cast<size_t>(summonType)] = count;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyFreeSummonRemainedList);
    // The shop's summon tab is told as well, since the number of free summons left has just
    // changed.
    if (ShopPopup* shop = Shop()) shop->UpdateTabNotification(ShopCategory::Summon);
}

// Checks and spends in one step: false means that nothing was left, or that the kind has no
// allowance, and nothing changed. The new number is stored before the button is redrawn, because
// the redraw reads it from the list.
bool SummonManager::UseFreeSummonRemained(SummonType summonType) {
    if (!IsCountedKind(summonType) || freeSummonRemainedList[static_cast<size_t>(summonType)] <= 0) return false;
    SetFreeSummonRemainedList(summonType, freeSummonRemainedList[static_cast<size_t>(summonType)] - 1, true);
    UpdateFreeSummonButtonStatus(summonType);
    return true;
}

void SummonManager::IncreaseSummonCount(SummonType summonType, int32_t amount) {
    if (!IsCountedKind(summonType)) return;
    summonCountList[static_cast<size_t>(summonType)] += amount;
    // The kind's name goes with the event, unlike the trigger for a whole list, which names no
    // kind.
    DataEvent::Trigger(DataEventType::ModifySummonCount, std::string(Wrenfold::Tools::EnumName(summonType)));
}

// A kind counts only while its free button exists, so an allowance without a button does not make
// this true.
bool SummonManager::IsFreeSummonAvailable() const {
    for (size_t kind = 0; kind < freeEquipButtons.size() && kind < freeSummonRemainedList.size(); ++kind)
        if (freeEquipButtons[kind].Get() && freeSummonRemainedList[kind] > 0) return true;
    return false;
}

int32_t SummonManager::GetSummonCount(SummonType summonType) const {
    return IsCountedKind(summonType) ? summonCountList[static_cast<size_t>(summonType)] : 0;
}

// The level is the first i whose threshold is still above the count; thresholds[i] is the count at
// which level i + 1 begins. With thresholds of 0, 100 and 300 and a highest level of 3, a count of
// 90 with countTempAdd 10 is not below 100 but is below 300, so the level is 2. countTempAdd lets
// draw p of a batch be judged as if the p draws before it were already counted. Kinds that are not
// counted have level 0.
int32_t SummonManager::GetSummonLevel(SummonType summonType, int32_t countTempAdd) const {
    if (!IsCountedKind(summonType)) return 0;
    const auto kind = static_cast<size_t>(summonType);
    const int32_t maxLevel = CORE_CONFIG::MAX_SUMMON_LEVEL[kind];
    const auto& thresholds = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind];
    // The sum is made in 64 bits so that a large count plus the extra draws cannot overflow.
    const int64_t count = int64_t{GetSummonCount(summonType)} + countTempAdd;
    for (int32_t i = 1; i < maxLevel; ++i) {
        if (count < thresholds[static_cast<size_t>(i)]) return i;
    }
    return maxLevel;
}

SummonType SummonManager::GetSummonType(PropertyType type) {
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill: return SummonType::Skill;
        case PropertyType::Weapon:
        case PropertyType::Armor: return SummonType::Equipment;
        case PropertyType::Relic: return SummonType::Relic;
        case PropertyType::Wing: return SummonType::Wing;
        default: return SummonType::Hero;
    }
}

MonetaryType SummonManager::GetSummonCurrency(SummonType summonType) {
    switch (summonType) {
        case SummonType::Relic: return MonetaryType::RelicFragment;
        case SummonType::Wing: return MonetaryType::Feather;
        case SummonType::Hero: return MonetaryType::HeroCrystal;
        case SummonType::Rune: return MonetaryType::RuneSummonStone;
        case SummonType::DarkCube: return MonetaryType::DarkCube;
        default: return MonetaryType::Diamond;
    }
}

bool SummonManager::IsPopupOpen() const {
    const Engine::GameObject* object = popup.Get();
    return object != nullptr && object->activeInHierarchy();
}

namespace {
int32_t EntryCount(PropertyType type) {
    const auto kind = static_cast<size_t>(SummonManager::GetSummonType(type));
    return kind < CORE_CONFIG::SUMMON_ENTRY_COUNTS.size() ? CORE_CONFIG::SUMMON_ENTRY_COUNTS[kind] : 0;
}
SummonProbType FamilyOf(PropertyType type) {
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
        case PropertyType::Weapon:
        case PropertyType::Armor: return SummonProbType::Default;
        case PropertyType::Relic: return SummonProbType::Relic;
        case PropertyType::Wing: return SummonProbType::Wing;
        default: return SummonProbType::Hero;
    }
}
}  // namespace

// Walks the entries from 1 and returns the first that can still take a copy; 0 means that all are
// full. TableDraw uses the result as a replacement entry, while PickKind and the shop buttons only
// ask whether it is 0.
int32_t SummonManager::FindVeryFirstEarnablePropertyIndexBySummon(PropertyType type) {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    for (int32_t idx = 1; idx <= EntryCount(type); ++idx)
        if (!holdings.IsFullOfCountProperty(type, idx)) return idx;
    return 0;
}

int32_t SummonManager::GetOnePropertyByTable(PropertyType type, int32_t summonLevel) {
    return SummonDraws::TableDraw(GetSummonType(type), type, FamilyOf(type), summonLevel);
}

Reward SummonManager::GetOneRewardByDarkCubeSummon() const {
    // Without an event prize source the list is empty, and a roll past the skill tiers then ends
    // at the gold pack.
    return SummonDraws::GetOneRewardByDarkCubeSummon(services.routineEventPrizes ? services.routineEventPrizes()
                                                                                 : std::vector<std::pair<Reward, float>>{});
}

// ---- paying and starting ----

mpz_class SummonManager::GetSummonPrice(SummonType summonType, SummonCountType countType, int32_t) {
    const auto kind = static_cast<size_t>(summonType);
    const auto column = static_cast<size_t>(countType);
    if (kind >= CORE_CONFIG::SUMMON_PRICE.size() || column >= CORE_CONFIG::SUMMON_PRICE[kind].size()) return 0;
    return CORE_CONFIG::SUMMON_PRICE[kind][column];
}

// Takes the price of one batch, or shows a toast and returns false with the balance untouched. The
// balances before and after and the price are kept in members, because SummonSequence writes them
// to the summon log only after the reveal.
bool SummonManager::PayForSummon(SummonType kind, SummonCountType countType, int32_t customSummonCnt) {
    const mpz_class price = GetSummonPrice(kind, countType, customSummonCnt);
    const MonetaryType currency = GetSummonCurrency(kind);
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    if (holdings.GetMonetary(currency) < price) {
        if (UIManager::HasInstance())
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", NotEnoughKey(kind)), ToastType::ERROR);
        return false;
    }
    summonMonetaryType = currency;
    prevSummonCurrency = holdings.GetMonetary(currency);
    changedSummonCurrency = price;
    holdings.UseMonetary(currency, price, ChangeSourceType::Summon);
    nowSummonCurrency = holdings.GetMonetary(currency);
    // Skills and equipment are both bought with diamonds, so one payment can make the buttons of
    // either kind too expensive. The other currencies here belong to a single kind, and a
    // dark-cube payment has no buttons or amount text to redraw in this branch.
    if (currency == MonetaryType::Diamond) {
        UpdateSummonButtonStatus(SummonType::Skill);
        UpdateSummonButtonStatus(SummonType::Equipment);
    } else if (kind != SummonType::DarkCube) {
        UpdateSummonButtonStatus(kind);
        UpdateMonetaryAmountText(currency);
    }
    UpdateSummonPopupMonetaryAmountText();
    return true;
}

void SummonManager::OnClickSummonButton(SummonType kind, SummonCountType countType) {
    // This has to come before the payment: a press during a running batch must not take currency,
    // because DoSummon would stop that batch's sequence to start its own.
    if (isBatchRunning()) return;
    if (!PayForSummon(kind, countType, 0)) return;
    // SummonSequence reads this flag to choose its pauses and to decide whether another batch
    // follows, so it is set before DoSummon.
    isRepeatSummon = false;
    DoSummon(kind, countType, false, SummonProbType::Default, 0);
}

void SummonManager::OnClickAgainSummonButton(SummonCountType countType) { OnClickSummonButton(summonType, countType); }

// Maps a button of the result screen, counted from 0, to a count type. Button 2 gives 3,
// Summon105, for kinds paid in diamonds, and min(2, 3) = 2, Summon35, for the others.
SummonCountType SummonManager::GetAgainCountType(SummonType kind, int32_t button) {
    const auto i = static_cast<size_t>(kind);
    const bool diamonds = i < CORE_CONFIG::SUMMON_MONETARY_TYPE.size() && CORE_CONFIG::SUMMON_MONETARY_TYPE[i] == MonetaryType::Diamond;
    // The third button of the other kinds shows the price of 35 draws, and buys 35 draws.
    return static_cast<SummonCountType>(diamonds ? button + 1 : std::min(2, button + 1));
}

std::string SummonManager::CountLabelKey(SummonCountType countType) {
    const auto c = static_cast<size_t>(countType);
    // The key is built from the table's number, so a count of 35 gives SUMMON_X35; a count type
    // outside the table gives an empty key.
    return c < CORE_CONFIG::SUMMON_CNT.size() ? "SUMMON_X" + std::to_string(CORE_CONFIG::SUMMON_CNT[c]) : std::string();
}

void SummonManager::OnClickStartRepeatSummonButton() {
    if (isBatchRunning()) return;
    // The batch size follows the kind of the last batch and not the button, and SummonSequence
    // picks the same size again for each batch that follows.
    const SummonCountType countType = RepeatCountType(summonType);
    if (!PayForSummon(summonType, countType, 0)) return;
    isRepeatSummon = true;
    DoSummon(summonType, countType, false, SummonProbType::Default, 0);
}

// Only clears the flag and hides the repeat buttons. The running batch goes on to its end, where
// SummonSequence reads the flag before it pays for another one.
void SummonManager::OnClickStopRepeatSummonButton() {
    PlayUi(kStopRepeatSound);
    isRepeatSummon = false;
    SetShown(repeatSummonButtonsWrapper, false);
}

void SummonManager::OnClickSkipObj() {
    // The reveal loop reads this flag at each cell and then drops its pauses. The items are
    // granted before the reveal starts, so skipping changes only what is shown.
    isSkip = true;
    SetShown(skipObj, false);
    PlayUi(kRevealSound);
}

// Chest batches charge no currency here and never repeat.
void SummonManager::DoChestSummon(SummonCountType countType) {
    isRepeatSummon = false;
    DoSummon(SummonType::Chest, countType, false, SummonProbType::Default, 0);
}

// Starts a free batch in three steps: the rewarded ad, the server time request, and only then the
// spending of one free summon. A failure in either of the first two leaves the allowance as it
// was.
void SummonManager::OnClickFreeSummonButton(int32_t kindNumber) {
    const auto kind = static_cast<SummonType>(kindNumber);
    if (!IsCountedKind(kind) || freeSummonRemainedList[static_cast<size_t>(kind)] <= 0 || isBatchRunning()) return;
    // Both answers arrive later, when this manager may be gone, so the callbacks hold a handle and
    // look it up again instead of keeping a plain pointer.
    AdManager::Instance().PlayRewardedAd([self = Engine::Handle<SummonManager>(this), kind](bool rewarded) {
        SummonManager* summons = self.Get();
        if (!summons) return;
        if (!rewarded) {
            ShowNetworkCheck();
            return;
        }
        if (!summons->services.getServerTimeStrAsync) {
            KelvaranTools::LogError("No server time source; the free summon waits");
            return;
        }
        if (UIManager::HasInstance()) UIManager::Instance().IsLoading(true, 0.75f);
        summons->services.getServerTimeStrAsync([self, kind](bool success, const std::string& serverTime) {
            if (UIManager::HasInstance()) UIManager::Instance().IsLoading(false, 0.75f);
            SummonManager* again = self.Get();
            if (!again) return;
            // Only the validity of the answer matters here; the time itself is not used. A missing
            // or invalid time shows the network check and spends nothing.
            if (!success || serverTime == KstCalendar::kInvalidTime) {
                ShowNetworkCheck();
                return;
            }
            // The allowance was checked before the ad, but it can have changed while the two
            // answers were awaited, so it is checked again in the same step that spends it.
            if (!again->UseFreeSummonRemained(kind)) return;
            if (KelvaranLogger::HasInstance())
                KelvaranLogger::Instance().SendAdWatchedLog("FreeSummon", Wrenfold::Tools::EnumName(kind), "Summon11");
            again->isRepeatSummon = false;
            again->DoSummon(kind, SummonCountType::Summon11, true, SummonProbType::Default, 0);
        });
    });
}

// Common start of every batch, whether paid, free, repeated or from a chest. The settings go into
// members because the coroutine, the popup texts and the buttons for another batch read them from
// there, so they have to be in place before the sequence starts.
void SummonManager::DoSummon(SummonType kind, SummonCountType countType, bool isFreeSummon, SummonProbType probType,
                             int32_t customCount) {
    summonType = kind;
    summonCountType = countType;
    customSummonCnt = customCount;
    // These four kinds have their own odds and ignore the caller's probType; skills, equipment and
    // chests use it as given.
    switch (kind) {
        case SummonType::Relic: summonProbType = SummonProbType::Relic; break;
        case SummonType::Wing: summonProbType = SummonProbType::Wing; break;
        case SummonType::Hero: summonProbType = SummonProbType::Hero; break;
        case SummonType::Rune: summonProbType = SummonProbType::Rune; break;
        default: summonProbType = probType; break;
    }
    SetShown(summonPopupMonetaryObj, false);
    if (Engine::Image* icon = summonPopupMonetaryFeeIcon.Get())
        icon->spriteName = std::string(Wrenfold::Tools::EnumName(GetSummonCurrency(kind)));
    UpdateSummonPopupMonetaryAmountText();
    // The title has to name the batch size that RepeatCountType gives: 105 for these kinds and 35
    // for the rest.
    const bool big = kind == SummonType::Skill || kind == SummonType::Equipment || kind == SummonType::Chest;
    if (Engine::Text* title = repeatSummonButtonTitleText.Get())
        title->text = KelvaranTools::GetLocalizedString("General", big ? "SUMMON_105_REPEAT" : "SUMMON_35_REPEAT");
    ShowSummonPopup();
    // Only one sequence may drive the screen, so a former one is stopped first. When the call
    // comes from inside SummonSequence, that sequence has already set _sequence to 0 and is not
    // stopped here.
    if (_sequence != 0) StopRoutine(_sequence);
    _sequence = 0;
    _isFreeBatch = isFreeSummon;
    _sequence = StartRoutine(SummonSequence(isFreeSummon));
}

void SummonManager::ShowSummonPopup() {
    // The rate condition starts afresh with each batch. The package number and the dark-cube total
    // below are reset only when the screen opens, so they carry over from batch to batch until it
    // is closed.
    isRatePopupCondition = false;
    // An open screen is already on the UI stack; returning here keeps a repeated batch from
    // pushing it a second time.
    if (IsPopupOpen()) return;
    gradePackagePopupIdx = 0;
    totalDarkCubeRewardAmount = 0;
    // Over the shop and the windows opened before it.
    if (Engine::GameObject* screen = popup.Get()) screen->transform().SetAsLastSibling();
    SetShown(popup, true);
    PushToUIStack();
}

void SummonManager::PushToUIStack() {
    if (UIManager::HasInstance()) UIManager::Instance().PushToUIStack(*this);
}

void SummonManager::OnPopUIStack() {
    const Engine::GameObject* close = closeButtonObj.Get();
    // The close button is hidden while a batch runs, so checking it makes the back action wait for
    // the end of the batch as well.
    if (IsPopupOpen() && close && close->activeInHierarchy()) HideSummonPopup();
}

// Hides the screen first and then opens whatever the batches have left waiting: the rate popup,
// the grade package, the dark-cube total and the new offers. A second call returns at once, so
// none of them is opened twice.
void SummonManager::HideSummonPopup() {
    if (!IsPopupOpen()) return;
    SetShown(popup, false);
    PlayUi(kCloseSound);
    if (isRatePopupCondition && services.checkAndShowRatePopup) services.checkAndShowRatePopup();
    if (gradePackagePopupIdx > 0)
        if (PopupPackagePopup* packages = PurchaseManager::LinkedPopup(&ShopLinks::popupPackagePopup)) {
            packages->CheckAndShowGradePackageButton();
            packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::GradePackage), "");
        }
    if (totalDarkCubeRewardAmount > 0 && RewardManager::HasInstance()) {
        // The cubes were already handed over batch by batch in GiveRoutineEventBonus; the popup
        // sums them up in a single reward. Clearing the total keeps the same cubes from being
        // shown again.
        RewardManager::Instance().ShowRewardsPopup({Reward(RewardType::DarkCube, totalDarkCubeRewardAmount)}, true);
        totalDarkCubeRewardAmount = 0;
    }
    if (ConditionalProductManager::Instance().hasEnrolledNewConditionalProduct)
        if (ConditionalProductPopup* offers = PurchaseManager::LinkedPopup(&ShopLinks::conditionalProductPopup))
            offers->OpenPopup(true, true);
    if (UIManager::HasInstance()) UIManager::Instance().RemoveFromUIStack(*this);
}

void SummonManager::ServerSync() {
    if (services.uploadToServer) services.uploadToServer();
}

// ---- the batch sequence ----

void SummonManager::GiveRoutineEventBonus() {
    if (!services.routineEventBonus) return;
    // Without a clock the event service gets the invalid time as its input and decides the amount
    // from that.
    const std::string now = services.lastServerTime ? services.lastServerTime() : std::string(KstCalendar::kInvalidTime);
    const mpz_class amount = services.routineEventBonus(now, EventBonusBase(summonType, summonCountType));
    if (amount <= 0) return;
    RewardManager::Instance().GetReward(Reward(RewardType::DarkCube, amount), ChangeSourceType::Summon, false);
    totalDarkCubeRewardAmount += amount;
}

// Gives the items of a batch to the player and returns one cell per draw, in the same order, for
// the reveal. A draw that gave nothing keeps its place with shown false, so index i means the same
// draw in both lists.
std::vector<SummonManager::Revealed> SummonManager::GrantDraws(const std::vector<SummonDraw>& draws) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    std::vector<Revealed> revealed;
    revealed.reserve(draws.size());
    for (const SummonDraw& draw : draws) {
        Revealed cell{draw};
        if (summonType == SummonType::Rune) {
            if (draw.idx > 0) {
                KelvaranRuneManager::Instance().EarnRuneCount(draw.idx, 1, true);
                cell.shown = true;
            }
        } else if (summonType == SummonType::Hero) {
            if (draw.idx > 0) {
                cell.isNewHero = true;
                cell.shown = true;
                UnlockPopup::MakeHeroOwned(draw.idx);
            } else if (const std::vector<int32_t> owned = holdings.GetExpEarnableHeroList(); !owned.empty()) {
                cell.copyHero = owned[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(owned.size())))];
                holdings.EarnPropertyAmount(PropertyType::Hero, cell.copyHero, 1, false);
                cell.shown = true;
            }
        } else if (draw.idx > 0) {
            // Has to be read before the copy is added on the next line, since the amount would no
            // longer be 0 after it. An item with a level but no spare copies is not new.
            cell.isNewItem = holdings.GetPropertyAmount(draw.type, draw.idx) == 0 && holdings.GetPropertyLevel(draw.type, draw.idx) == 0;
            holdings.EarnPropertyAmount(draw.type, draw.idx, 1, false);
            cell.shown = true;
        }
        revealed.push_back(cell);
    }
    // Each collectible once: its event writes it to the save file.
    std::set<std::pair<PropertyType, int32_t>> changed;
    // Collects what the events below must report. Runes and new heroes are left out: EarnRuneCount
    // and MakeHeroOwned have dealt with them above. The set folds repeats, so an item drawn 20
    // times in a batch triggers one event.
    for (const Revealed& cell : revealed) {
        if (!cell.shown || summonType == SummonType::Rune) continue;
        if (summonType == SummonType::Hero) {
            if (!cell.isNewHero) changed.insert({PropertyType::Hero, cell.copyHero});
        } else {
            changed.insert({cell.draw.type, cell.draw.idx});
        }
    }
    for (const auto& [type, idx] : changed) PropertyDataEvent::Trigger(PropertyDataEventType::ModifyProperty, type, idx);
    return revealed;
}

// Enrols an offer when a batch has raised the summon level to 10 or more, or has passed another
// count step at the highest level. It compares the state before the batch with the present one, so
// it must run after IncreaseSummonCount.
void SummonManager::EnrolSummonLevelOffers(int32_t levelBefore, int32_t countBefore) {
    if (!IsCountedKind(summonType)) return;  // chests have no level
    const int32_t level = GetSummonLevel(summonType);
    const auto kind = static_cast<size_t>(summonType);
    const int32_t maxLevel = CORE_CONFIG::MAX_SUMMON_LEVEL[kind];
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    const auto source = static_cast<int32_t>(ConditionalProductSourceType::EquipAndSkillSummonLevel);
    if (level != levelBefore) {
        if (level >= 10 && levelBefore < level) {
            // Offers are numbered from level 10 on: reaching level 10 enrols number 1, and level
            // 12 number 3. A batch that jumps several levels enrols only the offer of the level it
            // ends at.
            offers.EnrollOneConditionalProductWithGetServerTime(source, level - 9, false);
            offers.SetHasEnrolledNewConditionalProduct(true);
        }
        return;
    }
    // The second test also protects the lookup below, which would read index -1 for a kind without
    // levels.
    if (level != maxLevel || maxLevel == 0) return;
    const int32_t step = kOfferStepPastMax(summonType);
    const int32_t base = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind][static_cast<size_t>(maxLevel - 1)];
    // Both counts are at or past base here, because the level was already the highest before the
    // batch. For skills, with a step of 25000, going from 24950 to 25055 past base moves the
    // quotient from 0 to 1. The offer is then 1 + maxLevel - 9, the next number after that of the
    // highest level itself.
    const int32_t before = (countBefore - base) / step;
    const int32_t now = (GetSummonCount(summonType) - base) / step;
    if (before < now) {
        offers.EnrollOneConditionalProductWithGetServerTime(source, now + maxLevel - 9, false);
        offers.SetHasEnrolledNewConditionalProduct(true);
    }
}

// The coroutine of one batch. Everything that changes the player's state from the draws happens
// before the first co_await, and the rest is display, logging and the choice between another batch
// and the buttons. The waits give control back to the game, so members such as isSkip and
// isRepeatSummon can change across them and are read afresh afterwards.
Engine::Routine SummonManager::SummonSequence(bool isFreeSummon) {
    isSkip = false;
    SetShown(skipObj, true);
    // Hiding the buttons, the close button among them, also keeps the back action from closing the
    // screen while the batch runs.
    EnableAllSummonButton(false);
    SetShown(startRepeatButtonObj, false);
    const bool chest = summonType == SummonType::Chest;
    int32_t levelBefore = 0, countBefore = 0;
    if (!chest) {
        UpdateSummonCountGauge(summonType);
        SetShown(summonPopupMonetaryObj, isRepeatSummon);
        // Level and count are taken before the batch is counted; the log, the offers and the hero
        // package compare against them at the end.
        levelBefore = GetSummonLevel(summonType);
        countBefore = GetSummonCount(summonType);
        GiveRoutineEventBonus();
    }
    SetShown(repeatSummonButtonsWrapper, isRepeatSummon);
    // The cells are reused, so those of the former batch are hidden first; otherwise a smaller
    // batch would leave old items behind it.
    for (const auto& entry : summonEntries)
        if (SummonEntry* cell = entry.Get()) cell->gameObject().SetActive(false);

    const int32_t drawCount = DrawCount(summonCountType, customSummonCnt);
    // The order of draw, grant and count matters. Draw p already adds p to the saved count for its
    // level, so raising the count first would count the batch twice, and granting during the draws
    // would change which entries are full.
    const std::vector<SummonDraw> draws = SummonDraws::GetSummonLists(summonType, summonProbType, drawCount);
    const std::vector<Revealed> revealed = GrantDraws(draws);
    if (!chest) IncreaseSummonCount(summonType, drawCount);
    if (services.syncData) services.syncData();

    std::map<std::string, std::map<int32_t, int32_t>> counted;
    std::vector<std::string> keyOrder;
    // Counts the draws for the log text. keyOrder keeps the kinds in the order in which they first
    // came up, while the inner map sorts the indices of each kind.
    auto count = [&](const std::string& key, int32_t idx) {
        if (!counted.contains(key)) keyOrder.push_back(key);
        ++counted[key][idx];
    };
    UnlockPopup* unlock = PurchaseManager::LinkedPopup(&ShopLinks::unlockPopup);
    // The waits on a presentation are named locals: a temporary lambda with captures inside a
    // co_await is destroyed twice by this compiler.
    const Engine::Handle<UnlockPopup> watched(unlock);
    // A popup that has been destroyed also counts as done, so the sequence does not wait for it
    // forever.
    const auto presentationDone = [watched] { return !watched.Get() || watched.Get()->unlockDone; };
    // The list is laid out and shown at its newest row once before each wait, not after every
    // row: a skipped or repeated summon reveals all its rows in one frame.
    bool newRowsShown = false;
    const auto showNewest = [this, &newRowsShown] {
        if (!newRowsShown) return;
        newRowsShown = false;
        if (Engine::ScrollRect* list = scrollRect.Get()) Engine::ScrollList::ShowEnd(*list);
    };
    for (size_t i = 0; i < revealed.size(); ++i) {
        const Revealed& cell = revealed[i];
        if (!cell.shown) continue;
        // Draw i goes to cell i. A draw beyond the last cell has no entry, but it is still counted
        // and can still open the unlock popup.
        SummonEntry* entry = i < summonEntries.size() ? summonEntries[i].Get() : nullptr;
        const bool hero = summonType == SummonType::Hero;
        if (summonType == SummonType::Rune) {
            count("Rune", cell.draw.idx);
            if (entry) entry->SetSummonEntry(summonType, cell.draw.idx);
        } else if (hero) {
            const int32_t shownHero = cell.isNewHero ? cell.draw.idx : cell.copyHero;
            count("Hero", shownHero);
            if (cell.isNewHero) {
                // A new hero from any pool after the first makes HideSummonPopup ask for the rate
                // popup.
                if (KelvaranAssetManager::Instance().GetHeroPoolNumber(shownHero) > 1) isRatePopupCondition = true;
                if (unlock) {
                    // The rows revealed so far are brought into view before the unlock popup holds
                    // up the sequence.
                    showNewest();
                    unlock->OpenUnlockPopup(UnlockInfo{UnlockType::Hero, shownHero, ""}, isRepeatSummon);
                    auto wait = Engine::WaitUntil(presentationDone);
                    co_await wait;
                }
            }
            if (entry) entry->SetSummonEntry(summonType, PropertyType::Hero, shownHero);
        } else {
            const SummonDraw& draw = cell.draw;
            count(CountingKey(summonType, draw.type), draw.idx);
            // Only new items of a tier above 2 interrupt the reveal with the unlock popup; for
            // relics and wings any tier will do.
            const bool rare = KelvaranPropertyManager::GetPropertyTier(draw.type, draw.idx, 0) > 2 ||
                              draw.type == PropertyType::Relic || draw.type == PropertyType::Wing;
            if (cell.isNewItem && rare && unlock) {
                showNewest();
                unlock->OpenUnlockPopup(
                    UnlockInfo{UnlockType::Property, draw.idx, KelvaranPropertyManager::GetPropertyIdByIdx(draw.type, draw.idx)},
                    isRepeatSummon);
                auto wait = Engine::WaitUntil(presentationDone);
                co_await wait;
            }
            if (entry) entry->SetSummonEntry(summonType, draw.type, draw.idx);
        }
        if (entry) entry->gameObject().SetActive(true);
        newRowsShown = true;
        // Skipping drops the pauses for items and runes, while a hero batch keeps them.
        if (isSkip && !hero) continue;
        // A single batch pauses after each shown row and plays the sound on even ones. A repeated
        // batch does both only at every fifth draw, which makes it pass faster.
        if (!isRepeatSummon) {
            showNewest();
            if (i % 2 == 0) PlayUi(kRevealSound);
            co_await Engine::WaitForSecondsRealtime(kRevealPause);
        } else if (i % 5 == 0) {
            showNewest();
            PlayUi(kRevealSound);
            co_await Engine::WaitForSecondsRealtime(kRepeatRevealPause);
        }
    }
    showNewest();
    std::string summonList;
    for (const std::string& key : keyOrder) {
        std::string pairs;
        // Gives text such as Weapon:3-2,7-1_Armor:1-4, meaning two copies of weapon 3, one of
        // weapon 7 and four of armor 1.
        for (const auto& [idx, n] : counted[key]) pairs += (pairs.empty() ? "" : ",") + fmt::format("{}-{}", idx, n);
        summonList += (summonList.empty() ? "" : "_") + key + ":" + pairs;
    }

    // A chest batch ends here, since chests have no count, level, price or repeat. It uploads at
    // once instead of through the delayed ServerSync, and only the close button comes back.
    if (chest) {
        SetShown(closeButtonObj, true);
        if (services.syncData) services.syncData();
        if (services.uploadToServer) services.uploadToServer();
        SetShown(skipObj, false);
        _sequence = 0;
        co_return;
    }
    UpdateSummonCountGauge(summonType);
    // Each batch restarts the delay, so a run of batches that follow each other faster than the
    // delay uploads once, after the last of them.
    CancelInvoke("ServerSync");
    Invoke("ServerSync", kServerSyncDelaySeconds, [this] { ServerSync(); });
    if (KelvaranLogger::HasInstance())
        KelvaranLogger::Instance().SendSummonLog(
            summonType, isFreeSummon, drawCount, levelBefore, summonList, countBefore, GetSummonCount(summonType),
            isFreeSummon ? std::string("FreeSummon") : std::string(Wrenfold::Tools::EnumName(summonMonetaryType)),
            prevSummonCurrency.get_str(), changedSummonCurrency.get_str(), nowSummonCurrency.get_str());
    // Cells whose reveal is still playing after a skip are taken to their end state together.
    if (isSkip) EndAllSummonPropertyAnimations();
    SetShown(skipObj, false);
    EnrolSummonLevelOffers(levelBefore, countBefore);
    const int32_t level = GetSummonLevel(summonType);
    // Reaching hero level 2 sets 1, level 3 sets 2. The test against 0 keeps the first number
    // until the screen is next opened, even when later batches raise the level again.
    if (summonType == SummonType::Hero && level >= 2 && levelBefore < level && gradePackagePopupIdx == 0)
        gradePackagePopupIdx = level - 1;

    co_await Engine::WaitForSecondsRealtime(kAfterBatchSeconds);
    if (isRepeatSummon) {
        co_await Engine::WaitForSecondsRealtime(kBeforeRepeatSeconds);
        const SummonCountType next = RepeatCountType(summonType);
        // The flag is read again because the stop button may have been pressed during the wait. It
        // comes before the payment in the condition, so a stopped repeat is not charged.
        if (isRepeatSummon && PayForSummon(summonType, next, 0)) {
            // Cleared before DoSummon, which stops whatever sequence is stored here and would
            // otherwise stop this one while it is still running.
            _sequence = 0;
            // The next batch's sequence takes over the screen; this one ends here.
            DoSummon(summonType, next, false, SummonProbType::Default, 0);
            co_return;
        }
    }
    // Reached after a single batch, after a stop, and also when a repeat could not be paid, so the
    // flag and its buttons are cleared for all three.
    isRepeatSummon = false;
    SetShown(repeatSummonButtonsWrapper, false);
    SetSummonButtons();
    // After a free batch the player can only close the screen; the buttons for another batch and
    // for repeating come back after paid ones.
    if (isFreeSummon) {
        SetShown(closeButtonObj, true);
    } else {
        EnableAllSummonButton(true);
        SetShown(startRepeatButtonObj, true);
        SetShown(summonPopupMonetaryObj, true);
    }
    _sequence = 0;
}

// ---- widgets ----

void SummonManager::SetButtonUsable(const Engine::Handle<Engine::Button>& button, const Engine::Handle<Engine::Text>& price,
                                    bool usable) const {
    if (Engine::Button* b = button.Get()) b->interactable = usable;
    if (Engine::Text* t = price.Get()) t->color = usable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
}

// Sets the shop buttons of one kind: a button works only while the kind can still take copies and
// the balance covers its price. PayForSummon calls this after each payment, so the buttons follow
// the new balance.
void SummonManager::UpdateSummonButtonStatus(SummonType kind) {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    auto earnable = [](PropertyType a, PropertyType b) {
        return FindVeryFirstEarnablePropertyIndexBySummon(a) > 0 || FindVeryFirstEarnablePropertyIndexBySummon(b) > 0;
    };
    auto list = [&](const std::vector<Engine::Handle<Engine::Button>>& buttons,
                    const std::vector<Engine::Handle<Engine::Text>>& prices, bool open, bool writePrice) {
        const mpz_class held = holdings.GetMonetary(GetSummonCurrency(kind));
        for (size_t i = 0; i < buttons.size(); ++i) {
            // The first button stands for count type 1, because 0 is CustomSummon and has no shop
            // button.
            const auto countType = static_cast<SummonCountType>(i + 1);
            const mpz_class price = GetSummonPrice(kind, countType, 0);
            const Engine::Handle<Engine::Text> text = i < prices.size() ? prices[i] : Engine::Handle<Engine::Text>();
            if (writePrice)
                if (Engine::Text* t = text.Get()) t->text = KelvaranTools::GetCompressedStr(price);
            SetButtonUsable(buttons[i], text, open && held >= price);
        }
    };
    // Relics and wings have one shop button, and it sells 35 draws.
    auto single = [&](const Engine::Handle<Engine::Button>& button, const Engine::Handle<Engine::Text>& price, PropertyType type) {
        const mpz_class cost = GetSummonPrice(kind, SummonCountType::Summon35, 0);
        if (Engine::Text* t = price.Get()) t->text = KelvaranTools::GetCompressedStr(cost);
        SetButtonUsable(button, price, FindVeryFirstEarnablePropertyIndexBySummon(type) > 0 && holdings.GetMonetary(GetSummonCurrency(kind)) >= cost);
    };
    switch (kind) {
        case SummonType::Skill:
            list(skillSummonButtons, skillSummonButtonPriceTexts, earnable(PropertyType::BasicSkill, PropertyType::ActiveSkill), false);
            break;
        case SummonType::Equipment:
            list(equipSummonButtons, equipSummonButtonPriceTexts, earnable(PropertyType::Weapon, PropertyType::Armor), false);
            break;
        case SummonType::Relic: single(relicSummonButton, relicSummonButtonPriceText, PropertyType::Relic); break;
        case SummonType::Wing: single(wingSummonButton, wingSummonButtonPriceText, PropertyType::Wing); break;
        // Hero and rune buttons stay open whatever the player owns and depend on the balance
        // alone. Of the kinds with several buttons, only heroes have their prices written here.
        case SummonType::Hero: list(heroSummonButtons, heroSummonButtonPriceTexts, true, true); break;
        case SummonType::Rune: list(runeSummonButtons, runeSummonButtonPriceTexts, true, false); break;
        default: break;
    }
}

void SummonManager::UpdateAllSummonButtonStatus() {
    for (int32_t kind = 0; kind < CORE_CONFIG::ACTUAL_SUMMON_TYPES; ++kind) UpdateSummonButtonStatus(static_cast<SummonType>(kind));
}

void SummonManager::UpdateFreeSummonButtonStatus(SummonType kind) {
    const auto i = static_cast<size_t>(kind);
    // Kinds without a free button or an allowance, chests for example, are passed over.
    if (i >= freeEquipButtons.size() || i >= freeSummonRemainedList.size()) return;
    const int32_t left = freeSummonRemainedList[i];
    if (Engine::Button* button = freeEquipButtons[i].Get()) button->interactable = left > 0;
    if (i < freeEquipTexts.size())
        if (Engine::Text* text = freeEquipTexts[i].Get()) {
            text->text = "(" + std::to_string(left) + "/" + std::to_string(CORE_CONFIG::FREE_SUMMON_CNT) + ")";
            text->color = left > 0 ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
        }
}

void SummonManager::UpdateAllFreeSummonButtonsStatus() {
    for (size_t kind = 0; kind < freeEquipButtons.size(); ++kind) UpdateFreeSummonButtonStatus(static_cast<SummonType>(kind));
}

void SummonManager::UpdateMonetaryAmountText(MonetaryType monetaryType) {
    Engine::Handle<Engine::Text> text;
    switch (monetaryType) {
        case MonetaryType::HeroCrystal: text = heroCrystalAmountText; break;
        case MonetaryType::RelicFragment: text = relicFragmentAmountText; break;
        case MonetaryType::Feather: text = featherAmountText; break;
        case MonetaryType::RuneSummonStone: text = runeSummonStoneAmountText; break;
        // Diamonds and dark cubes have no amount text in this manager.
        default: return;
    }
    if (Engine::Text* shown = text.Get()) shown->text = KelvaranTools::GetCompressedStr(KelvaranPropertyManager::Instance().GetMonetary(monetaryType));
}

void SummonManager::UpdateAllMonetaryAmountTexts() {
    for (MonetaryType type : {MonetaryType::HeroCrystal, MonetaryType::RelicFragment, MonetaryType::Feather, MonetaryType::RuneSummonStone})
        UpdateMonetaryAmountText(type);
}

// Shows the progress inside the present level and not the whole count. With thresholds of 0, 100
// and 300 and a count of 150, the level is 2, the text is 50/200 and the gauge is filled to 0.25.
// At the highest level the whole count is shown with (MAX) and the gauge is full.
void SummonManager::UpdateSummonCountGauge(SummonType kindType) {
    if (kindType == SummonType::DarkCube) {
        if (services.updateDarkCubeGauge) services.updateDarkCubeGauge();
        return;
    }
    const auto kind = static_cast<size_t>(kindType);
    if (!IsCountedKind(kindType)) return;
    const auto& thresholds = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind];
    const int32_t maxLevel = CORE_CONFIG::MAX_SUMMON_LEVEL[kind];
    const int32_t level = std::max(1, GetSummonLevel(kindType));
    const int64_t count = GetSummonCount(kindType);
    const int64_t base = thresholds[static_cast<size_t>(std::min(level, maxLevel) - 1)];
    std::string countText;
    float fill = 1.0f;
    if (level < maxLevel) {
        const int64_t next = thresholds[static_cast<size_t>(level)];
        countText = NumberFormat::Grouped(count - base) + "/" + NumberFormat::Grouped(next - base);
        // Two equal thresholds would divide by zero, so such a level shows a full gauge.
        fill = next > base ? static_cast<float>(count - base) / static_cast<float>(next - base) : 1.0f;
    } else {
        countText = NumberFormat::Grouped(count) + "(MAX)";
    }
    if (kind < summonGradeTexts.size())
        if (Engine::Text* grade = summonGradeTexts[kind].Get()) grade->text = KelvaranTools::GetLocalizedString("General", "LEVEL_N", level);
    if (kind < summonGaugeCountTexts.size())
        if (Engine::Text* shown = summonGaugeCountTexts[kind].Get()) shown->text = countText;
    // The gauge is filled by scaling the image in x, so fill is a share of its full width.
    if (kind < summonGaugeImages.size())
        if (Engine::Image* gauge = summonGaugeImages[kind].Get()) gauge->transform().localScale.x = fill;
}

void SummonManager::UpdateSummonPopupMonetaryAmountText() {
    if (Engine::Text* text = summonPopupMonetaryAmountText.Get())
        text->text = KelvaranTools::GetCompressedStr(KelvaranPropertyManager::Instance().GetMonetary(GetSummonCurrency(summonType)));
}

// Prepares the result screen's buttons for another batch of the same kind. SummonSequence calls it
// after the payments and before the buttons are shown, so prices, labels and usability match the
// balance at that moment.
void SummonManager::SetSummonButtons() {
    const auto kind = static_cast<size_t>(summonType);
    if (kind >= CORE_CONFIG::SUMMON_MONETARY_TYPE.size()) return;
    const MonetaryType currency = CORE_CONFIG::SUMMON_MONETARY_TYPE[kind];
    const mpz_class held = KelvaranPropertyManager::Instance().GetMonetary(currency);
    for (size_t j = 0; j < summonButtons.size(); ++j) {
        // Price and label use the same count type as the purchase itself, so a button shows what
        // it will buy.
        const SummonCountType countType = GetAgainCountType(summonType, static_cast<int32_t>(j));
        const mpz_class price = GetSummonPrice(summonType, countType, 0);
        if (j < summonButtonPrices.size())
            if (Engine::Text* text = summonButtonPrices[j].Get()) text->text = KelvaranTools::GetCompressedStr(price);
        if (j < summonButtonCountTexts.size())
            if (Engine::Text* text = summonButtonCountTexts[j].Get())
                text->text = KelvaranTools::GetLocalizedString("General", CountLabelKey(countType));
        if (Engine::Button* button = summonButtons[j].Get()) button->interactable = held >= price;
        if (j < summonButtonFeeIcons.size())
            if (Engine::Image* icon = summonButtonFeeIcons[j].Get()) icon->spriteName = std::string(Wrenfold::Tools::EnumName(currency));
    }
}

void SummonManager::EnableAllSummonButton(bool enabled) {
    // The close button follows the summon buttons here; SummonSequence shows it alone where a
    // batch must not be followed by another purchase.
    SetShown(closeButtonObj, enabled);
    for (const auto& button : summonButtons)
        if (Engine::Button* shown = button.Get()) shown->gameObject().SetActive(enabled);
}

void SummonManager::EndAllSummonPropertyAnimations() {
    for (const auto& entry : summonEntries)
        if (SummonEntry* cell = entry.Get()) cell->SpeedUpAnimation();
}

}  // namespace Kelvaran::Core
