// The run map on the real scene: the same seed reopening the same map after a restart, resuming at every
// kind of node, the boss open from the whole last row, a damaged position, the press and the curtain,
// the pulse, and the scrolling parent. Seed 424242's map is the generator test's golden map.
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "hand/battle_body.h"
#include "tests/run/map_support.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using 格 = std::pair<int, int>; // column, row

// Truncates each node's float position to a whole column and row. A set makes comparisons
// independent of the order the world lists its nodes in, and an extra or missing cell still fails
// them.
std::set<格> 格子(const std::vector<地图端点*>& 点们) {
    std::set<格> s;
    for (const 地图端点* 点 : 点们) {
        s.insert({int(点->理论位置.x), int(点->理论位置.y)});
    }
    return s;
}

class RunMap : public 测试::地图夹具 {
  protected:
    // The nodes a node's roads lead to, and the boss from the last row.
    std::set<格> 后继(const 地图端点& 点) {
        std::set<格> s;
        // Each entry of 道路方向 is a column offset to the next row up: on the golden map, offsets 1
        // and 0 at (2, 2) give (3, 3) and (2, 3). Offsets with no node at the far end are dropped.
        for (int d : 点.道路方向) {
            if (端点于(int(点.理论位置.x) + d, int(点.理论位置.y) + 1)) {
                s.insert({int(点.理论位置.x) + d, int(点.理论位置.y) + 1});
            }
        }
        // The boss is added whatever the offsets say, since every last-row node leads to it from
        // its own column.
        if (点.理论位置.y == 地图规格::层数) {
            s.insert({0, 地图规格::boss行});
        }
        return s;
    }
    // The result is in world units, which is what 点击 and 移到 take, so no camera conversion belongs
    // here.
    eng::Vec2 屏幕位置(const 地图端点& 点) { return 点.object().transform.position().xy(); }
};

TEST_F(RunMap, TheSameSeedOpensTheSameMapAgainAfterARestart) {
    启动();
    打开地图(测试::k金样种子);
    const nlohmann::json 首次 = 地图导出();
    ASSERT_TRUE(首次.is_object());
    EXPECT_EQ(首次["种子"], 测试::k金样种子);
    EXPECT_EQ(首次["boss名"], "沉默乐团");
    EXPECT_EQ(首次["节点"].size(), 49u);
    EXPECT_EQ(格子(可到达的()), (std::set<格>{{2, 1}, {-2, 1}})) << "a new run starts at the first row";
    const std::string 存档 = 存档文字();
    ASSERT_FALSE(存档.empty()) << "the map start writes the run";
    eng::GameObject* 角标 = 世界().find("种子角标");
    ASSERT_NE(角标, nullptr);
    EXPECT_EQ(角标->get<eng::TextLabel>()->text, "种子 424242");

    // No preferences are passed in, so the record written by the first session has to survive the
    // restart. The different seed below shows that the record wins over the argument.
    启动();
    打开地图(12345); // a stored run keeps its own seed
    EXPECT_EQ(地图导出(), 首次);
    EXPECT_EQ(存档文字(), 存档);
}

// A place on the golden map and the room type expected there; changing the generator or the seed
// invalidates the table.
struct 续局例 {
    int 列, 行;
    const char* 房间类型;
};
constexpr 续局例 k续局例[] = {
    {2, 1, "商店"}, {-2, 1, "战斗"}, {2, 2, "新增卡牌"}, {3, 3, "随机事件"}, {-3, 16, "商店"},
};

TEST_F(RunMap, AStoredRunResumesAtEachKindOfNodeWithExactlyItsSuccessorsOpen) {
    for (const 续局例& 例 : k续局例) {
        SCOPED_TRACE(std::string(例.房间类型) + " at " + std::to_string(例.列) + "," + std::to_string(例.行));
        启动(存档于(测试::k金样种子, float(例.列), float(例.行)));
        打开地图();
        地图端点* 这里 = 端点于(例.列, 例.行);
        ASSERT_NE(这里, nullptr);
        EXPECT_EQ(这里->房间类型, 例.房间类型);
        EXPECT_TRUE(这里->已到达);
        EXPECT_FALSE(这里->可到达);
        EXPECT_TRUE(这里->object().find_child("划掉")->active_self()) << "a visited node is crossed out";
        // The expected cells come from the node's own roads rather than a fixed list, so this ties
        // reachability to the roads as generated.
        EXPECT_EQ(格子(可到达的()), 后继(*这里));
        EXPECT_EQ(背景::构筑, (std::vector<std::string>{"普通僵尸", "坚果", "坚果"}));
        EXPECT_EQ(背景::纸片, 7);
        // 警告 is not cleared between cases, so a warning raised in one case also fails the cases
        // after it.
        EXPECT_TRUE(警告.empty());
    }
}

