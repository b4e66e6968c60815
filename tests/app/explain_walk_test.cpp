// The battle explains itself, as a player meets it in the real program: hovering a hand card of a unit
// with 致命 for 61 frames opens the tooltip with the 致命 entry first, and casting the advisor spell opens
// a discover of three. Both are read from the state dump.
#include "engine/platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace {

// A level battle of a single kind of card; the script starts once the first turn has been dealt. The
// hand's middle card (of five) lies at x = 0.
nlohmann::json 开战并运行(const TempDir& d, const std::string& 卡组, const std::string& 脚本) {
    const std::string 脚本文件 = d.file("walk.txt"), 导出 = d.file("mid.json");
    EXPECT_TRUE(eng::write_file_atomic(脚本文件, "wait 400\n" + 脚本 + "dump " + 导出 + "\nquit\n"));
    const std::string 命令 =
        std::string("SDL_AUDIODRIVER=dummy '") + PD_BINARY_DIR +
        "/paperduel' --headless --seed 1 --scene 战斗 --level 102 --enemy-deck 普通僵尸*5 --deck '" + 卡组 +
        "' --data-dir '" + d.file("data") + "' --script '" + 脚本文件 + "' >'" + d.file("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(命令.c_str()), 0) << eng::read_file(d.file("out.txt")).value_or("");
    return nlohmann::json::parse(eng::read_file(导出).value_or("{}"), nullptr, false);
}

TEST(讲解, HoveringAUnitCardWith致命For61FramesShowsTheGlossaryEntryFirst) {
    TempDir d;
    const auto 前 = 开战并运行(d, "毒液豌豆射手*5", "move -8 4\n");
    ASSERT_TRUE(前.contains("战斗")) << "no dump";
    EXPECT_TRUE(前["战斗"]["悬浮提示"].is_null()) << "nothing open before any hover";
    const auto 后 = 开战并运行(d, "毒液豌豆射手*5", "move -8 4\nwait 2\nmove 0 -4.6\nwait 61\n");
    ASSERT_TRUE(后.contains("战斗"));
    ASSERT_TRUE(后["战斗"]["悬浮提示"].is_string()) << 后["战斗"].dump();
    const std::string 文 = 后["战斗"]["悬浮提示"];
    EXPECT_TRUE(文.starts_with("<b>致命：</b><br>攻击必定消灭单位。")) << 文;
}

TEST(讲解, CastingTheAdvisorOpensADiscoverOfThree) {
    TempDir d;
    const auto 导出 =
        开战并运行(d, "了不起的傻子村民*5",
                   "move 0 -4.6\nwait 40\ndown\nwait 5\nmove 0 -2\nwait 10\nmove 0 0.5\nwait 10\n"
                   "move 0 1\nwait 10\nup\nwait 90\n");
    ASSERT_TRUE(导出.contains("战斗"));
    EXPECT_EQ(导出["战斗"]["发现选项"].size(), 3u) << 导出["战斗"].dump();
    EXPECT_EQ(导出["战斗"]["我方费用"], 0) << "the spell was paid for";
}

} // namespace
