// The tooltip panel: a plate sized to its text, following the pointer with the flips at the view's right
// and top edges, the fade on message 2200 and its opacity rule, dying on every scene load, standing beside
// an enlarged card; and in a real battle, a second of hovering a unit or a card (not 0.9 s) opens it, and
// the state dump shows its text.
#include "frontend/tooltip.h"

#include "battle/tooltip_text.h"
#include "core/message_ids.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_dump.h"
#include "tests/support/battle_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double k提示帧长 = 1.0 / 60;

// A bare world without a battle, for the panel alone. Card data is static, so it is cleared on
// both sides of a test; one known card is registered and the pointer starts in the middle of the
// view.
struct 面板场景 {
    eng::World 世界;
    面板场景() {
        测试::清空背景();
        背景::添加("坚果", 1, 0, 5, "钻地龙。");
        世界.create("置顶文字").add<eng::Canvas>().order = 10;
        指到({0, 0});
    }
    ~面板场景() { 测试::清空背景(); }
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            世界.step(k提示帧长);
        }
    }
    // The pointer at a point of the screen-space layer (10 units to the view's height).
    void 指到(eng::Vec2 画布点) {
        // This only queues the move; step a frame before reading where the panel went.
        世界.input().push(eng::InputEvent::move(世界.camera().canvas_to_screen(画布点)));
    }
    // Steps one frame after opening. A text with nothing to explain leaves no panel, so check 面板()
    // before using the returned pointer.
    悬浮提示* 打开(const std::string& 原介绍, eng::GameObject* 旁边 = nullptr) {
        悬浮提示* p = 打开悬浮提示(世界, 原介绍, 旁边);
        帧();
        return p;
    }
    eng::GameObject* 面板() const { return 世界.find(悬浮提示对象名); }
    eng::Vec2 面板位置() const { return 面板()->transform.local_position.xy(); }
};

TEST(悬浮提示面板, ThePlateIsSizedToTheTextsPreferredHeight) {
    面板场景 s;
    悬浮提示* p = s.打开("钻地龙。致命。");
    ASSERT_NE(s.面板(), nullptr);
    EXPECT_EQ(p->文字->text, *悬浮提示文字("钻地龙。致命。"));
    const float 高 = p->文字->preferred_height();
    EXPECT_FLOAT_EQ(p->文字->rect.y, 高);
    EXPECT_FLOAT_EQ(p->板尺寸.x, 悬浮提示::文字宽 + 2 * 悬浮提示::边距);
    // The height is rounded up to the next quarter unit: at least what text, margins and strip
    // need, and less than a quarter more.
    EXPECT_GE(p->板尺寸.y, 高 + 2 * 悬浮提示::边距 + 悬浮提示::胶条);
    EXPECT_LT(p->板尺寸.y, 高 + 2 * 悬浮提示::边距 + 悬浮提示::胶条 + 0.25f)
        << "plates come in quarter units";
    EXPECT_EQ(p->子Image->size.y, p->板尺寸.y);
    // The picture's name carries the plate's size in hundredths of a unit, so a height of 2.25
    // reads 225.
    EXPECT_EQ(p->子Image->picture_name(), "提示框/" + std::to_string(std::lround(p->板尺寸.x * 100)) + "x" +
                                              std::to_string(std::lround(p->板尺寸.y * 100)))
        << "drawn at its own size, never stretched";
    // The view is 10 units high, so a unit is 72 px at 720; dividing the font size by 10 turns it
    // into units.
    EXPECT_GE(p->文字->effective_font_size() / 10 * 72, 20) << "letters at least 20 px high at 1280 × 720";
}

// With 大号文字 too: the letters are a quarter larger (the very longest notes a little less, never below
// the usual size) and the notes still fit the view.
TEST(悬浮提示面板, EveryCardOfTheGameGetsANoteThatFitsTheViewInFullSizeLetters) {
    面板场景 s;
    测试::清空背景();
    const auto 卡牌 = eng::read_file(std::string(PD_SOURCE_DIR) + "/assets/卡牌数据文件.txt");
    ASSERT_TRUE(卡牌);
    ASSERT_EQ(背景::载入卡牌数据(*卡牌), std::nullopt);
    for (const bool 大 : {false, true}) {
        背景::大号文字 = 大;
        // Has to be read after 大号文字 is set, since the expected size depends on it.
        const float 字号 = 背景::正文字号(悬浮提示::字号);
        float 最宽 = 0;
        int 足号 = 0, 张数 = 0;
        for (const std::string& 技能 : 背景::技能列表) {
            悬浮提示* p = 打开悬浮提示(s.世界, 技能);
            s.帧();
            // Cards whose text has nothing to explain open no panel and are left out of the count;
            // p must not be touched before this check.
            if (!s.面板()) {
                continue;
            }
            EXPECT_LE(p->板尺寸.y, 10.f) << 技能;
            EXPECT_LE(p->板尺寸.x, 10.f * eng::Camera::kAspect) << 技能;
            if (大) {
                EXPECT_GE(p->文字->font_size, 悬浮提示::字号) << 技能;
                足号 += p->文字->font_size == 字号;
            } else {
                EXPECT_EQ(p->文字->font_size, 字号) << 技能 << " at " << p->文字->font_size;
            }
            ++张数;
            最宽 = std::max(最宽, p->板尺寸.x);
            // The panel is looked up by name, so the old one must be gone before the next text, or
            // a card without a note would seem to have one.
            s.面板()->destroy();
            s.帧();
        }
        EXPECT_GT(最宽, 悬浮提示::文字宽 + 2 * 悬浮提示::边距) << "the longest texts get wider notes";
        if (大) {
            EXPECT_GT(足号, 张数 * 9 / 10) << "nearly every note at the full larger size";
        }
    }
    背景::大号文字 = false;
}

