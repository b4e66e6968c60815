// 房间夹具: the game as the player starts it (the real card file), headless on a fresh data folder, with
// the run's screens and rooms, pointer input at world points, a real-time clock the test moves, and the
// toasts it showed. Where this build has no run map yet, a stand-in "地图" that holds the deck button
// takes its place, so what opens the map can be seen opening it.
#pragma once

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "frontend/scene_table.h"
#include "hand/card.h"
#include "online/online_state.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace 测试 {

inline std::vector<std::string>& 房间提示() {
    static std::vector<std::string> 记录;
    return 记录;
}
inline void 记房间提示(const 消息数据& d) {
    房间提示().push_back(转文字(d));
}

class 房间夹具 : public ::testing::Test {
  protected:
    static constexpr const char* 地图 = "地图";
    TempDir 目录;
    std::unique_ptr<eng::App> app;
    double 真实时间 = 0;

    void SetUp() override {
        房间提示().clear();
        MessageCenter::Subscribe(消息::提示文字, 消息处理(&记房间提示));
    }
    void TearDown() override {
        MessageCenter::Unsubscribe(消息::提示文字, 消息处理(&记房间提示));
        app.reset();
        重置战斗静态();
        联机::恢复初值();
    }
    // Starts the game at the title; 预备 writes into the store before the start-up reads it.
    void 启动(const std::function<void(eng::Preferences&)>& 预备 = {}, bool 美术 = false) {
        app.reset();
        重置战斗静态();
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
        世界().set_real_time_source([this] { return 真实时间; });
        if (美术) {
            注册美术资源(世界().resources(), 按数据库查卡面, 目录.path);
        }
        注册前台场景(世界());
        注册战斗场景(世界());
        if (!世界().has_scene(地图)) {
            世界().register_scene(地图, [](eng::World& w) { w.instantiate("卡组按钮"); });
        }
        注册启动场景(世界());
        世界().load_scene(启动场景名);
        帧(2);
    }
    eng::World& 世界() { return app->world(); }
    // Each frame takes a sixtieth of a second of real time too.
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            真实时间 += 1.0 / 60;
            app->frame();
        }
    }
    void 打开(const std::string& 场景, int 帧数 = 3) {
        世界().load_scene(场景);
        帧(帧数);
    }
    bool 开着(const std::string& 场景) const {
        const auto 场景们 = app->world().open_scenes();
        return std::ranges::find(场景们, 场景) != 场景们.end();
    }
    void 移到(eng::Vec2 p) { 世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p))); }
    void 点击(eng::Vec2 p) {
        移到(p);
        帧();
        世界().input().push(eng::InputEvent::press(0));
        帧();
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    void 点击(const eng::GameObject& o) { 点击(o.transform.position().xy()); }
    std::string 最后提示() const { return 房间提示().empty() ? "" : 房间提示().back(); }
    template <class T> T* 找(const std::function<bool(const T&)>& 条件 = {}) {
        for (T* t : 世界().find_all<T>()) {
            if (!条件 || 条件(*t)) {
                return t;
            }
        }
        return nullptr;
    }
};

} // namespace 测试
