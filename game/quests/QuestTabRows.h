#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/quests/QuestListIndex.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

// The rows of one quest list of the mission window, its badge and its reward-all button.
class QuestTabRows {
public:
    // Where the rows go (the mission window's list of this family); rows are made on first use.
    Engine::Handle<Engine::GameObject> questListIndicesWrapperObj;
    Engine::Handle<KelvaranNotification> notiObj;
    Engine::Handle<Engine::Button> rewardAllButton;
    std::vector<Engine::Handle<QuestListIndex>> _questListIndices;
    bool _isInitialized = false;

    // Once: one row per quest "<prefix>NNN" of the table, 0 to count - 1, each claiming through
    // onClick. A quest missing from the table is logged and gets no row.
    void Initialization(const std::string& prefix, int32_t count, const std::function<void(QuestListIndex&)>& onClick);
    // Claimable rows first, then rows in progress, then claimed ones, each group in index order.
    void ReOrderQuestIndices();
    QuestListIndex* Row(int32_t questIdx) const;
    void ShowBadge(bool shown, NotificationType type) const;
    void SetRewardAllUsable(bool usable) const;
};

}  // namespace Kelvaran::Core
