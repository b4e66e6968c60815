// The turn flow of an online battle: the turn timer, the hand-over with its snapshot and "E", the
// opponent's "E" starting this player's turn, and the battlecries owed to units the opponent gave.
#include "battle/bell.h"
#include "online/match_digest.h"
#include "online/match_snapshot.h"
#include "tests/online/match_support.h"

namespace {

using 测试::联机对局夹具;

class 联机回合 : public 联机对局夹具 {
  protected:
    // The host's battle with the real bell, at the start of the host's first turn.
    void 开局(int 模式 = 1) {
        联机开战({.卡组 = std::vector<std::string>(12, "普通僵尸"), .联机模式 = 模式, .铃铛 = true});
        ASSERT_TRUE(等到(
            [&] {
                return 世界().find_all<铃铛>().size() == 1 && 牌本体::动画队列.empty() && 手牌().size() >= 4;
            },
            600));
        ASSERT_TRUE(等动画());
    }
    铃铛& 铃() { return *世界().find_all<铃铛>().front(); }
    int 秒报数() const {
        return int(std::ranges::count_if(提示(), [](const std::string& t) { return t.ends_with("秒！"); }));
    }
};

TEST_F(联机回合, 最后十五秒报秒且时间到自动结束回合) {
    开局();
    牌本体::回合剩余时间 = 16;
    帧(30);
    EXPECT_EQ(秒报数(), 0) << "16 s left is not called out";
    帧(31);
    EXPECT_EQ(std::ranges::count(提示(), "15秒！"), 1);
    EXPECT_EQ(秒报数(), 1);
    牌本体::回合剩余时间 = 0.05f;
    帧(4);
    EXPECT_EQ(std::ranges::count(提示(), "时间到，自动结束回合！"), 1);
    EXPECT_EQ(牌本体::回合阶段, 2);
    EXPECT_FLOAT_EQ(牌本体::回合剩余时间, 0);
}

TEST_F(联机回合, 计时在棋盘动画时停住) {
    开局();
    牌本体::回合剩余时间 = 30;
    牌本体::动画队列.push_back("测试令牌");
    帧(30);
    EXPECT_FLOAT_EQ(牌本体::回合剩余时间, 30);
    牌本体::动画队列.clear();
    帧(30);
    EXPECT_NEAR(牌本体::回合剩余时间, 29.5f, 0.02f);
}

// A faster animation speed is this player's own view: the peer's clock, and so the turn, stays in real
// seconds.
TEST_F(联机回合, 计时按真实秒走不随动画速度) {
    开局();
    应用().set_speed(3);
    牌本体::回合剩余时间 = 30;
    帧(30);
    EXPECT_NEAR(牌本体::回合剩余时间, 29.5f, 0.02f) << "30 frames at 3x are half a real second";
}

TEST_F(联机回合, 回合结束待棋盘静止后先发快照再发E) {
    开局();
    铃().结束回合();
    EXPECT_EQ(牌本体::回合阶段, 2);
    EXPECT_DOUBLE_EQ(局().进入等待时刻, 世界().time().time);
    ASSERT_TRUE(等到([&] { return !发出.empty() && 发出.back() == "E"; }, 60));
    ASSERT_GE(发出.size(), 3u);
    EXPECT_TRUE(发出[发出.size() - 3].starts_with("N|"));
    EXPECT_EQ(局().上次发送快照, 发出[发出.size() - 3]);
    // The digest of the first hand-over: no unit, this hero and the peer's at 30, hand, pile and turn.
    const std::string 账 = "本体:30:30;牌:" + std::to_string(牌本体::手牌数) + ":" +
                           std::to_string(背景::玩家卡组.size()) + ":" + std::to_string(牌本体::回合数);
    EXPECT_EQ(发出[发出.size() - 2], "V|1|" + 联机校验::摘要(账) + "|" + 账);
}

// The peer's snapshots sent before it saw this turn end still describe this turn's board, whether they
// arrive while the hand-over waits for the board or after "E" went out: only one that counts the peer's
// new turn is taken.
TEST_F(联机回合, 对方接手之前的快照不收) {
    开局();
    const int 敌血 = 牌本体::敌方本体血量;
    auto 快照 = [&](int 血, int 回合) {
        return "N|" + std::to_string(血) + "|30|1|4|30|" + std::to_string(回合) + "|0";
    };
    收(快照(敌血 - 1, 1));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1) << "the waiting peer's snapshot during this turn";
    牌本体::动画队列.push_back("测试令牌");
    铃().结束回合();
    帧(5);
    收(快照(敌血 - 5, 1));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1) << "taken while the hand-over waits for the board";
    牌本体::动画队列.clear();
    ASSERT_TRUE(等到([&] { return !发出.empty() && 发出.back() == "E"; }, 60));
    收(快照(敌血 - 5, 1));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1) << "taken after E, but built before the peer read it";
    收(快照(敌血 - 5, 2));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 5) << "the peer's own turn";
    收(快照(敌血 - 6, 2));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 6) << "and every one after it";
}

