/*
 * Turns reward items from the backend's JSON into rewards in two steps: ItemCells pulls out the
 * type and count as text, and CellsReward parses them. ItemReward joins both for callers that do
 * not need the texts.
 */
#include "game/live/BackendItemReader.h"

#include <fmt/format.h>

#include "game/data/RewardTextForms.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

std::string BackendItemReader::Text(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<int64_t>());
    // Fractions, booleans, nulls, arrays and objects end here as empty text, the same as a missing
    // key.
    return {};
}

std::optional<BackendItemReader::Cells> BackendItemReader::ItemCells(const nlohmann::json& entry) {
    // Without this check the call to at below would throw for an entry lacking the key.
    if (!entry.is_object() || !entry.contains("item")) return std::nullopt;
    return Cells{Text(entry.at("item"), "RewardType"), Text(entry, "itemCount")};
}

std::optional<Reward> BackendItemReader::CellsReward(const Cells& cells, std::string_view context) {
    auto reward = RewardTextForms::ParseBackEndChartReward(cells.type, cells.count);
    // Missing cells arrive here as empty texts; the parser decides whether they read, and a
    // refusal is logged with both texts.
    if (!reward) {
        KelvaranTools::LogError(fmt::format("{}: item {}/{} skipped: {}", context, cells.type, cells.count, reward.error()));
        return std::nullopt;
    }
    return std::move(reward).value();
}

std::optional<Reward> BackendItemReader::ItemReward(const nlohmann::json& entry, std::string_view context) {
    const std::optional<Cells> cells = ItemCells(entry);
    if (!cells) return std::nullopt;
    return CellsReward(*cells, context);
}

}  // namespace Kelvaran::Core
