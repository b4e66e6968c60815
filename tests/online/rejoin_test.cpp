// A dropped link in the battle: the game pauses the match behind a waiting window, its countdown in wall
// seconds; the room listens again and takes back only a connection that names the match and a count it
// can serve, sends again what the peer missed and goes on; a countdown that runs out gives the win to the
// player who stayed. The game hosts; the peer is a raw socket that says the rejoin's lines itself.
#include "tests/online/lobby_support.h"
#include "tests/support/screenshot.h"

#include "hand/battle_body.h"

#include <gtest/gtest.h>

namespace {

using 测试::截图;

constexpr 测试::像素区 k等待窗口区{480, 285, 320, 150};
constexpr const char* k等待窗口文字 = "对方连接中断，等待重新连接…";

class 续连夹具 : public 测试::大厅夹具 {
  protected:
    std::string 拍(const std::string& 名) {
        const std::string 路径 = PD_BINARY_DIR "/online_" + 名 + ".png";
        EXPECT_TRUE(app->screenshot(路径));
        return 路径;
    }
    // The battle against a peer that announced the rejoin; 对局号 is the one the room gave the match.
    void 开局() {
        自选卡& 选 = 联机构筑();
        对方说("J|0|0");
        背景::构筑.assign(40, "普通僵尸");
        对方说("R");
        选.开始游戏();
        ASSERT_TRUE(帧直到([&] { return 世界().active_scene() == "战斗"; }));
        // The host's first turn, past the battle's entrance.
        ASSERT_TRUE(帧直到([] { return 牌本体::回合阶段 == 1; }));
        数收到(发出的行());
        ++已收; // the marker that call sent
        ASSERT_FALSE(对局号.empty());
    }
    // Counts the game's lines after its "J|", as the peer applies them (acknowledgements aside).
    void 数收到(const std::vector<std::string>& 行) {
        for (const auto& l : 行) {
            if (l.starts_with("J|")) {
                对局号 = l.substr(2, l.find('|', 2) - 2);
            } else if (!对局号.empty() && !l.starts_with("A|")) {
                ++已收;
            }
        }
    }
    void 断线() {
        客.断开();
        ASSERT_TRUE(帧直到([] { return 联机::暂停中(); }));
    }
    // A new connection to the paused room that says 首行 first.
    void 重连(测试::对端& 新客, const std::string& 首行) {
        ASSERT_TRUE(测试::等到([&] { return 新客.连接(联机::传输.监听端口()); }));
        新客.发(首行 + "\n");
    }
    std::string 对局号;
    long long 已收 = 0;
};

TEST_F(续连夹具, TheDroppedLinkPausesTheMatchAndTheCountdownGivesTheWin) {
    开局();
    联机::状态.重连等待毫秒 = 1500;
    const 截图 之前(拍("battle_before_pause"));
    const float 剩余 = 牌本体::回合剩余时间;
    断线();
    EXPECT_FALSE(联机::已连接);
    EXPECT_EQ(联机::状态.状态文字, k等待窗口文字);
    EXPECT_TRUE(牌本体::弹窗打开中) << "no order while paused";
    EXPECT_TRUE(战斗接口::联机中()) << "the battle stays online";
    const auto 转储 = 联机::导出();
    EXPECT_EQ(转储["暂停中"], true);
    EXPECT_GE(转储["重连倒计时"], 1);
    EXPECT_LE(转储["重连倒计时"], 2);
    帧(20);
    EXPECT_EQ(牌本体::回合剩余时间, 剩余) << "the turn timer stands still";
    const 截图 等待(拍("battle_paused"));
    EXPECT_GT(等待.不同比例(之前, k等待窗口区, 8), 0.25) << "the waiting window in the middle";

    ASSERT_TRUE(帧直到([] { return !联机::暂停中(); }));
    EXPECT_EQ(联机::状态.状态文字, 联机::断线文字);
    EXPECT_EQ(联机::状态.胜负结果, "胜利！");
    EXPECT_FALSE(战斗接口::联机中());
    EXPECT_EQ(联机::导出()["重连倒计时"], 0);
    帧(2);
    拍("battle_paused_over");
}

// The silence bound on the system tick, passed by a frame's clock rather than waited out.
TEST_F(续连夹具, TwentySecondsOfSilencePauseTheMatchTooAndTheRejoinResumesIt) {
    开局();
    联机::每帧(eng::ticks_ms() + 联机::静默上限毫秒 - 1000, "战斗");
    EXPECT_FALSE(联机::暂停中()) << "19 s of silence are not yet a drop";
    联机::每帧(eng::ticks_ms() + 联机::静默上限毫秒 + 5000, "战斗");
    ASSERT_TRUE(联机::暂停中());
    EXPECT_EQ(联机::状态.状态文字, k等待窗口文字);
    测试::对端 回来;
    重连(回来, "J|" + 对局号 + "|" + std::to_string(已收));
    ASSERT_TRUE(帧直到([] { return !联机::暂停中(); }));
    EXPECT_TRUE(联机::已连接);
    EXPECT_EQ(联机::导出()["续上次数"], 1);
}

TEST_F(续连夹具, TheWaitingWindowsButtonEndsTheMatch) {
    开局();
    断线();
    帧(2);
    点({640, 406}); // "结束对局", under the countdown
    EXPECT_FALSE(联机::暂停中());
    EXPECT_EQ(联机::状态.胜负结果, "胜利！");
    EXPECT_EQ(联机::状态.状态文字, 联机::断线文字);
}

// Each refused connection leaves the match paused and the room listening; the right one resumes it with
// the lines the peer missed, the room's own count of the peer's lines, and the board and its account.
TEST_F(续连夹具, OnlyTheMatchsIdAndAServableCountRejoinAndTheMissedLinesComeAgain) {
    开局();
    断线();
    联机::发消息("暂停中发的行");
    const std::vector<std::pair<std::string, std::string>> 拒绝 = {
        {"另一局的号", "J|1234abcd|" + std::to_string(已收)},
        {"不先报号", "R"},
        {"超出已发的行数", "J|" + 对局号 + "|" + std::to_string(已收 + 50)},
        {"坏的握手", "J|" + 对局号 + "|x"},
    };
    for (size_t i = 0; i < 拒绝.size(); ++i) {
        测试::对端 冒充;
        重连(冒充, 拒绝[i].second);
        EXPECT_TRUE(帧直到([&] { return 联机::导出()["重连被拒"] == int(i + 1); })) << 拒绝[i].first;
        EXPECT_TRUE(联机::暂停中()) << 拒绝[i].first;
        EXPECT_FALSE(联机::已连接) << 拒绝[i].first;
    }

    测试::对端 回来;
    重连(回来, "J|" + 对局号 + "|" + std::to_string(已收));
    ASSERT_TRUE(帧直到([] { return !联机::暂停中(); }));
    EXPECT_TRUE(联机::已连接);
    EXPECT_FALSE(牌本体::弹窗打开中);
    EXPECT_EQ(联机::状态.状态文字, "已连接！");
    std::vector<std::string> 之前;
    ASSERT_TRUE(回来.等行("暂停中发的行", &之前));
    // The peer said "R" after its "J|"; the "标记" it had already read is not sent again.
    EXPECT_EQ(之前, (std::vector<std::string>{"J|" + 对局号 + "|1"}));
    联机::发消息("标记");
    ASSERT_TRUE(回来.等行("标记", &之前));
    const auto 校验 = std::ranges::find_if(之前, [](const auto& l) { return l.starts_with("V|"); });
    EXPECT_NE(校验, 之前.end()) << "the side whose turn it is sends its account";
    EXPECT_TRUE(std::ranges::any_of(之前, [](const auto& l) { return l.starts_with("N|"); }));
    const auto 转储 = 联机::导出();
    EXPECT_EQ(转储["续上次数"], 1);
    EXPECT_EQ(转储["重连次数"], 5);
}

} // namespace
