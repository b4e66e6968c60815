// The digest of each hand-over: the side that hands over sends its account of the board after its snapshot,
// the receiver compares it with its own, and a mismatch is logged, counted and repaired by the whole state.
#include "battle/bell.h"
#include "battle/unit.h"
#include "online/match_digest.h"
#include "online/match_snapshot.h"
#include "tests/online/match_support.h"

#include <cstdio>

namespace {

using 测试::联机对局夹具;

std::string 十六进制(uint64_t v) {
    char 字[17];
    std::snprintf(字, sizeof 字, "%016llx", (unsigned long long)v);
    return 字;
}

class 交接校验 : public 联机对局夹具 {
  protected:
    void 开局(int 模式) {
        联机开战({.卡组 = std::vector<std::string>(12, "普通僵尸"), .联机模式 = 模式, .铃铛 = true});
        ASSERT_TRUE(等到(
            [&] {
                return 世界().find_all<铃铛>().size() == 1 && 牌本体::动画队列.empty() && 手牌().size() >= 4;
            },
            600));
        ASSERT_TRUE(等动画());
    }
    // The host's zombie on this side's cell 7 with the given health, as its snapshot and its account say.
    static std::string 快照(int 血) { return "N|30|30|1|4|30|1|1|5:普通僵尸:2:7:1:2:" + std::to_string(血) + ":"; }
    static std::string 账(int 血) { return "7:普通僵尸:2:2:" + std::to_string(血) + ":;本体:30:30;牌:4:30:1"; }
    static std::string 校验行(int 次, const std::string& 文) {
        return "V|" + std::to_string(次) + "|" + 十六进制(联机校验::摘要(文)) + "|" + 文;
    }
    int 不一致日志数() const {
        return int(std::ranges::count_if(日志, [](const std::string& l) { return l.starts_with("联机校验不一致"); }));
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
    const std::string 记 = *std::ranges::find_if(日志, [](const std::string& l) { return l.starts_with("联机校验不一致"); });
    EXPECT_EQ(记, "联机校验不一致：第1次交接，我方 " + 十六进制(联机校验::摘要(账(9))) + "，对方 " +
                     十六进制(联机校验::摘要(账(2))) + "，差异：-7:普通僵尸:2:2:9: +7:普通僵尸:2:2:2:");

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
}

// The side that handed over answers the request for the hand-over just made, once, with "VF|" and its
// whole state.
TEST_F(交接校验, 修复请求只为刚才的交接答一次) {
    开局(1);
    世界().find_all<铃铛>().front()->结束回合();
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
