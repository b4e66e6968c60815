// The start-up of 背景: real restarts of the program against one data folder, the refusal of a malformed
// card data file, the single instance and the scene-load clean-up.
#include "core/background.h"
#include "core/pref_keys.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/world.h"

#include "core_support.h"
#include "tests/support/child_program.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
using 列表 = std::vector<std::string>;

// What one run left behind. 导出 stays null when no dump was written, and 日志 is empty when there is
// no log.
struct 运行结果 {
    int 状态 = -1;
    nlohmann::json 导出;
    std::string 日志;
};

// The program itself, as a player would start it, so every static starts fresh.
运行结果 运行程序(const TempDir& 数据, const std::string& 资源目录) {
    const std::string 导出 = 数据.file("dump.json");
    // A run that stops early writes no dump; without this removal the dump of a previous run in
    // the same folder would be taken for its own.
    eng::remove_file(导出);
    const 测试::程序结果 程序 = 测试::运行程序({"--frames", "3", "--data-dir", 数据.path, "--dump", 导出},
                                               数据.file("out.txt"), {"PAPERDUEL_ASSETS=" + 资源目录});
    运行结果 r;
    r.状态 = 程序.状态;
    if (auto t = eng::read_file(导出)) {
        r.导出 = nlohmann::json::parse(*t);
    }
    r.日志 = eng::read_file(数据.file("log.txt")).value_or("");
    return r;
}
} // namespace

TEST(StartUp, SettingsAndProgressSurviveARealRestart) {
    TempDir 数据;
    const auto 第一次 = 运行程序(数据, 测试::夹具("assets"));
    // On failure the program's own output is shown, since the child process reports nothing to
    // gtest.
    ASSERT_EQ(第一次.状态, 0) << *eng::read_file(数据.file("out.txt"));
    const auto& d = 第一次.导出["背景"];
    for (const char* 键 :
         {"更大词条图标", "异画", "费用25倍", "二次确认", "进度", "关卡模式", "boss名", "我方本体血量",
          "纸片", "种子", "玩家位置", "构筑", "小卡池", "整局效果", "DIY卡牌", "名字列表", "卡池", "法术"}) {
        EXPECT_TRUE(d.contains(键)) << 键;
    }
    EXPECT_EQ(d["进度"], 101) << "an empty store starts at level 101 with every setting off";
    for (const char* 键 : {"更大词条图标", "异画", "费用25倍", "二次确认"}) {
        EXPECT_EQ(d[键], false) << 键;
    }
    EXPECT_EQ(d["名字列表"], 7);
    EXPECT_EQ(d["卡池"], 156);
    EXPECT_EQ(第一次.导出["scene"], "开始界面") << "the start-up ends at the title";

    {
        // What the settings screen and a won level write.
        eng::Preferences 偏好(数据.path);
        偏好.set_int(偏好键::更大的词条图标, 1);
        偏好.set_int(偏好键::卡牌异画, 2); // on only when exactly 1
        偏好.set_int(偏好键::费用为25的倍数, 1);
        偏好.set_int(偏好键::手牌二次确认, 0);
        偏好.set_int(偏好键::进度, 107);
        偏好.set_string(偏好键::DIY卡牌, *eng::read_file(测试::夹具("diy_blocks.txt")));
        ASSERT_TRUE(偏好.save());
    }
    const auto 第二次 = 运行程序(数据, 测试::夹具("assets"));
    ASSERT_EQ(第二次.状态, 0);
    const auto& e = 第二次.导出["背景"];
    EXPECT_EQ(e["更大词条图标"], true);
    EXPECT_EQ(e["异画"], false);
    EXPECT_EQ(e["费用25倍"], true);
    EXPECT_EQ(e["二次确认"], false);
    EXPECT_EQ(e["进度"], 107);
    // 星星 was defined twice and both copies are kept. Three accepted cards on top of the seven in
    // the data file give the 10 names below.
    EXPECT_EQ(e["DIY卡牌"], (列表{"星星", "火球", "星星"}))
        << "the block named like a data-file card is refused";
    EXPECT_EQ(e["名字列表"], 10);
    EXPECT_EQ(e["法术"], 3);
    // Read from disk again: the run must not have put its own default of 101 over the stored
    // progress.
    EXPECT_EQ(eng::Preferences(数据.path).get_int(偏好键::进度), 107) << "the start-up only reads the store";
}

