// A player-made card from start to end as a player makes it: the settings' DIY list, the editor typed into
// with one Tab completion, a hand picture picked in the in-game picker, the unit picture skipped; after a
// restart the card is still there with its picture, a battle with forty of it plays it and its effect
// runs, two clicks delete it, and after another restart it is gone. The screenshots are kept for a look.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/picture.h"
#include "engine/platform.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

nlohmann::json 跑DIY脚本(const TempDir& d, const std::string& 脚本, const std::string& 名,
                         const std::map<std::string, std::string>& 选项 = {}, const std::string& 场景 = "") {
    const std::string 文件 = d.file(名 + ".txt");
    EXPECT_TRUE(eng::write_file_atomic(文件, 脚本));
    eng::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.data_dir = d.file("数据");
    o.script = 文件;
    o.scene = 场景;
    o.game = 选项;
    o.dump = d.file(名 + ".json");
    {
        eng::App app(o);
        register_game(app);
        start_game(app);
        EXPECT_EQ(app.run(), 0);
    }
    return nlohmann::json::parse(eng::read_file(o.dump).value_or("null"));
}

nlohmann::json 读(const std::string& 路径) {
    return nlohmann::json::parse(eng::read_file(路径).value_or("null"));
}

// Where the editor's and the picker's buttons stand (their windows never move).
constexpr const char* k保存 = "3.44 -4.1";
constexpr const char* k选择 = "4.17 -3.78";
constexpr const char* k取消 = "5.94 -3.78";
// The first card of the list, and the middle of its picture box (1.435 above the card's centre at the list's
// scale of 0.6) in a 1280 × 720 screenshot.
constexpr const char* k第一张 = "-5.3 2";
constexpr int k第一张x = int(640 - 5.3 * 72), k第一张y = int(360 - (2 + 1.435 * 0.6) * 72);

// Where the screenshots stay after the run, to be looked at.
std::string 截图目录() {
    return PD_BINARY_DIR;
}

} // namespace

TEST(DiyWalk, ACardIsWrittenPicturedPlayedAndDeletedAcrossRestarts) {
    TempDir d;
    std::filesystem::create_directories(d.file("图片"));
    const std::string 图 = d.file("图片/纸鹤.png");
    ASSERT_TRUE(eng::save_png(图, 40, 60, std::vector<uint32_t>(40 * 60, 0xFF5AA01Eu))); // green
    const std::string 图目录 = 截图目录();

    // The DIY entry sits above the settings: one wheel notch brings it into view.
    const std::string 新建 =
        "wait 30\nclick 0 -4.1\nwait 120\nwheel 1\nwait 90\nclick 0 1.35\nwait 120\nclick 0 -4\nwait 5\n"
        "text "
        "\"名字：纸鹤\\n费用：0\\n攻击力：1\\n血量：2\\n技能：打出时对方本体血量变为7\\n打出：设置敌方本\"\n"
        "wait 3\nshot " +
        图目录 + "/diy_screenshot_editor.png\ndump " + d.file("hint.json") +
        "\nkey Tab\nwait 2\ntext \" 7\"\nwait 3\ndump " + d.file("editor.json") + "\nclick " + k保存 +
        "\nwait 5\ntext \"" + 图 + "\"\nkey Return\nwait 3\nshot " + 图目录 +
        "/diy_screenshot_picker.png\ndump " + d.file("picker.json") + "\nclick " + k选择 + "\nwait 5\ndump " +
        d.file("unit.json") + "\nclick " + k取消 + "\nwait 60\nshot " + 图目录 +
        "/diy_screenshot_list.png\nquit\n";
    const auto 列表 = 跑DIY脚本(d, 新建, "new");
    const auto 提示 = 读(d.file("hint.json"))["DIY编辑"];
    EXPECT_EQ(提示["候选"], nlohmann::json({"设置敌方本体血量"}));
    EXPECT_EQ(提示["结论"], "错误：未知的动作名：设置敌方本");
    const auto 编辑 = 读(d.file("editor.json"));
    ASSERT_EQ(编辑["scene"], "DIY卡牌");
    EXPECT_EQ(
        编辑["DIY编辑"]["文本"],
        "名字：纸鹤\n费用：0\n攻击力：1\n血量：2\n技能：打出时对方本体血量变为7\n打出：设置敌方本体血量 7");
    EXPECT_EQ(编辑["DIY编辑"]["结论"], "正确：效果格式通过");
    EXPECT_EQ(编辑["DIY编辑"]["步骤"], "编辑");
    const auto 选 = 读(d.file("picker.json"));
    EXPECT_EQ(选["DIY编辑"]["步骤"], "手牌图");
    EXPECT_EQ(选["DIY编辑"]["图片选择器"]["选中"], 图);
    EXPECT_EQ(读(d.file("unit.json"))["DIY编辑"]["步骤"], "单位图");
    EXPECT_EQ(列表["DIY编辑"], nullptr) << "the editor closed at the finish";
    EXPECT_EQ(列表["DIY卡牌"]["列"], nlohmann::json({"纸鹤"}));
    EXPECT_EQ(列表["DIY卡牌"]["新建按钮"], nlohmann::json({0.0, -4.0}));

    const auto 重启 =
        跑DIY脚本(d, "wait 60\nshot " + d.file("again.png") + "\nquit\n", "again", {}, "DIY卡牌");
    EXPECT_EQ(重启["DIY卡牌"]["列"], nlohmann::json({"纸鹤"}));
    const 测试::截图 再看(d.file("again.png"));
    ASSERT_GT(再看.宽(), 0);
    const 测试::颜色 卡面 = 再看.at(k第一张x, k第一张y);
    EXPECT_TRUE(卡面.g > 130 && 卡面.r < 90 && 卡面.b < 130)
        << "the card shows its green picture: " << 卡面.r << "," << 卡面.g << "," << 卡面.b;

    const auto 战斗 = 跑DIY脚本(d, "wait 200\nkey 1\nwait 5\nclick -3.6 -3.75\nwait 200\nquit\n", "battle",
                                {{"--deck", "纸鹤*40"}}, "战斗");
    ASSERT_EQ(战斗["scene"], "战斗");
    bool 上场 = false;
    for (const auto& 单位 : 战斗["战斗"]["单位"]) {
        上场 |= 单位["名字"] == "纸鹤" && 单位["阵营"] == 1;
    }
    EXPECT_TRUE(上场) << "the player's card stands on the board";
    EXPECT_EQ(战斗["战斗"]["敌方本体血量"], 7) << "its 打出 effect ran";

    const auto 删除 = 跑DIY脚本(
        d, std::string("wait 60\nclick ") + k第一张 + "\nwait 10\nclick " + k第一张 + "\nwait 60\nquit\n",
        "delete", {}, "DIY卡牌");
    EXPECT_EQ(删除["DIY卡牌"]["列"], nlohmann::json::array());
    const auto 之后 = 跑DIY脚本(d, "wait 10\nquit\n", "after", {}, "DIY卡牌");
    EXPECT_EQ(之后["DIY卡牌"]["列"], nlohmann::json::array());
    EXPECT_EQ(之后["背景"]["DIY卡牌"], nlohmann::json::array());
}
