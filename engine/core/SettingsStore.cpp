/*
 * Holds typed settings in a map and carries them to and from a JSON file. The constructor loads
 * the file; setters and deletions change only memory and raise _dirty, which a successful Save
 * clears and the destructor checks. Load accepts a file whole or not at all, handing a bad one to
 * KeepDamagedFile. If that file cannot be moved, _damagedCopy equals _file, and this is the mark
 * that makes Save refuse to write.
 */
#include "engine/core/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, 2> kSecretKeys = {"access_token", "refresh_token"};

// One write may take only part of the data: if 4096 of 5000 bytes are accepted, the next call
// starts at byte 4096 with 904 left. An interrupted call (EINTR) is repeated from the same place.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is an entry in the folder, so the folder needs its own fsync to survive a power loss.
// A failure is not reported, since the new file is already in place by then.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / kFileName) { Load(); }

// The result of Save is dropped, so a failed write here leaves only its log line.
SettingsStore::~SettingsStore() {
    if (_dirty) Save();
}

void SettingsStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        KeepDamagedFile("it cannot be read");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();

    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) {
        KeepDamagedFile("it is not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        KeepDamagedFile("it is not a JSON object");
        return;
    }
    // Filled aside and moved into _values after the last entry passes, so a bad entry halfway
    // leaves the store empty, not half loaded.
    std::map<std::string, Value, std::less<>> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        // The spelling of a number decides its kind: 3 loads as an int, 3.0 as a float.
        if (v.is_number_integer()) {
            int64_t n = v.get<int64_t>();
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
                KeepDamagedFile(fmt::format("the value of \"{}\" is outside the 32-bit range", it.key()));
                return;
            }
            values.emplace(it.key(), static_cast<int32_t>(n));
        } else if (v.is_number_float()) {
            double d = v.get<double>();
            // A number such as 1e39 fits a double but not a float, so the check is made after
            // narrowing.
            if (!std::isfinite(static_cast<float>(d))) {
                KeepDamagedFile(fmt::format("the value of \"{}\" is outside the float range", it.key()));
                return;
            }
            values.emplace(it.key(), static_cast<float>(d));
        } else if (v.is_string()) {
            values.emplace(it.key(), v.get<std::string>());
        } else {
            KeepDamagedFile(fmt::format("the value of \"{}\" is not a number or a text", it.key()));
            return;
        }
    }
    _values = std::move(values);
    for (const auto& [key, value] : _values) NoteSecret(key, value);
}

void SettingsStore::KeepDamagedFile(std::string_view reason) {
    std::error_code ec;
    // Takes the first free number: with .damaged-1 present the copy becomes .damaged-2. The exists
    // test matters because rename would silently replace an earlier copy.
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = _file;
        aside += fmt::format(".damaged-{}", n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(_file, aside, ec);
        if (!ec) {
            _damagedCopy = aside;
            Log::Error(fmt::format("SettingsStore: {} is damaged ({}); kept as {}, using defaults", _file.string(),
                                   reason, aside.string()));
            return;
        }
        break;
    }
    // It could not be moved: keep it where it is and never overwrite it from this store.
    _damagedCopy = _file;
    Log::Error(fmt::format("SettingsStore: {} is damaged ({}) and could not be moved aside ({}); using defaults and "
                           "leaving the file untouched",
                           _file.string(), reason, ec ? ec.message() : "no free name"));
}

void SettingsStore::NoteSecret(std::string_view key, const Value& value) const {
    if (const auto* text = std::get_if<std::string>(&value)) {
        for (std::string_view secretKey : kSecretKeys) {
            if (key == secretKey) Log::AddSecret(*text);
        }
    }
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

// Kinds are not converted: a key written by SetInt answers the default here, even though its
// number would fit a float.
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// Setting replaces the old value together with its kind, so an int can take the place of a text.
void SettingsStore::SetInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // A refused value leaves the earlier one, and _dirty, as they were.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("SettingsStore: refused a value for \"{}\" that is not a finite number", key));
        return;
    }
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Value stored{std::string(value)};
    // Registered before it is stored, so the log knows the text before any reader can get it from
    // here.
    NoteSecret(key, stored);
    _values.insert_or_assign(std::string(key), std::move(stored));
    _dirty = true;
}

bool SettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting an absent key does not raise _dirty, which spares the destructor a needless write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void SettingsStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

bool SettingsStore::Save() {
    if (_damagedCopy && *_damagedCopy == _file) {
        Log::Error(fmt::format("SettingsStore: not saving over the damaged file {}", _file.string()));
        return false;
    }
    // Starts as an object, so an empty store is written as {}; a default json value would be
    // written as null, which Load rejects.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        // A float is written with a decimal point or exponent (3.0, not 3), so it loads as a float
        // again. The capture is spelled out because C++17 lambdas cannot capture a structured
        // binding directly.
        std::visit([&doc, &name = key](const auto& v) { doc[name] = v; }, value);
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::path folder = _file.parent_path();
    // An error here is not tested; a missing folder shows up as a failed open below.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // The temp file sits beside the real one, because rename replaces a file in one step only
    // within one file system.
    std::filesystem::path temp = _file;
    temp += ".tmp";

    // Removes the partial temp file and leaves _dirty set, so a later Save or the destructor tries
    // again.
    auto fail = [&](std::string_view what) {
        Log::Error(fmt::format("SettingsStore: could not save {} ({}: {}); the previous file is unchanged",
                               _file.string(), what, std::strerror(errno)));
        ::unlink(temp.c_str());
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    if (!WriteAll(fd, text)) {
        ::close(fd);
        return fail("write");
    }
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("fsync");
    }
    // Close can still report a delayed write error, so it too is checked before the old file is
    // replaced.
    if (::close(fd) != 0) return fail("close");
    if (::rename(temp.c_str(), _file.c_str()) != 0) return fail("rename");
    SyncFolder(folder);
    _dirty = false;
    return true;
}

}  // namespace Engine
