// A fresh folder per test, removed afterwards; named after the test so parallel runs never collide.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

struct TempDir {
    std::string path;
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "pd_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        // A parameterised test's names hold "/": kept, they would make a folder inside one nobody removes.
        std::ranges::replace(name, '/', '_');
        path = (std::filesystem::temp_directory_path() / name).string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
};
