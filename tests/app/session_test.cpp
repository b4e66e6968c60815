// A session as the real program plays it: at every animation speed the same battle, and a session's
// recording played back as a script ends in the same state, for a battle of drags, clicks and discovers.
#include "engine/platform.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {
const std::string k讲解对局 = std::string(PD_SOURCE_DIR) + "/tests/app/fixtures/two-discovers.txt";
const std::vector<std::string> k开战 = {
    "--seed",     "1",      "--scene",           "战斗", "--level", "102", "--enemy-deck",
    "普通僵尸*5", "--deck", "了不起的傻子村民*5"};

// The dump of one run on a data folder of its own (named 名), with these words after the battle's.
std::string 一局(const TempDir& d, const std::string& 名, std::vector<std::string> 参数) {
    参数.insert(参数.end(), {"--data-dir", d.file(名), "--dump", d.file(名 + ".json")});
    const auto r = 测试::运行程序(参数, d.file(名 + ".txt"));
    EXPECT_EQ(r.状态, 0) << r.输出;
    return eng::read_file(d.file(名 + ".json")).value_or("");
}

std::vector<std::string> 加上(std::vector<std::string> 甲, const std::vector<std::string>& 乙) {
    甲.insert(甲.end(), 乙.begin(), 乙.end());
    return 甲;
}

// The battle went where the script leads: turn 2, the first pick in the hand, the second discover open.
void 走到了第二个发现(const std::string& 导出) {
    ASSERT_FALSE(导出.empty());
    const auto 战斗 = nlohmann::json::parse(导出)["战斗"];
    EXPECT_EQ(战斗["回合数"], 2);
    EXPECT_FALSE(战斗["发现选项"].empty()) << 战斗.dump();
    EXPECT_TRUE(std::ranges::any_of(战斗["手牌"], [](const auto& c) { return c["名字"] == "小喷菇"; }))
        << "the first discover's left offer was picked";
}
} // namespace

TEST(Speed, OneScriptedBattleEndsInTheSameStateAtEverySpeed) {
    TempDir d;
    const std::string 一倍 = 一局(d, "1", 加上(k开战, {"--script", k讲解对局, "--speed", "1"}));
    ASSERT_NO_FATAL_FAILURE(走到了第二个发现(一倍));
    for (const char* 速度 : {"2", "3"}) {
        SCOPED_TRACE(速度);
        EXPECT_EQ(一局(d, 速度, 加上(k开战, {"--script", k讲解对局, "--speed", 速度})), 一倍);
    }
}

TEST(Replay, ARecordedSessionPlaysBackToTheSameState) {
    TempDir d;
    const std::string 录像 = d.file("录像.txt");
    const std::string 原局 = 一局(d, "原局", 加上(k开战, {"--script", k讲解对局, "--record", 录像}));
    ASSERT_NO_FATAL_FAILURE(走到了第二个发现(原局));
    const std::string 记录 = eng::read_file(录像).value_or("");
    for (const char* 行 : {"option --seed \"1\"\n", "option --deck \"了不起的傻子村民*5\"\n", "down 0\n",
                           "up 0\n", "\nquit\n"}) {
        EXPECT_NE(记录.find(行), std::string::npos) << 行 << " in\n" << 记录;
    }
    EXPECT_EQ(eng::read_file(d.file("原局/上次对局.txt")), 记录)
        << "the data folder keeps the same recording";

    // Nothing but the recording: its seed and options come from the file.
    EXPECT_EQ(一局(d, "重播", {"--script", 录像}), 原局);
    // The kept recording replayed in its own folder, at another speed: it is read before it is written anew.
    EXPECT_EQ(一局(d, "原局", {"--script", d.file("原局/上次对局.txt"), "--speed", "3"}), 原局);
    EXPECT_EQ(eng::read_file(d.file("原局/上次对局.txt")), 记录);
}

TEST(Replay, TheCommandLineOutranksTheRecordingsOptions) {
    TempDir d;
    const std::string 录像 = d.file("录像.txt");
    ASSERT_TRUE(eng::write_file_atomic(录像, "option --scene \"战斗\"\noption --hp \"30\"\nwait 30\nquit\n"));
    const auto 导出 = nlohmann::json::parse(一局(d, "血", {"--script", 录像, "--hp", "7"}));
    EXPECT_EQ(导出["战斗"]["我方本体血量"], 7);
}
