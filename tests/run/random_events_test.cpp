// The random-event room on the real scene: every option's effect on the run, the forced event used once,
// the tooltip only after a second of hovering, and the room's dump section.
#include "run/event_option.h"
#include "run/random_events.h"
#include "tests/run/rooms_support.h"

#include "battle/outside_links.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "frontend/tooltip.h"
#include "frontend/transition.h"

#include <optional>

namespace {

// Plays the room as a player would, moving the pointer, clicking and letting frames pass, then
// reads the result from 背景, the scene's objects and the dump. An event is chosen by passing its
// name to an opening function or by writing it to 背景::指定随机事件背景 before the scene loads. Frames must
// run after opening before an option can be looked up. 背景 outlives a case, so the table test sets
// the fields it compares before each row.
class RandomEvents : public 测试::房间夹具 {
  protected:
    随机事件选项* 选项(int 位置) {
        return 找<随机事件选项>([位置](const 随机事件选项& o) { return o.位置 == 位置; });
    }
    void 选(const std::string& 事件, int 位置) {
        打开随机事件(世界(), 事件);
        帧(3);
        ASSERT_NE(选项(位置), nullptr);
        点击(选项(位置)->object());
    }
};

TEST_F(RandomEvents, EachOptionChangesTheRunAsItSays) {
    struct 例 {
        const char* 事件;
        int 位置;
        int 血量;
        int 之后血量;
        int 之后纸片;
        // Cards expected after the single starting card, in this order; a repeated name means
        // separate copies.
        std::vector<std::string> 加入;
        bool 提示 = false;
        bool 开战 = false;
    };
    const std::vector<std::string> 无;
    // Some options appear at several health values because health decides the outcome. 强欲之壶 option
    // 1 takes 5 with no floor, so 3 ends at -2. 宝石商石榴 option 2 turns health 5 and scraps 3 into 1
    // and 38, but at health 4 it takes no health, gives only the 10 scraps of option 1 and shows a
    // message.
    const 例 例们[] = {
        {"强欲之壶", 1, 30, 25, 3, {"强欲之壶", "强欲之壶", "强欲之壶"}},
        {"强欲之壶", 1, 5, 0, 3, {"强欲之壶", "强欲之壶", "强欲之壶"}},
        {"强欲之壶", 1, 3, -2, 3, {"强欲之壶", "强欲之壶", "强欲之壶"}},
        {"强欲之壶", 2, 30, 30, 3, 无},
        {"魔弹射手", 1, 30, 30, 3, 无, false, true},
        {"魔弹射手", 2, 30, 30, 3, 无},
        {"科技研发", 1, 30, 30, 3, {"戴夫科技研发"}},
        {"科技研发", 2, 30, 30, 3, {"僵尸博士科技研发"}},
        {"天童爱丽丝", 1, 30, 30, 3, {"废墟中的机器人"}},
        {"天童爱丽丝", 2, 30, 30, 3, 无},
        {"宝石商石榴", 1, 30, 30, 13, 无},
        {"宝石商石榴", 2, 5, 1, 38, 无},
        {"宝石商石榴", 2, 4, 4, 13, 无, true},
        {"巨型坚果", 1, 30, 30, 3, {"巨型坚果"}},
        {"巨型坚果", 2, 30, 30, 3, {"坚果", "坚果", "坚果"}},
        {"白夜", 1, 30, 30, 3, {"白夜"}},
        {"白夜", 2, 30, 30, 3, {"白夜"}},
    };
    启动();
    for (const 例& e : 例们) {
        SCOPED_TRACE(std::string(e.事件) + " option " + std::to_string(e.位置));
        背景::我方本体血量 = e.血量;
        背景::纸片 = 3;
        背景::构筑 = {"普通僵尸"};
        // The 魔弹射手 fight leaves its name here; without the reset the next row, which expects no
        // fight, would still see it.
        背景::boss名.reset();
        // Only messages from this case may count, since the check below looks at the last one.
        测试::游戏提示().clear();
        选(e.事件, e.位置);
        EXPECT_EQ(背景::我方本体血量, e.之后血量);
        EXPECT_EQ(背景::纸片, e.之后纸片);
        std::vector<std::string> 应有{"普通僵尸"};
        应有.insert(应有.end(), e.加入.begin(), e.加入.end());
        EXPECT_EQ(背景::构筑, 应有);
        EXPECT_EQ(!测试::游戏提示().empty() && 测试::游戏提示().back().starts_with("你盯着那袋纸片"), e.提示);
        EXPECT_EQ(背景::boss名 == "魔弹射手", e.开战);
        EXPECT_EQ(开着(地图), !e.开战) << "the map opens on top, except before the fight";
        EXPECT_EQ(找<转场>([](const 转场& t) { return t.场景 == "战斗"; }) != nullptr, e.开战)
            << "the fight comes through the curtain";
        帧(150);
        EXPECT_TRUE(世界().find_all<随机事件选项>().empty()) << "both options closed";
        帧(150); // let a curtain finish before the next case
    }
}

// The story stands on its own paper: every laid-out character of every event lies on it.
TEST_F(RandomEvents, EveryStoryStandsWholeOnItsPaper) {
    启动();
    for (const 随机事件条目& 条 : 随机事件::事件表()) {
        SCOPED_TRACE(std::string(条.名字));
        // Opening the room uses the name up, so it is set again for each entry of the table.
        背景::指定随机事件背景 = 条.名字;
        打开(随机事件::场景名);
        const 随机事件* 事件 = 找<随机事件>();
        ASSERT_TRUE(事件 && 事件->文字 && 事件->文字底);
        EXPECT_TRUE(事件->文字底->enabled);
        // Half the paper's size: a corner lies on the paper when its distance from the centre is
        // no more than this on both axes.
        const eng::Vec2 半 = 事件->文字底->size * 0.5f;
        ASSERT_GT(半.y, 0.3f);
        const eng::Vec2 心 = 事件->文字底->object().transform.local_position.xy();
        for (const eng::CharQuad& q : 事件->文字->characters()) {
            for (const eng::Vec2& c : q.corners) {
                EXPECT_LE(std::abs(c.x - 心.x), 半.x);
                EXPECT_LE(std::abs(c.y - 心.y), 半.y);
            }
        }
    }
}

TEST_F(RandomEvents, AForcedEventIsUsedOnce) {
    启动();
    背景::指定随机事件背景 = "白夜";
    打开(随机事件::场景名);
    EXPECT_EQ(找<随机事件>()->名字, "白夜");
    EXPECT_EQ(背景::指定随机事件背景, "");
    EXPECT_EQ(app->dump()["事件"]["名字"], "白夜");
    EXPECT_EQ(app->dump()["事件"]["选项"],
              (nlohmann::json{"将1张<u>白夜</u>加入你的构筑。", "选择上面的选项。"}));
    int 白夜次数 = 0;
    for (int i = 0; i < 8; ++i) {
        打开(随机事件::场景名);
        const std::string 名 = 找<随机事件>()->名字;
        EXPECT_NE(随机事件::查事件(名), nullptr) << 名;
        白夜次数 += 名 == "白夜";
    }
    // The draw may pick 白夜 again by chance, so repeats are allowed; only eight out of eight would
    // mean that the name still forces the event.
    EXPECT_LT(白夜次数, 8) << "later events are drawn again";
}

TEST_F(RandomEvents, TheTooltipWaitsForASecondOfHovering) {
    启动();
    打开随机事件(世界(), "巨型坚果");
    帧(3);
    移到(选项(2)->object().transform.position().xy());
    帧(50);
    EXPECT_TRUE(世界().find_all<悬浮提示>().empty()) << "less than a second";
    移到({-4, -4.5f});
    帧(30);
    移到(选项(2)->object().transform.position().xy());
    // The first hover of 50 frames falls short of the second and this one of 70 passes it, so the
    // two bracket the delay.
    帧(70);
    EXPECT_EQ(世界().find_all<悬浮提示>().size(), 1u);
    EXPECT_EQ(世界().find_all<悬浮提示>().front()->原介绍, "将3张<u>坚果</u>加入你的构筑。");
}

// The debug window sits below the run layer and can only reach the events through the battle's hook.
TEST_F(RandomEvents, TheDebugWindowsHookOpensTheNamedEvent) {
    启动();
    ASSERT_TRUE(战斗接口::打开随机事件);
    战斗接口::打开随机事件(世界(), "白夜");
    帧(3);
    ASSERT_NE(找<随机事件>(), nullptr);
    EXPECT_EQ(找<随机事件>()->名字, "白夜");
}

} // namespace
