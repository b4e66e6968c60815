// 卡组夹具: the game fixture for the deck screens: frames, clicks, the deck builder opened past its level's
// conversation, and the pool column's cards.
#pragma once

#include "core/background.h"
#include "decks/deck_builder.h"
#include "decks/saved_decks.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_list.h"
#include "tests/core/core_support.h"
#include "tests/support/game_fixture.h"

#include <string>
#include <vector>

namespace 测试 {

class 卡组夹具 : public 游戏夹具 {
  protected:
    void 关闭() override {
        游戏夹具::关闭();
        已保存卡组::恢复初值();
        eng::set_clipboard_text("");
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
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    void 点击(eng::Vec2 p, int 键 = 0) {
        移到(p);
        世界().input().push(eng::InputEvent::press(键));
        帧();
        世界().input().push(eng::InputEvent::release(键));
        帧(2);
    }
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
