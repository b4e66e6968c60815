// What the program says about itself: --help names every option it takes and the data folder, --version
// is the project's version, and a wrong option points to --help.
#include "app/game_registry.h"
#include "engine/platform.h"
#include "frontend/changelog_panel.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace {
// The version set once in the build: project(paperduel VERSION x.y.z ...).
std::string 项目版本() {
    const std::string 构建 = eng::read_file(std::string(PD_SOURCE_DIR) + "/CMakeLists.txt").value_or("");
    std::smatch m;
    return std::regex_search(构建, m, std::regex(R"(project\(paperduel VERSION ([0-9.]+))")) ? m[1].str()
                                                                                             : "";
}
} // namespace

TEST(Usage, HelpNamesEveryOptionAndScriptCommandAndStops) {
    TempDir d;
    std::vector<std::string> 选项 = {"--headless", "--frames",   "--scene",  "--seed",
                                     "--speed",    "--data-dir", "--script", "--screenshot",
                                     "--dump",     "--record",   "--help",   "--version"};
    const auto 游戏选项 = game_option_names();
    选项.insert(选项.end(), 游戏选项.begin(), 游戏选项.end());
    // Among the other words, so it answers before anything is checked.
    const auto r = 测试::运行程序({"--scene", "不存在", "--help"}, d.file("out.txt"));
    EXPECT_EQ(r.状态, 0) << r.输出;
    for (const auto& o : 选项) {
        EXPECT_NE(r.输出.find("\n  " + o + " "), std::string::npos) << o << " has its line in\n" << r.输出;
    }
    for (const char* 命令 : {"wait N", "click X Y", "keydown NAME", "option --NAME VALUE", "quit"}) {
        EXPECT_NE(r.输出.find(命令), std::string::npos) << 命令;
    }
    EXPECT_NE(r.输出.find("~/.local/share/paperduel"), std::string::npos) << "the data folder's place";
    EXPECT_EQ(r.输出.find("unknown scene"), std::string::npos);
}

TEST(Usage, VersionComesFromTheProjectAndAWrongOptionPointsToHelp) {
    TempDir d;
    const std::string 版本 = 项目版本();
    ASSERT_FALSE(版本.empty());
    const auto v = 测试::运行程序({"--version"}, d.file("v.txt"));
    EXPECT_EQ(v.状态, 0);
    EXPECT_EQ(v.输出, "paperduel " + 版本 + "\n");

    for (const std::vector<std::string>& 参数 : {std::vector<std::string>{"--fly"}, {"--speed", "4"}}) {
        const auto r = 测试::运行程序(参数, d.file("bad.txt"));
        EXPECT_EQ(r.状态, 2) << 参数[0];
        EXPECT_NE(r.输出.find("paperduel --help"), std::string::npos) << r.输出;
    }
}

// The settings' changelog heads with the version the program says, and its to-do list names nothing the
// changelog already lists as done.
TEST(Usage, TheChangelogHeadsWithTheProjectsVersionAndItsToDoListHoldsNothingDone) {
    const std::string 日志(更新日志文本()), 待办(待办事项文本());
    EXPECT_TRUE(日志.starts_with("<b>更新日志</b><br><b>" + 项目版本() + "</b>")) << 日志;
    std::vector<std::string> 事项;
    for (size_t p = 待办.find("· "); p != std::string::npos; p = 待办.find("· ", p + 1)) {
        const size_t 尾 = 待办.find("<br>", p);
        事项.push_back(待办.substr(p + 3, 尾 == std::string::npos ? std::string::npos : 尾 - p - 3));
    }
    ASSERT_FALSE(事项.empty());
    for (const auto& 项 : 事项) {
        EXPECT_EQ(日志.find(项), std::string::npos) << "done and still to do: " << 项;
    }
}
