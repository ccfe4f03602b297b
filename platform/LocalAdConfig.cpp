#include "platform/LocalAdConfig.h"

#include <algorithm>
#include <array>

#include "platform/JsonFile.h"

namespace Platform {

namespace {
constexpr std::array<std::string_view, 3> kShowNames = {"watch", "close-early", "fail-to-show"};

LocalAdSourceConfig ReadSource(const nlohmann::json& json, const char* key, LocalAdSourceConfig source, std::string& error) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object()) return source;
    source.fills = JsonFile::BoolOr(*found, "fills", source.fills);
    source.loadDelaySeconds = JsonFile::NumberOr(*found, "loadDelaySeconds", source.loadDelaySeconds);
    source.watchSeconds = JsonFile::NumberOr(*found, "watchSeconds", source.watchSeconds);
    const std::string show = JsonFile::TextOr(*found, "show", std::string(AdShowOutcomeName(source.show)));
    if (auto outcome = ParseAdShowOutcome(show))
        source.show = *outcome;
    else
        error = std::string("ads.json: unknown show outcome \"") + show + "\" of " + key;
    return source;
}

nlohmann::json WriteSource(const LocalAdSourceConfig& source) {
    return {{"fills", source.fills},
            {"loadDelaySeconds", source.loadDelaySeconds},
            {"show", AdShowOutcomeName(source.show)},
            {"watchSeconds", source.watchSeconds}};
}
}  // namespace

std::string_view AdShowOutcomeName(AdShowOutcome outcome) { return kShowNames[static_cast<size_t>(outcome)]; }

std::optional<AdShowOutcome> ParseAdShowOutcome(std::string_view name) {
    for (size_t i = 0; i < kShowNames.size(); ++i)
        if (kShowNames[i] == name) return static_cast<AdShowOutcome>(i);
    return std::nullopt;
}

LocalAdConfig LocalAdConfig::Load(const std::filesystem::path& dataFolder, std::string& error) {
    LocalAdConfig config;
    const auto read = JsonFile::Read(dataFolder / kFileName);
    error = read.error;
    if (!read.object) return config;
    const nlohmann::json& json = *read.object;
    config.primary = ReadSource(json, "primary", config.primary, error);
    config.mediation = ReadSource(json, "mediation", config.mediation, error);
    config.revenueMicros = static_cast<int64_t>(
        std::clamp(JsonFile::NumberOr(json, "revenueMicros", static_cast<double>(config.revenueMicros)), 0.0, 1e12));
    config.currencyCode = JsonFile::TextOr(json, "currencyCode", config.currencyCode);
    config.adapterClassName = JsonFile::TextOr(json, "adapterClassName", config.adapterClassName);
    return config;
}

bool LocalAdConfig::Save(const std::filesystem::path& dataFolder, std::string& error) const {
    const nlohmann::json json = {{"primary", WriteSource(primary)},
                                 {"mediation", WriteSource(mediation)},
                                 {"revenueMicros", revenueMicros},
                                 {"currencyCode", currencyCode},
                                 {"adapterClassName", adapterClassName}};
    return JsonFile::Write(dataFolder / kFileName, json, error);
}

}  // namespace Platform
