// 地图夹具: the game fixture opened on the run map the way --scene 地图 opens it, with the log's warnings.
// Rooms that other screens provide are stand-ins a test may register.
#pragma once

#include "core/background.h"
#include "core/pref_keys.h"
#include "core/run_save.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "run/map_drawer.h"
#include "run/map_entry.h"
#include "run/map_node.h"
#include "run/map_parent.h"
#include "tests/support/game_fixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace 测试 {

// The generator test's golden map.
inline constexpr int k金样种子 = 424242;

class 地图夹具 : public 游戏夹具 {
  protected:
    std::vector<std::string> 警告;
    int 日志口 = -1;

    void SetUp() override {
        游戏夹具::SetUp();
        日志口 = eng::add_log_sink([this](eng::LogLevel 级, std::string_view 行) {
            if (级 == eng::LogLevel::Warning) {
                警告.emplace_back(行);
            }
        });
    }
    void TearDown() override {
        eng::remove_log_sink(日志口);
        游戏夹具::TearDown();
    }
    // What --scene 地图 [--run-seed N] does once the start-up has run, then a few frames for the nodes to
    // settle (reachability is announced a frame after the map starts).
    void 打开地图(std::optional<int> 种子 = std::nullopt) {
        准备直开地图(世界(), 种子);
        世界().load_scene("地图");
        帧(4);
    }
    // A stored run standing at a node (column, row) of the seed's map.
    static std::function<void(eng::Preferences&)> 存档于(int 种子, float 列, float 行, int 纸片 = 7) {
        return [=](eng::Preferences& 偏好) {
            偏好.set_string(偏好键::存档, 写存档记录({种子,
                                                      {列, 行, 地图规格::纵深},
                                                      纸片,
                                                      23,
                                                      {"普通僵尸", "坚果", "坚果"},
                                                      {"坚果", "豌豆射手"},
                                                      {""}}));
        };
    }
    // A scene that only shows it was reached (the rooms of other screens).
    void 登记替身场景(const std::string& 名) {
        世界().register_scene(名, [名](eng::World& w) { w.create("替身:" + 名); });
    }

    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    void 点击(eng::Vec2 p) {
        移到(p);
        世界().input().push(eng::InputEvent::press(0));
        帧();
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    bool 等到场景(const std::string& 名, int 最多 = 300) {
        for (int i = 0; i < 最多 && 世界().active_scene() != 名; ++i) {
            帧();
        }
        return 世界().active_scene() == 名;
    }

    std::vector<地图端点*> 端点() { return 世界().find_all<地图端点>(); }
    地图端点* 端点于(int 列, int 行) {
        for (地图端点* 点 : 端点()) {
            if (点->理论位置.x == float(列) && 点->理论位置.y == float(行)) {
                return 点;
            }
        }
        return nullptr;
    }
    std::vector<地图端点*> 可到达的() {
        std::vector<地图端点*> 有;
        for (地图端点* 点 : 端点()) {
            if (点->可到达) {
                有.push_back(点);
            }
        }
        return 有;
    }
    地图父对象& 父对象() { return *世界().find_all<地图父对象>().at(0); }
    nlohmann::json 地图导出() { return 地图绘制器::导出(世界()); }
    std::string 存档文字() { return app->prefs().get_string(偏好键::存档); }
};

} // namespace 测试
