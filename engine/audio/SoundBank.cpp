/*
 * Builds sound banks from JSON text without throwing on malformed input. Parse reads one bank and
 * ParseAll an object of them, and both hand each bank to BankOf, which gets the ids from IdsOf and
 * the optional mix from MixOf. These helpers return nullopt and put the reason in why; the public
 * methods add the bank's name to it and pass it on through error, which may be null.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

SoundBank::SoundBank(std::string name, std::vector<std::string> soundIds, AudioMixerGroup output, SoundBankMix mix)
    : name_(std::move(name)), soundIds_(std::move(soundIds)), output_(std::move(output)), mix_(mix) {}

namespace {
// The ids of one bank, or the reason they cannot be read.
std::optional<std::vector<std::string>> IdsOf(const nlohmann::json& list, std::string& why) {
    // An empty array passes and gives a bank with no sounds.
    if (!list.is_array()) {
        why = "expected an array of sound ids";
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        // The type is tested first because get throws on a value that is not a string. One bad
        // entry rejects the whole list.
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            why = "entry " + std::to_string(i) + " is not a sound id";
            return std::nullopt;
        }
        ids.push_back(list[i].get<std::string>());
    }
    return ids;
}

// The mix of a bank written as an object, or the reason it cannot be read.
std::optional<SoundBankMix> MixOf(const nlohmann::json& bank, std::string& why) {
    SoundBankMix mix;
    for (auto it = bank.begin(); it != bank.end(); ++it) {
        const nlohmann::json& value = it.value();
        if (it.key() == "sounds") continue;
        if (it.key() == "volume") {
            // Both ends are allowed, so 0 gives a silent bank and 1 leaves the group's gain as it
            // is.
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0) {
                why = "volume must be a number from 0 to 1";
                return std::nullopt;
            }
            mix.volume = value.get<float>();
        } else if (it.key() == "voices") {
            // A number written as 2.0 is a float to the JSON library and is refused, as are 0 and
            // 65.
            if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > 64) {
                why = "voices must be a whole number from 1 to 64";
                return std::nullopt;
            }
            mix.voices = value.get<int>();
        } else {
            // A misspelt key such as "volum" fails the bank instead of quietly leaving the default
            // in place.
            why = "unknown field '" + it.key() + "'";
            return std::nullopt;
        }
    }
    return mix;
}

std::optional<SoundBank> BankOf(const std::string& name, const nlohmann::json& bank, std::string& why) {
    // Anything but an object is taken as a bare id list, so a number or a text fails in IdsOf with
    // its message.
    if (!bank.is_object()) {
        auto ids = IdsOf(bank, why);
        if (!ids) return std::nullopt;
        return SoundBank(name, std::move(*ids));
    }
    // This must come first: operator[] on a const object needs the key to be present.
    if (!bank.contains("sounds")) {
        why = "expected its sounds";
        return std::nullopt;
    }
    auto ids = IdsOf(bank["sounds"], why);
    if (!ids) return std::nullopt;
    auto mix = MixOf(bank, why);
    if (!mix) return std::nullopt;
    return SoundBank(name, std::move(*ids), {}, *mix);
}
}  // namespace

std::optional<SoundBank> SoundBank::Parse(const std::string& name, const std::string& json, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    // This text stands only when parsing fails; BankOf overwrites it with its own reason.
    std::string why = "not valid JSON";
    std::optional<SoundBank> bank;
    if (!doc.is_discarded()) bank = BankOf(name, doc, why);
    if (!bank && error) *error = "sound bank '" + name + "': " + why;
    return bank;
}

std::optional<std::map<std::string, SoundBank>> SoundBank::ParseAll(const std::string& json, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "sound banks: expected an object of banks";
        return std::nullopt;
    }
    std::map<std::string, SoundBank> banks;
    std::string problems;
    // A bad bank does not stop the others: {"a": ["x"], "b": 5} returns a alone, and error names
    // b.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string why;
        if (auto bank = BankOf(it.key(), it.value(), why))
            banks.emplace(it.key(), std::move(*bank));
        else
            problems += (problems.empty() ? "" : "; ") + ("sound bank '" + it.key() + "': " + why);
    }
    // Written on success too, so an empty error means that every bank was read. Parse, by
    // contrast, leaves error untouched when it succeeds.
    if (error) *error = problems;
    return banks;
}

bool SoundBank::Contains(const std::string& id) const {
    return std::find(soundIds_.begin(), soundIds_.end(), id) != soundIds_.end();
}

}  // namespace Engine
