/*
 * Turns the words of an admin command into changes of the local store's and the local ads'
 * settings kept in a data folder. The first word picks the store or the ads; that half loads its
 * settings, edits the copy in memory and writes it back only once the whole command has been
 * checked, so a refused command leaves the saved settings as they were. The status actions print
 * and save nothing. Exit codes are 0 for done, 1 for settings that could not be saved and 2 for a
 * command that was not understood.
 */
#include "app/StandInAdmin.h"

#include <cstdio>
#include <cstdlib>

#include "platform/LocalAdConfig.h"
#include "platform/LocalStoreConfig.h"
#include "platform/StoreLedger.h"

namespace {

// Returns the code as well as printing, so that a caller can refuse a command in one return
// statement.
int Fail(const std::string& what) {
    std::fprintf(stderr, "kelvaran admin: %s (see kelvaran admin --help)\n", what.c_str());
    return 2;
}

std::optional<double> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "2.5s" leaves end on the 's' and is
    // refused. Empty text needs its own test because there end already points at the terminator.
    // Writing !(seconds >= 0) instead of seconds < 0 also refuses NaN, and the upper bound of one
    // day refuses infinity.
    if (text.empty() || *end != '\0' || !(seconds >= 0) || seconds > 86400) return std::nullopt;
    return seconds;
}

// A template because the store's and the ads' settings are separate types that share only the
// shape of Save.
template <class Config>
int SaveConfig(const std::filesystem::path& folder, const Config& config) {
    std::string error;
    if (!config.Save(folder, error)) {
        std::fprintf(stderr, "kelvaran admin: %s\n", error.c_str());
        return 1;
    }
    std::puts("done");
    return 0;
}

int StoreAction(const std::filesystem::path& folder, const std::vector<std::string>& a) {
    std::string error;
    // A load error is reported but does not end the action, which goes on with the settings Load
    // returned.
    Platform::LocalStoreConfig config = Platform::LocalStoreConfig::Load(folder, error);
    if (!error.empty()) std::fprintf(stderr, "kelvaran admin: %s\n", error.c_str());
    if (a.size() < 2) return Fail("store needs an action");
    if (a[1] == "status" && a.size() == 2) {
        std::printf("outcome %s, answer after %.2f s, pending settles (%s) after %.2f s\n",
                    std::string(Platform::StoreOutcomeName(config.outcome)).c_str(), config.answerDelaySeconds,
                    config.pendingApproves ? "approved" : "refused", config.pendingSeconds);
        // The ledger is read from the same folder as the settings, and only for this listing.
        Platform::StoreLedger ledger(folder);
        for (const auto& entry : ledger.Entries())
            std::printf("%s  %s  %s  %s\n", entry.transaction.transactionId.c_str(), entry.transaction.productId.c_str(),
                        entry.state == Platform::StoreLedger::State::Pending ? "pending" : "approved",
                        entry.transaction.purchasedAt.c_str());
        return 0;
    }
    if (auto outcome = Platform::ParseStoreOutcome(a[1]); outcome && a.size() <= 3) {
        config.outcome = *outcome;
        // Without a delay the saved one stays. "store approve 2.5" has three words, so it sets
        // both the outcome and a delay of 2.5 seconds; "store approve" changes the outcome alone.
        if (a.size() == 3) {
            auto seconds = ParseSeconds(a[2]);
            if (!seconds) return Fail("the delay must be a number of seconds");
            config.answerDelaySeconds = *seconds;
        }
        return SaveConfig(folder, config);
    }
    if (a[1] == "pending-settles" && (a.size() == 3 || a.size() == 4) && (a[2] == "approve" || a[2] == "refuse")) {
        config.pendingApproves = a[2] == "approve";
        if (a.size() == 4) {
            auto seconds = ParseSeconds(a[3]);
            if (!seconds) return Fail("the wait must be a number of seconds");
            config.pendingSeconds = *seconds;
        }
        return SaveConfig(folder, config);
    }
    return Fail("unknown or incomplete store action: " + a[1]);
}

