// The board snapshots of an online match: what one side writes, and how the waiting side takes it over.
#include "online/match_snapshot.h"
#include "tests/online/match_support.h"

#include <tuple>

namespace {

using 测试::联机对局夹具;
using 联机快照::映射位置;

// Fixture for snapshot lines: a test places units by hand, feeds a line through 收 and reads the
// board, the counts or the sent lines back. Units have to be placed before the line that refers to
// them, and 等待方 called before it if its unit list is to be taken over.
class 快照测试 : public 联机对局夹具 {
  protected:
    // Everything of the board a snapshot may change, to see that a refused one changed nothing.
    using 单位状况 = std::tuple<float, std::string, int, int, int, int, std::vector<std::string>>;
    // Sorted, so two readings compare equal whatever order find_all yields the units in.
    std::vector<单位状况> 棋盘() {
        std::vector<单位状况> 表;
        for (const 单位* u : 世界().find_all<单位>()) {
            表.emplace_back(u->ID, u->名字, u->阵营, u->位置, u->血量, u->攻击力, u->词条);
        }
        std::ranges::sort(表);
        return 表;
    }
    // Phase 2 is the opponent's turn. Only then is a plain snapshot's unit list applied; in this
    // side's own turn just the counts and the heroes' health are read.
    void 等待方() { 牌本体::回合阶段 = 2; }
};

// Checked in both directions, because the mapping has to be its own inverse: 15 becomes 5 and 5
// becomes 15, the column is kept, and the middle row 10 to 14 maps to itself.
TEST(快照格子, 各行镜像到对方的同一行) {
    const std::pair<int, int> 表[] = {{15, 5}, {19, 9}, {5, 15}, {9, 19}, {10, 10}, {14, 14}, {12, 12}};
    for (const auto& [格, 镜像] : 表) {
        SCOPED_TRACE(格);
        EXPECT_EQ(映射位置(格), 镜像);
        EXPECT_EQ(映射位置(镜像), 格);
    }
}

TEST_F(快照测试, 写出己方视角的数值与镜像后的单位) {
    联机开战();
    单位& 己 = 放置("普通僵尸", 17, 1, 3);
    放置("路障僵尸", 7, 2, 150001);
    己.词条 = {"闪击", "致命"};
    牌本体::手牌数 = 4;
    // After N come the writer's hero, the other hero, cost, hand, pile, turn and unit count, then
    // id:name:owner:cell:cost:attack:health:keywords for each unit. Owner and cell are already the
    // receiver's, so this side's unit on 17 goes out as owner 2 on 7, while ids go out unchanged.
    EXPECT_EQ(联机快照::构建(世界()),
              "N|30|30|10|4|0|1|2|3:普通僵尸:2:7:1:2:2:闪击、致命|150001:路障僵尸:1:17:2:2:4:");
    EXPECT_EQ(联机快照::收集本地单位ID(联机快照::构建(世界())), (std::set<long long>{3, 150001}));
}

// What one side writes, the other applies: its own unit becomes a mirror there, its mirror of the
// receiver's unit becomes the receiver's own, each on the mirrored cell; written back, the ids lead home.
TEST_F(快照测试, 构建再应用经过镜像往返) {
    联机开战();
    单位& 己 = 放置("普通僵尸", 17, 1, 3);
    己.词条 = {"闪击"};
    放置("路障僵尸", 7, 2, 150001);
    const std::string 发 = 联机快照::构建(世界());
    // The same process now plays the receiver, so its board has to be empty first. 牌桌 is cleared
    // by hand along with the units, or the old cells 17 and 7 would still count as occupied.
    for (单位* u : 世界().find_all<单位>()) {
        u->object().destroy();
    }
    牌本体::牌桌.clear();
    帧();
    等待方();
    收(发);
    ASSERT_TRUE(等动画());
    // The sender's id 3 arrives with owner 2 and is stored as 3 + 100000, which keeps it apart
    // from a local unit 3.
    const 单位* 镜 = 按ID(100003);
    const 单位* 我 = 按ID(150001);
    ASSERT_NE(镜, nullptr);
    ASSERT_NE(我, nullptr);
    EXPECT_EQ(std::tie(镜->位置, 镜->阵营, 镜->幽灵, 镜->词条),
              std::make_tuple(7, 2, true, std::vector<std::string>{"闪击"}));
    EXPECT_EQ(std::tie(我->位置, 我->阵营, 我->幽灵), std::make_tuple(17, 1, false));
    EXPECT_EQ(std::ranges::count(牌本体::牌桌, 7) + std::ranges::count(牌本体::牌桌, 17), 2);
    const auto 回 = 联机快照::解析(联机快照::构建(世界()));
    ASSERT_TRUE(回.成功());
    ASSERT_EQ(回.值().单位.size(), 2u);
    EXPECT_EQ(std::tie(回.值().单位[0].ID, 回.值().单位[0].主人, 回.值().单位[0].位置),
              std::make_tuple(100003LL, 1, 17));
    EXPECT_EQ(std::tie(回.值().单位[1].ID, 回.值().单位[1].主人, 回.值().单位[1].位置),
              std::make_tuple(150001LL, 2, 7));
}

TEST_F(快照测试, 带偏移的ID先找本方原单位) {
    联机开战();
    单位& 己 = 放置("普通僵尸", 17, 1, 5);
    等待方();
    // 100005 is the peer's name for this side's unit 5. Taking off the 100000 finds the original,
    // so its health drops to 1 and no second unit is created.
    收("N|30|30|3|5|20|2|1|100005:普通僵尸:1:17:1:2:1:");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(世界().find_all<单位>().size(), 1u);
    EXPECT_EQ(己.血量, 1);
    EXPECT_EQ(己.所示血量(), 1);
    EXPECT_EQ(std::tie(局().对方费用, 局().对方手牌数, 局().对方卡组数), std::make_tuple(3, 5, 20));
}

TEST_F(快照测试, 对方改列为我方的镜像单位归我且不再是镜像) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100007);
    等待方();
    // Id 7 resolves to the local mirror 100007, and owner 1 in the line hands that same object
    // over instead of creating another.
    收("N|30|30|3|5|20|2|1|7:普通僵尸:1:7:1:2:2:");
    EXPECT_EQ(镜.阵营, 单位::玩家方);
    EXPECT_FALSE(镜.幽灵);
}

