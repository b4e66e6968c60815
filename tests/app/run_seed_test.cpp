// Seeded runs from the command line: --scene 地图 --run-seed N gives every player the same map, a stored
// run keeps its own seed, and --run-seed alone waits for the next new run.
#include "engine/platform.h"

#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json 运行并导出(const TempDir& d, const std::string& 数据, std::vector<std::string> 参数) {
    参数.insert(参数.end(), {"--frames", "10", "--data-dir", 数据, "--dump", d.file("dump.json")});
    const auto r = 测试::运行程序(参数, d.file("out.txt"));
    EXPECT_EQ(r.状态, 0) << r.输出.substr(0, 2000);
    return nlohmann::json::parse(eng::read_file(d.file("dump.json")).value_or("{}"), nullptr, false);
}

TEST(RunSeed, TwoPlayersWithOneSeedSeeOneMapAndAStoredRunKeepsItsOwn) {
    TempDir d;
    const auto 甲 = 运行并导出(d, d.file("甲"), {"--scene", "地图", "--run-seed", "424242"});
    const auto 乙 = 运行并导出(d, d.file("乙"), {"--scene", "地图", "--run-seed", "424242"});
    ASSERT_TRUE(甲.contains("地图"));
    EXPECT_EQ(甲["地图"], 乙["地图"]);
    EXPECT_EQ(甲["地图"]["种子"], 424242);
    EXPECT_EQ(甲["地图"]["boss名"], "沉默乐团");
    EXPECT_EQ(甲["背景"]["存档"].get<std::string>().substr(0, 7), "424242,") << "the map start saved the run";
    EXPECT_EQ(甲["背景"]["构筑"].size(), 39u) << "the first starter deck";

    const auto 再开 = 运行并导出(d, d.file("甲"), {"--scene", "地图", "--run-seed", "7"});
    EXPECT_EQ(再开["地图"], 甲["地图"]) << "the stored run's map, not seed 7's";
}

TEST(RunSeed, WithoutTheMapTheSeedWaitsForTheNextNewRun) {
    TempDir d;
    const auto 标题 = 运行并导出(d, d.file("data"), {"--run-seed", "-5"});
    EXPECT_EQ(标题["scene"], "开始界面");
    EXPECT_EQ(标题["背景"]["种子"], -5);
    EXPECT_FALSE(标题.contains("地图")) << "no map was opened";
}

} // namespace