TEST_F(RunMap, TheBossOpensFromEveryNodeOfTheLastRowWhateverItsRoads) {
    for (int 种子 : {测试::k金样种子, 7, -99, 31337}) {
        // The record is blanked first because a stored run keeps its own seed; otherwise the run
        // left by the previous round would override the seed passed to 打开地图.
        启动([](eng::Preferences& 偏好) { 偏好.set_string(偏好键::存档, ""); });
        打开地图(种子);
        // Cells are copied out by value because the loop below restarts the game for each of them,
        // and the node pointers belong to the world before that.
        std::vector<格> 末行;
        for (const 地图端点* 点 : 端点()) {
            if (点->理论位置.y == 地图规格::层数) {
                末行.push_back({int(点->理论位置.x), 地图规格::层数});
            }
        }
        // With an empty row the loop below would check nothing and still pass.
        ASSERT_FALSE(末行.empty());
        for (const auto& [列, 行] : 末行) {
            SCOPED_TRACE("seed " + std::to_string(种子) + " column " + std::to_string(列));
            启动(存档于(种子, float(列), float(行)));
            打开地图();
            const auto 点们 = 端点();
            const auto boss = std::ranges::find_if(点们, [](const 地图端点* 点) { return 点->boss; });
            ASSERT_NE(boss, 点们.end());
            EXPECT_TRUE((*boss)->可到达);
        }
    }
}

TEST_F(RunMap, APositionThatNamesNoNodeRestartsTheSameMapFromTheFirstRowKeepingTheDeck) {
    启动(存档于(测试::k金样种子, 1, 5)); // row 5 has columns 3, 2 and 0 only
    打开地图();
    ASSERT_EQ(警告.size(), 1u);
    EXPECT_NE(警告[0].find(地图绘制器::位置无效警告), std::string::npos);
    EXPECT_EQ(背景::种子, 测试::k金样种子);
    // The zero vector stands for a run that is not on a node yet, so the same two first-row nodes
    // open as in a new run. Seed, deck and scraps must come through unchanged.
    EXPECT_EQ(背景::玩家位置, eng::Vec3{});
    EXPECT_EQ(格子(可到达的()), (std::set<格>{{2, 1}, {-2, 1}}));
    EXPECT_EQ(背景::构筑, (std::vector<std::string>{"普通僵尸", "坚果", "坚果"}));
    EXPECT_EQ(背景::纸片, 7);
    // The stored record is read back as well, to show that the reset position was saved and not
    // just held in memory.
    const auto 记录 = 读存档记录(存档文字());
    ASSERT_TRUE(记录);
    EXPECT_EQ(记录->玩家位置, eng::Vec3{});
    EXPECT_EQ(记录->纸片, 7);
}

TEST_F(RunMap, APressMovesThePlayerAndNoOtherPressCountsUnderACurtain) {
    启动();
    登记替身场景("商店");
    打开地图(测试::k金样种子);
    地图端点* 商店 = 端点于(2, 1);
    地图端点* 战斗 = 端点于(-2, 1);
    // This node follows (2, 1), so it is out of reach at the start and becomes the valid next step
    // once the shop has been visited.
    地图端点* 灰 = 端点于(2, 2);
    点击(屏幕位置(*灰));
    EXPECT_EQ(背景::玩家位置, eng::Vec3{}) << "a node out of reach ignores the press";
    点击(屏幕位置(*商店));
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{2, 1, 地图规格::纵深}));
    // A single accepted press marks all nodes as clicked, including 战斗, which was reachable. That
    // is why the press on it just below must leave the position at (2, 1).
    EXPECT_TRUE(std::ranges::all_of(端点(), [](const 地图端点* 点) { return 点->已点击; }));
    点击(屏幕位置(*战斗));
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{2, 1, 地图规格::纵深})) << "the second press changed the position";
    ASSERT_TRUE(等到场景("商店"));
    EXPECT_NE(世界().find("替身:商店"), nullptr);

    // Back on the map while the curtain that brought the player here still lifts: no press counts yet.
    世界().load_scene("地图", eng::LoadMode::Additive);
    帧(4);
    // Confirms the curtain is still there; without it the ignored press below would prove nothing
    // about curtains.
    ASSERT_NE(世界().find("转场"), nullptr);
    点击(屏幕位置(*端点于(2, 2)));
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{2, 1, 地图规格::纵深}));
    while (世界().find("转场")) {
        帧();
    }
    // Looked up afresh, because the pointers taken at the top belong to the map that was open
    // before the shop.
    地图端点* 下一个 = 端点于(2, 2);
    ASSERT_NE(下一个, nullptr) << "the map is still open";
    点击(屏幕位置(*下一个));
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{2, 2, 地图规格::纵深}));
}

