// The toast display: a refusal whole at once on its strip, story text typed per raw character with the
// hold and the erase, cutting off, and what a headless screenshot shows midway.
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/toast.h"
#include "tests/core/core_support.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr double kDt = 1.0 / 60;

struct 提示场景 {
    eng::World 世界;
    显示文字& 显示 = 放置显示文字(世界);
    eng::TextLabel& 标签 = *显示.文字;
    // The visible-character limit after each of n frames.
    std::vector<int> 帧(int n) {
        std::vector<int> 各帧;
        for (int i = 0; i < n; ++i) {
            世界.step(kDt);
            各帧.push_back(标签.max_visible_characters);
        }
        return 各帧;
    }
};

// Frame (1-based) at which the limit first satisfies the test, looking from frame 起 on.
template <class F> int 首次(const std::vector<int>& 各帧, F 条件, int 起 = 1) {
    const auto it = std::find_if(各帧.begin() + (起 - 1), 各帧.end(), 条件);
    return it == 各帧.end() ? -1 : int(it - 各帧.begin()) + 1;
}
} // namespace

TEST(Toast, ARefusalStandsWholeOnItsStripThenFades) {
    提示场景 s;
    ASSERT_NE(s.显示.纸条, nullptr);
    EXPECT_FALSE(s.显示.纸条->enabled) << "no strip without a toast";
    MessageCenter::Broadcast(消息::提示文字, "你没有足够的费用！");
    EXPECT_EQ(s.标签.max_visible_characters, -1) << "every character at once";
    EXPECT_TRUE(s.显示.纸条->enabled);
    float 字宽 = 0;
    for (const auto& q : s.标签.characters()) {
        字宽 = std::max(字宽, q.corners[1].x - s.标签.characters().front().corners[0].x);
    }
    EXPECT_GT(s.显示.纸条->size.x, 字宽) << "the strip covers the whole text";
    EXPECT_GT(s.显示.纸条->size.y, s.标签.preferred_height());
    s.帧(179);
    EXPECT_EQ(s.标签.color.a, 1) << "held three seconds";
    EXPECT_EQ(s.标签.max_visible_characters, -1);
    s.帧(8);
    EXPECT_LT(s.标签.color.a, 1) << "then it fades";
    EXPECT_EQ(s.显示.纸条->color.a, s.标签.color.a) << "with its strip";
    s.帧(20);
    EXPECT_EQ(s.标签.max_visible_characters, 0);
    EXPECT_FALSE(s.显示.纸条->enabled);
}

// 大号文字 is read at each toast, so a toast on the settings screen that switched it is already larger,
// and its strip grows with it: a quarter at the first step, a half at the second.
TEST(Toast, LargeTextMakesTheNextToastLargerOnALargerStripAtBothSteps) {
    提示场景 s;
    float 字号[3] = {}, 纸宽[3] = {};
    for (const int 级 : {0, 1, 2}) {
        背景::大号文字 = 级;
        MessageCenter::Broadcast(消息::提示文字, "你没有足够的费用！");
        字号[级] = s.标签.effective_font_size();
        纸宽[级] = s.显示.纸条->size.x;
    }
    背景::大号文字 = 0;
    EXPECT_FLOAT_EQ(字号[1], 字号[0] * 背景::大号文字倍数);
    EXPECT_FLOAT_EQ(字号[2], 字号[0] * 背景::特大文字倍数);
    EXPECT_GT(纸宽[1], 纸宽[0] * 1.2f);
    EXPECT_GT(纸宽[2], 纸宽[0] * 1.4f);
}

TEST(Toast, StoryTextTicksOncePerRawCharacterHoldsThreeSecondsThenErases) {
    提示场景 s;
    s.世界.create("音响").add<eng::AudioSource>();
    EXPECT_EQ(s.标签.text, "") << "cleared at creation";
    讲述(s.世界, "<b>粗</b>体");
    EXPECT_EQ(s.世界.audio().last_clip(), 音名::打字) << "each tick plays on the scene's sound object";
    EXPECT_EQ(s.标签.max_visible_characters, 1) << "the first character appears at once";
    const auto 各帧 = s.帧(260);
    EXPECT_EQ(s.标签.text, "<b>粗</b>体");
    // Nine raw characters at 0.05 s (3 frames) each, although only two are visible.
    const int 打完 = 首次(各帧, [](int v) { return v == 9; });
    EXPECT_NEAR(打完, 24, 1);
    EXPECT_EQ(*std::max_element(各帧.begin(), 各帧.end()), 9);
    // The last tick's wait, then 3 s of holding, before the erase steps down.
    EXPECT_NEAR(首次(
                    各帧, [](int v) { return v < 9; }, 打完),
                27 + 180 + 3, 1);
    EXPECT_NEAR(首次(各帧, [](int v) { return v == 0; }), 210 + 8 * 3, 1);
    EXPECT_EQ(各帧.back(), 0);
    EXPECT_FALSE(s.显示.纸条->enabled) << "the strip goes with the last character";
}

