// Shared by the core tests: temporary folders, log capture, the fixture folder, the game data back at its
// first-use state, and a headless application that runs the start-up.
#pragma once

#include "core/background.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/log.h"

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

struct 临时目录 {
    std::string 路径;
    临时目录() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        路径 = (fs::temp_directory_path() / ("pd_core_" + std::to_string(::getpid()) + "_" +
                                             info->test_suite_name() + "_" + info->name()))
                   .string();
        fs::remove_all(路径);
        fs::create_directories(路径);
    }
    ~临时目录() { fs::remove_all(路径); }
    std::string 文件(const std::string& 名) const { return 路径 + "/" + 名; }
};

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

// What a new process would see: every static of 背景 at its default.
inline void 清空背景() {
    using B = 背景;
    B::名字列表.clear(), B::费用列表.clear(), B::攻击力列表.clear(), B::血量列表.clear(), B::技能列表.clear();
    B::卡池.clear(), B::法术.clear(), B::DIY卡牌.clear(), B::小卡池.clear(), B::DIY卡牌效果.clear();
    B::构筑.clear(), B::敌方构筑.clear(), B::玩家卡组.clear(), B::整局效果.clear();
    B::玩家卡组费.clear(), B::玩家卡组攻.clear(), B::玩家卡组血.clear();
    B::我方本体血量 = 0, B::纸片 = 0, B::种子 = 0, B::玩家位置 = {}, B::第一次生成 = false, B::ID数 = 0;
    B::进度 = 101, B::关卡模式 = true, B::无卡组关卡 = {110}, B::boss名.reset(), B::指定随机事件背景.clear();
    B::展示卡牌 = true, B::滑动 = 0, B::起始滑动 = 0;
    B::更大词条图标 = false, B::异画 = false, B::费用25倍 = false, B::二次确认 = false;
    B::DIY手牌图片.clear(), B::DIY单位图片.clear(), B::背景集.clear();
}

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
