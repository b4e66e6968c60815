// A unit's creation and entrance: where it stands, what it shows, its battlecry not counting itself, the
// showcase and hover hooks, the tooltip text, and the animation-queue protocol around it.
#include "tests/support/battle_fixture.h"

#include "battle/animation_queue.h"
#include "battle/tooltip_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

#include <algorithm>

namespace {

// The tests drive real units through a started battle and read the results from the unit's fields,
// the shared battle lists and replaced hooks. 开战 comes first. 放置单位 then puts a unit on a cell with
// its entrance still queued, while 生成单位 only spawns it, so a test can change the unit before a
// frame runs. Waiting with 等动画 or stepping with 帧 lets queued work advance. The replacement hooks
// capture nothing, so they record into static variables, which each test resets before use because
// statics outlive a single run.
class 单位测试 : public 测试::战斗夹具 {};

TEST_F(单位测试, EntersOnItsCellShowsItsPictureAndNumbersThenSettles) {
    开战();
    单位& u = 放置单位("路障僵尸", 12, 2);
    EXPECT_EQ(u.object().transform.local_position, 棋盘::格子中心(12));
    EXPECT_FALSE(u.SR->enabled) << "hidden until the entrance shows it";
    EXPECT_FALSE(u.攻击力文字->object().active_self());
    EXPECT_EQ(u.个体动画队列, std::vector<std::string>{"入场"});
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(u.SR->enabled);
    EXPECT_EQ(u.图名, "路障僵尸单位");
    EXPECT_EQ(u.攻击力文字->text, "2");
    EXPECT_EQ(u.血量文字->text, "4");
    EXPECT_TRUE(u.攻击力文字->crossed_sevens && u.血量文字->crossed_sevens) << "a 7 never reads as a 1";
    EXPECT_TRUE(u.血量文字->object().active_self());
    EXPECT_EQ(u.object().transform.local_scale.x, 单位::场上缩放);
    // The unit is turned edge-on during its entrance, so zero rotation shows that the turn has
    // finished.
    EXPECT_EQ(u.object().transform.local_euler, eng::Vec3{});
    EXPECT_EQ(u.SR->order_in_layer, 0);
}

TEST_F(单位测试, AlternateArtNamesItsOwnPicture) {
    开战();
    背景::异画 = true;
    单位& 白夜 = 放置单位("白夜", 15);
    单位& 普通 = 放置单位("普通僵尸", 16);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(白夜.图名, "白夜异画单位");
    EXPECT_EQ(普通.图名, "普通僵尸单位") << "only the cards of the alternate-art list";
}

TEST_F(单位测试, ABattlecryNeverCountsItsOwnUnitOnTheBoard) {
    开战({}, "名字：影子\n费用：1\n攻击力：1\n血量：1\n技能：无\n打出：召唤影子");
    static std::vector<long> 战吼时同名数;
    战吼时同名数.clear();
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体*, 单位* 单) {
        EXPECT_EQ(文本, "召唤影子");
        战吼时同名数.push_back(std::ranges::count(牌本体::场上单位, 单->名字));
    };
    放置单位("影子", 15);
    放置单位("影子", 16);
    // The first unit's battlecry finds no 影子 and the second finds only the one in cell 15. Both
    // are listed afterwards, so a unit's own name is missing from the list just while its
    // battlecry runs.
    EXPECT_EQ(战吼时同名数, (std::vector<long>{0, 1}));
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "影子"), 2);
}

TEST_F(单位测试, SilentAndMirroredUnitsSkipTheBattlecry) {
    开战({}, "名字：影子\n费用：1\n攻击力：1\n血量：1\n技能：无\n打出：召唤影子");
    static int 战吼数;
    战吼数 = 0;
    战斗接口::执行DIY效果 = [](const std::string&, 牌克隆体*, 单位*) { ++战吼数; };
    // Spawned rather than placed, because the flags must be set before the first frame, when the
    // battlecry would run.
    单位* 静默 = 生成单位(世界(), {"影子", 1, 2, 1, 1, 1, 100002});
    静默->静默出场 = true;
    单位* 幽灵 = 生成单位(世界(), {"影子", 2, 2, 1, 1, 1, 100003});
    幽灵->幽灵 = true;
    帧();
    EXPECT_EQ(战吼数, 0);
    EXPECT_EQ(牌本体::场上单位.size(), 2u) << "they are on the board all the same";
}

TEST_F(单位测试, OnlineOpponentNumbersAreColouredAgainstThePrint) {
    开战({.联机模式 = 1});
    // Attack 5 against the printed 2 gives green, and health 1 against the printed 4 gives red.
    // The unit below has the same numbers on side 1.
    单位* 强 = 生成单位(世界(), {"路障僵尸", 5, 2, 2, 5, 1, 100004});
    单位* 己方 = 生成单位(世界(), {"路障僵尸", 15, 1, 2, 5, 1, 5});
    帧();
    EXPECT_EQ(强->攻击力文字->color, 数值色::深绿);
    EXPECT_EQ(强->血量文字->color, 数值色::深红);
    EXPECT_NE(己方->攻击力文字->color, 数值色::深绿) << "only the opponent's units";
}

