// What the input method is composing stays shown from frame to frame until it is committed or dropped;
// a file dropped onto the window is there for the one frame it arrived in. The keyboard's aim stands in for
// the pointer until the real pointer moves or presses.
#include "engine/input.h"

#include <gtest/gtest.h>

TEST(InputEvents, CompositionLastsUntilCommittedAndDroppedFilesForOneFrame) {
    eng::Input in;
    in.push(eng::InputEvent::composing("zhong"));
    in.push(eng::InputEvent::dropped("/图片/甲.png"));
    in.begin_frame();
    EXPECT_EQ(in.composition(), "zhong");
    EXPECT_EQ(in.dropped_files(), (std::vector<std::string>{"/图片/甲.png"}));
    in.begin_frame();
    EXPECT_EQ(in.composition(), "zhong") << "still composing";
    EXPECT_TRUE(in.dropped_files().empty());
    in.push(eng::InputEvent::typed("中"));
    in.begin_frame();
    EXPECT_EQ(in.composition(), "");
    EXPECT_EQ(in.text(), "中");
    in.push(eng::InputEvent::composing("wen"));
    in.push(eng::InputEvent::composing(""));
    in.begin_frame();
    EXPECT_EQ(in.composition(), "") << "dropped by the input method";
}

TEST(InputEvents, TheAimStandsInForThePointerUntilThePointerMovesOrPresses) {
    for (const bool 按下 : {false, true}) {
        SCOPED_TRACE(按下 ? "a press takes over" : "a move takes over");
        eng::Input in;
        in.push(eng::InputEvent::move({100, 200}));
        in.begin_frame();
        in.set_aim(eng::Vec2{640, 360});
        in.push(eng::InputEvent::key_press(eng::Key::Tab));
        in.begin_frame();
        EXPECT_TRUE(in.aimed()) << "a key leaves the aim";
        EXPECT_EQ(in.pointer_screen().x, 640);
        EXPECT_EQ(in.pointer_screen().y, 360);
        in.push(按下 ? eng::InputEvent::press(0) : eng::InputEvent::move({300, 400}));
        in.begin_frame();
        EXPECT_FALSE(in.aimed());
        EXPECT_EQ(in.pointer_screen().x, 按下 ? 100 : 300);
        EXPECT_EQ(in.pointer_screen().y, 按下 ? 200 : 400);
    }
}
