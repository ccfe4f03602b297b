/*
 * Turns the telemetry records into JSON objects and those objects into compact text. Each ToJson
 * copies its record's members under keys spelled like the members and changes nothing in the
 * record. Records that carry currency changes nest the JSON of those entries, through CurrencyList
 * where there are several. MinifiedJson is the last step and takes the finished object of any
 * record.
 */
#include "game/data/TelemetryRecords.h"

namespace Kelvaran::Core {

namespace {

// Starts from an explicit array so that an empty list is written as []; a default-constructed
// value would stay null when nothing is pushed.
TelemetryJson CurrencyList(const std::vector<CurrencyData>& list) {
    TelemetryJson array = TelemetryJson::array();
    for (const CurrencyData& entry : list) array.push_back(entry.ToJson());
    return array;
}

}  // namespace

// The braces become an object, not an array, because every inner element is a pair whose first
// item is a string. A bare value added among them would turn the whole result into an array.
TelemetryJson CurrencyData::ToJson() const {
    return {{"key", key}, {"prevValue", prevValue}, {"changed", changed}, {"nowValue", nowValue}};
}

TelemetryJson MainCurrencyData::ToJson() const {
    return {{"playTime", playTime},   {"changeSource", changeSource}, {"prevValue", prevValue},
            {"changed", changed},     {"nowValue", nowValue},         {"bestStage", bestStage},
            {"guideQuestProgress", guideQuestProgress}};
}

// Repeats all the keys of MainCurrencyData and adds totalEarned, totalUsed and abusingScore. The
// two lists are written out separately, so a key renamed in one has to be renamed in the other by
// hand.
TelemetryJson DetailMainCurrencyData::ToJson() const {
    return {{"playTime", playTime},         {"changeSource", changeSource}, {"prevValue", prevValue},
            {"changed", changed},           {"nowValue", nowValue},         {"totalEarned", totalEarned},
            {"totalUsed", totalUsed},       {"abusingScore", abusingScore}, {"bestStage", bestStage},
            {"guideQuestProgress", guideQuestProgress}};
}

// Here "currency" holds an array, one object per entry, even when there is just one.
TelemetryJson DungeonData::ToJson() const {
    return {{"playTime", playTime},
            {"dungeonLevel", dungeonLevel},
            {"clearType", clearType},
            {"battlePowerString", battlePowerString},
            {"maxHealthString", maxHealthString},
            {"currency", CurrencyList(currency)}};
}

// Unlike in DungeonData, "currency" is a single object here, so a reader of both records can't
// treat the key alike.
TelemetryJson SummonData::ToJson() const {
    return {{"playTime", playTime},       {"summonType", summonType},       {"isAdSummon", isAdSummon},
            {"summonCount", summonCount}, {"summonList", summonList},       {"summonLevel", summonLevel},
            {"prevSummonExp", prevSummonExp}, {"nowSummonExp", nowSummonExp}, {"currency", currency.ToJson()}};
}

TelemetryJson PurchaseProductData::ToJson() const {
    return {{"playTime", playTime},       {"methodType", methodType},
            {"price", price},             {"productName", productName},
            {"inAppPurchaseScore", inAppPurchaseScore}, {"currency", currency.ToJson()}};
}

// The array of currency changes goes under the plural key "currencies" in this record.
TelemetryJson MissionClearData::ToJson() const {
    return {{"playTime", playTime},
            {"missionIds", missionIds},
            {"isAdClear", isAdClear},
            {"currencies", CurrencyList(currencies)}};
}

TelemetryJson SummonSoulWeaponData::ToJson() const {
    return {{"playTime", playTime},
            {"summonList", summonList},
            {"summonLevel", summonLevel},
            {"prevSummonExp", prevSummonExp},
            {"nowSummonExp", nowSummonExp}};
}

TelemetryJson SelectSoulWeaponData::ToJson() const { return {{"playTime", playTime}, {"info", info}}; }

TelemetryJson GrowthStatusData::ToJson() const {
    return {{"playTime", playTime}, {"growthList", growthList}, {"currentGold", currentGold}};
}

TelemetryJson StageClearedData::ToJson() const {
    return {{"guideQuestProgress", guideQuestProgress},
            {"playTime", playTime},
            {"prevSoulFire", prevSoulFire},
            {"currentSoulFire", currentSoulFire},
            {"prevTraitPoint", prevTraitPoint},
            {"currentTraitPoint", currentTraitPoint},
            {"battlePowerString", battlePowerString},
            {"maxHealthString", maxHealthString},
            {"totalUsedDiamondString", totalUsedDiamondString}};
}

// Carries bestStage where StageClearedData carries guideQuestProgress, so each of the two records
// notes the progress made on the other track.
TelemetryJson GuideQuestClearedData::ToJson() const {
    return {{"bestStage", bestStage},
            {"playTime", playTime},
            {"battlePowerString", battlePowerString},
            {"maxHealthString", maxHealthString},
            {"totalUsedDiamondString", totalUsedDiamondString}};
}

TelemetryJson AdWatchedData::ToJson() const {
    return {{"playTime", playTime},       {"totalEarned", totalEarned},
            {"totalUsed", totalUsed},     {"bestStage", bestStage},
            {"guideQuestProgress", guideQuestProgress}, {"totalAdWatched", totalAdWatched},
            {"reward", reward},           {"extraInfo", extraInfo}};
}

TelemetryJson AbusingData::ToJson() const {
    return {{"playTime", playTime},
            {"currentCurrencyAmount", currentCurrencyAmount},
            {"totalEarned", totalEarned},
            {"totalUsed", totalUsed},
            {"abusingValue", abusingValue}};
}

std::string MinifiedJson(const TelemetryJson& record) {
    return record.dump(-1, ' ', false, TelemetryJson::error_handler_t::replace);
}

}  // namespace Kelvaran::Core
