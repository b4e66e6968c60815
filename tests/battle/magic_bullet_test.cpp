// The magic bullet: curve shapes, the hit distance, and the countdown that ends the player's run.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"
#include "battle/magic_bullet.h"

#include <cmath>

namespace {

// Checks the magic bullet from its formula up to its effect in a battle. The shape number in 背景 is
// the shared state: drawing, the hit test and the shot at the end of the turn work from it, and −1
// means that none is loaded.
TEST(魔弹曲线, SawtoothAndUnknownShapes) {
    EXPECT_FLOAT_EQ(计算魔弹Y(7, -9), -7);
    EXPECT_FLOAT_EQ(计算魔弹Y(7, -8.5f), -4.5f);
    // (−7.01 + 9) % 2 is 1.99, and (1.99 − 1) × 5 − 2 gives 2.95.
    EXPECT_NEAR(计算魔弹Y(7, -7.01f), 2.95f, 1e-4) << "just before the tooth drops";
    EXPECT_FLOAT_EQ(计算魔弹Y(2, 0), -5);
    EXPECT_FLOAT_EQ(计算魔弹Y(12, 3), 0);
    EXPECT_EQ(魔弹曲线描述(7), "锯齿波：y = ((x+9) % 2 - 1) * 5 - 2");
    EXPECT_EQ(魔弹曲线描述(-1), "未知曲线");
}

class 魔弹 : public 测试::战斗夹具 {};

TEST_F(魔弹, AUnitIsHitWithinOnePointEight) {
    开战();
    单位& u = 放置单位("普通僵尸", 17);
    EXPECT_FALSE(单位碰到魔弹曲线(u)) << "no shape loaded";
    背景::魔弹曲线类型 = 2; // y = −5 at x = 0
    // The limit itself is a miss on both sides of the curve.
    for (const auto& [高, 命中] : {std::pair{1.8f, false}, {1.79f, true}, {-1.79f, true}, {-1.8f, false}}) {
        u.object().transform.local_position = {0, -5 + 高, 0};
        EXPECT_EQ(单位碰到魔弹曲线(u), 命中) << 高;
    }
}

TEST_F(魔弹, DrawingKeepsALoadedShapeAndClearingUnloadsIt) {
    开战();
    背景::魔弹曲线类型 = 4;
    绘制魔弹曲线(世界());
    EXPECT_EQ(背景::魔弹曲线类型, 4);
    ASSERT_NE(世界().find("魔弹曲线"), nullptr);
    清除曲线(世界());
    帧();
    EXPECT_EQ(背景::魔弹曲线类型, -1);
    EXPECT_EQ(世界().find("魔弹曲线"), nullptr);
}

TEST_F(魔弹, TheCountdownAnnouncesSixShotsThenTheSeventhKills) {
    开战({.卡组 = std::vector<std::string>(20, "普通僵尸"), .boss名 = "魔弹射手", .铃铛 = true});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
    帧();
    auto* 铃 = 世界().find_all<铃铛>().front();
    for (int 剩 = 6; 剩 >= 1; --剩) {
        // Called directly on the bell, so the countdown advances without a computer's turn in
        // between.
        铃->我方回合开始();
        ASSERT_FALSE(提示().empty());
        EXPECT_TRUE(提示().back().starts_with("还剩" + std::to_string(剩) + "枪，下一枪是“"))
            << 提示().back();
        EXPECT_NE(背景::魔弹曲线类型, -1);
        EXPECT_GT(背景::我方本体血量, 0);
    }
    铃->我方回合开始();
    EXPECT_EQ(背景::我方本体血量, 0);
    EXPECT_EQ(牌本体::回合阶段, 0) << "the player lost";
}

TEST_F(魔弹, TheShotKillsPlayerUnitsOnTheCurveOnly) {
    开战({.卡组 = std::vector<std::string>(20, "普通僵尸"), .boss名 = "魔弹射手", .铃铛 = true});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
    ASSERT_TRUE(等动画(1200));
    单位& 近 = 放置单位("铁桶僵尸", 17); // (0, −1.25)
    单位& 远 = 放置单位("铁桶僵尸", 2);  // (0, 3.75)
    ASSERT_TRUE(等动画());
    // Overrides whatever shape the battle has loaded. The near unit at −4 is then 1 away from the
    // curve, the far one at 3.75 is 8.75 away.
    背景::魔弹曲线类型 = 6;                      // y = 0.6|x| − 5: −5 at x = 0
    近.object().transform.local_position.y = -4; // within reach of the curve
    世界().find_all<铃铛>().front()->结束回合();
    ASSERT_TRUE(等到([&] { return 近.阵营 == 单位::死亡阵营; }, 600));
    EXPECT_GT(远.血量, 0);
}

} // namespace
