// The tutorial script: its toasts in order, each wait released by what the player does.
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/toast.h"
#include "frontend/tutorial.h"
#include "hand/battle_body.h"
#include "tests/support/subscription.h"

#include <gtest/gtest.h>

namespace {
// Runs the tutorial in a bare world, with no battle behind it, and plays the player's part by
// writing the battle body's static state directly. A subscription copies toast texts into one list
// at namespace scope, since its callback is a plain function. A test alternates between letting
// frames pass and changing the board, turn number or queue, and looks at the last toast. That
// state outlives a test, so the fixture clears it before the script is placed.
std::vector<std::string> 提示;
void 记提示(const 消息数据& d) {
    提示.push_back(转文字(d));
}

struct 教程局 {
    eng::World 世界;
    测试::订阅 提示订阅{消息::提示文字, 消息处理(记提示)};
    显示文字& 显示 = 放置显示文字(世界);
    教程局() {
        提示.clear();
        牌本体::牌桌.clear();
        牌本体::回合数 = 1;
        牌本体::动画队列.clear();
        // The enemy card of step 7 is the battle's business; here it only has to exist.
        世界.register_template(模板名::卡牌, [](eng::GameObject&) {});
        放置新手教程(世界);
    }
    ~教程局() { 牌本体::牌桌.clear(); }
    void 秒(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number loses none: 0.2 s gives 12 steps, 10.2 s gives 612.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            世界.step(1.0 / 60);
        }
    }
    bool 最后提示含(const char* 片段) const {
        return !提示.empty() && 提示.back().find(片段) != std::string::npos;
    }
};
} // namespace

TEST(Tutorial, EachStepWaitsForWhatItTeaches) {
    教程局 局;
    局.秒(2.1);
    EXPECT_TRUE(局.最后提示含("现在它们活了"));
    局.秒(10.2);
    EXPECT_TRUE(局.最后提示含("支援线"));
    局.秒(20);
    EXPECT_TRUE(局.最后提示含("支援线")) << "waits for a unit to be placed";
    EXPECT_EQ(局.显示.文字->text, 提示.back()) << "and its instruction stays in view meanwhile";
    EXPECT_NE(局.显示.文字->max_visible_characters, 0);
    // Cell 17 satisfies the wait for a placed unit but not the one for the front line; moving the
    // unit to 12 does.
    牌本体::牌桌.push_back(17);
    局.秒(0.2);
    EXPECT_TRUE(局.最后提示含("前线")) << "placing released it";
    局.秒(20);
    EXPECT_TRUE(局.最后提示含("把它移到")) << "waits for the front line";
    牌本体::牌桌 = {12};
    局.秒(11.2);
    EXPECT_TRUE(局.最后提示含("敌方单位"));
    EXPECT_NE(局.世界.find(模板名::卡牌), nullptr) << "the enemy card was laid down";
    局.秒(10.2);
    EXPECT_TRUE(局.最后提示含("铃铛"));
    局.秒(10);
    EXPECT_TRUE(局.最后提示含("铃铛")) << "waits for the next turn";
    EXPECT_NE(局.显示.文字->max_visible_characters, 0);
    牌本体::动画队列 = {"1攻击"};
    牌本体::回合数 = 2;
    局.秒(1);
    EXPECT_TRUE(局.最后提示含("铃铛")) << "and for the board to come to rest";
    牌本体::动画队列.clear();
    局.秒(10.4);
    // No enemy unit stands on this bare board, so the kill step passes at once.
    ASSERT_GE(提示.size(), 2u);
    // The kill toast is last but one because the next toast has already followed it.
    EXPECT_NE(提示[提示.size() - 2].find("杀了这个敌人"), std::string::npos);
    EXPECT_TRUE(局.最后提示含("抽搐"));
    局.秒(20.5);
    EXPECT_TRUE(局.最后提示含("结束这场教程"));
    EXPECT_EQ(提示.size(), 17u);
}

TEST(Tutorial, AUnitAlreadyOnTheFrontLinePassesThatStepAtOnce) {
    教程局 局;
    局.秒(12.2);
    牌本体::牌桌 = {11};
    局.秒(0.2);
    EXPECT_TRUE(局.最后提示含("前线")) << "a unit that was placed";
    局.秒(0.2);
    EXPECT_TRUE(局.最后提示含("越界")) << "and is already on the front line";
}
