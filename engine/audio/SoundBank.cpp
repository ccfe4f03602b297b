#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

SoundBank::SoundBank(std::string name, std::vector<std::string> soundIds, AudioMixerGroup output)
    : name_(std::move(name)), soundIds_(std::move(soundIds)), output_(std::move(output)) {}

namespace {
// The ids of one bank, or the reason they cannot be read.
std::optional<std::vector<std::string>> IdsOf(const nlohmann::json& list, std::string& why) {
    if (!list.is_array()) {
        why = "expected an array of sound ids";
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            why = "entry " + std::to_string(i) + " is not a sound id";
            return std::nullopt;
        }
        ids.push_back(list[i].get<std::string>());
    }
    return ids;
}
}  // namespace

std::optional<SoundBank> SoundBank::Parse(const std::string& name, const std::string& json, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    std::string why = "not valid JSON";
    std::optional<std::vector<std::string>> ids;
    if (!doc.is_discarded()) ids = IdsOf(doc, why);
    if (!ids) {
        if (error) *error = "sound bank '" + name + "': " + why;
        return std::nullopt;
    }
    return SoundBank(name, std::move(*ids));
}

std::optional<std::map<std::string, SoundBank>> SoundBank::ParseAll(const std::string& json, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "sound banks: expected an object of banks";
        return std::nullopt;
    }
    std::map<std::string, SoundBank> banks;
    std::string problems;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string why;
        if (auto ids = IdsOf(it.value(), why))
            banks.emplace(it.key(), SoundBank(it.key(), std::move(*ids)));
        else
            problems += (problems.empty() ? "" : "; ") + ("sound bank '" + it.key() + "': " + why);
    }
    if (error) *error = problems;
    return banks;
}

bool SoundBank::Contains(const std::string& id) const {
    return std::find(soundIds_.begin(), soundIds_.end(), id) != soundIds_.end();
}

}  // namespace Engine
