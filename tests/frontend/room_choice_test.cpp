// The room choice panel: the 18-entry room table, the four buttons in their places, the slide into place
// and the first press that alone counts.
#include "engine/input.h"
#include "engine/world.h"
#include "frontend/room_choice.h"
#include "tests/support/battle_statics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Checks the room table through static functions, counting the room named by each draw, and then
// the live panel in a bare world. The panel is stepped by hand until its slide has ended, after
// which two buttons are pressed directly through on_pointer_down, without pointer events, to show
// that the first press locks out the second.
TEST(RoomChoice, TheTableGivesEachRoomItsShareOfTheEighteenDraws) {
    std::map<std::string, int> 份;
    for (int k = 0; k < 选关按钮::总份数; ++k) {
        ++份[std::string(选关按钮::房间名(k))];
    }
    EXPECT_EQ(份, (std::map<std::string, int>{{"商店", 1}, {"战斗", 10}, {"新增卡牌", 3}, {"随机事件", 4}}));
    struct 用例 {
        const char* 名;
        int 类别;
    };
    for (const 用例& c :
         {用例{"商店", 1}, 用例{"战斗", 2}, 用例{"新增卡牌", 3}, 用例{"随机事件", 4}, 用例{"地图", 0}}) {
        EXPECT_EQ(选关按钮::类别of(c.名), c.类别) << c.名;
    }
    EXPECT_EQ(选关按钮::布局(4), (eng::Vec3{0.12f, -0.14f, 0}));
    // An index with no button, such as 7, gets the zero vector.
    EXPECT_EQ(选关按钮::布局(7), (eng::Vec3{}));
}

TEST(RoomChoice, FourButtonsTheDeckButtonTheSlideAndOnlyTheFirstPress) {
    测试::重置战斗静态();
    eng::World 世界;
    注册选关场景(世界);
    // An empty scene and a bare template are enough here: the test needs the names to resolve, not
    // a battle.
    世界.register_scene("战斗", [](eng::World&) {});
    世界.register_template("卡组按钮", [](eng::GameObject& o) { o.name = "卡组按钮"; });
    世界.load_scene(选关::场景名);
    世界.step(1.0 / 60);
    世界.step(1.0 / 60); // the buttons the panel made start in the frame after
    const auto 钮 = 世界.find_all<选关按钮>();
    ASSERT_EQ(钮.size(), 4u);
    EXPECT_NE(世界.find("卡组按钮"), nullptr) << "the run's deck button comes with the panel";
    for (const 选关按钮* b : 钮) {
        EXPECT_NE(b->类别, 0) << b->文字;
        EXPECT_EQ(b->object().transform.local_position, 选关按钮::布局(b->位置));
    }
    选关* 面板 = 世界.find_all<选关>().at(0);
    EXPECT_GT(面板->object().transform.local_position.y, 1) << "still sliding in";
    // 200 steps are over three seconds. The check after them is exact, so the slide has to end on
    // its target and not merely near it.
    for (int i = 0; i < 200; ++i) {
        世界.step(1.0 / 60);
    }
    EXPECT_EQ(面板->object().transform.local_position, (eng::Vec3{0, 选关::停留高度, -100}));

    钮[0]->on_pointer_down();
    钮[1]->on_pointer_down();
    EXPECT_TRUE(面板->已点击);
    EXPECT_TRUE(钮[0]->已按下);
    EXPECT_FALSE(钮[1]->已按下) << "the second press does nothing";
    EXPECT_EQ(世界.find_all<选关按钮>().size(), 4u);
    size_t 幕 = 0;
    for (const auto& o : 世界.objects()) {
        幕 += o->name == "转场";
    }
    EXPECT_EQ(幕, 1u) << "one curtain, toward the first room";
}