TEST_F(快照测试, 改名的单位换名换数值并更新场上名单) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100009);
    等待方();
    // Cost, attack and health come from the line (5, 6, 7), not from the numbers printed for the
    // new name.
    收("N|30|30|3|5|20|2|1|9:路障僵尸:2:7:5:6:7:闪击、致命");
    EXPECT_EQ(镜.名字, "路障僵尸");
    EXPECT_EQ(std::tie(镜.费用, 镜.攻击力, 镜.血量), std::make_tuple(5, 6, 7));
    EXPECT_EQ(镜.词条, (std::vector<std::string>{"闪击", "致命"}));
    ASSERT_TRUE(等动画());
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "路障僵尸"), 1);
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "普通僵尸"), 0);
}

TEST_F(快照测试, 换格的镜像单位滑到新格且不占动画队列) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100007);
    ASSERT_TRUE(等动画());
    等待方();
    收("N|30|30|3|5|20|2|1|7:普通僵尸:2:12:1:2:2:");
    EXPECT_EQ(镜.位置, 12);
    // The old cell 7 must be released at once, although the object itself is still sliding.
    EXPECT_EQ(牌本体::牌桌, std::vector<int>{12});
    帧();
    EXPECT_TRUE(牌本体::动画队列.empty());
    EXPECT_TRUE(等到([&] { return 镜.object().transform.local_position == 棋盘::格子中心(12); }));
}

// The opponent may only have missed this side's last snapshot just after the turn was handed over.
TEST_F(快照测试, 告知过而对方不再列出的单位死去但交接后半秒内不算) {
    联机开战();
    单位& 己 = 放置("普通僵尸", 17, 1, 3);
    // A unit missing from the peer's list counts as dead only if the peer has been told of it, so
    // id 3 is entered here by hand.
    局().我方已告知 = {3};
    局().进入等待时刻 = 世界().time().time;
    等待方();
    // At 60 frames a second this is 0.25 s after the hand-over, inside the half second; the 25
    // frames further down bring it to about 0.67 s.
    帧(15);
    收("N|30|30|3|5|20|2|0");
    EXPECT_EQ(己.血量, 2);
    帧(25);
    收("N|30|30|3|5|20|2|0");
    EXPECT_EQ(己.血量, 0);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(按ID(3), nullptr);
    EXPECT_TRUE(牌本体::牌桌.empty());
}

