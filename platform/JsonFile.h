#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

// A small JSON object kept in one file of the data folder by a stand-in service (its settings, its
// ledger), replaced whole and never half-written.
class JsonFile {
public:
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    struct ReadResult {
        std::optional<nlohmann::json> object;  // empty when the file is missing or damaged
        std::string error;                     // set when it was damaged (and moved aside) or unreadable
    };

    // A file that is not a JSON object is moved aside ("<name>.damaged-<time>") so nothing is lost,
    // and reported in `error`.
    static ReadResult Read(const std::filesystem::path& file);
    // False (with the reason in `error`) when the write failed; the old file is then intact.
    static bool Write(const std::filesystem::path& file, const nlohmann::json& object, std::string& error);

    // A member of the object, or the fallback when it is absent or of another kind.
    static double NumberOr(const nlohmann::json& object, const char* key, double fallback);
    static bool BoolOr(const nlohmann::json& object, const char* key, bool fallback);
    static std::string TextOr(const nlohmann::json& object, const char* key, const std::string& fallback);
};

}  // namespace Platform
