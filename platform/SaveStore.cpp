#include "platform/SaveStore.h"

#include "platform/SavePayload.h"

namespace Platform {

std::string SaveStore::Get(std::string_view key, const char* defaultValue) const
{
    return Get<std::string>(key, std::string(defaultValue));
}

void SaveStore::Set(std::string_view key, const char* value)
{
    Set<std::string>(key, std::string(value));
}

const nlohmann::json* SaveStore::FindValue(std::string_view key, std::string_view kind) const
{
    const auto* entry = FindEntry(key);
    if (!entry) return nullptr;
    if (entry->kind != kind) {
        Log("save key \"" + std::string(key) + "\" holds a value of kind " + entry->kind + ", read as " +
            std::string(kind) + ": the default is used");
        return nullptr;
    }
    return &entry->value;
}

void SaveStore::ReportUnreadable(std::string_view key, std::string_view kind) const
{
    Log("save key \"" + std::string(key) + "\" does not hold a readable " + std::string(kind) +
        ": the default is used");
}

void SaveStore::Store(std::string_view key, SaveEntry entry)
{
    // A file holding a deeper value would be refused as damaged when it is read back.
    if (BoundedJson::Depth(entry.value) > SavePayload::kMaxValueDepth) {
        Log("save key " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            " was not written: its value nests deeper than " + std::to_string(SavePayload::kMaxValueDepth) + " levels");
        return;
    }
    // The file is JSON, which only carries UTF-8: refuse here, before the bad
    // text could make a later Sync fail for every key.
    // The text made for the check is the one the file is written with.
    std::string text;
    try {
        text = SavePayload::EntryText(key, entry);
    } catch (const nlohmann::json::exception&) {
        Log("save key " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            " was not written: its key or value is not valid UTF-8 text");
        return;
    }
    PutEntry(key, std::move(entry), std::move(text));
}

}  // namespace Platform
