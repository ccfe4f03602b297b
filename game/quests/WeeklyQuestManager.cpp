/*
 * Runs the weekly quest list on top of the shared period board, which gets its rules, its change
 * event and its quest count from the constructor. A WeeklyInit event brings the server time, which
 * is compared with the stored reset moment and, when that has passed, starts a new week. Data
 * events only pick the row to redraw. Both kinds of event are ignored while auto saving is off.
 */
#include "game/quests/WeeklyQuestManager.h"

#include <utility>

#include <fmt/format.h>

#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/StoredTime.h"
#include "game/quests/WeeklyQuestListIndex.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {
constexpr PeriodQuestRules kWeeklyRules{"QSW_", QuestCategory::Weekly, 2, WeeklyQuestManager::kMinimumRows,
                                        ChangeSourceType::WeeklyQuestClear, "WeeklyQuest"};
}  // namespace

// The count is passed as a function, so the board reads the configuration when it asks and not
// once at construction.
WeeklyQuestManager::WeeklyQuestManager()
    : PeriodQuestBoard(kWeeklyRules, DataEventType::ModifyWeeklyQuestList, [] { return CORE_CONFIG::QUEST_WEEKLY_CNT; }) {}

void WeeklyQuestManager::OnCreate() {
    WFSingleton<WeeklyQuestManager>::OnCreate();
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<GeneralEvent>(this);
}

void WeeklyQuestManager::OnDestroy() {
    EventRegister::WFEventStopListening<DataEvent>(this);
    EventRegister::WFEventStopListening<GeneralEvent>(this);
}

// Listeners hear of the new moment only with isTrigger set; without it the text changes silently.
void WeeklyQuestManager::SetQuestResetTime(std::string text, bool isTrigger) {
    weeklyResetTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyWeeklyQuestResetTime);
}

void WeeklyQuestManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyWeeklyQuestBonusRewarded);
}

bool WeeklyQuestManager::IsResetDue(const std::string& serverTimeStr) const {
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) {
        KelvaranTools::LogError(fmt::format("Weekly quests: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    auto reset = StoredTime::ReadKst(weeklyResetTime);
    // A missing or unreadable reset moment is due at once. The comparison is strict, so a server
    // time exactly equal to the moment is not due yet.
    return !reset || *reset < *now;
}

bool WeeklyQuestManager::CheckAndInitQuestsInner(const std::string& serverTimeStr) {
    const bool due = IsResetDue(serverTimeStr);
    const auto now = StoredTime::ReadKst(serverTimeStr);
    if (due) {
        // Dereferencing now is valid here, because IsResetDue returns true only for a server time
        // that reads. Moment, targets and bonus are all replaced before the save, so what is
        // stored belongs to one week.
        SetQuestResetTime(KstCalendar::GetNextTargetWeeklyUtcTimeStr(*now), true);
        InitRewardedQuests();
        SetBonusRewarded(-1, true);
        if (saveAndUpload) saveAndUpload();
    }
    // Read again after the reset, so the window counts towards the new moment and not the one that
    // has just passed.
    const auto reset = StoredTime::ReadKst(weeklyResetTime);
    if (now && reset) {
        if (MissionPopup* popup = ShownMissionPopup())
            popup->UpdateDailyAndWeeklyQuestTopArea(QuestCategory::Weekly, *now, *reset);
    }
    return due;
}

// The summon event is split by its extra text: "Skill" gives row 3, "Equipment" row 4, and any
// other text, the empty one included, falls through to row 5.
int32_t WeeklyQuestManager::RowOfDataEvent(const DataEvent& dataEvent) {
    switch (dataEvent.dataEventType) {
        case DataEventType::ModifyBestStage: return 0;
        case DataEventType::ModifyDungeonLevels: return 1;
        case DataEventType::ModifyAdWatched: return 2;
        case DataEventType::ModifySummonCount:
            if (dataEvent.extraInfo == "Skill") return 3;
            if (dataEvent.extraInfo == "Equipment") return 4;
            return 5;
        default: return -1;
    }
}

void WeeklyQuestManager::OnWFEvent(const DataEvent& dataEvent) {
    if (!QuestLinks::IsAutoSaving()) return;
    // A bonus change has no row of its own: the first argument is true and the row is -1.
    OnQuestDataEvent(dataEvent.dataEventType == DataEventType::ModifyWeeklyQuestBonusRewarded, RowOfDataEvent(dataEvent));
}

void WeeklyQuestManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (!QuestLinks::IsAutoSaving() || generalEvent.generalEventType != GeneralEventType::WeeklyInit) return;
    // The event's extra text is the server time. The badge is refreshed afterwards even when no
    // reset was due.
    CheckAndInitQuestsInner(generalEvent.extraInfo);
    CheckAndShowNoti(true);
}

PeriodQuestListIndex& WeeklyQuestManager::MakeRow(Engine::Transform& parent, int32_t position) {
    return QuestListIndex::BuildRow<WeeklyQuestListIndex>(parent, fmt::format("WeeklyQuestListIndex{}", position),
                                                           position);
}

}  // namespace Kelvaran::Core