// The sources an ads action names: "primary", "mediation" or "all" (the default).
std::optional<std::vector<Platform::LocalAdSourceConfig*>> Sources(Platform::LocalAdConfig& config,
                                                                   const std::vector<std::string>& a, size_t at) {
    // The pointers returned lead into the caller's config, which must outlive them; writing
    // through them is what changes the settings to be saved. The index at is where the optional
    // source name stands, and a word after it refuses the command: for "ads load-delay 3
    // mediation" at is 3, the last index, so it passes.
    const std::string which = at < a.size() ? a[at] : "all";
    if (at + 1 < a.size()) return std::nullopt;
    if (which == "primary") return std::vector{&config.primary};
    if (which == "mediation") return std::vector{&config.mediation};
    if (which == "all") return std::vector{&config.primary, &config.mediation};
    return std::nullopt;
}

int AdsAction(const std::filesystem::path& folder, const std::vector<std::string>& a) {
    std::string error;
    Platform::LocalAdConfig config = Platform::LocalAdConfig::Load(folder, error);
    if (!error.empty()) std::fprintf(stderr, "kelvaran admin: %s\n", error.c_str());
    if (a.size() < 2) return Fail("ads needs an action");
    const std::string& action = a[1];
    if (action == "status" && a.size() == 2) {
        for (const auto& [name, source] : {std::pair{"primary", config.primary}, std::pair{"mediation", config.mediation}})
            std::printf("%s: %s, loads in %.2f s, shows %.2f s and ends: %s\n", name, source.fills ? "fills" : "no fill",
                        source.loadDelaySeconds, source.watchSeconds, std::string(Platform::AdShowOutcomeName(source.show)).c_str());
        return 0;
    }
    if (action == "fill" || action == "no-fill") {
        auto sources = Sources(config, a, 2);
        if (!sources) return Fail("ads fill and no-fill take primary, mediation or all");
        for (auto* source : *sources) source->fills = action == "fill";
        return SaveConfig(folder, config);
    }
    if (auto show = Platform::ParseAdShowOutcome(action)) {
        auto sources = Sources(config, a, 2);
        if (!sources) return Fail("ads " + action + " takes primary, mediation or all");
        for (auto* source : *sources) source->show = *show;
        return SaveConfig(folder, config);
    }
    if ((action == "load-delay" || action == "watch-seconds") && a.size() >= 3) {
        auto seconds = ParseSeconds(a[2]);
        auto sources = Sources(config, a, 3);
        if (!seconds || !sources) return Fail("ads " + action + " takes SECONDS and primary, mediation or all");
        // The conditional yields the field itself, not its value, so the assignment lands in
        // whichever of the two the action names.
        for (auto* source : *sources) (action == "load-delay" ? source->loadDelaySeconds : source->watchSeconds) = *seconds;
        return SaveConfig(folder, config);
    }
    return Fail("unknown or incomplete ads action: " + action);
}

}  // namespace

// An empty result means the action belongs to neither half, which differs from a failure: a
// misspelt store or ads action still gives exit code 2.
std::optional<int> RunStandInAdmin(const std::filesystem::path& dataFolder, const std::vector<std::string>& action) {
    if (action.empty()) return std::nullopt;
    if (action[0] == "store") return StoreAction(dataFolder, action);
    if (action[0] == "ads") return AdsAction(dataFolder, action);
    return std::nullopt;
}

// The action words here must be kept in step with the ones the parsers accept. The last line has
// no newline, so the caller has to end it.
const char* StandInAdminHelp() {
    return "  store approve|cancel|fail|pending [DELAY]\n"
           "                                    how the in-app store answers purchases (after DELAY s)\n"
           "  store pending-settles approve|refuse [SECONDS]\n"
           "                                    how and when a pending payment settles\n"
           "  store status                      the store's settings and its open transactions\n"
           "  ads fill|no-fill [primary|mediation|all]\n"
           "  ads watch|close-early|fail-to-show [primary|mediation|all]\n"
           "                                    how a shown rewarded ad ends\n"
           "  ads load-delay|watch-seconds SECONDS [primary|mediation|all]\n"
           "  ads status                        the ad SDKs' settings";
}