TEST_F(快照测试, 重复出现的离场条目只执行一次) {
    联机开战();
    等待方();
    // The part after L lists departures as id:code. No unit 8 exists yet, but the id is still
    // recorded as handled, so a unit 8 appearing later is not sent off by the repeated entry.
    const std::string 行 = "N|30|30|3|5|20|2|0|L|8:8";
    收(行);
    EXPECT_TRUE(局().已处理名单.contains(8));
    单位& 镜 = 放置("普通僵尸", 7, 2, 100008);
    收("N|30|30|3|5|20|2|1|8:普通僵尸:2:7:1:2:2:|L|8:8");
    EXPECT_EQ(镜.阵营, 单位::电脑方);
    EXPECT_TRUE(镜.操作);
    // The list now differs by one entry, which shows that repeats are recognised by id and not by
    // comparing the whole list.
    收("N|30|30|3|5|20|2|1|8:普通僵尸:2:7:1:2:2:|L|8:8,4:7");
    EXPECT_EQ(镜.阵营, 单位::电脑方);
}

TEST_F(快照测试, 离场条目送走对应单位) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100008);
    等待方();
    收("N|30|30|3|5|20|2|0|L|8:7");
    EXPECT_EQ(镜.阵营, 单位::待送走);
    EXPECT_FALSE(镜.操作);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(按ID(100008), nullptr);
}

TEST_F(快照测试, 对方只能压低不能抬高我方本体血量) {
    联机开战();
    等待方();
    // The first number is the sender's hero and the second is this side's: 28 goes to the enemy
    // hero, 25 to ours. The later 40 is ignored because 25 is already lower.
    收("N|28|25|3|5|20|2|0");
    EXPECT_EQ(背景::我方本体血量, 25);
    EXPECT_EQ(牌本体::敌方本体血量, 28);
    收("N|28|40|3|5|20|2|0");
    EXPECT_EQ(背景::我方本体血量, 25);
}

TEST_F(快照测试, 行动方只取对方的计数和本体血量) {
    联机开战();
    // 等待方 is not called here, so the unit in the line must not appear.
    收("N|28|30|3|5|20|2|1|7:普通僵尸:2:7:1:2:2:");
    帧(3);
    EXPECT_TRUE(世界().find_all<单位>().empty());
    EXPECT_EQ(局().对方手牌数, 5);
    EXPECT_EQ(牌本体::敌方本体血量, 28);
}

// A hostile or broken snapshot is refused whole: a log line, and the board, the heroes and the opponent's
// counts as they were.
TEST_F(快照测试, 畸形快照记一行日志且丝毫不改棋盘) {
    联机开战();
    放置("普通僵尸", 17, 1, 3);
    放置("路障僵尸", 7, 2, 100050);
    等待方();
    const std::string 单 = "50:路障僵尸:2:8:2:2:4:";
    // Many of these lines also claim 25 health for the peer's hero, 5 cards and cell 8 for unit
    // 50, so a line applied in part before its error would show against 30, 0 and cell 7.
    // 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits.
    const char* 坏行[] = {
        "N|25",
        "N|25|30|3|5|20|2|2|50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|0|50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|21|50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|-1",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:20:2:2:4:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:-1:2:2:4:",
        "N|25|30|3|5|20|2|2|50:路障僵尸:2:8:2:2:4:|51:普通僵尸:2:8:1:2:2:",
        "N|25|30|3|5|20|2|2|50:路障僵尸:2:8:2:2:4:|50:普通僵尸:2:9:1:2:2:",
        "N|25|30|3|5|20|2|1|50:<size=99>巨人:2:8:2:2:4:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4294967296:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:0:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:四:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:3:8:2:2:4:",
        "N|25|30|3|5|20|2|1|-50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|1|99999999999:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4::多余",
        "N|abc|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|1000000|20|2|1|50:路障僵尸:2:8:2:2:4:",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4:|L",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4:|X|50:7",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4:|L|50:9",
        "N|25|30|3|5|20|2|1|50:路障僵尸:2:8:2:2:4:|L|50",
    };
    ASSERT_TRUE(联机快照::解析("N|25|30|3|5|20|2|1|" + 单).成功()); // the lines below break this one
    const auto 原 = 棋盘();
    const auto 原牌桌 = 牌本体::牌桌;
    for (const char* 行 : 坏行) {
        SCOPED_TRACE(行);
        // Counted afresh for each line, so that a refusal logged twice, or not at all, fails on
        // the line that caused it.
        const int 前 = 快照错误数();
        收(行);
        帧(2);
        EXPECT_EQ(快照错误数(), 前 + 1);
        EXPECT_EQ(棋盘(), 原);
        EXPECT_EQ(牌本体::牌桌, 原牌桌);
        EXPECT_EQ(背景::我方本体血量, 30);
        EXPECT_EQ(牌本体::敌方本体血量, 30);
        EXPECT_EQ(局().对方手牌数, 0);
    }
}

