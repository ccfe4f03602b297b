#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SaveValueCodec.h"

namespace Platform {

// One stored value: the name of its kind and its JSON form.
struct SaveEntry {
    std::string kind;
    nlohmann::json value;
};

enum class SaveSyncStatus {
    Written,    // the whole store is on disk
    Unchanged,  // nothing changed since the last write, so nothing was written
    Refused,    // the file on disk is damaged or unreadable and is not written over
    Failed,     // the write failed; the previous file is untouched and the changes stay in memory
    Pending,    // handed to the save writer, which reports a failure when it happens
};

struct SaveSyncResult {
    SaveSyncStatus status;
    std::string message;

    bool Ok() const { return status == SaveSyncStatus::Written || status == SaveSyncStatus::Unchanged; }
};

// The key-value store the game keeps its progress in. Reads and writes go to
// memory; Sync puts the whole content on disk in one write. A read names the
// kind it expects and a default: an absent key, or a key stored with another
// kind, yields the default (the second case is logged).
//
// Kinds: int32_t, int64_t, float, double, bool, std::string, mpz_class and
// lists of int32_t, of lists of int32_t, of std::string and of mpz_class;
// records (any type with nlohmann to_json/from_json) and lists of records.
// Used from the main thread only.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    std::string Get(std::string_view key, const char* defaultValue) const;

    template <class T>
    void Set(std::string_view key, const T& value);
    void Set(std::string_view key, const char* value);

    template <class T>
    T GetRecord(std::string_view key, T defaultValue) const;
    template <class T>
    void SetRecord(std::string_view key, const T& value);

    template <class T>
    std::vector<T> GetRecordList(std::string_view key, std::vector<T> defaultValue) const;
    template <class T>
    void SetRecordList(std::string_view key, const std::vector<T>& values);

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual SaveSyncResult Sync() = 0;

protected:
    virtual const SaveEntry* FindEntry(std::string_view key) const = 0;
    // `text` is the entry as the save file writes it (SavePayload::EntryText), made once here.
    virtual void PutEntry(std::string_view key, SaveEntry entry, std::string text) = 0;
    virtual void Log(std::string line) const = 0;

private:
    static constexpr std::string_view recordKind = "record";
    static constexpr std::string_view recordListKind = "record_list";

    // The stored JSON of a key when it holds the expected kind; logs a mismatch.
    const nlohmann::json* FindValue(std::string_view key, std::string_view kind) const;
    void ReportUnreadable(std::string_view key, std::string_view kind) const;
    // Refuses (and logs) what could not be written into the file, such as text that is not UTF-8.
    void Store(std::string_view key, SaveEntry entry);
};

template <class T>
T SaveStore::Get(std::string_view key, T defaultValue) const
{
    const auto* json = FindValue(key, SaveValueCodec<T>::kind);
    if (!json) return defaultValue;
    auto value = SaveValueCodec<T>::Decode(*json);
    if (!value) {
        ReportUnreadable(key, SaveValueCodec<T>::kind);
        return defaultValue;
    }
    return std::move(*value);
}

template <class T>
void SaveStore::Set(std::string_view key, const T& value)
{
    Store(key, SaveEntry{std::string(SaveValueCodec<T>::kind), SaveValueCodec<T>::Encode(value)});
}

template <class T>
T SaveStore::GetRecord(std::string_view key, T defaultValue) const
{
    const auto* json = FindValue(key, recordKind);
    if (!json) return defaultValue;
    try {
        return json->template get<T>();
    } catch (const std::exception&) {  // a record's own from_json may throw anything
        ReportUnreadable(key, recordKind);
        return defaultValue;
    }
}

template <class T>
void SaveStore::SetRecord(std::string_view key, const T& value)
{
    Store(key, SaveEntry{std::string(recordKind), nlohmann::json(value)});
}

template <class T>
std::vector<T> SaveStore::GetRecordList(std::string_view key, std::vector<T> defaultValue) const
{
    const auto* json = FindValue(key, recordListKind);
    if (!json) return defaultValue;
    if (!json->is_array()) {
        ReportUnreadable(key, recordListKind);
        return defaultValue;
    }
    try {
        return json->template get<std::vector<T>>();
    } catch (const std::exception&) {  // a record's own from_json may throw anything
        ReportUnreadable(key, recordListKind);
        return defaultValue;
    }
}

template <class T>
void SaveStore::SetRecordList(std::string_view key, const std::vector<T>& values)
{
    auto array = nlohmann::json::array();
    for (const auto& value : values) array.push_back(nlohmann::json(value));
    Store(key, SaveEntry{std::string(recordListKind), std::move(array)});
}

}  // namespace Platform