TEST(悬浮提示面板, ATextNoCardComesNearGetsSmallerLettersRatherThanLeaveTheView) {
    面板场景 s;
    // Joining all the glossary's terms asks for all their explanations at once.
    std::string 长;
    for (const 词条释义& e : 词条释义表()) {
        长 += e.词;
    }
    悬浮提示* p = s.打开(长);
    ASSERT_NE(s.面板(), nullptr);
    EXPECT_LE(p->板尺寸.y, 10.f);
    EXPECT_LT(p->文字->font_size, 悬浮提示::字号);
}

TEST(悬浮提示面板, ItFollowsThePointerAndFlipsAtTheRightAndTopEdges) {
    面板场景 s;
    悬浮提示* p = s.打开("钻地龙。");
    ASSERT_NE(s.面板(), nullptr);
    const eng::Vec2 板 = p->板尺寸;
    // Half the view's width, about 8.89 units; half its height is 5.
    const float 右 = 5 * 16.f / 9;
    struct 例 {
        const char* 说明;
        eng::Vec2 指针, 面板;
    };
    // The panel's position is its lower left corner. Unflipped it equals the pointer; a flip
    // subtracts the plate's width or height, which puts the opposite edge at the pointer.
    const 例 各例[] = {
        {"up and right of the pointer", {-3, -2}, {-3, -2}},
        {"the right edge: to the left", {右 - 1, -2}, {右 - 1 - 板.x, -2}},
        {"the top edge: below", {-3, 4}, {-3, 4 - 板.y}},
        {"the corner: both", {右 - 1, 4}, {右 - 1 - 板.x, 4 - 板.y}},
    };
    for (const 例& e : 各例) {
        SCOPED_TRACE(e.说明);
        s.指到(e.指针);
        s.帧();
        EXPECT_NEAR(s.面板位置().x, e.面板.x, 1e-3);
        EXPECT_NEAR(s.面板位置().y, e.面板.y, 1e-3);
    }
}

TEST(悬浮提示面板, Message2200FadesItOutAndItGoesWhenAlmostTransparent) {
    面板场景 s;
    悬浮提示* p = s.打开("钻地龙。");
    ASSERT_NE(s.面板(), nullptr);
    s.帧(30);
    EXPECT_FLOAT_EQ(p->文字->color.a, 1) << "fully there while hovered";
    EXPECT_NEAR(p->子Image->color.a, 1 / 1.4f, 1e-5) << "the plate at the text's opacity over 1.4";
    MessageCenter::Broadcast(消息::关闭悬停提示);
    s.帧();
    EXPECT_NEAR(p->文字->color.a, 14 / 15.f, 1e-5) << "a fifteenth of the way each frame";
    EXPECT_NEAR(p->子Image->color.a, p->文字->color.a / 1.4f, 1e-5);
    // (14/15)^n falls below 0.001 at n = 101.
    s.帧(98);
    EXPECT_NE(s.面板(), nullptr);
    s.帧(3);
    EXPECT_EQ(s.面板(), nullptr);
}

TEST(悬浮提示面板, EverySceneLoadTakesItAwayAdditiveOnesToo) {
    面板场景 s;
    s.世界.register_scene("叠加", [](eng::World&) {});
    s.打开("钻地龙。");
    ASSERT_NE(s.面板(), nullptr);
    s.世界.load_scene("叠加", eng::LoadMode::Additive);
    s.帧(2);
    EXPECT_EQ(s.面板(), nullptr);
    s.世界.load_scene("叠加", eng::LoadMode::Additive);
    s.帧(2) /* a panel gone before the load unregistered itself: nothing to call */;
}

TEST(悬浮提示面板, ATextWithNothingToExplainMakesNoPanel) {
    面板场景 s;
    s.打开("一只随处可见的僵尸。");
    s.帧();
    EXPECT_EQ(s.面板(), nullptr);
}

