/*
 * Builds one ordered list of save keys and answers which of them a data event, a currency change
 * or a collectible change has to write. The constructor first adds the rows, then flags the load
 * groups, and last ties events to rows by field name, which works only for rows that already
 * exist. The index queries return positions in that one list, so an index from one method fits
 * Items() and the others. Nothing changes after construction, and defaults stay functions so that
 * list sizes are worked out when a value is needed.
 */
#include "game/data/SaveKeyTable.h"

#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

using E = DataEventType;
using T = TableType;
using Wrenfold::Tools::EnumName;

// The closure keeps its own copy and returns a fresh one on each call, so a caller that edits the
// value it got leaves the default as it was.
std::function<SaveValue()> Fixed(SaveValue value) {
    return [value] { return value; };
}

// count runs each time the default is asked for, not while the table is built, because it may
// depend on tables loaded later. A negative count becomes 0 and gives an empty list; otherwise it
// would turn into a huge unsigned length.
std::function<SaveValue()> IntsOf(std::function<int32_t()> count, int32_t value) {
    return [count, value] { return SaveValue(std::vector<int32_t>(std::max(0, count()), value)); };
}

std::function<SaveValue()> BigsOf(std::function<int32_t()> count, int32_t value) {
    return [count, value] { return SaveValue(std::vector<mpz_class>(std::max(0, count()), mpz_class(value))); };
}

// An owner's own starting value takes the place of these (see SaveBindings::BindDefault).
std::function<SaveValue()> Empty(SaveKind kind) {
    // Each kind needs the empty value of its own type. Kinds without a case, RecordList among
    // them, get an empty JSON array, so a new kind held as another type needs its own case.
    switch (kind) {
        case SaveKind::IntList:
            return Fixed(std::vector<int32_t>{});
        case SaveKind::IntListList:
            return Fixed(std::vector<std::vector<int32_t>>{});
        case SaveKind::Record:
            return Fixed(SaveRecordJson{nlohmann::json::object()});
        default:
            return Fixed(SaveRecordJson{nlohmann::json::array()});
    }
}

int32_t ProductCount(size_t section) {
    const auto& counts = Kelvaran::CORE_CONFIG::PRODUCT_COUNTS;
    return section < counts.size() ? counts[section] : 0;
}

int32_t PassSection(size_t category) { return Kelvaran::CORE_CONFIG::PROGRESS_PASS_SECTIONS[category]; }

const std::string kInvalid(KstCalendar::kInvalidTime);

}  // namespace

const SaveKeyTable& SaveKeyTable::Get() {
    static const SaveKeyTable table;
    return table;
}

std::string SaveKeyTable::CollectibleId(PropertyType type, int32_t idx) {
    std::string digits = std::to_string(idx);
    // The size test also keeps the unsigned subtraction from wrapping for longer numbers. 7 has
    // one digit, so two zeros go in front and give 007; 1000 stays as it is.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(kCollectiblePrefixes[static_cast<size_t>(type)]) + digits;
}

std::string SaveKeyTable::AmountField(PropertyType type, int32_t idx) { return "_Amount_" + CollectibleId(type, idx); }
std::string SaveKeyTable::LevelField(PropertyType type, int32_t idx) { return "_Level_" + CollectibleId(type, idx); }
std::string SaveKeyTable::GrowthField(int32_t index) { return "_GrowthLevel_" + std::to_string(index); }
std::string SaveKeyTable::PresetField(int32_t index) { return "_Preset_" + std::to_string(index); }
std::string SaveKeyTable::MonetaryField(MonetaryType type) { return "_" + std::string(EnumName(type)); }

// The name is registered before the move, because item.field can't be relied on afterwards.
// emplace keeps the first entry for a repeated name, so a second row with that name could not be
// found by it; field names have to be unique.
size_t SaveKeyTable::Add(SaveItem item) {
    size_t index = _items.size();
    _byField.emplace(item.field, index);
    _items.push_back(std::move(item));
    return index;
}

// Appends the fields in the order given, which is the order ItemsOf returns. A field without a row
// makes at() throw, so a misspelled name stops the table's construction. The event takes the mark
// of its last field, so the fields of one event need the same mark, as both daily reward keys
// have.
void SaveKeyTable::On(DataEventType type, std::initializer_list<std::string_view> fields) {
    auto& list = _byEvent[static_cast<size_t>(type)];
    for (auto field : fields) {
        size_t index = _byField.at(std::string(field));
        list.push_back(index);
        _eventMarks[static_cast<size_t>(type)] = _items[index].marks;
    }
}

