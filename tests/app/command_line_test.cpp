// The real program started with developer options a tool or a person may get wrong: each is honoured
// or stops at once with status 2 and says why, never a blank window, a silent other battle or an abort.
#include "engine/platform.h"

#include "tests/support/child_program.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The built program for a few frames.
测试::程序结果 运行(std::vector<std::string> 参数, const std::string& 输出文件) {
    // The frame limit goes in front of the case's own options, so a program that accepts them
    // still ends by itself after five frames instead of holding up the test.
    参数.insert(参数.begin(), {"--frames", "5"});
    return 测试::运行程序(参数, 输出文件);
}
} // namespace

// Runs the program once per row and checks three things: exit status 2, the expected words
// somewhere in the output, and an output that stays short.
TEST(CommandLine, WrongOptionsStopWithStatus2AndSayWhy) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(d.file("plain"), "x"));
    ASSERT_TRUE(eng::write_file_atomic(d.file("huge.txt"), "wait 1\n" + std::string(10 << 20, 'x') + "\n"));
    fs::create_directory(d.file("folder"));
    const std::string 数据 = d.file("data");
    struct Case {
        std::vector<std::string> 参数;
        std::string 说明;
    };
    // Each row holds the options and a piece of the expected message. The piece is searched for
    // within the output, so it may leave out the beginning or the end.
    const Case cases[] = {
        {{"--scene", "不存在"}, "unknown scene 不存在"},
        {{"--scene", "开发者开战"}, "unknown scene 开发者开战"},
        {{"--deck", "普通僵尸"}, "--deck starts a battle: it needs --scene 战斗"},
        {{"--scene", "战斗", "--deck", "普通僵尸,不是卡"}, "开战选项有误：--deck：没有名为“不是卡”的卡牌"},
        {{"--scene", "战斗", "--deck", "普通僵尸*2000000000"}, "“普通僵尸*2000000000”超过每项 1000 张的上限"},
        {{"--scene", "战斗", "--enemy-deck", "普通僵尸"}, "--enemy-deck 只用于关卡战斗，请同时给出 --level"},
        {{"--scene", "战斗", "--level", "1-1"}, "--level 不是整数"},
        {{"--host", "--join", "127.0.0.1"}, "--host and --join exclude each other"},
        {{"--port", "7778"}, "--port needs --host or --join"},
        {{"--host", "--hp", "3"}, "--hp starts a battle: it cannot go with --host or --join"},
        {{"--host", "--scene", "战斗"}, "--host and --join open the deck builder: no --scene"},
        {{"--host", "--port", "99999"}, "联机选项有误：--port 要求 1 到 65535 的端口号：“99999”"},
        {{"--host", "--port", "77x"}, "--port 要求 1 到 65535 的端口号：“77x”"},
        {{"--join", "127.0.0.1", "--deck", "不是卡"}, "联机选项有误：--deck：没有名为“不是卡”的卡牌"},
        {{"--join", "127.0.0.1:0"}, "联机选项有误：--join 要求 地址 或 地址:端口（地址可以是主机名）：“127.0.0.1:0”"},
        {{"--join", "主机"}, "--join 要求 地址 或 地址:端口（地址可以是主机名）：“主机”"},
        {{"--join", "127.0.0.1:7000", "--port", "7001"}, "联机选项有误：--join 的地址已带端口，不能再加 --port"},
        {{"--run-seed", "abc"}, "--run-seed 不是 32 位整数：“abc”"},
        {{"--scene", "地图", "--run-seed", "99999999999"}, "--run-seed 不是 32 位整数"},
        {{"--run-seed", "0"}, "--run-seed 不能为 0"},
        {{"--script", d.file("folder")}, "无法读取脚本：" + d.file("folder") + "：是文件夹"},
        {{"--script", d.file("missing")}, "无法读取脚本：" + d.file("missing") + "：没有这个文件"},
        {{"--script", d.file("huge.txt")}, d.file("huge.txt") + ":2: unknown command 'xxx"},
        {{"--data-dir", d.file("plain")}, "--data-dir " + d.file("plain") + "：不是文件夹"},
        {{"--data-dir", "/dev/null"}, "--data-dir /dev/null：不是文件夹"},
        {{"--record", d.file("folder")}, "无法写出对局记录：" + d.file("folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        std::vector<std::string> 参数 = c.参数;
        // The other cases get a data folder inside the temporary one. Only the first option is
        // looked at, so a case that tests --data-dir must put it first, or it would be given
        // twice.
        if (c.参数[0] != "--data-dir") {
            参数.insert(参数.end(), {"--data-dir", 数据});
        }
        const auto r = 运行(参数, d.file("out.txt"));
        // Failure messages quote at most 2000 bytes, so that a program that does copy out the huge
        // line does not flood the test log.
        EXPECT_EQ(r.状态, 2) << r.输出.substr(0, 2000);
        EXPECT_NE(r.输出.find(c.说明), std::string::npos) << r.输出.substr(0, 2000);
        EXPECT_LT(r.输出.size(), 2000u) << "the script's line is not copied out whole";
    }
}

// Root may write in spite of the permission bits, so the program has to run as an ordinary user
// for the folder to be truly read-only.
TEST(CommandLine, AFolderThatCannotBeWrittenIsNoDataFolder) {
    TempDir d;
    fs::create_directory(d.file("read-only"));
    fs::create_directory(d.file("out"));
    // Reading and entering stay allowed, for others too, so the dropped user can reach the folder
    // and fails only at writing.
    fs::permissions(d.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    // The program's output is written here by the dropped user, who therefore needs a folder of
    // their own.
    测试::交给普通用户(d.file("out"));
    constexpr const char* 够不着 = "the program is out of reach";
    // The verdict comes back as text: empty for success, 够不着 when the program cannot be reached,
    // otherwise the status and output for the failure message.
    const std::string 答 = 测试::以普通用户运行([&]() -> std::string {
        // A checkout inside a private folder (mktemp -d makes one) keeps the dropped user out of the
        // build folder; the check then cannot run, which is not the program's fault.
        if (::access(PD_BINARY_DIR "/paperduel", X_OK) != 0) {
            return 够不着;
        }
        const auto r = 运行({"--data-dir", d.file("read-only")}, d.file("out/out.txt"));
        const bool 说了 =
            r.输出.find("--data-dir " + d.file("read-only") + "：无法写入") != std::string::npos;
        return r.状态 == 2 && 说了 ? "" : "status " + std::to_string(r.状态) + ": " + r.输出;
    });
    // Put back before the skip or the final check, so the folder is writable again for the
    // clean-up on either way out.
    fs::permissions(d.file("read-only"), fs::perms::owner_all);
    if (答 == 够不着) {
        GTEST_SKIP() << "as root the check runs as an unprivileged user, who cannot reach " PD_BINARY_DIR;
    }
    EXPECT_EQ(答, "");
}

// The counterpart to the refused cases: the same options in a valid combination have to reach the
// battle. The level is the plain number 102, since a form such as 1-1 is refused above.
TEST(CommandLine, ALevelBattleTakesBothDecks) {
    TempDir d;
    const auto r = 运行({"--scene", "战斗", "--deck", "普通僵尸*3", "--enemy-deck", "路障僵尸*2", "--level",
                         "102", "--data-dir", d.path, "--dump", d.file("end.json")},
                        d.file("out.txt"));
    // Stops here on failure, because the next line dereferences the dump file's contents, which a
    // failed run may not have written.
    ASSERT_EQ(r.状态, 0) << r.输出;
    const auto 导出 = nlohmann::json::parse(*eng::read_file(d.file("end.json")));
    EXPECT_EQ(导出["scene"], "战斗");
    // The count after the star is expanded: 普通僵尸*3 becomes three entries of the same name.
    EXPECT_EQ(导出["背景"]["构筑"], (std::vector<std::string>(3, "普通僵尸")));
    EXPECT_EQ(导出["背景"]["关卡模式"], true);
    EXPECT_EQ(导出["背景"]["进度"], 102);
}