TEST(悬浮提示面板, BesideAnEnlargedCardItStaysPutThrough2200AndGoesWithTheCard) {
    面板场景 s;
    eng::GameObject& 卡 = s.世界.create("卡");
    // Centred on the origin, the card has its right edge at 2.25 and its top at 3.125; the panel
    // keeps a gap of 0.25.
    卡.add<eng::SpriteRenderer>().size = {4.5f, 6.25f};
    悬浮提示* p = s.打开("钻地龙。", &卡);
    ASSERT_NE(s.面板(), nullptr);
    EXPECT_NEAR(s.面板位置().x, 2.25f + 0.25f, 1e-3) << "right of the card";
    EXPECT_NEAR(s.面板位置().y + p->板尺寸.y, 3.125f, 1e-3) << "tops level";
    s.指到({-6, -4});
    MessageCenter::Broadcast(消息::关闭悬停提示);
    // Longer than the roughly 101 frames a fade takes, so a panel that had obeyed the message
    // would be gone by now.
    s.帧(120);
    ASSERT_NE(s.面板(), nullptr) << "neither the pointer nor 2200 moves it";
    EXPECT_FLOAT_EQ(p->文字->color.a, 1);
    // The card's right edge is now at 8.25, leaving about 0.64 units to the view's edge, too
    // little for the plate.
    卡.transform.local_position.x = 6;
    s.帧();
    EXPECT_NEAR(s.面板位置().x, 6 - 2.25f - 0.25f - p->板尺寸.x, 1e-3) << "no room on the right: the left";
    卡.destroy();
    s.帧(2);
    EXPECT_EQ(s.面板(), nullptr);
}

class 悬停 : public 测试::战斗夹具 {};

TEST_F(悬停, ASecondOfHoveringOpensTheRealPanelAndTheDumpShowsIt) {
    开战({.卡组 = {"疾毒薄荷"}});
    发送(消息::抽牌, 1);
    单位& u = 放置单位("疾毒薄荷", 7);
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(战斗导出(世界())["悬浮提示"].is_null());
    移到(棋盘::格子中心(7).xy());
    帧(54);
    EXPECT_EQ(世界().find(悬浮提示对象名), nullptr) << "0.9 s opens nothing";
    // 61 frames in all, just past the full second.
    帧(7);
    ASSERT_NE(世界().find(悬浮提示对象名), nullptr);
    // The dump leaves out the marker that the unit's text begins with, so it is cut off here too.
    EXPECT_EQ(战斗导出(世界())["悬浮提示"], 单位信息文字(u).substr(单位信息标记.size()));

    牌克隆体& 牌 = *手牌()[0];
    移到(露出处(牌));
    // After 54 frames of fading the opacity is about 0.024, well above the 0.001 at which the
    // panel goes, so the dump still finds the unit's text.
    帧(54);
    EXPECT_EQ(战斗导出(世界())["悬浮提示"], 单位信息文字(u).substr(单位信息标记.size()))
        << "the unit's panel is still fading, the card's not open yet";
    帧(7);
    const std::string 文 = 战斗导出(世界())["悬浮提示"];
    EXPECT_TRUE(文.starts_with("<b>致命：</b>")) << 文;
    EXPECT_NE(文.find("<b>亡语：</b>"), std::string::npos);
    帧(200);
    EXPECT_TRUE(战斗导出(世界())["悬浮提示"].is_string()) << "open for as long as the pointer stays";
    移到({-6, 2});
    // Two seconds, enough for the whole fade.
    帧(120);
    EXPECT_TRUE(战斗导出(世界())["悬浮提示"].is_null()) << "faded once the pointer left";
}

TEST_F(悬停, TheEnlargedViewOfACardBringsItsExplanationAlong) {
    开战({.卡组 = {"疾毒薄荷"}});
    发送(消息::抽牌, 1);
    ASSERT_TRUE(等动画());
    放置单位("疾毒薄荷", 7);
    ASSERT_TRUE(等动画());
    移到(棋盘::格子中心(7).xy());
    // Press and release go into separate frames, so the game sees the button held before it is let
    // go.
    世界().input().push(eng::InputEvent::press(1));
    帧();
    世界().input().push(eng::InputEvent::release(1));
    帧(5);
    ASSERT_EQ(角色卡牌(世界(), 牌克隆体::放大查看).size(), 1u);
    const std::string 文 = 战斗导出(世界())["悬浮提示"];
    EXPECT_TRUE(文.starts_with("<b>致命：</b>")) << "the card's text, not the unit's information: " << 文;
    牌克隆体& 放大 = *角色卡牌(世界(), 牌克隆体::放大查看)[0];
    移到(牌位置(放大));
    // Twice the hover time, so a second panel would have opened by now.
    帧(120);
    int 面板数 = 0;
    // Looking up by name yields a single object, so duplicates are counted by walking them all,
    // skipping those already being destroyed.
    for (const auto& o : 世界().objects()) {
        面板数 += o->name == 悬浮提示对象名 && !o->destroy_pending();
    }
    EXPECT_EQ(面板数, 1) << "hovering the enlarged card opens no second panel";
    点击(牌位置(放大));
    帧(60);
    EXPECT_TRUE(战斗导出(世界())["悬浮提示"].is_null()) << "folded away with the card";
}

} // namespace