TEST_F(RunMap, ReachableNodesPulseAndSwellUnderThePointerTheRestTurnGrey) {
    启动();
    打开地图(测试::k金样种子);
    帧(120);
    地图端点* 开 = 端点于(2, 1);
    地图端点* 灰 = 端点于(2, 2);
    EXPECT_FLOAT_EQ(灰->object().transform.local_scale.x, 1);
    EXPECT_EQ(灰->SR->color, 地图端点::灰色);
    EXPECT_EQ(开->SR->color, (eng::Color{1, 1, 1, 1}));
    // Scales are kept as rounded tenths, so 11 or more means the scale reached at least 1.05, and
    // 9 or less means it fell below 0.95.
    std::set<int> 大小;
    for (int i = 0; i < 90; ++i) {
        帧();
        大小.insert(int(std::lround(开->object().transform.local_scale.x * 10)));
    }
    EXPECT_GE(*大小.rbegin(), 11);
    EXPECT_LE(*大小.begin(), 9) << "between about 0.75 and 1.25";
    移到(开->object().transform.position().xy());
    帧(90);
    EXPECT_NEAR(开->object().transform.local_scale.x, 1.5f, 0.02f);
}

TEST_F(RunMap, OneWheelNotchScrollsAboutOneRowAndTheMapStopsAtItsEnds) {
    启动(存档于(测试::k金样种子, 2, 8));
    打开地图();
    const float 起 = 父对象().object().transform.local_position.y;
    // A row is 3 units tall, so row 8 gives -24 + 14 = -10.
    EXPECT_FLOAT_EQ(起, -3 * 8 + 14) << "the current row comes into view";
    世界().input().push(eng::InputEvent::scroll(1));
    帧(240);
    // A positive notch lowers the parent, so the start minus the present height is the distance
    // scrolled, expected near one row's 3 units.
    const float 一格 = 起 - 父对象().object().transform.local_position.y;
    EXPECT_GT(一格, 2.5f);
    EXPECT_LT(一格, 3.5f);
    EXPECT_EQ(父对象().currentSpeed, 0) << "the coasting came to rest";
    // Thirty notches are more than the way to the boss needs, so the final height is set by the
    // limit and not by the scrolling.
    for (int i = 0; i < 30; ++i) {
        世界().input().push(eng::InputEvent::scroll(1));
        帧();
    }
    帧(60);
    EXPECT_FLOAT_EQ(父对象().object().transform.local_position.y, 3 - 3.f * 地图规格::boss行)
        << "the boss stops at the bottom";
    for (int i = 0; i < 40; ++i) {
        世界().input().push(eng::InputEvent::scroll(-1));
        帧();
    }
    帧(60);
    EXPECT_FLOAT_EQ(父对象().object().transform.local_position.y, 0) << "the first row stops at the bottom";
}

TEST_F(RunMap, ADragCarriesTheMapWithThePointerAndItCoastsOnAfterwards) {
    启动(存档于(测试::k金样种子, 2, 8));
    打开地图();
    const float 起 = 父对象().object().transform.local_position.y;
    // The pointer moves in world units and the parent in local ones, so the drag distance has to
    // be divided by this scale.
    const float 每单位 = 父对象().object().parent()->transform.lossy_scale().y;
    // The pointer is in place before the press, so the drag is measured from here: ten steps of
    // 0.1 carry it 1 world unit down, or 1 / 每单位 locally.
    移到({5, 2});
    世界().input().push(eng::InputEvent::press(0));
    帧();
    for (int i = 1; i <= 10; ++i) {
        移到({5, 2 - 0.1f * float(i)});
        帧();
    }
    EXPECT_NEAR(父对象().object().transform.local_position.y, 起 - 1 / 每单位, 0.01f);
    世界().input().push(eng::InputEvent::release(0));
    // The pointer stays still during these frames, so further movement can come only from the
    // speed left by the drag.
    帧(5);
    EXPECT_LT(父对象().object().transform.local_position.y, 起 - 1 / 每单位) << "it coasts on";
}

} // namespace