TEST(Toast, ANewToastCutsOffTheOneBeingShown) {
    提示场景 s;
    MessageCenter::Broadcast(消息::提示文字, "第一条");
    MessageCenter::Broadcast(消息::提示文字, "第二条提示");
    s.帧(20);
    EXPECT_EQ(s.标签.text, "第二条提示") << "two toasts in one frame: only the second";

    讲述(s.世界, "很久很久以前，有一张会说话的牌。");
    auto 各帧 = s.帧(10);
    EXPECT_EQ(各帧.back(), 4) << "the story is being typed";
    MessageCenter::Broadcast(消息::提示文字, 42);
    EXPECT_EQ(s.标签.text, "42") << "any payload is shown as text";
    EXPECT_EQ(s.标签.max_visible_characters, -1) << "a plain toast cuts the typing off and stands whole";
    各帧 = s.帧(400);
    EXPECT_EQ(std::count_if(各帧.begin(), 各帧.end(), [](int v) { return v > 0; }), 0)
        << "nothing of the story comes back";
    EXPECT_EQ(各帧.back(), 0);
}

// A tutorial instruction waits for the player: it stays typed out, comes back after a refusal that cut in,
// and goes only when it is taken back.
TEST(Toast, AHeldInstructionStaysUntilTakenBackAndComesBackAfterARefusal) {
    提示场景 s;
    讲述(s.世界, "放一张牌上去试试。", true);
    auto 各帧 = s.帧(20 * 60);
    EXPECT_EQ(各帧.back(), 9) << "still whole after 20 s";
    MessageCenter::Broadcast(消息::提示文字, "你没有足够的费用！");
    s.帧(60);
    EXPECT_EQ(s.标签.text, "你没有足够的费用！");
    各帧 = s.帧(6 * 60);
    EXPECT_EQ(s.标签.text, "放一张牌上去试试。") << "back once the refusal faded";
    EXPECT_EQ(各帧.back(), 9);
    EXPECT_TRUE(s.显示.纸条->enabled);
    收回讲述(s.世界);
    各帧 = s.帧(60);
    EXPECT_EQ(各帧.back(), 0) << "erased once taken back";
    EXPECT_FALSE(s.显示.纸条->enabled);
    MessageCenter::Broadcast(消息::提示文字, "你没有足够的费用！");
    各帧 = s.帧(6 * 60);
    EXPECT_EQ(各帧.back(), 0) << "a taken-back instruction never comes back";
}

TEST(Toast, HeadlessScreenshotShowsTheTextHalfTyped) {
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    auto& 世界 = 游戏.世界();
    世界.register_scene("提示", [](eng::World& w) { 放置显示文字(w); });
    世界.load_scene("提示");
    auto* 标签 = 世界.find("显示文字")->get<eng::TextLabel>();
    讲述(世界, "选择一副卡组作为你的初始卡组。");
    游戏.帧(22);
    ASSERT_EQ(标签->max_visible_characters, 8);
    const std::string 半 = 数据.file("half.png"), 全 = 数据.file("full.png"), 空 = 数据.file("none.png");
    ASSERT_TRUE(游戏.app->screenshot(半));
    游戏.帧(30);
    ASSERT_EQ(标签->max_visible_characters, 15);
    ASSERT_TRUE(游戏.app->screenshot(全));
    标签->max_visible_characters = 0;
    ASSERT_TRUE(游戏.app->screenshot(空));

    const 测试::截图 无字(空);
    ASSERT_EQ(无字.宽() * 无字.高(), 1280 * 720);
    const 测试::差异 一半 = 测试::截图(半).比较(无字, 无字.全部()),
                     全部 = 测试::截图(全).比较(无字, 无字.全部());
    ASSERT_GT(全部.数, 1500) << "the whole toast drew next to nothing";
    EXPECT_GT(一半.数, 全部.数 / 4);
    EXPECT_LT(一半.数, 全部.数 * 3 / 4);
    EXPECT_NEAR(一半.左, 全部.左, 4) << "typing starts at the toast's first character";
    EXPECT_LT(一半.右, (全部.左 + 全部.右) / 2 + (全部.右 - 全部.左) / 10) << "and stops about halfway";
}
