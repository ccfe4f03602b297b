/*
 * Loads and saves the local store's answering behaviour as a JSON object with one key per field.
 * Load starts from the struct's defaults and replaces a value where the file gives one, so a
 * partial file still yields a full config. The outcome travels as text, converted through one name
 * table in both directions.
 */
#include "platform/LocalStoreConfig.h"

#include <array>

#include "platform/JsonFile.h"

namespace Platform {

namespace {
// Indexed by the enum's value, so the order must match StoreOutcome: Cancel is 1 and gives
// "cancel". A new outcome needs its name here too.
constexpr std::array<std::string_view, 4> kOutcomeNames = {"approve", "cancel", "fail", "pending"};
}

std::string_view StoreOutcomeName(StoreOutcome outcome) { return kOutcomeNames[static_cast<size_t>(outcome)]; }

std::optional<StoreOutcome> ParseStoreOutcome(std::string_view name) {
    for (size_t i = 0; i < kOutcomeNames.size(); ++i)
        if (kOutcomeNames[i] == name) return static_cast<StoreOutcome>(i);
    return std::nullopt;
}

LocalStoreConfig LocalStoreConfig::Load(const std::filesystem::path& dataFolder, std::string& error) {
    LocalStoreConfig config;
    const auto read = JsonFile::Read(dataFolder / kFileName);
    error = read.error;
    if (!read.object) return config;
    const nlohmann::json& json = *read.object;
    const std::string outcomeName = JsonFile::TextOr(json, "outcome", std::string(StoreOutcomeName(config.outcome)));
    // An unknown name leaves the default Approve and is reported in `error`, yet the remaining
    // settings are still read and kept.
    if (auto outcome = ParseStoreOutcome(outcomeName))
        config.outcome = *outcome;
    else
        error = "store.json: unknown outcome \"" + outcomeName + "\"; purchases are approved";
    config.answerDelaySeconds = JsonFile::NumberOr(json, "answerDelaySeconds", config.answerDelaySeconds);
    config.pendingSeconds = JsonFile::NumberOr(json, "pendingSeconds", config.pendingSeconds);
    config.pendingApproves = JsonFile::BoolOr(json, "pendingApproves", config.pendingApproves);
    config.failureText = JsonFile::TextOr(json, "failureText", config.failureText);
    return config;
}

bool LocalStoreConfig::Save(const std::filesystem::path& dataFolder, std::string& error) const {
    const nlohmann::json json = {{"outcome", StoreOutcomeName(outcome)},
                                 {"answerDelaySeconds", answerDelaySeconds},
                                 {"pendingSeconds", pendingSeconds},
                                 {"pendingApproves", pendingApproves},
                                 {"failureText", failureText}};
    return JsonFile::Write(dataFolder / kFileName, json, error);
}

}  // namespace Platform
