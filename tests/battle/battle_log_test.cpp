// The battle log: a scripted turn of each side read back line by line, and the log's bounds.
#include "tests/support/battle_fixture.h"

#include "battle/battle_log.h"
#include "battle/bell.h"
#include "hand/battle_dump.h"
#include "hand/card_pick.h"

namespace {

class 战报测试 : public 测试::战斗夹具 {
  protected:
    铃铛& 铃铛开战(std::vector<std::string> 敌方构筑) {
        开战({.卡组 = std::vector<std::string>(10, "普通僵尸"),
              .敌方构筑 = std::move(敌方构筑),
              .敌方本体血量 = 20,
              .铃铛 = true});
        EXPECT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
        EXPECT_TRUE(等动画(1200));
        return *世界().find_all<铃铛>().front();
    }
    bool 等到我方回合(int 回合) {
        return 等到([=] { return 牌本体::回合数 == 回合 && 牌本体::回合阶段 == 1; }, 3000) && 等动画(1200);
    }
};

// The player plays a card and strikes twice; the computer answers with its unit and then plays a card;
// the next turn begins. The computer's turn reads as it went, after the fact.
TEST_F(战报测试, AScriptedTurnOfEachSideReadsBackInOrder) {
    铃铛& 铃 = 铃铛开战({"普通僵尸"});
    单位& 前锋 = 放置单位("普通僵尸", 12);
    单位& 奇兵 = 放置单位("普通僵尸", 10);
    单位& 敌 = 放置单位("路障僵尸", 7, 单位::电脑方);
    前锋.存活回合数 = 奇兵.存活回合数 = 1;
    敌.攻击力 = 3;
    拖出手牌(*手牌().front(), 棋盘::格子中心(17).xy());
    ASSERT_TRUE(等动画());
    前锋.执行命令(7);
    ASSERT_TRUE(等动画());
    奇兵.执行命令(5);
    ASSERT_TRUE(等动画());
    铃.结束回合();
    ASSERT_TRUE(等到我方回合(2));

    const std::vector<std::string> 期望 = {
        "敌方打出普通僵尸", // the computer's deployment before the first turn
        "—— 第1回合 你的回合 ——",
        "我方打出普通僵尸",
        "我方普通僵尸攻击敌方路障僵尸，造成2点伤害",
        "我方普通僵尸攻击敌方本体，造成2点伤害",
        "敌方本体血量：20 → 18",
        "—— 对方回合 ——",
        "敌方路障僵尸攻击我方普通僵尸，造成3点伤害",
        "我方普通僵尸阵亡",
        "敌方打出普通僵尸", // its cost of 2 buys two
        "敌方打出普通僵尸",
        "—— 第2回合 你的回合 ——",
    };
    EXPECT_EQ(战报::全部(), 期望);
    EXPECT_EQ(战斗导出(世界())["战报"], nlohmann::json(战报::全部()));
}

TEST_F(战报测试, OnlyTheLastFiftyLinesStayAndALongLineIsCutAtACharacter) {
    开战();
    for (int i = 1; i <= 60; ++i) {
        战报::记("第" + std::to_string(i) + "行");
    }
    ASSERT_EQ(战报::全部().size(), 战报::上限条数);
    EXPECT_EQ(战报::全部().front(), "第11行");
    EXPECT_EQ(战报::全部().back(), "第60行");
    std::string 长;
    for (int i = 0; i < 200; ++i) {
        长 += "僵"; // three bytes each
    }
    战报::记(长);
    EXPECT_EQ(战报::全部().back(), 长.substr(0, 战报::每行上限字节));
    战报::记("x" + 长);
    EXPECT_EQ(战报::全部().back(), "x" + 长.substr(0, 战报::每行上限字节 - 3)) << "no half character";
}

// Online the other side is the opponent, and the opponent's turn has no number of its own.
TEST_F(战报测试, OnlineTheOtherSideIsTheOpponent) {
    开战({.联机模式 = 1});
    单位& 我 = 放置单位("普通僵尸", 12);
    单位& 彼 = 放置单位("路障僵尸", 7, 单位::电脑方);
    战报::阵亡(彼);
    战报::攻击本体(彼, 2);
    战报::本体血量(false, 30, 27);
    战报::攻击(我, 彼, 1);
    彼.幽灵 = true;
    彼.幽灵攻击视觉(12, false);
    const std::vector<std::string> 期望 = {
        "对方路障僵尸阵亡", "对方路障僵尸攻击我方本体，造成2点伤害", "对方本体血量：30 → 27",
        "我方普通僵尸攻击对方路障僵尸，造成1点伤害", "对方路障僵尸攻击我方普通僵尸"};
    EXPECT_EQ(std::vector<std::string>(战报::全部().end() - 5, 战报::全部().end()), 期望)
        << "the opponent's blow online brings no damage: the snapshot does";
    战斗接口::联机模式 = 0;
}

TEST_F(战报测试, ADiscoverNamesTheCardTaken) {
    开战();
    打开发现(世界(), {"坚果", "路障僵尸"});
    ASSERT_TRUE(等到([this] { return !就位选项().empty(); }));
    点击(牌位置(*就位选项().back()));
    ASSERT_FALSE(战报::全部().empty());
    EXPECT_EQ(战报::全部().back(), "我方发现了路障僵尸");
}

} // namespace
