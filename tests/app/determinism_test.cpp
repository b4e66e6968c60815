// The same seed and the same input give the same battle, byte for byte in the state dump: in two runs of
// the program, and in two battles one after the other in one process. Whatever draws from an unseeded
// source, or outlives a battle in a static that the reset does not reach, shows here as a difference.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "tests/support/battle_statics.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {
const std::string k卡组 = "普通僵尸*10,路障僵尸*10";

// Both sides play: the player places a card on each of its first two turns and orders a unit up the
// board, and the bell hands three turns to the computer, which places its cards and attacks.
std::string 对战脚本() {
    const std::string 出牌到 = "move 0 -4.2\nwait 40\ndown\nwait 10\nmove 0 -2\nwait 10\nmove ";
    const std::string 铃铛 = "click -8.1 0.3\nwait 560\n";
    return "wait 420\n" + 出牌到 + "0 -3.75\nwait 10\nup\nwait 120\n" + 铃铛 + 出牌到 +
           "1.8 -3.75\nwait 10\nup\nwait 120\nmove 0 -3.75\ndown\nwait 40\nmove 0 -1.25\nwait 10\nup\n"
           "wait 120\n" +
           铃铛 + 铃铛 + "quit\n";
}

// Where two dumps part, with a little of each around it.
std::string 差异(const std::string& 甲, const std::string& 乙) {
    const auto 处 = size_t(std::ranges::mismatch(甲, 乙).in1 - 甲.begin());
    const size_t 起 = 处 < 80 ? 0 : 处 - 80;
    return "byte " + std::to_string(处) + ":\n" + 甲.substr(起, 160) + "\n---\n" + 乙.substr(起, 160);
}

// The dump of one run of the program on its own data folder.
std::string 程序一局(const TempDir& d, const std::string& 名, uint64_t 种子) {
    EXPECT_TRUE(eng::write_file_atomic(d.file("对战.txt"), 对战脚本()));
    const std::string 导出 = d.file(名 + ".json");
    const auto r = 测试::运行程序({"--data-dir", d.file(名), "--script", d.file("对战.txt"), "--scene",
                                   "战斗", "--seed", std::to_string(种子), "--deck", k卡组, "--dump", 导出},
                                  d.file(名 + ".txt"));
    EXPECT_EQ(r.状态, 0) << r.输出;
    return eng::read_file(导出).value_or("");
}

// The same battle in this process, on its own data folder, after the reset of every static that the game
// and the test fixtures share: a static left out of it carries the last battle into this one.
std::string 进程内一局(const TempDir& d, const std::string& 名) {
    测试::重置战斗静态();
    eng::AppOptions o;
    o.headless = true;
    o.seed = 7;
    o.data_dir = d.file(名);
    o.script = d.file("对战.txt");
    o.dump = d.file(名 + ".json");
    o.scene = "战斗";
    o.game["--deck"] = k卡组;
    std::filesystem::create_directories(o.data_dir);
    EXPECT_TRUE(eng::write_file_atomic(o.script, 对战脚本()));
    {
        eng::App app(o);
        register_game(app);
        start_game(app);
        EXPECT_EQ(app.run(), 0);
    }
    return eng::read_file(o.dump).value_or("");
}

// Turns were played and both sides have units on the board at the end.
void 两方都下了场(const std::string& 导出) {
    ASSERT_FALSE(导出.empty());
    const auto 战斗 = nlohmann::json::parse(导出)["战斗"];
    EXPECT_EQ(战斗["回合数"], 4);
    for (const int 阵营 : {1, 2}) {
        EXPECT_TRUE(std::ranges::any_of(战斗["单位"], [&](const auto& u) { return u["阵营"] == 阵营; }))
            << "no unit of side " << 阵营 << " on the board";
    }
}
} // namespace

TEST(Determinism, TwoRunsOfTheProgramWithOneSeedAndOneScriptDumpTheSameBytes) {
    TempDir d;
    const std::string 甲 = 程序一局(d, "甲", 7);
    ASSERT_NO_FATAL_FAILURE(两方都下了场(甲));
    const std::string 乙 = 程序一局(d, "乙", 7);
    EXPECT_TRUE(甲 == 乙) << 差异(甲, 乙);
    EXPECT_NE(程序一局(d, "丙", 8), 甲) << "the seed decides the battle, so the dump shows it";
}

TEST(Determinism, ABattlePlayedTwiceInOneProcessDumpsTheSameBytes) {
    TempDir d;
    const std::string 甲 = 进程内一局(d, "甲");
    ASSERT_NO_FATAL_FAILURE(两方都下了场(甲));
    const std::string 乙 = 进程内一局(d, "乙");
    EXPECT_TRUE(甲 == 乙) << 差异(甲, 乙);
}
