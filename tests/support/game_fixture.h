// 游戏夹具: the game as the player starts it (the real card file, level configuration and scenes), headless
// on a fresh data folder, with pointer input at world points and the toasts it showed. The fixtures of the
// screens build on it with their own frames and clicks.
#pragma once

#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "frontend/scene_table.h"
#include "online/online_state.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace 测试 {

inline std::vector<std::string>& 游戏提示() {
    static std::vector<std::string> 记录;
    return 记录;
}
inline void 记游戏提示(const 消息数据& d) {
    游戏提示().push_back(转文字(d));
}

class 游戏夹具 : public ::testing::Test {
  protected:
    TempDir 目录;
    std::unique_ptr<eng::App> app;

    void SetUp() override {
        游戏提示().clear();
        MessageCenter::Subscribe(消息::提示文字, 消息处理(&记游戏提示));
    }
    void TearDown() override {
        MessageCenter::Unsubscribe(消息::提示文字, 消息处理(&记游戏提示));
        关闭();
    }
    // The process ends: the game's statics are back at their start.
    virtual void 关闭() {
        app.reset();
        重置战斗静态();
        联机::恢复初值();
    }
    // What a test puts into the new process before the start-up runs (a clock, stand-in scenes).
    virtual void 布置(eng::World&) {}
    // A fresh process on the same data folder, at the title; 预备 writes into the store before the start-up
    // reads it; 美术 draws the real pictures (slower).
    void 启动(const std::function<void(eng::Preferences&)>& 预备 = {}, bool 美术 = false) {
        关闭();
        if (预备) {
            eng::Preferences 偏好(目录.path);
            预备(偏好);
            偏好.save();
        }
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = 目录.path;
        app = std::make_unique<eng::App>(o);
        if (美术) {
            注册美术资源(世界().resources(), 按数据库查卡面, 目录.path);
        }
        注册前台场景(世界());
        注册战斗场景(世界());
        布置(世界());
        注册启动场景(世界());
        世界().load_scene(启动场景名);
        for (int i = 0; i < 2; ++i) {
            app->frame();
        }
    }
    eng::World& 世界() { return app->world(); }
    void 移到(eng::Vec2 p) { 世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p))); }
    std::string 最后提示() const { return 游戏提示().empty() ? "" : 游戏提示().back(); }
};

} // namespace 测试
