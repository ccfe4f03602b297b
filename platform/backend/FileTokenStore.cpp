/*
 * Loads string tokens from a JSON file into a map once, at construction, and serves reads from
 * that map. Set and Erase change the map and then rewrite the whole file through Write, all under
 * one mutex.
 */
#include "platform/backend/FileTokenStore.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Platform {

FileTokenStore::FileTokenStore(std::filesystem::path file, BackendLog log)
    : _file(std::move(file)), _log(std::move(log)) {
    std::ifstream stream(_file, std::ios::binary);
    if (!stream) {
        return;
    }
    std::stringstream text;
    text << stream.rdbuf();
    // With exceptions turned off, broken text gives a discarded value instead of throwing out of
    // the constructor.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        // Keep the damaged file aside rather than overwrite it on the next write.
        std::error_code error;
        std::filesystem::rename(_file, _file.string() + ".damaged", error);
        if (_log) {
            _log("token file " + _file.string() + " is damaged and was set aside; signing in again is needed");
        }
        return;
    }
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        // Values that aren't strings are skipped, and so vanish from the file on the next write.
        if (entry.value().is_string()) {
            _values[entry.key()] = entry.value().get<std::string>();
        }
    }
}

std::optional<std::string> FileTokenStore::Get(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FileTokenStore::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    // The map changes first, so Get returns the new value even when the write fails; a failure is
    // only logged.
    _values[std::string(key)] = std::string(value);
    Write();
}

void FileTokenStore::Erase(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto found = _values.find(key);
    if (found == _values.end()) {
        return;
    }
    _values.erase(found);
    Write();
}

// The caller must hold _mutex, which isn't recursive, so Write must not lock it again.
void FileTokenStore::Write() {
    nlohmann::json document(_values);
    std::string text = document.dump();
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    std::string temporary = _file.string() + ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // The mode given to open applies only to a newly created file; fchmod also covers a leftover
    // temporary. A short write counts as a failure, and fsync comes before the rename so that the
    // new name never precedes its data.
    bool written = descriptor >= 0 && ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 &&
                   ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   ::fsync(descriptor) == 0;
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!written || std::rename(temporary.c_str(), _file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        if (_log) {
            _log("token file " + _file.string() + " could not be written");
        }
    }
}

}  // namespace Platform