TEST_F(单位测试, NumberDisplayColoursByDirection) {
    开战();
    单位& u = 放置单位("路障僵尸", 15);
    // The unit enters with attack 2 and health 4, so 3 is a drop and 6 a rise.
    u.显示血量(3);
    EXPECT_EQ(u.血量文字->text, "3");
    EXPECT_EQ(u.血量文字->color, 数值色::深红);
    u.显示血量(6);
    EXPECT_EQ(u.血量文字->color, 数值色::深绿);
    u.显示攻击力(2);
    EXPECT_EQ(u.攻击力文字->color, 数值色::深绿) << "an unchanged attack counts as not lower";
    u.显示攻击力(1);
    EXPECT_EQ(u.攻击力文字->color, 数值色::深红);
    const float 原 = u.攻击力文字->font_size;
    u.start_sequence(u.单位贴膜(u.攻击力文字));
    EXPECT_GT(u.攻击力文字->font_size, 原 * 1.9f) << "the label doubles";
    // The comparison is exact, so the effect must end by restoring the original size and not
    // merely come close to it.
    EXPECT_TRUE(等到([&] { return u.攻击力文字->font_size == 原; }, 400)) << "and shrinks back";
}

TEST_F(单位测试, TooltipTextGroupsKeywordsAndBuffsAndNeverShowsAnInternalMark) {
    开战();
    单位& u = 放置单位("三胞向日葵", 15);
    EXPECT_EQ(单位信息文字(u),
              "单位信息<b>三胞向日葵</b><br>阵营：<color=green>己方</color><br>费用：5<br>攻击力：0"
              "<br>血量：5<br><br>词条：<br>光能3");
    u.词条.push_back("致命");
    // The repeated 黄油 is not adjacent, yet it must merge into one line with a count, at the place
    // of its first appearance. A single entry gets no number.
    u.BUFF = {"黄油", "无法攻击", "黄油"};
    u.阵营 = 2;
    // The printed cost of 5 becomes 5 × 25 = 125, and returns to 5 once the switch is off.
    背景::费用25倍 = true;
    EXPECT_EQ(单位信息文字(u),
              "单位信息<b>三胞向日葵</b><br>阵营：<color=red>敌方</color><br>费用：125<br>攻击力：0"
              "<br>血量：5<br><br>词条：<br>光能3<br>致命<br><br>BUFF：<br>黄油2<br>无法攻击");
    u.词条.clear();
    u.BUFF.clear();
    背景::费用25倍 = false;
    EXPECT_EQ(单位信息文字(u),
              "单位信息<b>三胞向日葵</b><br>阵营：<color=red>敌方</color><br>费用：5<br>攻击力：0"
              "<br>血量：5")
        << "no keywords: no empty label";
    // These marks are stored in the same field as the sides 1 and 2. The whole side line must
    // disappear for them, and health of -1 must read as 0.
    for (const int 标记 : {单位::待送走, 单位::待回手, 单位::死亡阵营}) {
        u.阵营 = 标记, u.血量 = -1;
        EXPECT_EQ(单位信息文字(u), "单位信息<b>三胞向日葵</b><br>费用：5<br>攻击力：0<br>血量：0") << 标记;
    }
}

TEST_F(单位测试, HoveringASecondOpensTheTooltipAndLeavingClosesIt) {
    开战();
    static std::vector<std::string> 打开;
    打开.clear();
    战斗接口::打开悬浮提示 = [](eng::World&, const std::string& t, eng::GameObject*) { 打开.push_back(t); };
    单位& u = 放置单位("路障僵尸", 7);
    ASSERT_TRUE(等动画()) << "edge-on during its entrance, nothing can hover it";
    移到(棋盘::格子中心(7).xy());
    帧(30);
    移到(棋盘::格子中心(2).xy());
    // Together with the 30 frames over the unit this exceeds the hover time, so a timer that kept
    // running after the cursor left would open the tooltip here.
    帧(60);
    EXPECT_TRUE(打开.empty()) << "left before the second was up";
    移到(棋盘::格子中心(7).xy());
    帧(61);
    ASSERT_EQ(打开.size(), 1u);
    EXPECT_EQ(打开[0], 单位信息文字(u));
}