// A peer that counts hand-overs is judged by its count, whatever its turn number says: 伊甸园条约 sets both
// sides' turn numbers back to 0, and the peer's snapshots of its new turn then carry the number of the old.
TEST_F(联机回合, 对方的接手计数判断快照新旧不看回合数) {
    开局();
    const int 敌血 = 牌本体::敌方本体血量;
    auto 快照 = [&](int 血) { return "N|" + std::to_string(血) + "|30|1|4|30|0|0"; };
    收("K|0");
    ASSERT_FALSE(发出的('K').empty()) << "this side says it counts too, before its first snapshot";
    EXPECT_EQ(发出的('K').front(), "K|0");
    收(快照(敌血 - 1));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1);
    铃().结束回合();
    ASSERT_TRUE(等到([&] { return !发出.empty() && 发出.back() == "E"; }, 60));
    收(快照(敌血 - 5));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1) << "built before the peer took the hand-over";
    收("K|7");
    收(快照(敌血 - 5));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 1) << "a count beyond this side's hand-overs is refused";
    收("K|1");
    收(快照(敌血 - 5));
    EXPECT_EQ(牌本体::敌方本体血量, 敌血 - 5) << "same turn number 0, but after the peer took over";
    收("E");
    EXPECT_EQ(发出的('K').back(), "K|1") << "this side's count of the peer's hand-overs, at once";
}

