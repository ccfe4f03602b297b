/*
 * Makes a folder named after the running test and the process, so that processes running at once
 * do not share one.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace TestSupport {

// An empty folder of its own for the running test, removed afterwards.
struct TestFolder {
    std::filesystem::path path;
    TestFolder() {
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const std::filesystem::path root = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        // This is null outside a running test, so build the folder in a test or its fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = root / "neighbours" / (std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears leftovers of an earlier run that had the same name and process id.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestFolder() { std::filesystem::remove_all(path); }
};

}  // namespace TestSupport
