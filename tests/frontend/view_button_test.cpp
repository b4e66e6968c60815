// The view button's read-out and its two-press surrender.
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"
#include "frontend/view_button.h"
#include "hand/battle_body.h"
#include "tests/support/subscription.h"

#include <gtest/gtest.h>

namespace {
int 投降次数 = 0;
void 记投降(const 消息数据& 我方) {
    // Health is checked inside the handler, so a press counts only if it has already written 0
    // when the message goes out. Messages for the other side are ignored.
    if (转布尔(我方) && 背景::我方本体血量 == 0) {
        ++投降次数;
    }
}
} // namespace

TEST(ViewButton, TwoPressesWithinThreeSecondsSurrenderLaterOnesReArm) {
    const 测试::订阅 投降订阅(消息::本体血量变化, 消息处理(记投降));
    struct Case {
        double 间隔;
        int 投降;
    };
    for (Case c : {Case{2.9, 1}, Case{3.1, 0}}) {
        eng::World 世界;
        世界.register_scene("战斗", [](eng::World& w) {
            放置场景基础(w);
            放置查看按钮(w);
        });
        世界.load_scene("战斗");
        auto* 按钮 = 世界.find("查看按钮")->get<查看按钮>();
        // Set again for each row, because the surrendering row leaves health at 0 and the count at
        // 1.
        背景::我方本体血量 = 30;
        投降次数 = 0;
        世界.step(1.0 / 60);
        按钮->on_pointer_down();
        // Adding 0.5 rounds to the nearest frame, since 2.9 * 60 may come out just below 174 and
        // be cut to 173. The rows run 174 and 186 frames.
        for (int i = 0; i < int(c.间隔 * 60 + 0.5); ++i) {
            世界.step(1.0 / 60);
        }
        按钮->on_pointer_down();
        EXPECT_EQ(投降次数, c.投降) << c.间隔 << " s apart";
        EXPECT_EQ(背景::我方本体血量, c.投降 ? 0 : 30);
    }
}

TEST(ViewButton, ReadOutNamesTheBattleNumbers) {
    背景::纸片 = 12;
    背景::玩家卡组 = {"甲", "乙"};
    牌本体::回合数 = 3;
    牌本体::手牌数 = 4;
    EXPECT_EQ(查看按钮::读数(), "纸片：12<br>牌库剩余：2<br>回合数：3<br>手牌数：4");
    // These values are shared by the whole process, so they are put back for later tests.
    背景::玩家卡组.clear();
    牌本体::回合数 = 牌本体::手牌数 = 0;
    背景::纸片 = 0;
}