// 伊甸园条约 clears the board, sets the turn number back to 0 here and, through the hand-over's snapshot, at
// the peer, and ends this turn. The peer's next turn counts 1 again, the number this side recorded at the
// hand-over: by turn numbers its snapshots would all look stale, its new unit would never arrive here, and
// this side's next snapshot would take it off the peer's board. By the hand-over count it stays on both.
TEST_F(联机回合, 伊甸园条约之后对方新下的单位留在两边) {
    联机开战({.卡组 = std::vector<std::string>(12, "普通僵尸"),
              .联机模式 = 1,
              .铃铛 = true,
              .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    ASSERT_TRUE(
        等到([&] { return 牌本体::回合阶段 == 1 && 牌本体::动画队列.empty() && 手牌().size() >= 4; }, 1200));
    ASSERT_TRUE(等动画());
    收("K|0");
    收("N|30|30|2|5|30|1|0");
    牌本体::我方费用 = 10;
    拖出手牌(给手牌("伊甸园条约"), {0, 1});
    ASSERT_TRUE(等到([&] { return !发出.empty() && 发出.back() == "E"; }, 600));
    EXPECT_EQ(牌本体::回合数, 0);
    EXPECT_TRUE(发出[发出.size() - 3].starts_with("N|30|30|")) << "the cleared board goes before E";
    EXPECT_NE(发出[发出.size() - 3].find("|0|0"), std::string::npos) << "turn number 0, no unit";
    // The joiner takes over, reads turn number 0, starts its turn at 1 and puts a zombie on cell 7 here.
    收("K|1");
    收("N|30|30|1|5|29|1|1|1:普通僵尸:2:7:1:2:2:");
    ASSERT_TRUE(等动画());
    单位* 僵尸 = 联机快照::找单位(世界(), 1);
    ASSERT_NE(僵尸, nullptr) << "the peer's snapshot was taken";
    EXPECT_EQ(僵尸->位置, 7);
    收("E");
    ASSERT_TRUE(等到([&] { return 牌本体::回合阶段 == 1 && 牌本体::动画队列.empty(); }, 1200));
    EXPECT_GT(僵尸->血量, 0);
    ASSERT_TRUE(等到([&] { return 局().上次发送快照.find(":普通僵尸:1:17:") != std::string::npos; }, 60))
        << "this side's snapshot keeps the peer's zombie, on the peer's cell 17: " << 局().上次发送快照;
}

// Lines heard after both readies and before the battle's world exists wait for it, in their order; past
// the bound they are counted. Lines while no battle is coming are not kept.
TEST_F(联机回合, 战斗开始前收到的行按序留到开战) {
    联机::恢复初值();
    联机::状态.对局消息钩子 = 联机对局::处理对局行;
    收("E");
    EXPECT_TRUE(局().早到行.empty()) << "no battle is coming";
    联机::状态.准备流程已启动 = true;
    收("N|25|30|1|4|30|1|0");
    收("M|hi");
    收("E");
    EXPECT_EQ(局().早到行, (std::deque<std::string>{"N|25|30|1|4|30|1|0", "M|hi", "E"}));
    for (int i = 0; i < 300; ++i) {
        收("M|x");
    }
    EXPECT_EQ(局().早到行.size(), 256u);
    EXPECT_EQ(联机::状态.早到丢弃行数, 300 - 253);
    局().早到行.resize(3);
    const auto 早到 = 局().早到行;
    const long long 丢 = 联机::状态.早到丢弃行数;
    联机开战({.卡组 = std::vector<std::string>(12, "普通僵尸"), .联机模式 = 2, .铃铛 = true});
    联机::状态.准备流程已启动 = true;
    局().早到行 = 早到;
    联机::状态.早到丢弃行数 = 丢;
    ASSERT_TRUE(等到([&] { return 手牌().size() == 5 && 牌本体::动画队列.empty(); }, 900));
    EXPECT_TRUE(局().早到行.empty());
    EXPECT_EQ(牌本体::敌方本体血量, 25) << "the host's snapshot was taken";
    EXPECT_EQ(牌本体::回合阶段, 1) << "and its E started this side's turn";
    EXPECT_EQ(联机::导出()["早到丢弃行数"], 47);
}

TEST_F(联机回合, 额外回合前发快照而不交出回合) {
    开局();
    牌本体::永久效果.push_back("T公司");
    const int 回合 = 牌本体::回合数;
    铃().结束回合();
    ASSERT_TRUE(等到([&] { return 牌本体::回合数 == 回合 + 1; }, 60));
    ASSERT_FALSE(发出.empty());
    EXPECT_TRUE(发出.back().starts_with("N|"));
    EXPECT_TRUE(发出的('E').empty());
}

TEST_F(联机回合, 对方的E开始我方回合仅在等待时) {
    开局(2);
    EXPECT_EQ(牌本体::回合阶段, 2) << "the room's host moves first";
    const int 回合 = 牌本体::回合数;
    局().对战已结束 = true;
    收("E");
    EXPECT_EQ(牌本体::回合阶段, 2) << "nothing after the match";
    局().对战已结束 = false;
    收("E");
    EXPECT_EQ(牌本体::回合阶段, 1);
    EXPECT_EQ(牌本体::回合数, 回合 + 1);
    收("E");
    EXPECT_EQ(牌本体::回合数, 回合 + 1) << "a second E in this player's turn changes nothing";
}

// A loaded machine can still be sliding its bell in when the host's first turn is over: the "E" it hears
// then starts its turn after the opening hand, instead of the entrance putting it back to waiting.
TEST_F(联机回合, 入场未完时收到的E在发完起手牌后开始我方回合) {
    联机开战({.卡组 = std::vector<std::string>(12, "普通僵尸"), .联机模式 = 2, .铃铛 = true});
    帧(2);
    ASSERT_EQ(世界().find_all<铃铛>().size(), 1u);
    const int 回合 = 牌本体::回合数;
    收("E");
    EXPECT_EQ(牌本体::回合阶段, 2) << "not before the entrance is over";
    ASSERT_TRUE(等到([&] { return 手牌().size() == 5 && 牌本体::动画队列.empty(); }, 900))
        << "four opening cards and the turn's draw";
    EXPECT_EQ(牌本体::回合阶段, 1) << "this player's turn, after the opening hand";
    EXPECT_EQ(牌本体::回合数, 回合 + 1);
}

// The opponent's effect made the units this player's: they enter silently here, and their battlecries run
// when this player's turn starts, except for one taken back in between.
TEST_F(联机回合, 对方给的单位在我方回合开始时补战吼) {
    开局(2);
    放置("铁桶僵尸", 7, 2, 100070);
    收("N|30|30|3|5|20|1|3|60:豌豆迫击炮:1:17:6:2:5:|61:豌豆迫击炮:1:16:6:2:5:|70:铁桶僵尸:2:7:3:2:7:");
    ASSERT_TRUE(等动画());
    单位& 铁桶 = *按ID(100070);
    ASSERT_EQ(铁桶.血量, 7) << "no battlecry on arrival";
    ASSERT_NE(按ID(60), nullptr);
    EXPECT_EQ(按ID(60)->阵营, 单位::玩家方);
    EXPECT_FALSE(按ID(60)->幽灵);
    EXPECT_EQ(局().待战吼单位.size(), 2u);
    收("N|30|30|3|5|20|1|3|60:豌豆迫击炮:1:17:6:2:5:|61:豌豆迫击炮:2:16:6:2:5:|70:铁桶僵尸:2:7:3:2:7:");
    EXPECT_TRUE(按ID(61)->幽灵);
    收("E");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(铁桶.血量, 5) << "one owed battlecry ran";
    EXPECT_TRUE(局().待战吼单位.empty());
}

// The digest of each hand-over: the side that hands over sends its account of the board after its snapshot,
// the receiver compares it with its own, and a mismatch is logged, counted and repaired by the whole state.
class 交接校验 : public 联机回合 {
  protected:
    // The host's zombie on this side's cell 7 with the given health, as its snapshot and its account say.
    static std::string 快照(int 血) {
        return "N|30|30|1|4|30|1|1|5:普通僵尸:2:7:1:2:" + std::to_string(血) + ":";
    }
    static std::string 账(int 血) {
        return "7:普通僵尸:2:2:" + std::to_string(血) + ":;本体:30:30;牌:4:30:1";
    }
    static std::string 校验行(int 次, const std::string& 文) {
        return "V|" + std::to_string(次) + "|" + 联机校验::摘要(文) + "|" + 文;
    }
    int 不一致日志数() const {
        return int(std::ranges::count_if(
            日志, [](const std::string& l) { return l.starts_with("联机校验不一致"); }));
    }
};

TEST_F(交接校验, 对方谎报一项时记下两个摘要和差异并以完整状态修复) {
    开局(2);
    ASSERT_EQ(牌本体::回合阶段, 2);
    收(快照(2));
    收(校验行(1, 账(2)));
    EXPECT_EQ(联机::状态.校验不一致, 0) << "the unit still entering counts as on the board";
    EXPECT_TRUE(发出的('V').empty());
    ASSERT_TRUE(等动画());

    // The peer's snapshot says 9, its own account 2.
    收(快照(9));
    收(校验行(1, 账(2)));
    EXPECT_EQ(联机::状态.校验不一致, 1);
    EXPECT_EQ(联机::导出()["校验不一致"], 1);
    EXPECT_EQ(发出的('V'), std::vector<std::string>{"VR|1"});
    ASSERT_EQ(不一致日志数(), 1);
    const std::string 记 =
        *std::ranges::find_if(日志, [](const std::string& l) { return l.starts_with("联机校验不一致"); });
    EXPECT_EQ(记, "联机校验不一致：第1次交接，我方 " + 联机校验::摘要(账(9)) + "，对方 " +
                      联机校验::摘要(账(2)) + "，差异：-7:普通僵尸:2:2:9: +7:普通僵尸:2:2:2:");

    收("E");
    ASSERT_TRUE(等到([&] { return 牌本体::回合阶段 == 1; }, 600));
    单位* 僵尸 = 联机快照::找单位(世界(), 5);
    ASSERT_NE(僵尸, nullptr);
    EXPECT_EQ(僵尸->血量, 9) << "a plain snapshot is not taken in this side's own turn";
    收("VF|");
    收(快照(2));
    EXPECT_EQ(僵尸->血量, 2) << "the whole state repairs the board whatever the phase";
    EXPECT_FALSE(局().整体快照);
    收(快照(9));
    EXPECT_EQ(僵尸->血量, 2) << "only the one snapshot after VF| is taken whole";
    收("VF|");
    收(快照(9));
    EXPECT_EQ(僵尸->血量, 2) << "a whole state nobody asked for is not taken";
}

// The side that handed over answers the request for the hand-over just made, once, with "VF|" and its
// whole state.
TEST_F(交接校验, 修复请求只为刚才的交接答一次) {
    开局(1);
    铃().结束回合();
    ASSERT_TRUE(等到([&] { return !发出.empty() && 发出.back() == "E"; }, 60));
    发出.clear();
    收("VR|9");
    EXPECT_TRUE(发出.empty()) << "not a hand-over of this side";
    收("VR|1");
    ASSERT_EQ(发出.size(), 2u);
    EXPECT_EQ(发出[0], "VF|");
    EXPECT_TRUE(发出[1].starts_with("N|"));
    收("VR|1");
    EXPECT_EQ(发出.size(), 2u) << "a peer asking again gets nothing more";
}

} // namespace
