// The result banner: what it says after each kind of battle, how long it holds the board, and that the
// curtain follows it to the scene the rules chose.
#include "tests/support/battle_fixture.h"

#include "core/pref_keys.h"
#include "engine/rich_text.h"
#include "engine/text_label.h"
#include "frontend/result_banner.h"
#include "frontend/transition.h"
#include "tests/support/screenshot.h"

namespace {

// Starts real battles and ends them by setting a hero's health directly and broadcasting the
// change; the tests then read the banner, the curtain and the dump. Progress, paper and health are
// static or stored state, so a test sets them between 开局 and 倒下, before the outcome is worked out.
class 战果 : public 测试::战斗夹具 {
  protected:
    // The real assets: a won level names the next level and its cards from the real configuration.
    void 开局(测试::开战选项 选项) {
        选项.资源目录 = std::string(PD_SOURCE_DIR) + "/assets";
        开战(std::move(选项));
        帧();
    }
    // Writes the chosen side's health before broadcasting, because the message carries just the
    // side. Zero is an exact kill and a negative value is overkill. The frame afterwards gives the
    // banner time to exist.
    void 倒下(bool 玩家, int 血量 = 0) {
        (玩家 ? 背景::我方本体血量 : 牌本体::敌方本体血量) = 血量;
        发送(消息::本体血量变化, 玩家);
        帧();
    }
    // Null when no banner stands; with several it returns the first, so uniqueness has to be
    // checked separately.
    战果横幅* 横幅() {
        const auto 全部 = 世界().find_all<战果横幅>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    size_t 幕布数() { return 世界().find_all<转场>().size(); }
};

TEST_F(战果, TheBannerSaysWhatEachKindOfBattleChanged) {
    // The defaults describe level 1-1 being won; a row names just what differs. Designated
    // initializers must keep the order of these members.
    struct 例 {
        const char* 情形;
        测试::开战选项 选项 = {};
        int 进度 = 101;
        bool 玩家倒下 = false;
        int 倒下血量 = 0;
        bool 有存档 = false;
        bool 全卡解锁 = false;
        const char* 标题 = "胜利！";
        std::vector<std::string> 行;
        const char* 场景 = "开始界面";
    };
    const 例 表[] = {
        {.情形 = "level won",
         .行 = {"通过关卡：1-1", "解锁关卡：1-2",
                "解锁卡牌：旗帜僵尸、橄榄球僵尸、双重射手、高坚果、咖啡豆、会记豆、逃脱树根"},
         .场景 = "自选卡"},
        {.情形 = "level won with every card unlocked already",
         .进度 = 103,
         .倒下血量 = -2,
         .全卡解锁 = true,
         .行 = {"通过关卡：1-3", "解锁关卡：1-4"},
         .场景 = "自选卡"},
        {.情形 = "the last level won", .进度 = 111, .行 = {"通过关卡：1-11"}, .场景 = "自选卡"},
        {.情形 = "run battle won with overkill",
         .选项 = {.我方本体血量 = 23, .关卡模式 = false},
         .倒下血量 = -4,
         .有存档 = true,
         .行 = {"获得纸片：4片", "现有纸片：14片", "本体血量：23（带入之后的战斗）"},
         .场景 = "新增卡牌"},
        {.情形 = "the marksman beaten",
         .选项 = {.boss名 = "魔弹射手", .关卡模式 = false},
         .有存档 = true,
         .行 = {"获得纸片：0片", "现有纸片：10片", "获得卡牌：魔弹射手", "本体血量：30（带入之后的战斗）"},
         .场景 = "新增卡牌"},
        {.情形 = "the last boss beaten",
         .选项 = {.boss名 = "变身茄子", .关卡模式 = false},
         .有存档 = true,
         .行 = {"试炼通关！这次试炼到此结束"},
         .场景 = "局终"},
        {.情形 = "the tutorial won", .选项 = {.boss名 = "新手教程"}, .行 = {"新手教程完成"}},
        {.情形 = "run battle lost",
         .选项 = {.关卡模式 = false},
         .玩家倒下 = true,
         .倒下血量 = -3,
         .有存档 = true,
         .标题 = "失败……",
         .行 = {"这次试炼到此结束", "试炼存档已清除"},
         .场景 = "局终"},
        {.情形 = "level lost with no stored run",
         .进度 = 102,
         .玩家倒下 = true,
         .标题 = "失败……",
         .行 = {"关卡1-2未通过，再试一次吧"}},
        {.情形 = "the tutorial lost",
         .选项 = {.boss名 = "新手教程"},
         .玩家倒下 = true,
         .标题 = "失败……",
         .行 = {"新手教程未完成，再试一次吧"}},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.情形);
        开局(e.选项);
        背景::进度 = e.进度;
        // Overkill is paid in paper on top of this: health -4 gives 4 pieces and a total of 14,
        // while an exact kill gives 0 and leaves 10.
        背景::纸片 = 10;
        if (e.有存档) {
            应用().prefs().set_string(偏好键::存档, "某个存档");
        }
        // Written for both values, so a row that unlocked every card does not leak into the next
        // one.
        应用().prefs().set_int(偏好键::全卡解锁, e.全卡解锁 ? 1 : 0);
        倒下(e.玩家倒下, e.倒下血量);
        ASSERT_NE(横幅(), nullptr);
        EXPECT_EQ(横幅()->标题, e.标题);
        EXPECT_EQ(横幅()->行, e.行);
        EXPECT_EQ(横幅()->下一场景, e.场景);
        EXPECT_EQ(幕布数(), 0u) << "the banner holds the board first";
        const auto 导出 = 应用().dump()["战果"];
        EXPECT_EQ(导出["标题"], e.标题);
        EXPECT_EQ(导出["行"], nlohmann::json(e.行));
    }
}

// Three seconds, or a click once it has been seen; then the curtain, once.
TEST_F(战果, ItHoldsUntilAClickOrThreeSecondsThenTheCurtainFollows) {
    开局({.关卡模式 = false});
    倒下(false, -1);
    ASSERT_NE(横幅(), nullptr);
    // With a hold of three seconds this is 177 frames on top of the one inside 倒下, just short of
    // the limit; the five after it cross the limit.
    帧(int(战果横幅::停留秒数 * 60) - 3);
    EXPECT_EQ(幕布数(), 0u) << "still reading";
    帧(5);
    ASSERT_EQ(幕布数(), 1u);
    EXPECT_EQ(世界().find_all<转场>().front()->场景, "新增卡牌");
    // The banner may still exist after its time is up, so further frames must not start a second
    // curtain.
    帧(10);
    EXPECT_EQ(幕布数(), 1u);

    开局({});
    背景::进度 = 104;
    倒下(false);
    点击({0, 0});
    EXPECT_EQ(幕布数(), 0u) << "a press of the battle's last moment is not a read";
    帧(int(战果横幅::最短秒数 * 60));
    // The first fall already moved progress from 104 to 105; a repeated one must neither advance
    // it to 106 nor add a banner.
    倒下(false, -5);
    EXPECT_EQ(背景::进度, 105) << "a hero struck again decides nothing more";
    EXPECT_EQ(世界().find_all<战果横幅>().size(), 1u);
    点击({3, 2});
    ASSERT_EQ(幕布数(), 1u);
    EXPECT_EQ(世界().find_all<转场>().front()->场景, "自选卡");
    EXPECT_TRUE(横幅()->已离开());
    EXPECT_EQ(应用().dump()["战果"]["已离开"], true);
}

TEST_F(战果, ScreenshotOfTheRunWinBanner) {
    开局({.我方本体血量 = 23, .关卡模式 = false, .美术 = true});
    背景::纸片 = 10;
    倒下(false, -4);
    帧(20);
    const 测试::截图 屏 = 测试::拍进构建目录(应用(), "banner_run_win.png");
    ASSERT_EQ(屏.宽(), 1280);
    // The sheet is light paper across the middle of the board; its title is red ink.
    EXPECT_GT(屏.比例({400, 330, 480, 200}, [](测试::颜色 c) { return c.亮度() > 200; }), 0.6);
    // Ink covers little of its box, so a small share of red pixels is enough to show that the
    // title was drawn.
    EXPECT_GT(屏.比例({540, 290, 200, 70}, [](测试::颜色 c) { return c.r > 140 && c.g < 90 && c.b < 80; }),
              0.02);
    EXPECT_GT(屏.比例({400, 370, 480, 120}, [](测试::颜色 c) { return c.亮度() < 90; }), 0.01) << "the lines";
}

// A level won and a battle lost, drawn to be looked at. The long list of cards that 1-1 unlocks wraps
// between two names, never inside one: each name's characters share one line.
TEST_F(战果, TheUnlockedCardsWrapBetweenNamesAndTheLossBannerIsShot) {
    开局({.美术 = true});
    背景::进度 = 101;
    倒下(false);
    帧(20);
    测试::拍进构建目录(应用(), "banner_level_win.png");
    ASSERT_NE(横幅(), nullptr);
    const std::string 名单 = 横幅()->行.back();
    ASSERT_EQ(名单.rfind("解锁卡牌：", 0), 0u);
    std::u32string 见;
    std::vector<float> 行高;
    // Collects each laid-out character with its height, index for index, so that a position in the
    // text also finds its line.
    for (const eng::CharQuad& q : 横幅()->正文文字->characters()) {
        见 += q.code;
        行高.push_back(q.corners[3].y);
    }
    // Parses the markup away and yields code points, which makes the text comparable with the
    // collected characters.
    const auto 码 = [](const std::string& 字) {
        std::u32string 出;
        for (const eng::RichChar& c : eng::parse_rich_text(字)) {
            出 += c.code;
        }
        return 出;
    };
    // The full-width colon takes three bytes in UTF-8, hence the 3 to step past it.
    const std::u32string 全 = 码(名单.substr(名单.find("：") + 3));
    const size_t 起 = 见.find(码("旗帜僵尸"));
    ASSERT_NE(起, std::u32string::npos);
    size_t 行数 = 1;
    // 名起 is the index of the current name's first character. The four characters of 旗帜僵尸 are 0 to
    // 3, the separator is 4, so the next name starts at 5.
    for (size_t i = 0, 名起 = 0; i < 全.size(); ++i) {
        if (全[i] == U'、') {
            名起 = i + 1;
            continue;
        }
        EXPECT_NEAR(行高[起 + i], 行高[起 + 名起], 0.05f) << "a name broken at " << i;
        // Heights grow upward, so a drop means a new line. A name's first character is compared
        // with the separator before it, which counts a break between names.
        行数 += i > 0 && 行高[起 + i] < 行高[起 + i - 1] - 0.05f;
    }
    EXPECT_GE(行数, 2u) << "the list is long enough to wrap";

    开局({.美术 = true});
    背景::进度 = 102;
    倒下(true);
    帧(20);
    const 测试::截图 输 = 测试::拍进构建目录(应用(), "banner_loss.png");
    EXPECT_GT(输.比例({400, 330, 480, 200}, [](测试::颜色 c) { return c.亮度() > 200; }), 0.6) << "the sheet";
}

} // namespace
