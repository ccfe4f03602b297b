/*
 * Turns game events into telemetry and sends them along two separate paths. A game log fills a
 * record from the caller's arguments and the `services` callbacks, becomes minified JSON in Send
 * and leaves through SendLogToServer, which needs a log server address and room among the client's
 * pending requests. Short named events go to the attribution and app analytics SDKs through
 * SendThirdPartyLog and need no address. OnCreate connects both paths, and Update keeps the app
 * analytics running. Logs are not queued: one that cannot leave at once is dropped.
 */
#include "game/data/KelvaranLogger.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/data/BackendListText.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/ServerManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLog.h"
#include "platform/AnalyticsSdks.h"
#include "platform/PublisherForms.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EnumName;

namespace {

// Records carry flags as the texts "True" and "False", not as JSON booleans, so a changed spelling
// changes the data sent.
std::string Flag(bool value) { return value ? "True" : "False"; }

CurrencyData Currency(std::string_view key, std::string_view prev, std::string_view changed, std::string_view now) {
    return {std::string(key), std::string(prev), std::string(changed), std::string(now)};
}

// Gives the log type shared by the text and the 64-bit currency logs. Callers pass `changed < 0`,
// so a change of -30 is "MonetaryUsed" and one of 30 is "MonetaryEarned".
std::string_view EarnedOrUsed(bool used) { return used ? "MonetaryUsed" : "MonetaryEarned"; }

// The manager when the scene has one, so a log sent early in the start-up never creates one
// before its configuration is set.
template <class Manager>
const Manager* Present() {
    return Manager::HasInstance() ? &Manager::Instance() : nullptr;
}

// A service's answer, or `absent` when it is not set.
template <class T>
T Read(const std::function<T()>& read, T absent) {
    // Only an unset callback gives `absent`; the answer of a set one is passed on as it is.
    // Callers name T themselves, because a bare "0" would be deduced as a character pointer and
    // clash with a callback that returns std::string.
    return read ? read() : std::move(absent);
}

// Diamond amounts are 64-bit in the record; a holding beyond that range is reported at its edge.
int64_t Clamped64(const mpz_class& value) {
    // The test is on the range of `long`. Where that has 64 bits, 10^19 does not fit and becomes
    // 9223372036854775807, and -10^19 becomes the lowest value.
    if (value.fits_slong_p()) return value.get_si();
    return value < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace

// Each manager is asked for with HasInstance first, so creating the logger does not create the
// others. The hooks for a manager that is not there yet are skipped, and nothing here tries again
// later, so those managers have to exist before this runs.
void KelvaranLogger::OnCreate() {
    WFSingleton::OnCreate();
    if (KelvaranVornService::HasInstance()) {
        KelvaranVornService* vorn = &KelvaranVornService::Instance();
        Engine::Handle<KelvaranLogger> self(this);
        // The handler is set before the stored address is read, so an address is picked up whether
        // it came earlier or comes later. It holds a handle rather than `this` and looks it up on
        // each call, so a reply after the logger is gone does nothing.
        vorn->SetLogServerAddressHandler([self](const std::string& address) {
            if (KelvaranLogger* logger = self.Get()) logger->SetServerAddress(address);
        });
        // A gate reply that came before this manager still counts.
        if (!vorn->logServerAddress().empty()) SetServerAddress(vorn->logServerAddress());
    }
    // The data loading's start-up steps are analytics events too.
    if (ServerManager::HasInstance()) {
        // SendThirdPartyLog is called without an object, so this hook captures nothing and needs
        // no handle. It replaces whatever the hook held before.
        ServerManager::Instance().GetHooks().sendAnalyticsEvent = [](std::string_view name) { SendThirdPartyLog(name); };
    }
    Engine::Handle<KelvaranLogger> self(this);
    // The answer comes through a callback, so the logger is looked up again inside it.
    // `_analyticsApp` is set only on the Available status; any other status is just logged and
    // leaves the game logs working, since they do not depend on this SDK.
    Platform::AnalyticsSdks::App().CheckAndFixDependencies([self](Platform::AnalyticsDependencyStatus status) {
        KelvaranLogger* logger = self.Get();
        if (!logger) return;
        if (status == Platform::AnalyticsDependencyStatus::Available) {
            logger->_analyticsApp = Platform::AnalyticsSdks::App().DefaultApp();
            KelvaranTools::Log("App analytics is initialised");
        } else {
            KelvaranTools::LogError(fmt::format("App analytics cannot start: dependency status {}",
                                                Platform::AnalyticsDependencyStatusName(status)));
        }
    });
}

// Uses the unscaled frame time, so slowing or pausing game time does not slow the analytics with
// it.
void KelvaranLogger::Update() { Platform::AnalyticsSdks::App().Update(Engine::Time::unscaledDeltaTime()); }

// Replaces the address for the logs that follow. An empty one stops server logging again, because
// SendLogToServer takes it as no server.
void KelvaranLogger::SetServerAddress(std::string address) { _loggingServerAddress = std::move(address); }

// Returns true once the entry is handed to the client, which says nothing about its arrival. False
// means the log was dropped, for want of an address or because too many requests are pending; the
// caller would have to send it again itself.
bool KelvaranLogger::SendLogToServer(std::string_view logType, std::string_view logValue,
                                     std::string_view minifiedUserDataJsonString) {
    // Before the gate names a log server there is nowhere to send to; the log is dropped.
    if (_loggingServerAddress.empty()) return false;
    Platform::PublisherClient& client = KelvaranVornService::Instance().Client();
    // The count is the client's own, and the client belongs to the service, so it is not a count
    // kept by this logger. With `>=`, a log is refused as soon as the limit is reached, and the
    // warning names the type that was lost.
    if (client.PendingCount() >= kMaxRequestsInFlight) {
        KelvaranTools::LogWarning(
            fmt::format("Game log {} dropped: {} requests are still on the way", logType, client.PendingCount()));
        return false;
    }
    Platform::ClientLogEntry entry;
    // Without a ServerManager the entry still goes out, with the user id left at its default.
    if (const ServerManager* server = Present<ServerManager>()) entry.userId = server->myGamerId;
    entry.type = std::string(logType);
    entry.value = std::string(logValue);
    entry.userDataJson = std::string(minifiedUserDataJsonString);
    // The client writes the full address to the log, and any failure; the answer is not read.
    client.SendClientLog(_loggingServerAddress, entry);
    return true;
}

// Drops the result of SendLogToServer, so the game logs built on it return nothing and their
// callers do not learn of a dropped log.
void KelvaranLogger::Send(std::string_view logType, std::string_view logValue, const TelemetryJson& record) {
    SendLogToServer(logType, logValue, MinifiedJson(record));
}

// Sends the same name to both SDKs. The log server address and the pending limit play no part
// here.
void KelvaranLogger::SendThirdPartyLog(std::string_view value) {
    Platform::AnalyticsSdks::Attribution().LogEvent(value);
    Platform::AnalyticsSdks::App().LogEvent(value);
}

// Only an exact match with a listed stage gives a name. If 10 is listed, a best stage of 10 gives
// "stage_10", while a jump from 9 to 11 gives none for it, so callers must report each stage as it
// is reached.
std::optional<std::string> KelvaranLogger::StageEventName(int32_t bestStage) {
    if (std::find(STAGE_EVENT_STAGES.begin(), STAGE_EVENT_STAGES.end(), bestStage) == STAGE_EVENT_STAGES.end())
        return std::nullopt;
    return fmt::format("stage_{}", bestStage);
}

// Works like StageEventName, with its own list and the "guide_" prefix.
std::optional<std::string> KelvaranLogger::GuideEventName(int32_t guideQuestStep) {
    if (std::find(GUIDE_EVENT_STEPS.begin(), GUIDE_EVENT_STEPS.end(), guideQuestStep) == GUIDE_EVENT_STEPS.end())
        return std::nullopt;
    return fmt::format("guide_{}", guideQuestStep);
}

// True means the stage is a listed one and its event was passed to the SDKs. Nothing remembers
// earlier calls, so calling twice with the same stage sends the event twice.
bool KelvaranLogger::SendStageEvent(int32_t bestStage) {
    const auto name = StageEventName(bestStage);
    if (name) SendThirdPartyLog(*name);
    return name.has_value();
}

bool KelvaranLogger::SendGuideEvent(int32_t guideQuestStep) {
    const auto name = GuideEventName(guideQuestStep);
    if (name) SendThirdPartyLog(*name);
    return name.has_value();
}

int64_t KelvaranLogger::PlayTime() const { return Read<int64_t>(services.playTime, 0); }

int32_t KelvaranLogger::BestStage() const { return Read<int32_t>(services.bestStage, 0); }

// The fallback is 1 here, where the other numeric readers fall back to 0.
int32_t KelvaranLogger::GuideQuestProgress() const { return Read<int32_t>(services.guideQuestProgress, 1); }

std::string KelvaranLogger::BattlePowerString() const { return Read<std::string>(services.battlePowerString, "0"); }

std::string KelvaranLogger::MaxHealthString() const { return Read<std::string>(services.maxHealthString, "0"); }

int64_t KelvaranLogger::TotalEarnedDiamond() const { return Read<int64_t>(services.totalEarnedDiamond, 0); }

int64_t KelvaranLogger::UsedDiamond() const { return Read<int64_t>(services.usedDiamond, 0); }

void KelvaranLogger::SendDungeonClearLog(DungeonType dungeonType, int32_t dungeonLevel, bool isAd,
                                         DungeonClearType clearType, std::string_view rewardPrev,
                                         std::string_view rewardChanged, std::string_view rewardAfter,
                                         std::string_view ticketPrev, std::string_view ticketChanged,
                                         std::string_view ticketAfter) {
    // An unset callback and a dungeon kind without a reward type both end here: the error is
    // logged and no record is sent. The other logs go out with fallback values instead, but this
    // one cannot name its reward currency without the type.
    const auto rewardType = services.dungeonRewardType ? services.dungeonRewardType(dungeonType) : std::nullopt;
    if (!rewardType) {
        KelvaranTools::LogError(fmt::format("DungeonClear log of an unknown dungeon kind {}", static_cast<std::size_t>(dungeonType)));
        return;
    }
    const std::string_view dungeonName = EnumName(dungeonType);
    DungeonData record;
    record.playTime = PlayTime();
    record.dungeonLevel = dungeonLevel;
    // The prefix joins directly to the name of the clear type, so an ad clear and a normal one of
    // the same type stay apart in one field.
    record.clearType = fmt::format("{}{}", isAd ? "Ad" : "", EnumName(clearType));
    record.battlePowerString = BattlePowerString();
    record.maxHealthString = MaxHealthString();
    // The reward entry comes first and the ticket entry second; the position is part of the
    // record's form.
    record.currency.push_back(Currency(EnumName(*rewardType), rewardPrev, rewardChanged, rewardAfter));
    // The ticket name is built from the dungeon's enum name. A kind named "Gold" would give
    // "GoldDungeonTicket", or "GoldDungeonAdTicket" for an ad run, so renaming an enum member also
    // renames the currency in the logs.
    record.currency.push_back(Currency(fmt::format("{}Dungeon{}Ticket", dungeonName, isAd ? "Ad" : ""), ticketPrev,
                                       ticketChanged, ticketAfter));
    Send("DungeonClear", dungeonName, record.ToJson());
}

void KelvaranLogger::SendSummonLog(SummonType summonType, bool isAdSummon, int32_t summonCount, int32_t summonLevel,
                                   std::string_view summonList, int32_t prevSummonExp, int32_t nowSummonExp,
                                   std::string_view currencyTypeString, std::string_view prev, std::string_view changed,
                                   std::string_view now) {
    SummonData record;
    record.playTime = PlayTime();
    record.summonType = std::string(EnumName(summonType));
    record.isAdSummon = Flag(isAdSummon);
    record.summonCount = summonCount;
    record.summonList = std::string(summonList);
    record.summonLevel = summonLevel;
    record.prevSummonExp = prevSummonExp;
    record.nowSummonExp = nowSummonExp;
    record.currency = Currency(currencyTypeString, prev, changed, now);
    // The summon type is sent twice, as the log's value and inside the record.
    Send("Summon", record.summonType, record.ToJson());
}

void KelvaranLogger::SendPurchaseProductLog(PurchaseMethodType methodType, std::string_view productId,
                                            std::string_view productName, std::string_view price,
                                            std::string_view inAppPurchaseScore, std::string_view currencyTypeString,
                                            std::string_view prevCurrency, std::string_view changedCurrency,
                                            std::string_view nowCurrency) {
    PurchaseProductData record;
    record.playTime = PlayTime();
    record.methodType = std::string(EnumName(methodType));
    // For these two methods the `price` argument is ignored and the method's own name fills the
    // price field, so a purchase by ad does not show whatever price the caller passed.
    const bool priceless = methodType == PurchaseMethodType::Ad || methodType == PurchaseMethodType::Free;
    record.price = priceless ? record.methodType : std::string(price);
    record.productName = std::string(productName);
    record.inAppPurchaseScore = std::string(inAppPurchaseScore);
    record.currency = Currency(currencyTypeString, prevCurrency, changedCurrency, nowCurrency);
    // The product id travels only as the log's value; the record itself holds the name.
    Send("Purchase", productId, record.ToJson());
}

void KelvaranLogger::SendMissionClearLog(std::string_view missionType, const std::vector<std::string>& missionIds,
                                         bool isAdClear, const std::vector<CurrencyData>& currencyDatas) {
    MissionClearData record;
    record.playTime = PlayTime();
    record.missionIds = missionIds;
    record.isAdClear = Flag(isAdClear);
    // The caller builds the currency entries and they are copied as given, so an empty list is
    // sent as no currency change.
    record.currencies = currencyDatas;
    Send("MissionClear", missionType, record.ToJson());
}

void KelvaranLogger::SendSummonSoulWeaponLog(bool isRefresh, int32_t summonLevel, std::string_view summonList,
                                             int32_t prevSummonExp, int32_t nowSummonExp) {
    SummonSoulWeaponData record;
    record.playTime = PlayTime();
    record.summonList = std::string(summonList);
    record.summonLevel = summonLevel;
    record.prevSummonExp = prevSummonExp;
    record.nowSummonExp = nowSummonExp;
    // Refreshing and summoning share one log type and one record form; only the value tells them
    // apart.
    Send("SummonSoulWeapon", isRefresh ? "Refresh" : "Summon", record.ToJson());
}

void KelvaranLogger::SendSelectSoulWeaponLog(std::string_view selectType, std::string_view info) {
    SelectSoulWeaponData record;
    record.playTime = PlayTime();
    record.info = std::string(info);
    Send("SelectSoulWeapon", selectType, record.ToJson());
}

void KelvaranLogger::SendGrowthStatusLog() {
    GrowthStatusData record;
    record.playTime = PlayTime();
    // With no callback set the list is empty and the gold below is 0, and the log is still sent.
    record.growthList = BackendListText::ListToBackendListString(Read<std::vector<int32_t>>(services.growthLevelList, {}));
    record.currentGold = KelvaranTools::GetCompressedStr(Read<mpz_class>(services.gold, 0));
    Send("Growth", "GrowthStatus", record.ToJson());
}

void KelvaranLogger::SendStageClearedLog(std::string_view reachedStage, std::string_view prevSoulFire,
                                         std::string_view currentSoulFire, std::string_view prevTraitPoint,
                                         std::string_view currentTraitPoint) {
    StageClearedData record;
    record.guideQuestProgress = GuideQuestProgress();
    record.playTime = PlayTime();
    record.prevSoulFire = std::string(prevSoulFire);
    record.currentSoulFire = std::string(currentSoulFire);
    record.prevTraitPoint = std::string(prevTraitPoint);
    record.currentTraitPoint = std::string(currentTraitPoint);
    record.battlePowerString = BattlePowerString();
    record.maxHealthString = MaxHealthString();
    // The total is written as text here, while the ad log stores the same figure as a number.
    record.totalUsedDiamondString = std::to_string(UsedDiamond());
    Send("StageCleared", reachedStage, record.ToJson());
}

void KelvaranLogger::SendGuideQuestClearedLog(int32_t clearedQuest) {
    GuideQuestClearedData record;
    record.bestStage = BestStage();
    record.playTime = PlayTime();
    record.battlePowerString = BattlePowerString();
    record.maxHealthString = MaxHealthString();
    record.totalUsedDiamondString = std::to_string(UsedDiamond());
    // The cleared quest comes from the caller and is the log's value. The progress callback is not
    // read, so the record cannot disagree with it over which quest was cleared.
    Send("GuideQuestCleared", std::to_string(clearedQuest), record.ToJson());
}

void KelvaranLogger::SendAdWatchedLog(std::string_view adType, std::string_view reward, std::string_view extraInfo) {
    AdWatchedData record;
    record.playTime = PlayTime();
    record.totalEarned = TotalEarnedDiamond();
    record.totalUsed = UsedDiamond();
    record.bestStage = BestStage();
    record.guideQuestProgress = GuideQuestProgress();
    // The count comes from the callback at the time of the call, so whether this ad is included
    // depends on the caller counting it before or after logging.
    record.totalAdWatched = Read<int32_t>(services.adWatched, 0);
    record.reward = std::string(reward);
    record.extraInfo = std::string(extraInfo);
    Send("AdWatched", adType, record.ToJson());
}

void KelvaranLogger::SendDungeonKeyChangedLog(std::string_view dungeonType, std::string_view changeSource,
                                              int32_t prevValue, int32_t changed, int32_t nowValue, bool isAd) {
    // A change of 0 is neither earned nor used, so it sends nothing.
    if (changed == 0) return;
    MainCurrencyData record;
    record.playTime = PlayTime();
    record.changeSource = std::string(changeSource);
    record.prevValue = std::to_string(prevValue);
    record.changed = std::to_string(changed);
    record.nowValue = std::to_string(nowValue);
    record.bestStage = BestStage();
    record.guideQuestProgress = GuideQuestProgress();
    // The type joins the kind of key and the sign of the change: -1 without an ad gives
    // "DungeonKeyUsed", and 2 with one gives "DungeonAdEarned". The record keeps the signed number
    // as well.
    const std::string logType = fmt::format("Dungeon{}{}", isAd ? "Ad" : "Key", changed < 0 ? "Used" : "Earned");
    Send(logType, dungeonType, record.ToJson());
}

void KelvaranLogger::SendMainCurrencyChangedLog(RewardType monetaryRewardType, std::string_view changeSource,
                                                const mpz_class& prev, const mpz_class& changed, const mpz_class& now) {
    // The exact amount is tested before it is turned into compressed text, so the zero test and
    // the sign do not depend on how the text is written.
    if (changed == 0) return;
    MainCurrencyData record;
    record.playTime = PlayTime();
    record.changeSource = std::string(changeSource);
    record.prevValue = KelvaranTools::GetCompressedStr(prev);
    record.changed = KelvaranTools::GetCompressedStr(changed);
    record.nowValue = KelvaranTools::GetCompressedStr(now);
    record.bestStage = BestStage();
    record.guideQuestProgress = GuideQuestProgress();
    Send(EarnedOrUsed(changed < 0), EnumName(monetaryRewardType), record.ToJson());
}

// Differs from the log above in keeping the amounts as 64-bit numbers and adding the totals and
// the score. These come from the caller and not from the callbacks, so they must belong to the
// same moment as `prevValue` and `nowValue`.
void KelvaranLogger::SendDetailMainCurrencyChangedLog(RewardType monetaryRewardType, std::string_view changeSource,
                                                      int64_t prevValue, int64_t changed, int64_t nowValue,
                                                      int64_t totalEarned, int64_t totalUsed, int64_t abusingScore) {
    if (changed == 0) return;
    DetailMainCurrencyData record;
    record.playTime = PlayTime();
    record.changeSource = std::string(changeSource);
    record.prevValue = prevValue;
    record.changed = changed;
    record.nowValue = nowValue;
    record.totalEarned = totalEarned;
    record.totalUsed = totalUsed;
    record.abusingScore = abusingScore;
    record.bestStage = BestStage();
    record.guideQuestProgress = GuideQuestProgress();
    Send(EarnedOrUsed(changed < 0), EnumName(monetaryRewardType), record.ToJson());
}

void KelvaranLogger::SendDiamondChangedLog(std::string_view changeSource, const mpz_class& prevValue,
                                           const mpz_class& changed, const mpz_class& nowValue, int64_t totalEarned,
                                           int64_t totalUsed, int64_t abusingScore) {
    // Each amount is clamped by itself, so beyond the range the three need not add up: a holding
    // far above the top that loses 5 shows the same edge value before and after, with -5 as the
    // change. Clamping keeps the sign and turns only 0 into 0, so the zero test and the earned or
    // used type still hold.
    SendDetailMainCurrencyChangedLog(RewardType::Diamond, changeSource, Clamped64(prevValue), Clamped64(changed),
                                     Clamped64(nowValue), totalEarned, totalUsed, abusingScore);
}

// The amounts arrive as text and are stored unchanged, so the caller decides their format. There
// is no zero test here; each call sends a log.
void KelvaranLogger::SendAbusingLog(RewardType currencyType, std::string_view currentCurrencyAmount,
                                    std::string_view totalEarned, std::string_view totalUsed,
                                    std::string_view abusingValue) {
    AbusingData record;
    record.playTime = PlayTime();
    record.currentCurrencyAmount = std::string(currentCurrencyAmount);
    record.totalEarned = std::string(totalEarned);
    record.totalUsed = std::string(totalUsed);
    record.abusingValue = std::string(abusingValue);
    Send("Abusing", EnumName(currencyType), record.ToJson());
}

}  // namespace Kelvaran::Core