// A dying unit stays in its cell through its death animation with the death mark as its side and its
// health below zero; neither may reach the player.
TEST_F(单位测试, ADyingUnitTakesItsTooltipAlongAndOpensNoNewOne) {
    开战();
    static std::vector<std::string> 打开;
    打开.clear();
    战斗接口::打开悬浮提示 = [](eng::World&, const std::string& t, eng::GameObject*) { 打开.push_back(t); };
    static int 关闭;
    关闭 = 0;
    const 测试::订阅 关闭订阅{消息::关闭悬停提示, 消息处理(+[](const 消息数据&) { ++关闭; })};
    单位& 甲 = 放置单位("路障僵尸", 7, 2);
    单位& 乙 = 放置单位("普通僵尸", 8, 2);
    ASSERT_TRUE(等动画());
    移到(棋盘::格子中心(7).xy());
    帧(61);
    ASSERT_EQ(打开.size(), 1u);
    甲.血量 = -1;
    // The message carries the cell number. No frame runs before the check below, so the tooltip
    // has to close while the message is being handled.
    发送(消息::单位受击, 7);
    EXPECT_EQ(关闭, 1) << "the open tooltip closes as the death is processed";

    乙.血量 = -1;
    发送(消息::单位受击, 8);
    移到(棋盘::格子中心(8).xy());
    // As long as the hover that opened the first tooltip, so a count still at 1 means this one was
    // refused.
    帧(61);
    EXPECT_EQ(打开.size(), 1u) << "a dying unit opens no tooltip";
}

TEST_F(单位测试, RightClickShowsTheEnlargedCardAndAPressFoldsItAway) {
    开战();
    放置单位("路障僵尸", 7);
    ASSERT_TRUE(等动画());
    移到(棋盘::格子中心(7).xy());
    世界().input().push(eng::InputEvent::press(1));
    帧();
    世界().input().push(eng::InputEvent::release(1));
    帧();
    auto 放大 = 角色卡牌(世界(), 牌克隆体::放大查看);
    ASSERT_EQ(放大.size(), 1u);
    EXPECT_EQ(放大[0]->名字, "路障僵尸");
    // The flag is false while an enlarged card exists and must be true again once it is gone, or
    // no further card could be shown.
    EXPECT_FALSE(背景::展示卡牌) << "one enlarged view at a time";
    帧(120);
    EXPECT_NEAR(放大[0]->object().transform.local_scale.y, 1, 0.01) << "unfolded";
    点击({0, 0});
    EXPECT_TRUE(等到([&] { return 角色卡牌(世界(), 牌克隆体::放大查看).empty(); }));
    EXPECT_TRUE(背景::展示卡牌);
}

TEST_F(单位测试, ATokenNeverRemovedHoldsBackTheAnimationsBehindIt) {
    开战();
    单位* u = 生成单位(世界(), {"路障僵尸", 16, 1, 2, 2, 4, 41});
    // Pushed before any frame has run, so it stands ahead of the entrance token. After 放置单位 the
    // entrance would already be first.
    u->个体动画队列.push_back("卡住");
    帧(200);
    EXPECT_FALSE(u->SR->enabled) << "the entrance waits behind the stuck token";
    队列令牌::移除(u->个体动画队列, "卡住");
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(u->SR->enabled);
}

TEST_F(单位测试, ADestroyedUnitTakesEveryBattleTokenWithItsIdAlong) {
    开战();
    单位& u = 放置单位("路障僵尸", 16);
    u.ID = 7;
    // The id must match as the whole leading number: 17离场 contains a 7 and 71攻击 starts with one,
    // yet both belong to other units. The surviving tokens keep their order.
    牌本体::动画队列 = {"7攻击", "8移动", "17离场", "71攻击", 队列令牌::冻结, "7离场", "31指向"};
    u.object().destroy();
    帧();
    EXPECT_EQ(牌本体::动画队列, (令牌队列{"8移动", "17离场", "71攻击", 队列令牌::冻结, "31指向"}))
        << "the unit's own tokens go; other units' ids that contain its id and the freeze sentinel stay";
}

TEST_F(单位测试, WaitersResumeOnlyOnceTheirTokenIsFirstInBothQueues) {
    开战();
    令牌队列 甲 = {"别人", "我的"}, 乙 = {"我的"};
    // The waiter is built once and then asked again after each change, so it must look at the live
    // queues, not at copies.
    auto 等 = 队列令牌::等到队首(甲, "我的", 乙, "我的");
    EXPECT_FALSE(等.condition());
    甲.erase(甲.begin());
    EXPECT_TRUE(等.condition());
    乙.insert(乙.begin(), "插队");
    // Being first is not remembered: a token inserted ahead in either queue makes the waiter wait
    // again.
    EXPECT_FALSE(等.condition());
    // Battle tokens put the id before the action, while numbered tokens put the counter after it.
    EXPECT_EQ(队列令牌::战场令牌(12, "攻击"), "12攻击");
    背景::ID数 = 40;
    EXPECT_EQ(队列令牌::编号令牌("移动"), "移动41") << "the counter moves first";
}

} // namespace
