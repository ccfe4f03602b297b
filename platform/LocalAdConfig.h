#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// How a shown ad ends: watched to its end (rewarded), closed early by the player (no reward), or
// failing to show at all.
enum class AdShowOutcome { Watch, CloseEarly, FailToShow };

std::string_view AdShowOutcomeName(AdShowOutcome outcome);
// "watch", "close-early", "fail-to-show"; nothing for any other text.
std::optional<AdShowOutcome> ParseAdShowOutcome(std::string_view name);

// One ad source (the primary SDK or the mediation SDK).
struct LocalAdSourceConfig {
    bool fills = true;               // whether it has an ad to give
    double loadDelaySeconds = 0.5;   // real seconds from a load request to the loaded ad
    AdShowOutcome show = AdShowOutcome::Watch;
    double watchSeconds = 5.0;       // real seconds the ad covers the screen
};

// The behaviour of the local ad SDKs for one data folder, kept in "<data>/ads.json" so the admin
// command can set it for a run or a test, also while a game runs on the folder.
struct LocalAdConfig {
    static constexpr std::string_view kFileName = "ads.json";

    LocalAdSourceConfig primary;
    LocalAdSourceConfig mediation{true, 0.0, AdShowOutcome::Watch, 5.0};
    int64_t revenueMicros = 12000;  // what each shown primary ad reports as paid
    std::string currencyCode = "USD";
    std::string adapterClassName = "LocalRewardedAdapter";

    // The defaults when the file is missing; a damaged file gives the defaults and its reason.
    static LocalAdConfig Load(const std::filesystem::path& dataFolder, std::string& error);
    bool Save(const std::filesystem::path& dataFolder, std::string& error) const;
};

}  // namespace Platform
