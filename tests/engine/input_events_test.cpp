// What the input method is composing stays shown from frame to frame until it is committed or dropped;
// a file dropped onto the window is there for the one frame it arrived in.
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
