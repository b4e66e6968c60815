// Heroes: starting health by case, and the decision of victory and defeat with its offline results.
#include "tests/support/battle_fixture.h"

#include "battle/hero.h"
#include "battle/outside_links.h"
#include "core/pref_keys.h"
#include "frontend/result_banner.h"
#include "frontend/transition.h"

namespace {

// Tests the heroes through the shared health values. A test sets up a battle with 开局, writes
// 背景::我方本体血量 or 牌本体::敌方本体血量 directly, then calls 打中 to send the change message that makes the hero
// look at its value. A decided battle shows as phase 0 with the freeze token at the head of the
// animation queue, which is what 已冻结 checks. The tests of starting health send no message: they
// call 设定起始血量 on the running world, once for each case.
class 英雄 : public 测试::战斗夹具 {
  protected:
    bool 已冻结() { return 牌本体::回合阶段 == 0 && 队列令牌::在队首(牌本体::动画队列, 队列令牌::冻结); }
    // The heroes are created by the battle body's start: they show their health from the second frame on.
    void 开局(测试::开战选项 选项 = {}) {
        开战(std::move(选项));
        帧();
    }
    // The new value must be written before this call: the message carries only the side, and the
    // hero compares its value with what its label shows.
    void 打中(bool 玩家) {
        发送(消息::本体血量变化, 玩家);
        帧();
    }
};

TEST_F(英雄, StartingHealthByCase) {
    开局();
    struct 例 {
        std::optional<std::string> boss;
        bool 关卡模式;
        int 进度;
        int 期望;
    };
    // Bosses are found by name, in level mode or out of it. Levels without a boss take their
    // health from 进度: 101 gives 20, 102 gives 40 and 105 gives 1000.
    const 例 表[] = {
        {"变身茄子", false, 0, 60}, {"沉默乐团", false, 0, 50}, {"黑森林", true, 0, 50},
        {"魔弹射手", false, 0, 30}, {{}, true, 101, 20},        {{}, true, 105, 1000},
        {{}, true, 102, 40},
    };
    for (const 例& e : 表) {
        背景::boss名 = e.boss;
        背景::关卡模式 = e.关卡模式;
        背景::进度 = e.进度;
        背景::我方本体血量 = 30;
        设定起始血量(世界());
        EXPECT_EQ(牌本体::敌方本体血量, e.期望) << e.boss.value_or("") << " " << e.进度;
        EXPECT_EQ(背景::我方本体血量, 30);
    }
    // Unlike the rows above, the tutorial also writes the player's health: 3 goes back up to 30.
    背景::boss名 = "新手教程";
    背景::我方本体血量 = 3;
    设定起始血量(世界());
    EXPECT_EQ(牌本体::敌方本体血量, 1);
    EXPECT_EQ(背景::我方本体血量, 30);

    背景::boss名.reset();
    背景::关卡模式 = false;
    背景::玩家位置.y = 10;
    // A run battle without a boss has no single expected value, so repeated calls check the range
    // from 25 to 35, both ends allowed.
    for (int i = 0; i < 20; ++i) {
        设定起始血量(世界());
        EXPECT_GE(牌本体::敌方本体血量, 25);
        EXPECT_LE(牌本体::敌方本体血量, 35);
    }
}

TEST_F(英雄, AloesAddOncePerBattleAndDoubleWithRegrowth) {
    开局();
    const std::pair<std::vector<std::string>, int> 表[] = {
        {{"星际芦荟", "星际芦荟", "普通僵尸"}, 40},
        {{"星际芦荟", "再生", "普通僵尸"}, 50},
        {{"普通僵尸"}, 30},
    };
    for (const auto& [卡组, 期望] : 表) {
        背景::构筑 = 卡组;
        // Reset so that no bonus carries over from the row before. Two aloes still add 10 just
        // once, and 再生 beside one aloe makes it 20.
        背景::我方本体血量 = 30;
        设定起始血量(世界());
        EXPECT_EQ(背景::我方本体血量, 期望);
    }
}

// Online each side counts the aloes of its own list, and the opponent's hero those of the list the peer
// sent.
TEST_F(英雄, OnlineBothHeroesStartWithTheAloesOfTheirOwnLists) {
    开局();
    战斗接口::联机模式 = 1;
    背景::构筑 = {"星际芦荟", "普通僵尸"};
    // One aloe with 再生 gives the opponent 30 + 20 = 50, while the player's single aloe gives 30 +
    // 10 = 40, so mixing up the two lists would show.
    战斗接口::状态.对方构筑 = [] { return std::vector<std::string>{"星际芦荟", "再生", "坚果"}; };
    设定起始血量(世界());
    EXPECT_EQ(背景::我方本体血量, 40);
    EXPECT_EQ(牌本体::敌方本体血量, 50);
    战斗接口::状态.对方构筑 = nullptr;
    设定起始血量(世界());
    EXPECT_EQ(牌本体::敌方本体血量, 30) << "no list from the peer: no aloes";
}

TEST_F(英雄, OverkillOnARunBattleEarnsPaperScraps) {
    开局({.敌方本体血量 = 3, .关卡模式 = false});
    背景::纸片 = 10;
    单位& u = 放置单位("普通僵尸", 12);
    u.攻击力 = 7;
    u.存活回合数 = 1;
    // From cell 12 on the front line, the order onto the empty cell 7 ahead becomes a strike at
    // the hero: 3 - 7 = -4, so 4 scraps join the 10.
    u.执行命令(7);
    ASSERT_TRUE(等到([this] { return 已冻结(); }, 1200));
    EXPECT_EQ(背景::纸片, 14);
    ASSERT_FALSE(提示().empty());
    EXPECT_EQ(提示().back(), "你获得了4片<sprite name=\"纸片\">，你现在共有14片……");
}

TEST_F(英雄, WhenBothFallTheEnemyTestComesFirst) {
    开局({.关卡模式 = false});
    背景::我方本体血量 = 0;
    牌本体::敌方本体血量 = 0;
    // Only the enemy hero gets the message, though the player stands at 0 too. The result is a
    // victory, and with no damage beyond zero it pays 0 scraps.
    打中(false);
    EXPECT_TRUE(已冻结());
    EXPECT_EQ(背景::纸片, 0);
    EXPECT_EQ(提示().back(), "你获得了0片<sprite name=\"纸片\">，你现在共有0片……");
}

TEST_F(英雄, DefeatEndsTheRunAndALostLevelLeavesTheStoredRunAlone) {
    for (const bool 关卡 : {false, true}) {
        SCOPED_TRACE(关卡 ? "level" : "run");
        开局({.boss名 = "沉默乐团", .关卡模式 = 关卡});
        背景::我方本体血量 = -2;
        应用().prefs().set_string(偏好键::存档, "某个存档");
        // The 4 comes back as 层数 in the record of the run, so that record has to be taken before
        // the defeat clears the position and the boss name.
        背景::玩家位置 = {3, 4, 0};
        打中(true);
        EXPECT_TRUE(已冻结());
        EXPECT_EQ(背景::boss名, std::nullopt);
        EXPECT_EQ(背景::玩家位置, (eng::Vec3{}));
        EXPECT_EQ(应用().prefs().get_string(偏好键::存档), 关卡 ? "某个存档" : "");
        EXPECT_EQ(提示().back(), "游戏终于结束了……");
        if (!关卡) {
            ASSERT_TRUE(背景::上局.has_value());
            EXPECT_EQ(背景::上局->结果, "战败");
            EXPECT_EQ(背景::上局->终结, "沉默乐团");
            EXPECT_EQ(背景::上局->层数, 4);
        }
    }
}

TEST_F(英雄, LevelVictoryAdvancesTheStoredLevel) {
    开局();
    牌本体::敌方本体血量 = 0;
    背景::进度 = 103;
    打中(false);
    EXPECT_TRUE(已冻结());
    EXPECT_EQ(背景::进度, 104);
    // The fallback of 0 would reveal a missing write: the new level has to reach the stored
    // preferences as well as memory.
    EXPECT_EQ(应用().prefs().get_int(偏好键::进度, 0), 104);
}

TEST_F(英雄, TheTutorialVictoryKeepsTheLevelAndReturnsToTheTitle) {
    开局({.boss名 = "新手教程"});
    牌本体::敌方本体血量 = 0;
    背景::进度 = 101;
    背景::构筑 = {"坚果", "豌豆射手"};
    打中(false);
    EXPECT_TRUE(已冻结());
    EXPECT_EQ(背景::进度, 101);
    EXPECT_EQ(应用().prefs().get_int(偏好键::进度, 0), 0) << "nothing stored";
    EXPECT_EQ(背景::构筑, (std::vector<std::string>{"坚果", "豌豆射手"})) << "the deck being built stays";
    EXPECT_EQ(背景::boss名, std::nullopt);
    EXPECT_EQ(提示().back(), "教程完成！");
    EXPECT_TRUE(世界().find_all<转场>().empty()) << "the result banner holds the board first";
    // At 60 frames a second this waits out the banner's shortest stay; the click after it brings
    // up the curtain.
    帧(int(战果横幅::最短秒数 * 60));
    点击({0, 0});
    const auto 幕 = 世界().find_all<转场>();
    ASSERT_EQ(幕.size(), 1u);
    EXPECT_EQ(幕.front()->场景, "开始界面");
}

TEST_F(英雄, UndyingPharaohsKeepTheBattleGoing) {
    开局();
    背景::我方本体血量 = 0;
    牌本体::敌方本体血量 = -5;
    // One entry for each camp number. Both heroes are at or below zero, yet neither message may
    // change the phase or put a freeze token in the queue.
    牌本体::永久效果 = {"2不死法老", "1不死法老"};
    打中(false);
    打中(true);
    EXPECT_EQ(牌本体::回合阶段, 1);
    EXPECT_TRUE(牌本体::动画队列.empty());
}

// Hurt a few frames into the entrance, while the hero is still far off its place and turned.
TEST_F(英雄, AHeroHurtDuringItsEntranceStillComesToRest) {
    开局();
    帧(5);
    背景::我方本体血量 -= 2;
    牌本体::敌方本体血量 -= 2;
    打中(true);
    打中(false);
    // Time for the entrance and the hurt animation to end. The comparisons below are exact, so a
    // hero has to land on its place, angle and scale, not merely near them.
    帧(400);
    const std::pair<bool, eng::Vec3> 表[] = {{true, {5.3f, -0.7f, 0}}, {false, {5.3f, 4.3f, 0}}};
    for (const auto& [玩家, 终点] : 表) {
        SCOPED_TRACE(玩家 ? "player" : "enemy");
        const auto 英雄们 = 世界().find_all<本体>();
        const auto 它 = std::ranges::find(英雄们, 玩家, &本体::玩家本体);
        ASSERT_NE(它, 英雄们.end());
        const auto& t = (*它)->object().transform;
        EXPECT_EQ(t.local_position.x, 终点.x);
        EXPECT_EQ(t.local_position.y, 终点.y);
        EXPECT_EQ(t.local_euler.z, 0);
        EXPECT_EQ(t.local_scale.x, 10);
        EXPECT_EQ((*它)->血量文字->text, "28");
    }
}

TEST_F(英雄, AnUnchangedValueDecidesNothing) {
    开局();
    牌本体::敌方本体血量 = 0;
    打中(false);
    ASSERT_TRUE(已冻结());
    // Set back by hand, so that a second decision on the same 0 would show as phase 0 again.
    牌本体::回合阶段 = 1;
    打中(false);
    EXPECT_EQ(牌本体::回合阶段, 1) << "the label already shows 0";
}

// The battle reaches the front end's banner and curtain only through 战斗接口: each offline result ends on
// its scene once the banner has stood its three seconds.
TEST_F(英雄, EachOfflineResultLeavesThroughTheCurtain) {
    struct 例 {
        const char* 情形;
        测试::开战选项 选项;
        bool 玩家倒下;
        const char* 场景;
    };
    // A won run battle leads on to 新增卡牌, but beating 变身茄子 ends the run at 局终, the scene a lost run
    // reaches too.
    const 例 表[] = {
        {"level won", {}, false, "自选卡"},
        {"run battle won", {.关卡模式 = false}, false, "新增卡牌"},
        {"last boss beaten", {.boss名 = "变身茄子", .关卡模式 = false}, false, "局终"},
        {"run lost", {.关卡模式 = false}, true, "局终"},
        {"level lost", {}, true, "开始界面"},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.情形);
        开局(e.选项);
        // Empty scenes under the real names give the curtain something to switch to.
        for (const char* 之后 : {"开始界面", "自选卡", "新增卡牌", "局终"}) {
            世界().register_scene(之后, [](eng::World&) {});
        }
        (e.玩家倒下 ? 背景::我方本体血量 : 牌本体::敌方本体血量) = 0;
        打中(e.玩家倒下);
        // 300 frames are five seconds at 60 a second, enough for the banner and then the curtain.
        EXPECT_TRUE(等到([&] { return 世界().active_scene() == e.场景; }, 300));
    }
}

} // namespace
