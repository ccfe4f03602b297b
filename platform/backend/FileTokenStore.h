#pragma once

#include "platform/backend/BackendConfig.h"
#include "platform/backend/TokenStore.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Platform {

// A token store in one JSON file readable by its owner only (0600), written whole through a temporary
// file so that a crash never leaves half a file.
class FileTokenStore : public TokenStore {
public:
    FileTokenStore(std::filesystem::path file, BackendLog log);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Erase(std::string_view key) override;

private:
    void Write();

    std::filesystem::path _file;
    BackendLog _log;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Platform
