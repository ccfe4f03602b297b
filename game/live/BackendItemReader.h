#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/common/Reward.h"

namespace Kelvaran::Core {

// Reading of the reward items in the backend's answers (posts, coupons):
// {"item": {"RewardType": "Diamond"}, "itemCount": "100"}.
struct BackendItemReader {
    struct Cells {
        std::string type;
        std::string count;
    };

    // A field as text: a string as it stands, a whole number in decimal; empty otherwise.
    static std::string Text(const nlohmann::json& object, std::string_view key);
    // The type and count texts of an item entry; nothing when it has no "item".
    static std::optional<Cells> ItemCells(const nlohmann::json& entry);
    // The reward of an item entry; nothing (logged with `context`) when it does not read.
    static std::optional<Reward> ItemReward(const nlohmann::json& entry, std::string_view context);
    // The reward of two cells; nothing (logged with `context`) when they do not read.
    static std::optional<Reward> CellsReward(const Cells& cells, std::string_view context);
};

}  // namespace Kelvaran::Core
