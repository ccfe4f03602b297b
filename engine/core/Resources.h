#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The shipped data under one root folder: text by relative path ("Kelvaran/Databases/X.json") and
// the files of a folder. The root is, in this order: SetRoot, the environment variable
// KELVARAN_RESOURCES, the source tree's resources/ folder compiled in.
// Paths are relative and may not leave the root (no "..", no absolute path); such a path is refused
// with a log line.
class Resources {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Back to the environment variable or the compiled-in folder.
    static void ResetRoot();

    // The whole text of a file; empty with a log line when it is missing, unreadable or refused.
    static std::optional<std::string> LoadText(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);

    // The regular files directly in a folder, as paths relative to the root ("Folder/Name.json"),
    // sorted by name; only those ending in `extension` when one is given (".json").
    static std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension = {});

private:
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
};

}  // namespace Engine
