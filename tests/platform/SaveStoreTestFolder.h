/*
 * Gives a test its own folder on disk, created on construction and deleted with everything in it
 * on destruction, plus helpers to read and write whole files as raw bytes.
 */
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

// A fresh, empty folder per test, removed afterwards.
class SaveStoreTestFolder {
public:
    SaveStoreTestFolder()
    {
        // The counter separates folders within one process and the process id separates test
        // processes running side by side: savestore-812-0, then savestore-812-1.
        static std::atomic<int> counter{0};
        const char* root = std::getenv("KELVARAN_TEST_TMP");
        const std::filesystem::path base = root ? root : std::filesystem::temp_directory_path();
        path_ = base / ("savestore-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a run that ended early may have left a folder of this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveStoreTestFolder()
    {
        // The overload with an error code reports a failed removal without throwing, which would
        // end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    SaveStoreTestFolder(const SaveStoreTestFolder&) = delete;
    SaveStoreTestFolder& operator=(const SaveStoreTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    static std::string ReadBytes(const std::filesystem::path& file)
    {
        // A file that cannot be opened reads as an empty string, so a caller cannot tell it from
        // an empty one.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path path_;
};
