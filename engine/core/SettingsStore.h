#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The device's key-value settings: typed values (32-bit int, float, text) under text keys, kept in
// memory and written as one JSON file in the data folder by Save (and by the destructor when
// something changed). The file is only ever replaced by a complete write: temp file, fsync, rename.
//
// A damaged file (not JSON, not an object, or a value of a kind the store does not hold) is reported
// in one log line, moved aside as "<file>.damaged-<n>" so nothing is lost, and the store starts empty.
//
// A read with the wrong kind (GetInt of a text) answers the default, as an absent key does.
// The values of "access_token" and "refresh_token" are registered with the log's redaction.
// Main thread only.
class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Loads <dataFolder>/settings.json when it exists; the folder is created by the first Save.
    explicit SettingsStore(std::filesystem::path dataFolder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    // A value that is not finite cannot be stored in the file; it is refused with a log line.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now. False (with a log line) when the write failed; the old file is then intact.
    bool Save();

    const std::filesystem::path& FilePath() const { return _file; }
    // Where the damaged file found at load was moved, if any.
    const std::optional<std::filesystem::path>& DamagedCopy() const { return _damagedCopy; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Load();
    void KeepDamagedFile(std::string_view reason);
    void NoteSecret(std::string_view key, const Value& value) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::optional<std::filesystem::path> _damagedCopy;
    bool _dirty = false;
};

}  // namespace Engine
