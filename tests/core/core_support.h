// Shared by the core tests: log capture, the fixture folder, the game data back at its
// first-use state, and a headless application that runs the start-up.
#pragma once

#include "core/background.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/log.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace 测试 {

namespace fs = std::filesystem;

inline std::string 夹具(const std::string& 名) {
    return std::string(PD_SOURCE_DIR) + "/tests/core/fixtures/" + 名;
}

struct 日志记录 {
    std::vector<std::pair<eng::LogLevel, std::string>> 各行;
    int id = eng::add_log_sink([this](eng::LogLevel l, std::string_view m) { 各行.emplace_back(l, m); });
    ~日志记录() { eng::remove_log_sink(id); }
    bool 含有(eng::LogLevel l, std::string_view 片段) const {
        for (auto& [level, line] : 各行) {
            if (level == l && line.find(片段) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A headless application on its own data folder whose card data comes from the given asset folder.
struct 无头游戏 {
    std::unique_ptr<eng::App> app;
    explicit 无头游戏(const std::string& 数据目录, const std::string& 资源目录 = 夹具("assets")) {
        清空背景();
        ::setenv("PAPERDUEL_ASSETS", 资源目录.c_str(), 1);
        eng::AppOptions o;
        o.headless = true;
        o.data_dir = 数据目录;
        app = std::make_unique<eng::App>(o);
        ::unsetenv("PAPERDUEL_ASSETS");
    }
    eng::World& 世界() { return app->world(); }
    eng::Preferences& 偏好() { return app->prefs(); }
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    // The start-up scene, then the frame in which 背景 starts.
    void 启动() {
        注册启动场景(世界());
        世界().load_scene(启动场景名);
        帧();
    }
};

} // namespace 测试