// Each list of a snapshot is bounded: at its cap a line is read, one past it is refused by that cap's own
// reason (the unit count's 21st unit would otherwise only be refused for its cell).
TEST_F(快照测试, 每个上限处可读多一项即以该上限拒绝) {
    联机开战();
    // Joins without a leading separator: "50:7" three times with "," gives "50:7,50:7,50:7".
    const auto 重复 = [](const std::string& 项, int 次, const std::string& 隔) {
        std::string s;
        for (int i = 0; i < 次; ++i) {
            s += (i ? 隔 : "") + 项;
        }
        return s;
    };
    // Ids run from 50 and cells from 0 to 19. The 21st unit, i = 20, wraps to cell 0, which unit
    // 50 already holds, so the count has to be checked before the cells.
    const auto 单位们 = [](int 个) {
        std::string s;
        for (int i = 0; i < 个; ++i) {
            s += "|" + std::to_string(50 + i) + ":普通僵尸:2:" + std::to_string(i % 20) + ":1:2:2:";
        }
        return s;
    };
    const std::string 头 = "N|25|30|3|5|20|2|";
    const auto 词条行 = [&](int 个) { return 头 + "1|50:路障僵尸:2:8:2:2:4:" + 重复("闪击", 个, "、"); };
    const auto 离场行 = [&](int 个) { return 头 + "0|L|" + 重复("50:7", 个, ","); };
    struct 例 {
        std::string 在上限, 过上限, 理由;
    };
    const 例 表[] = {
        {词条行(64), 词条行(65), "词条过多"},
        {离场行(100), 离场行(101), "离场条目过多"},
        {"N|25|30|3|100|20|2|0", "N|25|30|3|101|20|2|0", "手牌数无效：101"},
        {头 + "20" + 单位们(20), 头 + "21" + 单位们(21), "单位数无效：21"},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.理由);
        EXPECT_TRUE(联机快照::解析(e.在上限).成功());
        const auto 过 = 联机快照::解析(e.过上限);
        ASSERT_FALSE(过.成功());
        EXPECT_EQ(过.错误().消息, e.理由);
    }
}

TEST_F(快照测试, 离场的本方单位三秒内随快照发出) {
    联机开战();
    单位& 己 = 放置("普通僵尸", 17, 1, 3);
    ASSERT_TRUE(等动画());
    // A unit waiting to return to the hand leaves the unit list, hence the count 0, and is
    // reported as 3:8 under this side's own id.
    己.阵营 = 单位::待回手;
    发送(消息::标记单位离场);
    EXPECT_TRUE(联机快照::构建(世界()).ends_with("|0|L|3:8"));
    // 190 frames are about 3.2 s, just past the three seconds for which the departure is repeated.
    帧(190);
    EXPECT_TRUE(联机快照::构建(世界()).ends_with("|0"));
}

TEST_F(快照测试, 棋盘有变才发快照且至多每0点2秒一次) {
    联机开战();
    帧(60);
    EXPECT_EQ(发出的('N').size(), 1u);
    for (int i = 0; i < 60; ++i) {
        // The cost differs in every frame, so only the interval holds snapshots back: 60 frames
        // are one second, or five intervals of 0.2 s, with one either way allowed for where the
        // first falls.
        牌本体::我方费用 = 20 + i;
        帧();
    }
    const auto 快照 = 发出的('N');
    EXPECT_GE(快照.size(), 4u);
    EXPECT_LE(快照.size(), 6u); // the first and at most one each 0.2 s
    EXPECT_EQ(局().上次发送快照, 快照.back());
}

} // namespace
