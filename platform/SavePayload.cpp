/*
 * Converts between the map of save entries and the JSON text of a save file. Parse reads a whole
 * JSON tree and gives up at the first malformed entry, while Build joins the texts made by
 * EntryText and reuses those kept in EntryTexts. Kept texts are matched by key alone, so a changed
 * value reaches the next build only if Keep or Forget was called for its key.
 */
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
    // find gives end() on JSON that is not an object, so a payload such as [] ends in the error
    // branch below.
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
            // Dumping the key quotes and escapes it, and the replace handler keeps invalid UTF-8
            // from throwing while the message is built.
            error = "its content has a malformed entry under the key " +
                    nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return std::nullopt;
        }
        // The kind is stored without checking that its name is known; SaveStore::FindValue
        // compares it when the key is read.
        entries.emplace(key, SaveEntry{kind->get<std::string>(), std::move(*value)});
    }
    return entries;
}

void SavePayload::EntryTexts::Forget(std::string_view key)
{
    const auto found = texts_.find(key);
    if (found != texts_.end()) texts_.erase(found);
}

void SavePayload::EntryTexts::Keep(std::string_view key, std::string text)
{
    const auto found = texts_.find(key);
    if (found == texts_.end())
        texts_.emplace(std::string(key), std::move(text));
    else
        found->second = std::move(text);
}

std::string SavePayload::Build(const Entries& entries)
{
    EntryTexts none;
    return Build(entries, none);
}

std::string SavePayload::Build(const Entries& entries, EntryTexts& texts)
{
    // Written entry by entry rather than as one JSON tree, so a Sync does not copy every value first.
    std::string payload;
    payload.reserve(texts.lastSize_);
    payload = R"({"entries":{)";
    auto& kept = texts.texts_;
    auto text = kept.begin();
    bool first = true;
    // Both are in key order: one walk pairs each entry with its kept text, and drops the texts of
    // keys deleted since.
    for (const auto& [key, entry] : entries) {
        while (text != kept.end() && text->first < key) text = kept.erase(text);
        // With kept texts a, c, d and entries a, b, d: a is reused, b is encoded and inserted
        // before c, c is erased on the way to d, and d is reused.
        if (text == kept.end() || text->first != key) text = kept.emplace_hint(text, key, EntryText(key, entry));
        if (!first) payload += ',';
        first = false;
        payload += text->second;
        ++text;
    }
    // Whatever is left sorts after the last entry, so its keys are gone too; with no entries at
    // all this empties the kept texts.
    kept.erase(text, kept.end());
    payload += "}}";
    texts.lastSize_ = payload.size();
    return payload;
}

// Key "gold" of kind "int" with value 5 gives "gold":{"kind":"int","value":5}. The separating
// comma is left to Build, so a kept text fits at any position.
std::string SavePayload::EntryText(std::string_view key, const SaveEntry& entry)
{
    std::string text = nlohmann::json(key).dump();
    text += R"(:{"kind":)";
    text += nlohmann::json(entry.kind).dump();
    text += R"(,"value":)";
    text += entry.value.dump();
    text += '}';
    return text;
}

}  // namespace Platform
