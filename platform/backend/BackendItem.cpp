/*
 * Checks reward items when content is entered and writes them in the JSON form the game reads.
 * Validate applies the text rule of IsRewardTypeText and the count rule to each item; ToJson does
 * no checking, so its callers rely on items that went through Validate.
 */
#include "platform/backend/BackendItem.h"

#include <cctype>

namespace Platform {

namespace {

// Splits at the first underscore: "Routine_3" gives "Routine" and "3" and passes. "_3" fails for
// its empty kind, "Routine_" for its empty extra, and "Routine_3_1" because the extra "3_1" holds
// an underscore.
bool IsRewardTypeText(const std::string& text) {
    std::size_t underscore = text.find('_');
    std::string kind = text.substr(0, underscore);
    if (kind.empty()) {
        return false;
    }
    // The character is taken as unsigned because std::isalpha is undefined for negative values
    // other than EOF.
    for (unsigned char c : kind) {
        if (!std::isalpha(c)) {
            return false;
        }
    }
    if (underscore == std::string::npos) {
        return true;
    }
    std::string extra = text.substr(underscore + 1);
    if (extra.empty()) {
        return false;
    }
    for (unsigned char c : extra) {
        if (!std::isalnum(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> BackendItem::Validate(const std::vector<BackendItem>& items) {
    if (items.empty()) {
        return "at least one item is needed";
    }
    for (const auto& item : items) {
        if (!IsRewardTypeText(item.rewardType)) {
            return "reward type \"" + item.rewardType + "\" is not a kind name with an optional _extra";
        }
        if (item.count <= 0) {
            return "the count of " + item.rewardType + " must be above 0";
        }
    }
    return std::nullopt;
}

nlohmann::json BackendItem::ToJson(const std::vector<BackendItem>& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items) {
        // The count goes out as text, so 100 becomes "100".
        list.push_back({{"item", {{"RewardType", item.rewardType}}}, {"itemCount", std::to_string(item.count)}});
    }
    return list;
}

}  // namespace Platform
