#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/Quest.h"
#include "game/quests/QuestProgressList.h"
#include "game/tools/DataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class RepeatableQuestListIndex;

// What a repeatable quest with target T, maximum M (-1 none) and count n paid pays at measure m.
struct RepeatableQuestRule {
    // T x (n + 1).
    static mpz_class NextTarget(const mpz_class& target, const mpz_class& count);
    // M > 0 and the next target exceeds it.
    static bool IsAtEnd(const mpz_class& target, const mpz_class& max, const mpz_class& count);
    static bool IsClaimable(const mpz_class& target, const mpz_class& max, const mpz_class& count, const mpz_class& measure);
    // How many targets a reward-all pays: whole targets in min(m, M) - n x T; 0 at the end or for a
    // target that is not above 0.
    static mpz_class PayableCount(const mpz_class& target, const mpz_class& max, const mpz_class& count,
                                  const mpz_class& measure);
};

// The repeatable quests ("QSR_"), which never reset: per quest the number of times it has paid.
// CORE_CONFIG::QUEST_REPEATABLE_CNT values, 0 for a missing one. They are claimed all at once.
class RepeatableQuestManager : public Wrenfold::Tools::WFSingleton<RepeatableQuestManager>,
                               public QuestProgressList,
                               public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    static constexpr int32_t kMinimumRows = 6;

    // The tab's badge; unset, it is the mission window's badge of the repeatable tab.
    Engine::Handle<KelvaranNotification> notiObj;
    Engine::Handle<Engine::GameObject> questListIndicesWrapperObj;
    Engine::Handle<Engine::Button> rewardAllButton;

    RepeatableQuestManager();
    void OnCreate() override;
    void OnDestroy() override;

    // The rows under `parent`, and the reward-all button. Unset when the rows are first needed, they
    // go into the mission window's repeatable list.
    void BuildRows(Engine::Transform& parent, int32_t rowCount);
    const std::vector<Engine::Handle<RepeatableQuestListIndex>>& questListIndices() const { return _questListIndices; }

    void IncreaseQuest(int32_t questIdx, const mpz_class& num);
    void Initialization();
    void DisplayTab();
    void UpdateQuestUI(bool isReorder);
    void ReOrderQuestIndices();
    // The badge and the reward-all button follow whether a quest is claimable; then the mission
    // window's quest tab and entry badges.
    void CheckAndShowNoti();
    // Pays every whole target reached of every quest, rewards of one kind summed; "NO_REWARD" when
    // none is.
    void OnClickRewardAllButton();
    // The single row's button: the confirmation, then the reward-all.
    void OnClickRewardButton();

    const Quest* FindQuest(int32_t questIdx) const;
    mpz_class GetMeasure(int32_t questIdx) const;
    bool CanClearQuest(int32_t questIdx) const;
    mpz_class GetCount(int32_t questIdx) const;

    void OnWFEvent(const DataEvent& dataEvent) override;

private:
    void EnsureRows();
    std::vector<Engine::Handle<RepeatableQuestListIndex>> _questListIndices;
    bool _isInitialized = false;
};

}  // namespace Kelvaran::Core
