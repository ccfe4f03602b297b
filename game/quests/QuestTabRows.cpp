/*
 * Builds the rows of a quest tab once, then sorts, finds and flags them through handles that may
 * have gone null. Initialization fills _questListIndices in index order, and ReOrderQuestIndices
 * moves only the scene objects, so that vector stays the stable base for later sorts.
 */
#include "game/quests/QuestTabRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

void QuestTabRows::Initialization(const std::string& prefix, int32_t count,
                                  const std::function<void(QuestListIndex&)>& onClick) {
    if (_isInitialized) return;
    Engine::GameObject* wrapper = questListIndicesWrapperObj.Get();
    if (!wrapper) return;
    // Set only once the wrapper exists, so a call made too early can be repeated; after this,
    // calls with another prefix or count change nothing.
    _isInitialized = true;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (int32_t i = 0; i < count; ++i) {
        const std::string id = fmt::format("{}{:03d}", prefix, i);
        const Quest* quest = assets.FindQuest(id);
        if (!quest) {
            KelvaranTools::LogError(fmt::format("Quest list: no quest \"{}\" in the quest table", id));
            continue;
        }
        // The last argument follows i, not the number of rows made: row 3 gets 0.95 - 0.33 = 0.62
        // even when quest 2 was skipped.
        QuestListIndex& row = QuestListIndex::Build(wrapper->transform(), id, 0.95f - 0.11f * static_cast<float>(i));
        row.SetIndex(*quest);
        row.onClickRewardButton = onClick;
        _questListIndices.emplace_back(&row);
    }
}

void QuestTabRows::ReOrderQuestIndices() {
    std::vector<std::pair<int, QuestListIndex*>> keyed;
    for (const auto& handle : _questListIndices) {
        QuestListIndex* row = handle.Get();
        if (!row) continue;
        const Engine::GameObject* cleared = row->clearedObj.Get();
        const int group = row->isClaimShown() ? 0 : (cleared && cleared->activeSelf()) ? 2 : 1;
        keyed.emplace_back(group, row);
    }
    // Compares groups alone and relies on stability for index order: rows 0 to 3 in groups 1, 0,
    // 2, 0 end as 1, 3, 0, 2.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < keyed.size(); ++k) keyed[k].second->transform().SetSiblingIndex(static_cast<int>(k));
}

// Searches by questIdx because a skipped quest makes vector positions differ from quest indices;
// null when no live row matches.
QuestListIndex* QuestTabRows::Row(int32_t questIdx) const {
    for (const auto& handle : _questListIndices)
        if (QuestListIndex* row = handle.Get(); row && row->questIdx == questIdx) return row;
    return nullptr;
}

void QuestTabRows::ShowBadge(bool shown, NotificationType type) const {
    KelvaranNotification* badge = notiObj.Get();
    if (!badge) return;
    if (shown)
        badge->Show(type);
    else
        badge->Hide();
}

void QuestTabRows::SetRewardAllUsable(bool usable) const {
    if (Engine::Button* button = rewardAllButton.Get()) {
        button->gameObject().SetActive(usable);
        button->interactable = usable;
    }
}

}  // namespace Kelvaran::Core
