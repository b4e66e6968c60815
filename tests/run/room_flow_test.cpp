// From the map's nodes into the rooms and back: each room ends with the map opened on top at the new
// position (and the run saved there); a won run battle goes through the card reward, a lost battle ends
// the run at its summary, and the won boss fight ends it there with the results. The event and the shop are
// stand-ins here that leave the way the real rooms do, by opening the map on top.
#include "battle/hero.h"
#include "hand/battle_body.h"
#include "tests/run/map_support.h"

#include <set>

namespace {

class RoomFlow : public 测试::地图夹具 {
  protected:
    void 按下节点(int 列, int 行) {
        地图端点* 点 = 端点于(列, 行);
        ASSERT_NE(点, nullptr) << 列 << "," << 行;
        ASSERT_TRUE(点->可到达) << 列 << "," << 行;
        点击(点->object().transform.position().xy());
    }
    // The room's own way back: the map added on top of it, once the curtain that brought the player
    // into the room has lifted (nodes ignore presses under it).
    void 回到地图() {
        世界().load_scene("地图", eng::LoadMode::Additive);
        帧(4);
        等幕布散去();
    }
    void 等幕布散去() {
        for (int i = 0; i < 400 && 世界().find("转场"); ++i) {
            帧();
        }
    }
    // The battle decided by the hero's own rules once both heroes stand.
    void 结束战斗(bool 胜) {
        帧(120);
        if (胜) {
            牌本体::敌方本体血量 = -3;
        } else {
            背景::我方本体血量 = 0;
        }
        MessageCenter::Broadcast(消息::本体血量变化, !胜);
    }
    eng::Vec3 位置(int 列, int 行) { return {float(列), float(行), 地图规格::纵深}; }
    std::set<std::pair<int, int>> 开着的() {
        std::set<std::pair<int, int>> s;
        for (const 地图端点* 点 : 可到达的()) {
            s.insert({int(点->理论位置.x), int(点->理论位置.y)});
        }
        return s;
    }
};

TEST_F(RoomFlow, EachRoomOpensTheMapOnTopAgainAtTheNewPositionAndAWonBattlePaysAndRewards) {
    启动();
    登记替身场景("商店");
    打开地图(测试::k金样种子);

    按下节点(2, 1);
    ASSERT_TRUE(等到场景("商店"));
    回到地图();
    EXPECT_EQ(世界().open_scenes(), (std::vector<std::string>{"商店", "地图"}));
    EXPECT_FALSE(世界().find("替身:商店")) << "the room underneath is hidden";
    EXPECT_TRUE(端点于(2, 1)->已到达);
    EXPECT_EQ(开着的(), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(读存档记录(存档文字())->玩家位置, 位置(2, 1)) << "saved at the new position";

    按下节点(2, 2);
    ASSERT_TRUE(等到场景("新增卡牌"));
    帧(30);
    点击({-7.7f, 4.1f}); // its leave button
    帧(4);
    等幕布散去();
    EXPECT_EQ(世界().open_scenes(), (std::vector<std::string>{"新增卡牌", "地图"}));
    EXPECT_EQ(开着的(), (std::set<std::pair<int, int>>{{3, 3}, {2, 3}}));

    背景::纸片 = 5;
    按下节点(2, 3);
    ASSERT_TRUE(等到场景("战斗"));
    EXPECT_EQ(背景::玩家位置.y, 3) << "the battle is fought at the node's row";
    EXPECT_FALSE(背景::关卡模式);
    EXPECT_FALSE(背景::boss名);
    结束战斗(true);
    ASSERT_TRUE(等到场景("新增卡牌"));
    EXPECT_EQ(背景::纸片, 8) << "the overkill is paid in scraps";
    帧(30);
    点击({-7.7f, 4.1f});
    帧(4);
    等幕布散去();
    EXPECT_EQ(开着的(), (std::set<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(读存档记录(存档文字())->纸片, 8);
}

TEST_F(RoomFlow, ALostBattleEndsTheRunAtItsSummaryAndClearsTheStoredRun) {
    启动();
    打开地图(测试::k金样种子);
    按下节点(-2, 1);
    ASSERT_TRUE(等到场景("战斗"));
    结束战斗(false);
    ASSERT_TRUE(等到场景("局终"));
    EXPECT_EQ(存档文字(), "");
    EXPECT_EQ(背景::种子, 0) << "the next run draws a new map";
    ASSERT_TRUE(背景::上局.has_value());
    EXPECT_EQ(背景::上局->结果, "战败");
    EXPECT_EQ(背景::上局->终结, "第 1 层的战斗");
    EXPECT_EQ(背景::上局->路径, (std::vector<std::array<int, 2>>{{1, -2}}));
}

TEST_F(RoomFlow, WinningTheBossEndsTheRunWithItsResultsAndClearsTheStoredRun) {
    启动(存档于(测试::k金样种子, -3, 地图规格::层数));
    打开地图();
    按下节点(0, 地图规格::boss行);
    EXPECT_EQ(背景::boss名, "沉默乐团");
    ASSERT_TRUE(等到场景("战斗"));
    结束战斗(true);
    ASSERT_TRUE(等到场景("局终"));
    EXPECT_NE(
        std::ranges::find(测试::游戏提示(),
                          "你已经通关了这个游戏目前的全部内容！游戏目前处于极早期阶段，二层还在更新中……"),
        测试::游戏提示().end());
    EXPECT_EQ(存档文字(), "");
    EXPECT_EQ(背景::种子, 0);
}

} // namespace