TEST(StartUp, MalformedMissingOrUnreadableCardDataStopsWithStatus2) {
    // What stands at the card data file's path: a regular file, nothing, a folder or a pipe.
    enum class 形式 { 文件, 没有, 文件夹, 管道 };
    struct Case {
        形式 放的;
        const char* 内容;
        const char* 日志;
    };
    const Case cases[] = {
        {形式::没有, "", "找不到卡牌数据文件“卡牌数据文件”"},
        {形式::文件, "甲,1,1,1,好\n乙,1,x,1,坏\n",
         "卡牌数据文件“卡牌数据文件”有误：第 2 行，字段“攻击力”：“x”不是整数"},
        {形式::文件, "甲,1,1,1,好\n\n乙,1,1\n",
         "卡牌数据文件“卡牌数据文件”有误：第 3 行，字段“血量”：只有 3 个字段"},
        {形式::文件, "", "卡牌数据文件“卡牌数据文件”有误：文件里没有一张卡牌"},
        {形式::文件, "\n  \n", "卡牌数据文件“卡牌数据文件”有误：文件里没有一张卡牌"},
        {形式::文件夹, "", "无法读取卡牌数据文件“卡牌数据文件”：/"},
        {形式::管道, "", "卡牌数据文件.txt：是管道，不是普通文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.日志);
        // A new folder for each case, so neither a log nor a dump can carry over.
        TempDir 数据;
        const std::string 资源 = 数据.file("assets");
        const std::string 文件 = 资源 + "/卡牌数据文件.txt";
        测试::fs::create_directories(资源);
        // 没有 matches none of the branches: the assets folder exists, but the file in it does not.
        if (c.放的 == 形式::文件) {
            ASSERT_TRUE(eng::write_file_atomic(文件, c.内容));
        } else if (c.放的 == 形式::文件夹) {
            测试::fs::create_directories(文件);
        } else if (c.放的 == 形式::管道) {
            // Opening a pipe for reading normally waits for a writer, and none ever comes here.
            // The program has to recognise the type first, or the run would hang.
            测试::建管道(文件);
        }
        const auto r = 运行程序(数据, 资源);
        EXPECT_EQ(r.状态, 2);
        EXPECT_NE(r.日志.find(c.日志), std::string::npos) << r.日志;
        EXPECT_FALSE(r.导出.contains("背景")) << "the start-up stopped before the data was offered";
    }
}

TEST(StartUp, ASecondInstanceLeavesWithoutTouchingTheData) {
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    ASSERT_EQ(背景::名字列表.size(), 7u);
    背景::构筑 = {"普通僵尸"};
    // Makes eight names, one of which is in no file. Reading the data again would lose it, so it
    // serves as the mark that nothing was reloaded.
    背景::添加("刚做好的卡", 1, 1, 1, "编辑器里加的");

    // The start scene brings another 背景 with it, which has to leave while the first one and its
    // data stay.
    游戏.世界().load_scene(启动场景名);
    游戏.帧(2);
    int 实例 = 0;
    for (auto& o : 游戏.世界().objects()) {
        实例 += o->name == "背景";
    }
    EXPECT_EQ(实例, 1);
    EXPECT_EQ(背景::名字列表.size(), 8u) << "the cards were not read again";
    EXPECT_EQ(背景::构筑, (列表{"普通僵尸"}));
}

TEST(StartUp, SceneLoadsRemoveLeftoverSearchBoxesFromTheTopTextLayer) {
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    auto& 世界 = 游戏.世界();
    // One search box directly under the top text layer and one object a level deeper, to show that
    // the clean-up looks at direct children only.
    世界.register_scene("有搜索框", [](eng::World& w) {
        auto& 层 = w.create("置顶文字");
        w.create("图鉴搜索框", &层);
        auto& 说明 = w.create("说明", &层);
        w.create("搜索", &说明); // not a direct child: stays
    });
    世界.load_scene("有搜索框");
    游戏.帧();
    EXPECT_EQ(世界.find("图鉴搜索框"), nullptr);
    EXPECT_NE(世界.find("说明"), nullptr);
    EXPECT_NE(世界.find("搜索"), nullptr);
    EXPECT_NE(世界.find("背景"), nullptr) << "背景 survives scene loads";
}
