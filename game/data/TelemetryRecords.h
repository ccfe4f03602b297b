/*
 * Plain records for the game logs, one struct per kind of event, filled by the caller and then
 * turned into JSON through ToJson and into text through MinifiedJson. The ordered JSON type keeps
 * keys in insertion order, where the library's default type would sort them, so field order here
 * shapes the output. Numbers start at 0 and texts start empty, so a field that was never filled
 * looks the same as a real zero or an empty value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kelvaran::Core {

// The records of the game logs. Each becomes a JSON object whose keys are its field names in the
// order declared here; the log server reads them by these names.
using TelemetryJson = nlohmann::ordered_json;

// One currency movement, nested in the dungeon, summon, purchase and mission records. The three
// amounts are independent texts: nothing here checks that they add up, so the caller must fill
// them consistently.
struct CurrencyData {
    std::string key;
    std::string prevValue;
    std::string changed;
    std::string nowValue;

    TelemetryJson ToJson() const;
};

// Holds its amounts as text, so they are not bound to the range of int64_t as those of
// DetailMainCurrencyData are.
struct MainCurrencyData {
    int64_t playTime = 0;
    std::string changeSource;
    std::string prevValue;
    std::string changed;
    std::string nowValue;
    int32_t bestStage = 0;
    int32_t guideQuestProgress = 0;

    TelemetryJson ToJson() const;
};

struct DetailMainCurrencyData {
    int64_t playTime = 0;
    std::string changeSource;
    int64_t prevValue = 0;
    int64_t changed = 0;
    int64_t nowValue = 0;
    int64_t totalEarned = 0;
    int64_t totalUsed = 0;
    int64_t abusingScore = 0;
    int32_t bestStage = 0;
    int32_t guideQuestProgress = 0;

    TelemetryJson ToJson() const;
};

// A list, since one run can report several currencies; it stays empty when there are none. The key
// is the singular "currency" here but "currencies" in MissionClearData.
struct DungeonData {
    int64_t playTime = 0;
    int32_t dungeonLevel = 0;
    std::string clearType;
    std::string battlePowerString;
    std::string maxHealthString;
    std::vector<CurrencyData> currency;

    TelemetryJson ToJson() const;
};

// Carries exactly one currency record. Left unfilled, it still exists, with four empty texts.
struct SummonData {
    int64_t playTime = 0;
    std::string summonType;
    // Text and not a bool, so the caller chooses the wording that is logged.
    std::string isAdSummon;
    int32_t summonCount = 0;
    std::string summonList;
    int32_t summonLevel = 0;
    int32_t prevSummonExp = 0;
    int32_t nowSummonExp = 0;
    CurrencyData currency;

    TelemetryJson ToJson() const;
};

struct PurchaseProductData {
    int64_t playTime = 0;
    std::string methodType;
    std::string price;
    std::string productName;
    std::string inAppPurchaseScore;
    CurrencyData currency;

    TelemetryJson ToJson() const;
};

struct MissionClearData {
    int64_t playTime = 0;
    std::vector<std::string> missionIds;
    std::string isAdClear;
    std::vector<CurrencyData> currencies;

    TelemetryJson ToJson() const;
};

struct SummonSoulWeaponData {
    int64_t playTime = 0;
    std::string summonList;
    int32_t summonLevel = 0;
    int32_t prevSummonExp = 0;
    int32_t nowSummonExp = 0;

    TelemetryJson ToJson() const;
};

struct SelectSoulWeaponData {
    int64_t playTime = 0;
    std::string info;

    TelemetryJson ToJson() const;
};

struct GrowthStatusData {
    int64_t playTime = 0;
    std::string growthList;
    std::string currentGold;

    TelemetryJson ToJson() const;
};

// Here guideQuestProgress stands before playTime, unlike in the currency records, so moving it
// would change the key order of this log.
struct StageClearedData {
    int32_t guideQuestProgress = 0;
    int64_t playTime = 0;
    std::string prevSoulFire;
    std::string currentSoulFire;
    std::string prevTraitPoint;
    std::string currentTraitPoint;
    std::string battlePowerString;
    std::string maxHealthString;
    std::string totalUsedDiamondString;

    TelemetryJson ToJson() const;
};

// Logs bestStage, while StageClearedData logs guideQuestProgress: each of the two carries the
// progress of the other kind.
struct GuideQuestClearedData {
    int32_t bestStage = 0;
    int64_t playTime = 0;
    std::string battlePowerString;
    std::string maxHealthString;
    std::string totalUsedDiamondString;

    TelemetryJson ToJson() const;
};

struct AdWatchedData {
    int64_t playTime = 0;
    int64_t totalEarned = 0;
    int64_t totalUsed = 0;
    int32_t bestStage = 0;
    int32_t guideQuestProgress = 0;
    int32_t totalAdWatched = 0;
    std::string reward;
    std::string extraInfo;

    TelemetryJson ToJson() const;
};

struct AbusingData {
    int64_t playTime = 0;
    std::string currentCurrencyAmount;
    std::string totalEarned;
    std::string totalUsed;
    std::string abusingValue;

    TelemetryJson ToJson() const;
};

// The compact text of a record. Text that is not valid UTF-8 has the bad bytes replaced, so a
// damaged name never stops a log.
std::string MinifiedJson(const TelemetryJson& record);

}  // namespace Kelvaran::Core
