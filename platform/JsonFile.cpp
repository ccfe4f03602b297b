#include "platform/JsonFile.h"

#include "platform/DurableFile.h"

namespace Platform {

JsonFile::ReadResult JsonFile::Read(const std::filesystem::path& file) {
    ReadResult result;
    const auto read = DurableFile::Read(file, kMaxBytes);
    if (read.status == DurableFile::ReadStatus::Missing) return result;
    if (read.status == DurableFile::ReadStatus::Failed) {
        result.error = "cannot read " + file.string() + ": " + read.message;
        return result;
    }
    auto json = nlohmann::json::parse(read.bytes, nullptr, false);
    if (json.is_object()) {
        result.object = std::move(json);
        return result;
    }
    std::string asideError;
    const auto aside = DurableFile::SetAside(file, asideError);
    result.error = file.string() + " is not a JSON object; " +
                   (aside ? "kept as " + aside->string() : "it could not be moved aside: " + asideError);
    return result;
}

bool JsonFile::Write(const std::filesystem::path& file, const nlohmann::json& object, std::string& error) {
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
    const auto written = DurableFile(file).Write(object.dump(1), DurableFile::Flush::Durable, {});
    if (!written.written) error = "cannot write " + file.string() + ": " + written.message;
    return written.written;
}

double JsonFile::NumberOr(const nlohmann::json& object, const char* key, double fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : fallback;
}

bool JsonFile::BoolOr(const nlohmann::json& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string JsonFile::TextOr(const nlohmann::json& object, const char* key, const std::string& fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace Platform
