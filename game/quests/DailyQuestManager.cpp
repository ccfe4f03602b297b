/*
 * Keeps the daily quests in step with the server's date and with the player's actions. A DailyInit
 * event carries the server time into CheckAndInitQuestsInner, which resets the quests when the KST
 * date has moved on from questStartTime. Data and property events are mapped to a row number, and
 * the board redraws that row. The event handlers do nothing while auto-saving is off.
 */
#include "game/quests/DailyQuestManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/quests/DailyQuestListIndex.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/StoredTime.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {
// The minimum of 13 rows covers rows 0 to 12, the range that RowOfDataEvent and RowOfPropertyLevel
// can name.
constexpr PeriodQuestRules kDailyRules{"QSD_", QuestCategory::Daily, 3, DailyQuestManager::kMinimumRows,
                                       ChangeSourceType::DailyQuestClear, "DailyQuest"};
}  // namespace

// The quest count is passed as a function, so it is read when the board asks for it and not fixed
// at construction.
DailyQuestManager::DailyQuestManager()
    : PeriodQuestBoard(kDailyRules, DataEventType::ModifyDailyQuestList, [] { return CORE_CONFIG::QUEST_DAILY_CNT; }) {}

void DailyQuestManager::OnCreate() {
    WFSingleton<DailyQuestManager>::OnCreate();
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    EventRegister::WFEventStartListening<GeneralEvent>(this);
}

void DailyQuestManager::OnDestroy() {
    // This list has to match the one in OnCreate, so that no registration outlives the manager.
    EventRegister::WFEventStopListening<DataEvent>(this);
    EventRegister::WFEventStopListening<PropertyDataEvent>(this);
    EventRegister::WFEventStopListening<GeneralEvent>(this);
}

void DailyQuestManager::SetQuestStartTime(std::string text, bool isTrigger) {
    questStartTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyQuestStartTime);
}

void DailyQuestManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyQuestBonusRewarded);
}

bool DailyQuestManager::IsResetDue(const std::string& serverTimeStr) const {
    // Checked first so that an unreadable server time cannot start a reset, even while
    // questStartTime is still "InvalidTime".
    if (!StoredTime::ReadKst(serverTimeStr)) {
        KelvaranTools::LogError(fmt::format("Daily quests: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    // Dates are compared, not elapsed hours: a start at 23:59 KST and a server time of 00:01 the
    // next day make a reset due after two minutes.
    return StoredTime::IsLaterKstDate(questStartTime, serverTimeStr);
}

bool DailyQuestManager::CheckAndInitQuestsInner(const std::string& serverTimeStr) {
    const bool due = IsResetDue(serverTimeStr);
    if (due) {
        // The start time moves to the server time, so a second call on the same KST date finds
        // nothing due and leaves the new targets alone.
        SetQuestStartTime(serverTimeStr, true);
        InitRewardedQuests();
        SetBonusRewarded(-1, true);
        // Saving comes last so that the file holds the new start time, targets and bonus state
        // together.
        if (saveAndUpload) saveAndUpload();
    }
    if (auto now = StoredTime::ReadKst(serverTimeStr)) {
        if (MissionPopup* popup = ShownMissionPopup())
            popup->UpdateDailyAndWeeklyQuestTopArea(QuestCategory::Daily, *now, KstCalendar::GetNextMidnightDateTime(*now));
    }
    return due;
}

bool DailyQuestManager::IsNewMonthSinceQuestStart(const std::string& loginTimeStr) const {
    auto login = StoredTime::ReadKst(loginTimeStr);
    if (!login) return false;
    auto start = StoredTime::ReadKst(questStartTime);
    // A start on 31 January and a login on 1 February give true, 1 and 31 January give false. Ask
    // before a reset runs, because the reset overwrites questStartTime and with it the old month.
    return !start || StoredTime::IsEarlierKstMonth(*start, *login);
}

bool DailyQuestManager::IsAdQuest(int32_t questIdx) const {
    return std::find(adQuestIndices.begin(), adQuestIndices.end(), questIdx) != adQuestIndices.end();
}

bool DailyQuestManager::IsClaimableWithoutAd(int32_t questIdx) const {
    // Without a PurchaseManager an ad quest counts as still needing its ad.
    return !IsAdQuest(questIdx) || (PurchaseManager::HasInstance() && PurchaseManager::Instance().isAdRemoved == 1);
}

int32_t DailyQuestManager::RowOfDataEvent(const DataEvent& dataEvent) {
    switch (dataEvent.dataEventType) {
        case DataEventType::ModifyBestStage: return 0;
        case DataEventType::ModifyDungeonLevels: return 1;
        case DataEventType::ModifyAdWatched: return 2;
        case DataEventType::ModifySummonCount:
            if (dataEvent.extraInfo == "Skill") return 3;
            if (dataEvent.extraInfo == "Equipment") return 4;
            if (dataEvent.extraInfo == "Relic") return 5;
            if (dataEvent.extraInfo == "Wing") return 6;
            // A summon of a kind not named above redraws row 7.
            return 7;
        default: return -1;
    }
}

int32_t DailyQuestManager::RowOfPropertyLevel(PropertyType propertyType) {
    switch (propertyType) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill: return 8;
        case PropertyType::Weapon:
        case PropertyType::Armor: return 9;
        case PropertyType::Relic: return 10;
        case PropertyType::Wing: return 11;
        // Unlike RowOfDataEvent this has no "none" result: the remaining kinds share row 12.
        default: return 12;
    }
}

void DailyQuestManager::OnWFEvent(const DataEvent& dataEvent) {
    if (!QuestLinks::IsAutoSaving()) return;
    // A change of the bonus state passes true together with row -1, since RowOfDataEvent has no
    // case for it.
    OnQuestDataEvent(dataEvent.dataEventType == DataEventType::ModifyDailyQuestBonusRewarded, RowOfDataEvent(dataEvent));
}

void DailyQuestManager::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (!QuestLinks::IsAutoSaving() || propertyDataEvent.eventType != PropertyDataEventType::ModifyPropertyLevel) return;
    RefreshRow(RowOfPropertyLevel(propertyDataEvent.propertyType));
}

void DailyQuestManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (!QuestLinks::IsAutoSaving() || generalEvent.generalEventType != GeneralEventType::DailyInit) return;
    // The reset runs before the redraw and the notification check, so both see the new targets.
    CheckAndInitQuestsInner(generalEvent.extraInfo);
    UpdateQuestUI();
    CheckAndShowNoti(true);
}

PeriodQuestListIndex& DailyQuestManager::MakeRow(Engine::Transform& parent, int32_t position) {
    DailyQuestListIndex& row =
        QuestListIndex::BuildRow<DailyQuestListIndex>(parent, fmt::format("DailyQuestListIndex{}", position), position);
    // The ad flag goes by position, so a row's position has to equal its quest index; with the
    // default list the row at position 2 is the ad row.
    row.isBonus = IsAdQuest(position);
    return row;
}

}  // namespace Kelvaran::Core
