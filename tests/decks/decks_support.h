// 卡组夹具: the game as the player starts it (the real card file and level configuration), headless on a
// fresh data folder, with pointer input at world points and the toasts it showed.
#pragma once

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/startup_scene.h"
#include "decks/deck_builder.h"
#include "decks/saved_decks.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frontend/battle_scene.h"
#include "frontend/scene_table.h"
#include "hand/card.h"
#include "hand/card_list.h"
#include "online/online_state.h"
#include "tests/core/core_support.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace 测试 {

inline std::vector<std::string>& 卡组提示() {
    static std::vector<std::string> 记录;
    return 记录;
}
inline void 记卡组提示(const 消息数据& d) {
    卡组提示().push_back(转文字(d));
}

class 卡组夹具 : public ::testing::Test {
  protected:
    TempDir 目录;
    std::unique_ptr<eng::App> app;

    void SetUp() override {
        卡组提示().clear();
        MessageCenter::Subscribe(消息::提示文字, 消息处理(&记卡组提示));
    }
    void TearDown() override {
        MessageCenter::Unsubscribe(消息::提示文字, 消息处理(&记卡组提示));
        关闭();
    }
    void 关闭() {
        app.reset();
        重置战斗静态();
        已保存卡组::恢复初值();
        联机::恢复初值();
        eng::set_clipboard_text("");
    }
    // Starts the game at the title; 预备 writes into the store before the start-up reads it.
    void 启动(const std::function<void(eng::Preferences&)>& 预备 = {}) {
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
        注册前台场景(世界());
        注册战斗场景(世界());
        注册启动场景(世界());
        世界().load_scene(启动场景名);
        帧(2);
    }
    // The deck builder of the level the progress names, its entry glide done.
    自选卡& 打开自选卡(bool 跳过开场 = true) {
        世界().load_scene("自选卡");
        帧(80);
        if (跳过开场) {
            跳过对话();
        }
        const auto 全部 = 世界().find_all<自选卡>();
        EXPECT_EQ(全部.size(), 1u);
        return *全部.at(0);
    }
    // The level's opening conversation takes the clicks until it ends: Escape held ends it, as a player
    // replaying the level would.
    void 跳过对话() {
        世界().input().push(eng::InputEvent::key_press(eng::Key::Escape));
        帧(35);
        世界().input().push(eng::InputEvent::key_release(eng::Key::Escape));
        帧(1);
    }
    eng::World& 世界() { return app->world(); }
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    void 移到(eng::Vec2 p) { 世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p))); }
    void 点击(eng::Vec2 p, int 键 = 0) {
        移到(p);
        世界().input().push(eng::InputEvent::press(键));
        帧();
        世界().input().push(eng::InputEvent::release(键));
        帧(2);
    }
    std::string 最后提示() const { return 卡组提示().empty() ? "" : 卡组提示().back(); }
    牌克隆体* 池卡(const std::string& 名字) {
        for (牌克隆体* c : 角色卡牌(世界(), 牌克隆体::构筑池)) {
            if (c->名字 == 名字) {
                return c;
            }
        }
        return nullptr;
    }
};

} // namespace 测试
