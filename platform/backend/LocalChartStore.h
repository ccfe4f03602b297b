#pragma once

#include "platform/backend/BackendConfig.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// The device's copies of downloaded charts, by file id. File names are digests of the id, so an id from
// the network never becomes a path.
class LocalChartStore {
public:
    LocalChartStore(std::filesystem::path folder, BackendLog log) : _folder(std::move(folder)), _log(std::move(log)) {}

    // The stored chart text, or "" when none is stored.
    std::string Get(std::string_view fileId) const;
    bool Put(std::string_view fileId, std::string_view text);
    void Delete(std::string_view fileId);

private:
    std::filesystem::path PathOf(std::string_view fileId) const;
    std::filesystem::path _folder;
    BackendLog _log;
};

}  // namespace Platform
