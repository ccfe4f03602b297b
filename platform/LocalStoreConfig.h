#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// How the local store answers a purchase.
enum class StoreOutcome { Approve, Cancel, Fail, Pending };

std::string_view StoreOutcomeName(StoreOutcome outcome);
// "approve", "cancel", "fail", "pending"; nothing for any other text.
std::optional<StoreOutcome> ParseStoreOutcome(std::string_view name);

// The behaviour of the local store for one data folder, kept in "<data>/store.json" so the admin
// command can set it for a run or a test, also while a game runs on the folder.
struct LocalStoreConfig {
    static constexpr std::string_view kFileName = "store.json";

    StoreOutcome outcome = StoreOutcome::Approve;
    double answerDelaySeconds = 1.0;  // real seconds from the purchase to its answer
    // A pending purchase is settled this long after it was asked: approved, or cancelled when
    // pendingApproves is false.
    double pendingSeconds = 10.0;
    bool pendingApproves = true;
    std::string failureText = "the payment was declined";

    // The folder's settings; the defaults when the file is missing. A damaged file gives the
    // defaults and its reason in `error`.
    static LocalStoreConfig Load(const std::filesystem::path& dataFolder, std::string& error);
    bool Save(const std::filesystem::path& dataFolder, std::string& error) const;
};

}  // namespace Platform