SaveKeyTable::SaveKeyTable() {
    auto row = [this](std::string field, SaveKind kind, std::function<SaveValue()> def, std::optional<T> marks) {
        return Add(SaveItem{std::move(field), kind, std::move(def), marks});
    };
    // Groups are marked once all rows exist.
    std::vector<std::pair<size_t, size_t>> groups;
    // Called while the rest of the group is not added yet, so it just notes the pair. The other
    // keys must be the very next rows: one put between _DailyRewardIndex and _DailyRewardLastTime
    // would be taken as the group's second key.
    auto group = [&groups](size_t first, size_t size) { groups.emplace_back(first, size); };
    const auto Int = SaveKind::Int;
    const auto Long = SaveKind::Long;
    const auto Text = SaveKind::Text;
    const auto IntList = SaveKind::IntList;
    const auto BigList = SaveKind::BigIntegerList;

    row("_ServerStack", SaveKind::BigInteger, Fixed(mpz_class(0)), std::nullopt);
    group(row("_CannotReceivedMin", Int, Fixed(0), std::nullopt), 2);
    row("_CannotReceivedStage", Int, Fixed(0), std::nullopt);
    row("_Gem", Int, Fixed(0), T::Shop);
    row("_InAppPurchaseScore", Long, Fixed(int64_t{0}), T::Shop);
    row("_IsAdRemoved", Int, Fixed(0), T::Shop);
    row("_IsBoosterOn", Int, Fixed(0), T::Shop);
    row("_ProgressPassLoginPurchasedList", IntList, IntsOf([] { return PassSection(0); }, 0), T::Shop);
    row("_ProgressPassStagePurchasedList", IntList, IntsOf([] { return PassSection(1); }, 0), T::Shop);
    row("_ProgressPassHLevelPurchasedList", IntList, IntsOf([] { return PassSection(2); }, 0), T::Shop);
    row("_LastPurchasedTime", Text, Fixed(kInvalid), T::Shop);
    row("_PurchasedDays", Int, Fixed(0), T::Shop);
    row("_PurchaseEventReceivedIndex", Int, Fixed(-1), T::Shop);
    // s is captured by value because the function runs after the loop has ended. It picks both the
    // name and the product count, so the names have to follow the order of the configured counts:
    // s = 1 gives _PurchasedSpecialAd with ProductCount(1) zeros.
    for (size_t s = 0; s < kPurchaseSectionNames.size(); ++s)
        row("_Purchased" + std::string(kPurchaseSectionNames[s]), IntList, IntsOf([s] { return ProductCount(s); }, 0),
            T::Shop);
    row(
        "_SpecialAdLastTimes", SaveKind::TextList,
        [] { return SaveValue(std::vector<std::string>(std::max(0, ProductCount(1)), kInvalid)); }, T::Shop);
    row("_GuidePassPurchased", Int, Fixed(0), T::Shop);
    row("_ConditionalProductParameter", Int, Fixed(0), T::Shop);
    row("_ConditionalProductInfoList", SaveKind::RecordList, Empty(SaveKind::RecordList), T::Shop);
    row("_RotationalScenarioIndex", Int, Fixed(1), T::Shop);

    const auto P = T::PlayerInfoProgress;
    row("_DailyQuestList", BigList, BigsOf([] { return Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT; }, -1), P);
    row("_DailyQuestStartTime", Text, Fixed(kInvalid), P);
    row("_WeeklyQuestList", BigList, BigsOf([] { return Kelvaran::CORE_CONFIG::QUEST_WEEKLY_CNT; }, -1), P);
    row("_WeeklyQuestResetTime", Text, Fixed(kInvalid), P);
    row("_RepeatableQuestList", BigList, BigsOf([] { return Kelvaran::CORE_CONFIG::QUEST_REPEATABLE_CNT; }, 0), P);
    row("_DailyQuestBonusRewarded", Int, Fixed(-1), P);
    row("_WeeklyQuestBonusRewarded", Int, Fixed(-1), P);
    row("_DungeonLevels", IntList, IntsOf([] { return 7; }, 0), P);
    row("_DungeonRemainingCounts", IntList, IntsOf([] { return 7; }, 0), P);
    row("_DungeonAdRemainingCounts", IntList, IntsOf([] { return 7; }, 0), P);
    row("_MonthlyPassQuestList", BigList, BigsOf([] { return 7; }, -1), P);
    row("_MonthlyPassPremiumRewarded", Int, Fixed(-1), P);
    row("_MonthlyPassNormalRewarded", Int, Fixed(-1), P);
    row("_MonthlyPassBonusRewarded", Int, Fixed(0), P);
    row("_MonthlyPassIsPurchased", Int, Fixed(0), P);
    row("_MonthlyPassCurrentIdx", Int, Fixed(-1), P);
    row("_MonthlyPassTickets", Int, Fixed(0), P);
    row("_MonthlyPassStartTime", Text, Fixed(kInvalid), P);
    const std::array<std::string_view, 3> passParts = {"Login", "Stage", "HLevel"};
    // passParts follows the order of the pass sections, so c gives the name and the list length
    // together: c = 2 makes _ProgressFreeHLevelRewarded as long as
    // _ProgressPassHLevelPurchasedList. These lists start at -1, the purchased lists at 0.
    for (size_t c = 0; c < 3; ++c)
        row("_ProgressFree" + std::string(passParts[c]) + "Rewarded", IntList,
            IntsOf([c] { return PassSection(c); }, -1), P);
    for (size_t c = 0; c < 3; ++c)
        row("_ProgressPass" + std::string(passParts[c]) + "Rewarded", IntList,
            IntsOf([c] { return PassSection(c); }, -1), P);
    row("_GuideQuestProgress", Int, Fixed(1), P);
    group(row("_DailyRewardIndex", Int, Fixed(0), P), 2);
    row("_DailyRewardLastTime", Text, Fixed(kInvalid), P);
    row("_MailAdRewardLastTime", Text, Fixed(kInvalid), P);
    row("_BasicTutorialIdx", Int, Fixed(0), P);
    row("_CollectionLevels", SaveKind::IntListList, Empty(SaveKind::IntListList), P);
    row("_TraitLevels", IntList, Empty(IntList), P);
    row("_GuidePassNormalRewarded", Int, Fixed(-1), P);
    row("_GuidePassPremiumRewarded", Int, Fixed(-1), P);
    group(row("_SupportEventRewarded", Int, Fixed(-1), P), 2);
    row("_SupportEventLastTime", Text, Fixed(kInvalid), P);
    group(row("_LaunchEventRewarded", Int, Fixed(-1), P), 2);
    row("_LaunchEventLastTime", Text, Fixed(kInvalid), P);
    group(row("_RoutineEventRewarded", Int, Fixed(-1), P), 2);
    row("_RoutineEventLastTime", Text, Fixed(kInvalid), P);
    row("_UserRoutineEventIdx", Int, Fixed(0), P);

    const auto I = T::PlayerInfoIdle;
    // Counting up from 0 covers the enum only if its values have no gaps. ItemsOfMonetary relies
    // on each currency having its row from here.
    for (int32_t m = 0; m < Wrenfold::Tools::EnumCount<MonetaryType>(); ++m)
        row(MonetaryField(static_cast<MonetaryType>(m)), SaveKind::BigInteger, Fixed(mpz_class(0)), I);
    row("_TotalEarnedDarkCube", Long, Fixed(int64_t{0}), I);
    row("_TotalEarnedDiamond", Long, Fixed(int64_t{0}), I);
    row("_UsedDiamond", Long, Fixed(int64_t{0}), I);
    row("_DiamondAbusingScore", Long, Fixed(int64_t{0}), I);
    row("_ItemList", IntList, IntsOf([] { return 10; }, 0), I);
    // k is the PropertyType value and the position in both the count and prefix arrays, so the
    // three orders have to agree. The counts add up to 236 amount rows, and kind 0 runs from
    // _Amount_SB_001 to _Amount_SB_024.
    for (size_t k = 0; k < kCollectibleCounts.size(); ++k)
        for (int32_t idx = 1; idx <= kCollectibleCounts[k]; ++idx)
            row(AmountField(static_cast<PropertyType>(k), idx), Int, Fixed(0), I);
    // _BestStage has to stay ahead of _LatestStage, because rows are loaded in list order and the
    // latest stage is set from the best stage already read.
    row("_BestStage", Int, Fixed(1), I);
    row("_BestBossOpened", Int, Fixed(0), I);
    row("_LatestStage", Int, Fixed(1), I);  // the load takes the best stage just read instead
    row("_LastFeverStage", Int, Fixed(0), I);
    row("_SummonCountList", IntList, Empty(IntList), I);
    row("_SoulWeaponSummonCount", Int, Fixed(0), I);
    row("_TotalPlayedSeconds", Long, Fixed(int64_t{0}), std::nullopt);

    const auto X = T::PlayerInfoEtc;
    row("_JoinedCharacters", IntList, Empty(IntList), X);
    row("_SkillDockPresetBasic", SaveKind::IntListList, Empty(SaveKind::IntListList), X);
    row("_SkillDockPresetActive", SaveKind::IntListList, Empty(SaveKind::IntListList), X);
    row("_AdWatched", Int, Fixed(0), X);
    row("_FreeSummonRemainedList", IntList, Empty(IntList), X);
    row("_EquippedWeapon", Int, Fixed(0), X);
    row("_EquippedArmor", Int, Fixed(0), X);
    row("_EquippedRelics", IntList, Empty(IntList), X);
    row("_EquippedWings", IntList, Empty(IntList), X);
    row("_TargetBossRetryPercentage", Int, Fixed(100), X);
    row("_IsRepeatRetryBoss", Int, Fixed(0), X);
    row("_OfflineRewardedCnt", Int, Fixed(0), X);
    row("_TotalLogin", Int, Fixed(0), X);
    row("_EquippedRunes", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    row("_RuneCounts", IntList, Empty(IntList), X);
    row("_EquippedSoulWeapons", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    row("_InventorySoulWeapons", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    row("_CurrentSelectionsSoulWeapons", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    row("_SoulWeaponRerollCount", Int, Fixed(0), X);
    row("_SoulWeaponAdRerollCount", Int, Fixed(0), X);
    row("_CouponHistory", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    row("_MailHistory", SaveKind::RecordList, Empty(SaveKind::RecordList), X);
    // The first preset's index is kept because the twelve presets go to their setter in one call;
    // the group runs from that row through _Preset_11.
    size_t firstPreset = 0;
    for (int32_t p = 0; p < kPresetCount; ++p) {
        size_t at = row(PresetField(p), SaveKind::Record, Empty(SaveKind::Record), X);
        if (p == 0) firstPreset = at;
    }
    group(firstPreset, kPresetCount);
    // Marks PlayerInfoIdle, unlike the rows just before it, so its event marks the same table as
    // the one for _BestStage.
    row("_BestStageUpdatedStamp", Text, Fixed(std::string(kBestStageStampDefault)), I);

    const auto L = T::PlayerInfoLevels;
    for (size_t k = 0; k < kCollectibleCounts.size(); ++k)
        for (int32_t idx = 1; idx <= kCollectibleCounts[k]; ++idx) {
            // Hero 24 starts at level 1 when its key is absent, the other collectibles at 0.
            const bool leader = static_cast<PropertyType>(k) == PropertyType::Hero && idx == 24;
            row(LevelField(static_cast<PropertyType>(k), idx), Int, Fixed(leader ? 1 : 0), L);
        }
    for (int32_t g = 1; g <= kGrowthCount; ++g) row(GrowthField(g), Int, Fixed(0), L);

    const auto M = T::Metadata;
    row("_PrivacyPolicy", Int, Fixed(0), M);
    row("_ReleaseGiftStatus", IntList, IntsOf([] { return 7; }, 0), M);
    row("_IsRatedUser", Int, Fixed(0), M);
    row("_RatedStatusBySource", IntList, IntsOf([] { return 3; }, 0), M);
    row("_IsAbuser", Int, Fixed(0), M);
    row("_AutoGrowthStatusList", IntList, Empty(IntList), std::nullopt);
    for (auto field : {"_GemAbusingScore", "_UsedGem", "_TotalEarnedGem"}) {
        size_t at = row(field, Long, Fixed(int64_t{0}), T::Shop);
        _items[at].loaded = false;  // written for the service's operators; the gem manager starts at 0
    }

    // The first key gets the group size, and the followers are flagged so that the load can tell
    // they belong to it. _CannotReceivedMin is row 1 with size 2, so row 1 gets loadGroupSize 2
    // and row 2, _CannotReceivedStage, gets inLoadGroup.
    for (const auto& [first, size] : groups) {
        _items[first].loadGroupSize = size;
        for (size_t i = first + 1; i < first + size; ++i) _items[i].inLoadGroup = true;
    }

    On(E::CharacterChanged, {"_JoinedCharacters"});
    On(E::ModifyItem, {"_ItemList"});
    On(E::ModifyBestStage, {"_BestStage"});
    On(E::ModifyBestStageUpdatedStamp, {"_BestStageUpdatedStamp"});
    On(E::ModifyLatestStage, {"_LatestStage"});
    On(E::ModifyLastFeverStage, {"_LastFeverStage"});
    On(E::ModifyBestBossOpened, {"_BestBossOpened"});
    // Growth levels have one key per index, so no fixed list fits. Just the mark is set here, and
    // ItemsOf finds the row from the event's extra text. ModifyPreset below works the same way.
    _eventMarks[static_cast<size_t>(E::ModifyGrowthLevel)] = L;
    On(E::ModifySkillDockPresetBasic, {"_SkillDockPresetBasic"});
    On(E::ModifySkillDockPresetActive, {"_SkillDockPresetActive"});
    On(E::ModifyPrivacyPolicyNum, {"_PrivacyPolicy"});
    On(E::ModifyInAppPurchaseScore, {"_InAppPurchaseScore"});
    On(E::ModifySummonCount, {"_SummonCountList"});
    On(E::ModifyAdWatched, {"_AdWatched"});
    On(E::AdRemoved, {"_IsAdRemoved"});
    On(E::BoosterOnStatus, {"_IsBoosterOn"});
    On(E::ModifyFreeSummonRemainedList, {"_FreeSummonRemainedList"});
    On(E::ModifyEquippedWeapon, {"_EquippedWeapon"});
    On(E::ModifyEquippedArmor, {"_EquippedArmor"});
    On(E::ModifyEquippedRelics, {"_EquippedRelics"});
    On(E::ModifyEquippedWings, {"_EquippedWings"});
    On(E::ModifyTargetBossRetryPercentage, {"_TargetBossRetryPercentage"});
    On(E::ModifyIsRepeatRetryBoss, {"_IsRepeatRetryBoss"});
    On(E::ModifyDailyQuestList, {"_DailyQuestList"});
    On(E::ModifyWeeklyQuestList, {"_WeeklyQuestList"});
    On(E::ModifyRepeatableQuestList, {"_RepeatableQuestList"});
    On(E::ModifyDailyQuestBonusRewarded, {"_DailyQuestBonusRewarded"});
    On(E::ModifyWeeklyQuestBonusRewarded, {"_WeeklyQuestBonusRewarded"});
    On(E::ModifyDailyQuestStartTime, {"_DailyQuestStartTime"});
    On(E::ModifyWeeklyQuestResetTime, {"_WeeklyQuestResetTime"});
    On(E::ModifyOfflineRewardedCnt, {"_OfflineRewardedCnt"});
    On(E::OfflineCannotReceivedMin, {"_CannotReceivedMin", "_CannotReceivedStage"});
    On(E::ModifyDungeonLevels, {"_DungeonLevels"});
    On(E::ModifyDungeonRemainingCounts, {"_DungeonRemainingCounts"});
    On(E::ModifyDungeonAdRemainingCounts, {"_DungeonAdRemainingCounts"});
    On(E::ModifyMonthlyPassQuestList, {"_MonthlyPassQuestList"});
    On(E::ModifyMonthlyPassPremiumRewarded, {"_MonthlyPassPremiumRewarded"});
    On(E::ModifyMonthlyPassNormalRewarded, {"_MonthlyPassNormalRewarded"});
    On(E::ModifyMonthlyPassBonusRewarded, {"_MonthlyPassBonusRewarded"});
    On(E::ModifyMonthlyPassIsPurchased, {"_MonthlyPassIsPurchased"});
    On(E::ModifyMonthlyPassCurrentIdx, {"_MonthlyPassCurrentIdx"});
    On(E::ModifyMonthlyPassTickets, {"_MonthlyPassTickets"});
    On(E::ModifyMonthlyPassStartTime, {"_MonthlyPassStartTime"});
    On(E::ModifyProgressPassLoginPurchasedList, {"_ProgressPassLoginPurchasedList"});
    On(E::ModifyProgressPassStagePurchasedList, {"_ProgressPassStagePurchasedList"});
    On(E::ModifyProgressPassHeroesTotalLevelPurchasedList, {"_ProgressPassHLevelPurchasedList"});
    On(E::ModifyProgressFreeLoginRewarded, {"_ProgressFreeLoginRewarded"});
    On(E::ModifyProgressFreeStageRewarded, {"_ProgressFreeStageRewarded"});
    On(E::ModifyProgressFreeHeroesTotalLevelRewarded, {"_ProgressFreeHLevelRewarded"});
    On(E::ModifyProgressPassLoginRewarded, {"_ProgressPassLoginRewarded"});
    On(E::ModifyProgressPassStageRewarded, {"_ProgressPassStageRewarded"});
    On(E::ModifyProgressPassHeroesTotalLevelRewarded, {"_ProgressPassHLevelRewarded"});
    // The event is the first purchase event's value plus s, so the ten events need consecutive
    // values in the order of kPurchaseSectionNames. With s = 2, the event two past
    // ModifyShopProductPurchasedCountList gets _PurchasedSpecialDiamond; an enum entry slipped in
    // between would tie events to the wrong keys.
    for (size_t s = 0; s < kPurchaseSectionNames.size(); ++s) {
        const std::string field = "_Purchased" + std::string(kPurchaseSectionNames[s]);
        On(static_cast<E>(static_cast<int32_t>(E::ModifyShopProductPurchasedCountList) + static_cast<int32_t>(s)),
           {field});
    }
    On(E::ModifyTotalLogin, {"_TotalLogin"});
    On(E::ModifyGuideQuestProgress, {"_GuideQuestProgress"});
    On(E::ModifyDailyRewardIndex, {"_DailyRewardIndex", "_DailyRewardLastTime"});
    On(E::ModifyMailAdRewardLastTime, {"_MailAdRewardLastTime"});
    On(E::ModifyBasicTutorialIndex, {"_BasicTutorialIdx"});
    On(E::ModifyCollectionLevels, {"_CollectionLevels"});
    On(E::ModifyTraitLevels, {"_TraitLevels"});
    On(E::ModifyPurchasedDays, {"_PurchasedDays"});
    On(E::ModifyPurchaseEventReceivedIndex, {"_PurchaseEventReceivedIndex"});
    On(E::ModifyLastPurchasedTime, {"_LastPurchasedTime"});
    On(E::ModifySpecialAdLastTimes, {"_SpecialAdLastTimes"});
    _eventMarks[static_cast<size_t>(E::ModifyPreset)] = X;
    On(E::ModifyGuidePassPurchased, {"_GuidePassPurchased"});
    On(E::ModifyGuidePassNormalRewarded, {"_GuidePassNormalRewarded"});
    On(E::ModifyGuidePassPremiumRewarded, {"_GuidePassPremiumRewarded"});
    On(E::ModifySupportEventRewarded, {"_SupportEventRewarded", "_SupportEventLastTime"});
    On(E::ModifyLaunchEventRewarded, {"_LaunchEventRewarded", "_LaunchEventLastTime"});
    On(E::ModifyRoutineEventRewarded, {"_RoutineEventRewarded", "_RoutineEventLastTime"});
    On(E::AutoGrowthStatusChanged, {"_AutoGrowthStatusList"});
    On(E::ModifyUserRoutineEventIdx, {"_UserRoutineEventIdx"});
    On(E::ModifyRuneCounts, {"_RuneCounts"});
    On(E::ModifyEquippedRunes, {"_EquippedRunes"});
    On(E::ModifySoulWeaponSummonCount, {"_SoulWeaponSummonCount"});
    On(E::ModifyEquippedSoulWeapons, {"_EquippedSoulWeapons"});
    On(E::ModifyInventorySoulWeapons, {"_InventorySoulWeapons"});
    On(E::ModifyCurrentSelectionsSoulWeapons, {"_CurrentSelectionsSoulWeapons"});
    On(E::ModifySoulWeaponRerollCount, {"_SoulWeaponRerollCount"});
    On(E::ModifySoulWeaponAdRerollCount, {"_SoulWeaponAdRerollCount"});
    On(E::ModifyRotationalScenarioIndex, {"_RotationalScenarioIndex"});
    On(E::ModifyConditionalProductParameter, {"_ConditionalProductParameter"});
    On(E::ModifyConditionalProductInfoList, {"_ConditionalProductInfoList"});
    On(E::ModifyCouponHistoryList, {"_CouponHistory"});
    On(E::ModifyMailHistoryList, {"_MailHistory"});
    On(E::ModifyReleaseGiftStatus, {"_ReleaseGiftStatus"});
    On(E::ModifyIsRatedUser, {"_IsRatedUser"});
    On(E::ModifyRatedStatusBySource, {"_RatedStatusBySource"});
    On(E::ModifyIsAbuser, {"_IsAbuser"});
}

// Null for an unknown field. The pointer stays valid because the list no longer grows once the
// table is built.
const SaveItem* SaveKeyTable::Find(std::string_view field) const {
    auto index = IndexOf(field);
    return index ? &_items[*index] : nullptr;
}

std::optional<size_t> SaveKeyTable::IndexOf(std::string_view field) const {
    auto it = _byField.find(std::string(field));
    if (it == _byField.end()) return std::nullopt;
    return it->second;
}

// An undefined value, such as a bad cast from a number, is refused before it can index the arrays.
// A defined event that was never registered gives an empty list.
std::vector<size_t> SaveKeyTable::ItemsOf(DataEventType type, std::string_view extraInfo) const {
    if (!Wrenfold::Tools::IsDefined(type)) return {};
    if (type == E::ModifyGrowthLevel || type == E::ModifyPreset) {
        auto index = KelvaranTools::ParseInt(extraInfo);
        // Growth indexes run from 1 to 11 and presets from 0 to 11, so the text 0 names a preset
        // but no growth level, and 12 names neither. The constructor adds its rows from the same
        // two constants, which is why the lookup below is dereferenced without a test.
        const int32_t first = type == E::ModifyGrowthLevel ? 1 : 0;
        const int32_t last = type == E::ModifyGrowthLevel ? kGrowthCount : kPresetCount - 1;
        if (!index || *index < first || *index > last) return {};
        auto at = IndexOf(type == E::ModifyGrowthLevel ? GrowthField(*index) : PresetField(*index));
        return {*at};
    }
    return _byEvent[static_cast<size_t>(type)];
}

std::optional<TableType> SaveKeyTable::MarksOf(DataEventType type) const {
    if (!Wrenfold::Tools::IsDefined(type)) return std::nullopt;
    return _eventMarks[static_cast<size_t>(type)];
}

// The currency's own key comes last, after the totals that go with it: Diamond gives four rows,
// DarkCube two and another currency one. The lookups are dereferenced without a test, so renaming
// one of these rows in the constructor means renaming it here as well.
std::vector<size_t> SaveKeyTable::ItemsOfMonetary(MonetaryType type) const {
    if (!Wrenfold::Tools::IsDefined(type)) return {};
    std::vector<size_t> items;
    if (type == MonetaryType::DarkCube) items.push_back(*IndexOf("_TotalEarnedDarkCube"));
    if (type == MonetaryType::Diamond)
        for (auto field : {"_DiamondAbusingScore", "_UsedDiamond", "_TotalEarnedDiamond"})
            items.push_back(*IndexOf(field));
    items.push_back(*IndexOf(MonetaryField(type)));
    return items;
}

// These four rows mark Shop. The first three are written but not read back by the load, so only
// _Gem is restored from the save file.
std::vector<size_t> SaveKeyTable::ItemsOfGem() const {
    std::vector<size_t> items;
    for (auto field : {"_GemAbusingScore", "_UsedGem", "_TotalEarnedGem", "_Gem"}) items.push_back(*IndexOf(field));
    return items;
}

// The type is tested first so that an undefined one never indexes the counts. For kind 0, index 24
// finds _Amount_SB_024 and 25 gives nothing.
std::optional<size_t> SaveKeyTable::AmountItem(PropertyType type, int32_t idx) const {
    if (!Wrenfold::Tools::IsDefined(type) || idx < 1 || idx > kCollectibleCounts[static_cast<size_t>(type)])
        return std::nullopt;
    return IndexOf(AmountField(type, idx));
}

// Same bounds as AmountItem, but the row found here marks PlayerInfoLevels while the amount row
// marks PlayerInfoIdle, so changing both touches two tables.
std::optional<size_t> SaveKeyTable::LevelItem(PropertyType type, int32_t idx) const {
    if (!Wrenfold::Tools::IsDefined(type) || idx < 1 || idx > kCollectibleCounts[static_cast<size_t>(type)])
        return std::nullopt;
    return IndexOf(LevelField(type, idx));
}

}  // namespace Kelvaran::Core
