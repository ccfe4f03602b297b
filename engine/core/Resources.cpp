/*
 * Finds and reads files below one root folder. Each request passes through Resolve, which rejects
 * paths that would leave the root and joins the others to it. The root override sits behind a
 * mutex, and the default is worked out anew whenever no override is set.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct RootState {
    std::mutex mutex;
    std::optional<std::filesystem::path> root;
};

RootState& State() {
    static RootState state;
    return state;
}

std::filesystem::path DefaultRoot() {
    // An environment variable that is set but empty counts as not set.
    if (const char* env = std::getenv("KELVARAN_RESOURCES"); env && *env) return env;
    return std::filesystem::path(KELVARAN_SOURCE_DIR) / "resources";
}

void LogRefused(std::string_view relativePath) {
    Log::Error(
        fmt::format("Resources: refused the path \"{}\" (it must stay inside the resources folder)", relativePath));
}

}  // namespace

// Takes the lock itself, so it must not be called while the state's mutex is held.
std::filesystem::path Resources::Root() {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    return state.root ? *state.root : DefaultRoot();
}

void Resources::SetRoot(std::filesystem::path root) {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
}

void Resources::ResetRoot() {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    state.root.reset();
}

// Judges the path by its text alone, without touching the disk. A rooted path must be refused
// because joining it would replace the root. Any ".." part is refused, even in "a/../b", while a
// name like "a..b" passes.
std::optional<std::filesystem::path> Resources::Resolve(std::string_view relativePath) {
    std::filesystem::path relative{std::string(relativePath)};
    bool escapes = relative.has_root_name() || relative.has_root_directory();
    for (const auto& part : relative) {
        if (part == "..") escapes = true;
    }
    if (escapes) return std::nullopt;
    return Root() / relative;
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    if (!path) {
        LogRefused(relativePath);
        return std::nullopt;
    }
    // With an error code, a failed check answers false and does not throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        Log::Error(fmt::format("Resources: no file \"{}\" under {}", relativePath, Root().string()));
        return std::nullopt;
    }
    // Binary mode keeps line endings exactly as they are in the file.
    std::ifstream in(*path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Log::Error(fmt::format("Resources: could not read \"{}\"", relativePath));
        return std::nullopt;
    }
    return buffer.str();
}

// Answers false for a refused path without logging, and true for folders as well as files.
bool Resources::Exists(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

std::vector<std::string> Resources::ListFiles(std::string_view relativeFolder, std::string_view extension) {
    std::vector<std::string> files;
    auto folder = Resolve(relativeFolder);
    if (!folder) {
        LogRefused(relativeFolder);
        return files;
    }
    std::error_code ec;
    std::filesystem::directory_iterator it(*folder, ec);
    if (ec) {
        Log::Error(fmt::format("Resources: no folder \"{}\" under {}", relativeFolder, Root().string()));
        return files;
    }
    // The folder is put back in front of each name with forward slashes, so a result can go
    // straight to LoadText.
    std::filesystem::path relative{std::string(relativeFolder)};
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (!extension.empty() && !(name.size() >= extension.size() && name.ends_with(extension))) continue;
        files.push_back((relative / name).generic_string());
    }
    // Directory iteration has no guaranteed order; sorting makes the result the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Engine
