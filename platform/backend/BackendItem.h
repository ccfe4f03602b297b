#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// One reward item of a post, coupon or ranking reward, as the game reads it:
// {"item": {"RewardType": "Diamond"}, "itemCount": "100"}.
struct BackendItem {
    std::string rewardType;  // a reward kind name, optionally "_" and an extra text ("Routine_3")
    std::int64_t count = 0;

    // Empty when every item is well formed; else the reason. Checked when an operator adds content,
    // so the game never receives an item it cannot read.
    static std::optional<std::string> Validate(const std::vector<BackendItem>& items);
    static nlohmann::json ToJson(const std::vector<BackendItem>& items);
};

}  // namespace Platform
