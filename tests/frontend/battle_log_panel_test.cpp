// The battle log's note: L and its button open and close it, the choice is stored for the next battle, and
// the note shows the newest lines with the older ones a wheel turn away.
#include "tests/support/battle_fixture.h"

#include "battle/battle_log.h"
#include "core/pref_keys.h"
#include "frontend/battle_log_panel.h"

namespace {

class 战报便签 : public 测试::战斗夹具 {
  protected:
    战报面板& 面板() { return *世界().find_all<战报面板>().front(); }
    bool 开着() { return 面板().便签->active_in_hierarchy(); }
    int 存的() { return eng::Preferences(目录->path).get_int(偏好键::战报展开, -1); }
    static constexpr eng::Vec2 按钮{-6.15f, -0.62f};
    static constexpr eng::Vec2 便签上{-6.7f, 3.6f};
};

TEST_F(战报便签, LAndTheButtonToggleItAndTheNextBattleOpensItAsLeft) {
    开战();
    EXPECT_FALSE(开着()) << "closed until asked for";
    EXPECT_EQ(存的(), -1);
    按键(eng::Key::L);
    EXPECT_TRUE(开着());
    EXPECT_EQ(存的(), 1) << "saved at once";
    点击(按钮);
    EXPECT_FALSE(开着());
    EXPECT_EQ(存的(), 0);
    牌本体::消息窗口 = true;
    按键(eng::Key::L);
    EXPECT_FALSE(开着()) << "an L typed into the quick message is a letter";
    牌本体::消息窗口 = false;
    点击(按钮);
    ASSERT_TRUE(开着());

    世界().load_scene(战斗场景名);
    帧(2);
    EXPECT_TRUE(开着()) << "the next battle opens it as the last one left it";
}

TEST_F(战报便签, ItShowsTheNewestLinesAndTheWheelPagesBack) {
    开战();
    按键(eng::Key::L);
    帧();
    EXPECT_EQ(面板().文字->text, 战报面板::空白文字);
    for (int i = 1; i <= 55; ++i) {
        战报::记("第" + std::to_string(i) + "行");
    }
    帧();
    for (int i = 56; i <= 60; ++i) {
        战报::记("第" + std::to_string(i) + "行"); // the log is full from here on: its size stays 50
    }
    帧();
    std::string 最新八行;
    for (int i = 53; i <= 60; ++i) {
        最新八行 += "第" + std::to_string(i) + "行" + (i < 60 ? "\n" : "");
    }
    EXPECT_EQ(面板().文字->text, 最新八行) << "as many of the newest as the note holds";
    移到(便签上);
    滚轮(1);
    滚轮(1);
    EXPECT_TRUE(面板().文字->text.ends_with("第57行\n第58行")) << 面板().文字->text;
    滚轮(-1);
    EXPECT_TRUE(面板().文字->text.ends_with("第58行\n第59行")) << 面板().文字->text;
    战报::记("<color=red>坏名字</color>");
    滚轮(-5);
    EXPECT_TRUE(面板().文字->text.ends_with("\n" + eng::escape_rich_text("<color=red>坏名字</color>")))
        << "a name is shown as written";
}

} // namespace
