/*
 * Saves, reads and removes chart texts as files in one folder, each named by the SHA-256 of its
 * file id. Put writes a temporary file and renames it over the target, so Get doesn't meet a
 * half-written chart.
 */
#include "platform/backend/LocalChartStore.h"

#include "platform/backend/SecureToken.h"

#include <fstream>
#include <sstream>

namespace Platform {

std::filesystem::path LocalChartStore::PathOf(std::string_view fileId) const {
    return _folder / (SecureToken::Sha256Hex(fileId) + ".json");
}

std::string LocalChartStore::Get(std::string_view fileId) const {
    std::ifstream stream(PathOf(fileId), std::ios::binary);
    if (!stream) {
        // A stored empty text gives the same result as a missing file.
        return {};
    }
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool LocalChartStore::Put(std::string_view fileId, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    std::filesystem::path target = PathOf(fileId);
    std::filesystem::path temporary = target.string() + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // rename.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!stream) {
            if (_log) {
                _log("chart " + std::string(fileId) + " could not be stored locally");
            }
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        if (_log) {
            _log("chart " + std::string(fileId) + " could not be stored locally: " + error.message());
        }
        return false;
    }
    return true;
}

void LocalChartStore::Delete(std::string_view fileId) {
    std::error_code error;
    // Removing an absent file is no error, and other failures are ignored.
    std::filesystem::remove(PathOf(fileId), error);
}

}  // namespace Platform
