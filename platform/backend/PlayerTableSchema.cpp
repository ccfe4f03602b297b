/*
 * Describes the player tables as fixed data: each table has a name and a list of columns, and each
 * column has a name and a kind of cell. Tables builds the description once and shares it;
 * FindTable searches it by name, and FindColumn then searches the columns of the table that was
 * found. Both searches return a pointer into existing data, or null for an unknown name, so
 * callers must test the result before using it.
 */
#include "platform/backend/PlayerTableSchema.h"

namespace Platform {

namespace {

// Short names for the three cell kinds keep the listing below readable. N is a 32-bit number, L a
// 64-bit number and S a text. They are visible in this source file only.
constexpr CellKind N = CellKind::Number32;
constexpr CellKind L = CellKind::Number64;
constexpr CellKind S = CellKind::Text;

// Returns the whole description by value; Tables is the one caller and keeps the result. A column
// added here is found by FindColumn without any other change in these functions.
std::vector<PlayerTable> BuildTables() {
    // The kind can't be told from a column's name, so look it up rather than infer it:
    // MonetaryGold is text while MonetaryDarkCube is a 64-bit number, and TotalPlayedSeconds is a
    // 64-bit number while LastPurchasedTime is text. Yes-or-no columns such as IsAdRemoved are
    // 32-bit numbers, as there is no boolean kind among the three used.
    return {
        {"Shop",
         {{"Gem", N},
          {"InAppPurchaseScore", L},
          {"IsAdRemoved", N},
          {"IsBoosterOn", N},
          {"ProgressPassLoginPurchasedList", S},
          {"ProgressPassStagePurchasedList", S},
          {"ProgressPassHLevelPurchasedList", S},
          {"LastPurchasedTime", S},
          {"PurchasedDays", N},
          {"PurchaseEventReceivedIndex", N},
          {"PurchasedProduct", S},
          {"PurchasedSpecialAd", S},
          {"PurchasedSpecialDiamond", S},
          {"PurchasedSpecialHonorMedal", S},
          {"PurchasedPeriodicMonthly", S},
          {"PurchasedPeriodicDaily", S},
          {"PurchasedPeriodicWeekly", S},
          {"PurchasedMonetary", S},
          {"PurchasedPackage", S},
          {"PurchasedGem", S},
          {"SpecialAdLastTimes", S},
          {"GuidePassPurchased", N},
          {"ConditionalProductParameter", N},
          {"ConditionalProductInfoList", S},
          {"RotationalScenarioIndex", N}}},
        {"PlayerInfoProgress",
         {{"DailyQuestList", S},
          {"DailyQuestStartTime", S},
          {"WeeklyQuestList", S},
          {"WeeklyQuestResetTime", S},
          {"RepeatableQuestList", S},
          {"DailyQuestBonusRewarded", N},
          {"WeeklyQuestBonusRewarded", N},
          {"DungeonLevels", S},
          {"DungeonRemainingCounts", S},
          {"DungeonAdRemainingCounts", S},
          {"MonthlyPassQuestList", S},
          {"MonthlyPassPremiumRewarded", N},
          {"MonthlyPassNormalRewarded", N},
          {"MonthlyPassBonusRewarded", N},
          {"MonthlyPassIsPurchased", N},
          {"MonthlyPassCurrentIdx", N},
          {"MonthlyPassTickets", N},
          {"MonthlyPassStartTime", S},
          {"ProgressFreeLoginRewarded", S},
          {"ProgressFreeStageRewarded", S},
          {"ProgressFreeHLevelRewarded", S},
          {"ProgressPassLoginRewarded", S},
          {"ProgressPassStageRewarded", S},
          {"ProgressPassHLevelRewarded", S},
          {"GuideQuestProgress", N},
          {"DailyRewardIndex", N},
          {"DailyRewardLastTime", S},
          {"MailAdRewardLastTime", S},
          {"BasicTutorialIdx", N},
          {"CollectionLevelHero", S},
          {"CollectionLevelSkill", S},
          {"CollectionLevelEquipment", S},
          {"CollectionLevelRelic", S},
          {"CollectionLevelWing", S},
          {"TraitLevels", S},
          {"GuidePassNormalRewarded", N},
          {"GuidePassPremiumRewarded", N},
          {"SupportEventRewarded", N},
          {"SupportEventLastTime", S},
          {"LaunchEventRewarded", N},
          {"LaunchEventLastTime", S},
          {"RoutineEventRewarded", N},
          {"RoutineEventLastTime", S},
          {"UserRoutineEventIdx", N}}},
        {"PlayerInfoLevels",
         {{"SkillBasicLevel", S},
          {"SkillActiveLevel", S},
          {"ItemWeaponLevel", S},
          {"ItemArmorLevel", S},
          {"RelicLevel", S},
          {"WingLevel", S},
          {"HeroLevel", S},
          {"GrowthLevel", S}}},
        {"PlayerInfoIdle",
         {{"ForceUpdate", N},
          {"TotalPlayedSeconds", L},
          {"MonetaryGold", S},
          {"MonetaryDiamond", S},
          {"MonetaryDarkStone", S},
          {"MonetaryHeroCrystal", S},
          {"MonetaryRelicFragment", S},
          {"MonetaryFeather", S},
          {"MonetaryRuneSummonStone", S},
          {"MonetaryRunePowder", S},
          {"MonetaryDarkCube", L},
          {"DarkCubeTotalEarned", L},
          {"DiamondTotalEarned", L},
          {"DiamondTotalUsed", L},
          {"DiamondAbusingScore", L},
          {"SkillBasic", S},
          {"SkillActive", S},
          {"ItemWeapon", S},
          {"ItemArmor", S},
          {"Relic", S},
          {"Wing", S},
          {"BestStage", N},
          {"BestStageUpdatedStamp", S},
          {"LatestStage", N},
          {"LastFeverStage", N},
          {"BestBossOpened", N},
          {"ServerStack", S},
          {"SummonCountList", S},
          {"SoulWeaponSummonCount", N},
          {"ItemList", S}}},
        {"PlayerInfoEtc",
         {{"JoinedCharacters", S},
          {"SkillDockPresetBasic", S},
          {"SkillDockPresetActive", S},
          {"AdWatched", N},
          {"FreeSummonRemainedList", S},
          {"EquippedWeapon", N},
          {"EquippedArmor", N},
          {"EquippedRelics", S},
          {"EquippedWings", S},
          {"TargetBossRetryPercentage", N},
          {"IsRepeatRetryBoss", N},
          {"OfflineRewardedCnt", N},
          {"TotalLogin", N},
          {"EquippedRunes", S},
          {"RuneCounts", S},
          {"SoulWeaponsInventory", S},
          {"SoulWeaponsEquipped", S},
          {"SoulWeaponSelections", S},
          {"SoulWeaponRerollCount", N},
          {"SoulWeaponAdRerollCount", N},
          {"Preset", S},
          {"CouponHistory", S},
          {"MailHistory", S}}},
        {"Metadata",
         {{"PrivacyPolicy", N},
          {"ReleaseGiftStatus", S},
          {"IsRatedUser", N},
          {"RatedStatusBySource", S},
          {"IsAbuser", N}}},
    };
}

}  // namespace

const std::vector<PlayerTable>& PlayerTableSchema::Tables() {
    // Built on the first call and kept until the program ends; the language makes this first
    // initialisation happen once even when several threads arrive together. The vector is const,
    // so its elements never move and pointers to them stay valid.
    static const std::vector<PlayerTable> tables = BuildTables();
    return tables;
}

// Compares exact names one after another, so case matters: "Shop" is found and "shop" gives null.
// With six tables a linear search is enough. The result points into the shared list and must not
// be deleted.
const PlayerTable* PlayerTableSchema::FindTable(std::string_view name) {
    for (const auto& table : Tables()) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

// Looks only in the given table: "Gem" is found when the table is Shop and gives null when it is
// Metadata. The match is exact here too. A null result means that the table has no such column,
// and the search doesn't go on to other tables.
const PlayerColumn* PlayerTableSchema::FindColumn(const PlayerTable& table, std::string_view name) {
    for (const auto& column : table.columns) {
        if (column.name == name) {
            return &column;
        }
    }
    return nullptr;
}

}  // namespace Platform
