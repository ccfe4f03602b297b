#include "platform/SavePayload.h"

namespace Platform {

std::optional<SavePayload::Entries> SavePayload::Parse(std::string_view payload, std::string& error)
{
    JsonReadFailure failure;
    auto json = BoundedJson::Parse(payload, failure);
    if (!json) {
        error = "its content is not a save store: " + failure.Describe();
        return std::nullopt;
    }
    const auto found = json->find("entries");
    if (!json->is_object() || found == json->end() || !found->is_object()) {
        error = "its content is not a save store";
        return std::nullopt;
    }
    Entries entries;
    for (auto& [key, item] : found->items()) {
        const auto kind = item.is_object() ? item.find("kind") : item.end();
        const auto value = item.is_object() ? item.find("value") : item.end();
        if (!item.is_object() || kind == item.end() || !kind->is_string() || value == item.end()) {
            error = "its content has a malformed entry under the key " +
                    nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return std::nullopt;
        }
        entries.emplace(key, SaveEntry{kind->get<std::string>(), std::move(*value)});
    }
    return entries;
}

std::string SavePayload::Build(const Entries& entries)
{
    // Written entry by entry rather than as one JSON tree, so a Sync does not copy every value first.
    std::string payload = R"({"entries":{)";
    bool first = true;
    for (const auto& [key, entry] : entries) {
        if (!first) payload += ',';
        first = false;
        payload += nlohmann::json(key).dump();
        payload += R"(:{"kind":)";
        payload += nlohmann::json(entry.kind).dump();
        payload += R"(,"value":)";
        payload += entry.value.dump();
        payload += '}';
    }
    payload += "}}";
    return payload;
}

}  // namespace Platform
