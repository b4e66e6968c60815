// 房间夹具: the game fixture for the run's screens and rooms.
#pragma once

#include "core/background.h"
#include "core/pref_keys.h"
#include "engine/input.h"
#include "engine/world.h"
#include "hand/card.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace 测试 {

// Steps the running game frame by frame and feeds it pointer input, so a test can open a scene,
// click in it and look up its objects. 打开 and 点击 run frames themselves, because the game handles
// loads and input as frames pass.
class 房间夹具 : public 游戏夹具 {
  protected:
    static constexpr const char* 地图 = "地图";
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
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
    void 点击(eng::Vec2 p) {
        移到(p);
        帧();
        世界().input().push(eng::InputEvent::press(0));
        帧();
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    void 点击(const eng::GameObject& o) { 点击(o.transform.position().xy()); }
    // With no 条件 the first object of the type is returned; with no match the result is null.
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
