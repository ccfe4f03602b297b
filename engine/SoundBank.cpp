/*
 * Turns a JSON array of strings into a named list of sound ids, all or nothing: the first bad
 * entry ends the parse with a message.
 */
#include "engine/SoundBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

SoundBank::SoundBank(std::string name, std::vector<std::string> soundIds, AudioMixerGroup output)
    : name_(std::move(name)), soundIds_(std::move(soundIds)), output_(std::move(output)) {}

std::optional<SoundBank> SoundBank::Parse(const std::string& name, const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SoundBank> {
        if (error) *error = "sound bank '" + name + "': " + why;
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_array()) return fail("expected an array of sound ids");
    std::vector<std::string> ids;
    // Positions count from 0: ["a", ""] fails at entry 1. An empty array passes and gives a bank
    // without sounds.
    for (size_t i = 0; i < doc.size(); ++i) {
        if (!doc[i].is_string() || doc[i].get<std::string>().empty())
            return fail("entry " + std::to_string(i) + " is not a sound id");
        ids.push_back(doc[i].get<std::string>());
    }
    return SoundBank(name, std::move(ids));
}

bool SoundBank::Contains(const std::string& id) const {
    return std::find(soundIds_.begin(), soundIds_.end(), id) != soundIds_.end();
}

}  // namespace Engine
