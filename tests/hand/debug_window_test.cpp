// The debug window in a real battle, clicked as a developer clicks it: spawning onto the board with every
// refusal, the type and cost filters' walk, the cheats, the delete of every save and its three-second
// confirmation, the units page's side rules, the events page's hook, the deck preview's rows, dragging and
// resizing with the board blocked under the windows, the whole window refusing cheats online, and a
// screenshot of each page.
#include "tests/support/battle_fixture.h"
#include "tests/support/screenshot.h"

#include "engine/app.h"
#include "engine/prefs.h"
#include "hand/debug_tools.h"

namespace {

using 测试::像素区;
using 测试::截图;

// Clicks are placed by pixel offsets from the window's current rectangle, so they still land after
// a drag or a resize. The offsets repeat the window's own layout and must change along with it.
class 作弊窗口测试 : public 测试::战斗夹具 {
  protected:
    作弊窗口& 窗口() { return 世界().find_all<牌本体>().front()->作弊; }
    // F12 toggles the window, so call this only while it is hidden. A failed ASSERT here leaves
    // this helper but not the test that called it.
    void 打开() {
        按键(eng::Key::F12);
        帧();
        ASSERT_TRUE(窗口().显示窗口);
    }
    // Window rectangles are in screen pixels while the pointer helpers take world positions, so
    // each point goes through the camera first.
    eng::Vec2 屏到世界(float x, float y) { return 世界().camera().screen_to_world({x, y}); }
    // A click in the middle of the rectangle at (dx, dy) from the main window's corner.
    void 点窗口(float dx, float dy, float w, float h) {
        const 屏幕矩形& r = 窗口().窗口矩形;
        点击(屏到世界(r.x + dx + w / 2, r.y + dy + h / 2));
    }
    // k counts from 0 but 当前页 counts from 1: 点页(1) leads to page 2.
    void 点页(int k) { 点窗口(10 + float(k) * 90, 35, 80, 25); }
    // Rows 0 to 4 stand 32 apart, and the last sits 4 lower: row 4 is at 70 + 128 + 4 = 202.
    void 点作弊(int 行) { 点窗口(10, 70 + float(行) * 32 + (行 == 4 ? 4 : 0), 窗口().窗口矩形.w - 20, 28); }
    // Each click steps the mode on, from the hand to 场上 and then to 牌库. Controls below this button
    // shift with the mode.
    void 点模式() { 点窗口(10, 238, 150, 22); }
    void 点类型() { 点窗口(10, 264, 80, 22); }
    // Only the sign of 步 counts: negative presses the left button, anything else the right one.
    void 点费用(int 步) { 点窗口(步 < 0 ? 100 : 135, 264, 30, 22); }
    // The first name of the spawn list, for the mode's list start.
    void 点列表首行(float 列表顶) { 点窗口(10, 列表顶, 窗口().窗口矩形.w - 70, 22); }
    std::string 费用标签() {
        // A copy, because 作弊工具::费用标签 takes the index by reference and may reset it to -1; reading
        // the label must not change the window's filter.
        int 索引 = 窗口().卡牌费用筛选索引;
        return 作弊工具::费用标签(窗口().卡牌类型筛选, 索引);
    }
    截图 拍(const std::string& 文件) { return 测试::拍进构建目录(应用(), 文件); }
    // The toasts shown since the count 起.
    std::vector<std::string> 提示自(size_t 起) {
        // The min keeps the range valid if the list has become shorter than 起; the result is then
        // empty.
        return {提示().begin() + long(std::min(起, 提示().size())), 提示().end()};
    }
    // Drops 4 pixels on each side, so that the window's edge does not count in the pixel ratios.
    像素区 屏幕区(const 屏幕矩形& r) { return {int(r.x) + 4, int(r.y) + 4, int(r.w) - 8, int(r.h) - 8}; }
};

TEST_F(作弊窗口测试, SpawningOntoTheBoardRefusesWhatCannotStandThere) {
    开战();
    放置单位("普通僵尸", 7, 2);
    struct 例 {
        const char* 名;
        int 阵营, 位置;
        const char* 提示; // empty: the unit stands there
        int 落在阵营;
    };
    // Cell 7 is refused because the unit placed above already stands there. In the accepted rows
    // 落在阵营 is the side the unit ends on, which can differ from the side asked for.
    const 例 表[] = {
        {"路障僵尸", 1, 20, "位置必须是0到19。", 0},
        {"路障僵尸", 1, -1, "位置必须是0到19。", 0},
        {"路障僵尸", 1, 7, "该位置已有单位。", 0},
        {"不是卡", 1, 12, "找不到卡牌：不是卡", 0},
        {"三倍体", 1, 12, "这是法术牌，不能生成到场地上。", 0},
        {"路障僵尸", 2, 12, "", 2}, // the front line takes the chosen side
        {"路障僵尸", 1, 3, "", 2},  // the computer's rows ignore it
        {"路障僵尸", 2, 17, "", 1}, // and the support line too
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(std::string(e.名) + " @" + std::to_string(e.位置));
        const size_t 起 = 提示().size();
        // Copied before the call, so that a refusal can be compared with the exact board it
        // started from.
        const auto 牌桌 = 牌本体::牌桌;
        const size_t 单位数 = 世界().find_all<单位>().size();
        const bool 生成了 = 作弊工具::生成单位到场上(世界(), e.名, e.阵营, e.位置);
        帧();
        // An empty string starts with its terminating zero, so this is false for the rows that
        // expect a unit.
        if (*e.提示) {
            EXPECT_FALSE(生成了);
            EXPECT_EQ(提示自(起), std::vector<std::string>{e.提示});
            EXPECT_EQ(牌本体::牌桌, 牌桌) << "a refusal changes nothing";
            EXPECT_EQ(世界().find_all<单位>().size(), 单位数);
            continue;
        }
        ASSERT_TRUE(生成了);
        const 单位* u = 格上单位(e.位置);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->名字, e.名);
        EXPECT_EQ(u->阵营, e.落在阵营);
        EXPECT_EQ(u->血量, 印(e.名).血量);
    }
}

TEST_F(作弊窗口测试, TheWindowSpawnsIntoTheHandTheBoardAndThePile) {
    开战({.卡组 = std::vector<std::string>(3, "普通僵尸")});
    打开();
    const int 手牌数 = 牌本体::手牌数;
    // The spawn list starts at a different height in each mode: 294 for the hand, 324 for the
    // board, 320 for the pile.
    点列表首行(294);
    EXPECT_EQ(牌本体::手牌数, 手牌数 + 1) << "the first name into the hand";
    const std::string 首名 = 作弊工具::筛选卡牌(0, -1).at(0);
    ASSERT_EQ(首名, "普通僵尸");

    点模式();
    ASSERT_EQ(窗口().当前生成模式, 生成模式::场上);
    点窗口(210 + 35 * 3, 294, 30, 22); // "+5": cell 15, the support line
    EXPECT_EQ(窗口().生成位置, 15);
    点列表首行(324);
    帧();
    const 单位* u = 格上单位(15);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->阵营, 1);

    点模式();
    ASSERT_EQ(窗口().当前生成模式, 生成模式::牌库);
    点窗口(70, 294, 80, 22); // "顶部"
    ASSERT_EQ(窗口().牌库插入方式, 1);
    const size_t 起 = 提示().size();
    点列表首行(320);
    // The front of 玩家卡组 is the top of the pile, the back its bottom.
    EXPECT_EQ(背景::玩家卡组.front(), 首名);
    EXPECT_EQ(提示自(起), std::vector<std::string>{"已将 " + 首名 + " 加入牌库顶部。"});
}

TEST_F(作弊窗口测试, TheCostFilterWalksTheCostsOfTheListedType) {
    开战();
    // A short list with known costs makes the walk predictable: sorted, they are indexes 0 to 3,
    // and index -1 stands for every cost.
    背景::法术 = {"咖啡豆", "卖主的叛徒", "三倍体", "白夜"}; // costs −1, 0, 1 and 3
    打开();
    点类型();
    点类型();
    ASSERT_EQ(窗口().卡牌类型筛选, 2);
    EXPECT_EQ(费用标签(), "费用:全部");
    // The first step from every cost lands on cost 0 (index 1), not on the lowest cost. The
    // repeated last label checks that the walk stops at the highest cost instead of wrapping
    // round.
    for (const char* 标签 : {"费用:0", "费用:1", "费用:3", "费用:3"}) {
        点费用(+1);
        EXPECT_EQ(费用标签(), 标签);
    }
    EXPECT_EQ(作弊工具::筛选卡牌(2, 窗口().卡牌费用筛选索引), std::vector<std::string>{"白夜"});
    for (const char* 标签 : {"费用:1", "费用:0", "费用:-1", "费用:-1"}) {
        点费用(-1);
        EXPECT_EQ(费用标签(), 标签);
    }
    // Three clicks go once round the types and back to type 2, which also resets the cost index to
    // every cost.
    点类型();
    点类型();
    点类型();
    ASSERT_EQ(窗口().卡牌类型筛选, 2);
    点费用(-1);
    EXPECT_EQ(费用标签(), "费用:0") << "from every cost, \"-1\" too goes to cost 0";
    点类型();
    EXPECT_EQ(费用标签(), "费用:全部") << "a new type starts from every cost";
    点费用(+1);
    // The index must differ from -1 before the page changes, or the reset checked next would prove
    // nothing.
    ASSERT_NE(窗口().卡牌费用筛选索引, -1);
    点页(1);
    EXPECT_EQ(窗口().卡牌费用筛选索引, -1) << "leaving the spawn page forgets the cost";

    背景::法术 = {"三倍体", "白夜"};
    EXPECT_EQ(作弊工具::移动费用索引(2, -1, -1), 0) << "without a cost 0 the first cost";
    背景::法术.clear();
    EXPECT_EQ(作弊工具::移动费用索引(2, -1, +1), -1);
    // With no spells listed there are no costs, so index 2 is out of range and the label call
    // itself resets it.
    int 旧索引 = 2;
    EXPECT_EQ(作弊工具::费用标签(2, 旧索引), "费用:全部");
    EXPECT_EQ(旧索引, -1) << "an index the costs no longer have is put back";
}

TEST_F(作弊窗口测试, TheCheatsChangeTheBattleAsTheirButtonsSay) {
    开战({.卡组 = {"普通僵尸"}, .回合数 = 3});
    打开();
    点作弊(0);
    EXPECT_EQ(牌本体::回合数, 13);
    EXPECT_EQ(提示().back(), "回合数+10，当前为第13回合。");
    const size_t 牌库 = 背景::玩家卡组.size();
    点作弊(3);
    ASSERT_EQ(背景::玩家卡组.size(), 牌库 + 99);
    EXPECT_EQ(背景::玩家卡组.back(), "普通僵尸");
    // 玩家卡组费 runs parallel to 玩家卡组, so each card added to the pile needs its cost entry too.
    EXPECT_EQ(背景::玩家卡组费.size(), 背景::玩家卡组.size());
    EXPECT_EQ(提示().back(), "已将99张普通僵尸加入卡组底。");
    点作弊(2);
    EXPECT_EQ(牌本体::我方费用, 2147483647);
    EXPECT_EQ(背景::我方本体血量, 2147483647);
    帧(30);
    // The instant win comes last because it takes the enemy hero to 0 health, and the other cheats
    // need a running battle.
    点作弊(1);
    EXPECT_EQ(牌本体::敌方本体血量, 0);
}

TEST_F(作弊窗口测试, DeletingEverySaveTakesASecondClickWithinThreeSeconds) {
    开战();
    应用().prefs().set_string("存档", "x");
    // Written to disk first, so that the later check on a freshly opened store shows that the
    // deletion reached the file too.
    应用().prefs().save();
    背景::进度 = 305;
    打开();
    点作弊(4);
    EXPECT_GT(窗口().确认删档至, 世界().time().time);
    // At 60 frames a second this outlasts the three-second limit, so the next click asks again
    // instead of deleting.
    帧(210); // 3.5 s
    点作弊(4);
    EXPECT_TRUE(应用().prefs().has("存档")) << "two clicks 3.5 s apart only ask twice";
    // Two seconds after the second click, which restarted the limit, so the third click confirms.
    帧(120);
    点作弊(4);
    EXPECT_FALSE(应用().prefs().has("存档"));
    EXPECT_EQ(eng::Preferences(目录->path).has("存档"), false) << "and the store is saved";
    EXPECT_EQ(背景::进度, 101);
    EXPECT_EQ(窗口().确认删档至, 0);
    EXPECT_EQ(提示().back(), "已删除所有本地存档数据！");
}

TEST_F(作弊窗口测试, TheUnitsPageMovesOnlyFrontLineUnitsBetweenSides) {
    开战();
    单位& 敌 = 放置单位("普通僵尸", 3, 2);
    单位& 前 = 放置单位("普通僵尸", 12, 1);
    单位& 后 = 放置单位("普通僵尸", 17, 1);
    ASSERT_TRUE(等动画());
    struct 例 {
        单位* u;
        const char* 提示;
        int 之后;
    };
    // The front-line unit appears twice: the first switch takes it from side 1 to 2, the second
    // brings it back, both without a toast.
    for (const 例& e : {例{&敌, "敌方支援线单位不能设为玩家方。", 2},
                        例{&后, "玩家支援线单位不能设为敌方。", 1}, 例{&前, "", 2}, 例{&前, "", 1}}) {
        SCOPED_TRACE(e.u->位置);
        const size_t 起 = 提示().size();
        作弊工具::切换阵营(*e.u);
        帧();
        EXPECT_EQ(e.u->阵营, e.之后);
        EXPECT_EQ(提示自(起), *e.提示 ? std::vector<std::string>{e.提示} : std::vector<std::string>{});
    }
    打开();
    点页(1);
    ASSERT_EQ(窗口().当前页, 2);
    ASSERT_EQ(作弊工具::列出单位(世界()).size(), 3u);
    // Rows follow the cells 3, 12 and 17, so the second row is cell 12. Once that unit is dead the
    // list closes up and the same row belongs to cell 17.
    点窗口(5 + 155, 70 + 40, 45, 20); // the second row's "消灭"
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(12), nullptr) << "the front-line unit is killed";
    const int 手牌数 = 牌本体::手牌数;
    点窗口(5 + 205, 70 + 40, 45, 20); // the new second row (cell 17): "魅惑"
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(17), nullptr);
    EXPECT_EQ(牌本体::手牌数, 手牌数 + 1) << "the charmed unit comes to the hand";
}

TEST_F(作弊窗口测试, TheEventsPageGoesThroughTheRunsHook) {
    开战();
    打开();
    点页(2);
    ASSERT_EQ(窗口().当前页, 3);
    // Clicked before the test sets the hook, so the page can only answer with its toast. The next
    // row, 28 lower, is clicked with the hook in place and must pass on the second event's name.
    点窗口(10, 70, 窗口().窗口矩形.w - 70, 24);
    EXPECT_EQ(提示().back(), 作弊工具::事件未接入提示);
    std::string 打开的;
    战斗接口::打开随机事件 = [&](eng::World&, const std::string& 名) { 打开的 = 名; };
    点窗口(10, 70 + 28, 窗口().窗口矩形.w - 70, 24);
    EXPECT_EQ(打开的, 牌本体::随机事件名列表[1]);
}

TEST_F(作弊窗口测试, TheDeckPreviewMarksChangedCardsNamesTheEndsAndScrolls) {
    开战();
    设牌库({"普通僵尸", "路障僵尸", "坚果"});
    // Costs are matched to cards by index, so this lowers only 路障僵尸, from 2 to 1. With 费用25倍 on,
    // the same row then shows 1 * 25 = 25.
    背景::玩家卡组费[1] -= 1;
    EXPECT_EQ(作弊工具::牌库行(0, false), "顶→ 普通僵尸");
    EXPECT_EQ(作弊工具::牌库行(1, false), "2. 路障僵尸 [费1/攻2/血4]") << "a lowered cost shows unhovered";
    EXPECT_EQ(作弊工具::牌库行(2, false), "底→ 坚果");
    EXPECT_EQ(作弊工具::牌库行(2, true), "底→ 坚果 [费1/攻0/血5]");
    背景::费用25倍 = true;
    EXPECT_EQ(作弊工具::牌库行(1, false), "2. 路障僵尸 [费25/攻2/血4]");

    设牌库(std::vector<std::string>(40, "坚果"));
    打开();
    点模式();
    点模式();
    const 屏幕矩形 预览 = 窗口().牌库预览矩形;
    移到(屏到世界(预览.x + 50, 预览.y + 200));
    滚轮(-5);
    // Five notches scroll 100 pixels, 20 for each notch.
    EXPECT_FLOAT_EQ(窗口().牌库滚动位置, 100);
    滚轮(-100);
    // 40 rows of 24 pixels make 960; the furthest scroll is that less the visible height, which is
    // the preview's height without 38 pixels.
    EXPECT_FLOAT_EQ(窗口().牌库滚动位置, 40 * 24 - (预览.h - 38)) << "down to the last row";
    滚轮(100);
    EXPECT_FLOAT_EQ(窗口().牌库滚动位置, 0);
}

TEST_F(作弊窗口测试, TheWindowsMoveByTheirTopsAndTheBoardUnderThemTakesNoClick) {
    开战();
    打开();
    const 屏幕矩形 起 = 窗口().窗口矩形;
    // Grabbed 10 pixels below the top edge, the window moves by exactly the pointer's path: 200
    // right and 50 down.
    拖放({屏到世界(起.x + 100, 起.y + 10), 屏到世界(起.x + 300, 起.y + 60)}, 5);
    EXPECT_FLOAT_EQ(窗口().窗口矩形.x, 起.x + 200);
    EXPECT_FLOAT_EQ(窗口().窗口矩形.y, 起.y + 50);
    const 屏幕矩形 移后 = 窗口().窗口矩形;
    const eng::Vec2 角{移后.x + 移后.w - 5, 移后.y + 移后.h - 5};
    // Dragging the bottom right corner resizes. The target lies only 100 pixels in from the top
    // left corner, so both sides stop at their minimum.
    拖放({屏到世界(角.x, 角.y), 屏到世界(移后.x + 100, 移后.y + 100)}, 5);
    EXPECT_EQ(窗口().窗口矩形.w, 作弊窗口::最小宽) << "never narrower than its least size";
    EXPECT_EQ(窗口().窗口矩形.h, 作弊窗口::最小高);

    移到(屏到世界(移后.x + 50, 移后.y + 300));
    EXPECT_TRUE(牌本体::鼠标在作弊窗口内);
    移到(屏到世界(起.x + 20, 起.y + 20)); // where it stood, now bare board
    EXPECT_FALSE(牌本体::鼠标在作弊窗口内);

    点模式(); // 场上
    点模式(); // 牌库: the deck preview shows
    const 屏幕矩形 预览 = 窗口().牌库预览矩形;
    移到(屏到世界(预览.x + 50, 预览.y + 200));
    EXPECT_TRUE(牌本体::鼠标在作弊窗口内);
    // The preview has its own rectangle and is dragged separately from the main window.
    拖放({屏到世界(预览.x + 50, 预览.y + 10), 屏到世界(预览.x + 20, 预览.y + 40)}, 5);
    EXPECT_FLOAT_EQ(窗口().牌库预览矩形.x, 预览.x - 30);
    EXPECT_FLOAT_EQ(窗口().牌库预览矩形.y, 预览.y + 30);
    按键(eng::Key::F12);
    移到(屏到世界(移后.x + 50, 移后.y + 300));
    EXPECT_FALSE(牌本体::鼠标在作弊窗口内) << "a hidden window blocks nothing";
}

// Online every button that changes the game, on every page, only says why nothing happens; the pages still
// open, to look.
TEST_F(作弊窗口测试, OnlineEveryActionButtonOfEveryPageRefuses) {
    开战({.卡组 = std::vector<std::string>(3, "普通僵尸"), .联机模式 = 1});
    放置单位("普通僵尸", 12, 1);
    ASSERT_TRUE(等动画());
    std::vector<std::string> 打开的;
    战斗接口::打开随机事件 = [&](eng::World&, const std::string& 名) { 打开的.push_back(名); };
    打开();
    // Everything the buttons could change, as text, so one comparison covers it all. The delete
    // confirmation counts only as armed or not.
    const auto 局面 = [&] {
        std::vector<std::string> 表 = {
            std::to_string(牌本体::回合数),       std::to_string(牌本体::敌方本体血量),
            std::to_string(牌本体::我方费用),     std::to_string(背景::我方本体血量),
            std::to_string(牌本体::手牌数),       std::to_string(背景::玩家卡组.size()),
            std::to_string(窗口().确认删档至 > 0)};
        for (const 单位* u : 世界().find_all<单位>()) {
            表.push_back(u->名字 + std::to_string(u->阵营) + "@" + std::to_string(u->位置));
        }
        return 表;
    };
    const auto 原 = 局面();
    const float 宽 = 窗口().窗口矩形.w;
    struct 钮 {
        int 页;
        const char* 名;
        float dx, dy, w, h;
    };
    const 钮 表[] = {
        {1, "增加10回合", 10, 70, 宽 - 20, 28},
        {1, "一键胜利", 10, 102, 宽 - 20, 28},
        {1, "无限费用 + 无限血量", 10, 134, 宽 - 20, 28},
        {1, "99张普通僵尸", 10, 166, 宽 - 20, 28},
        {1, "删除所有本地存档数据", 10, 202, 宽 - 20, 28},
        {1, "the spawn list's first card", 10, 294, 宽 - 70, 22},
        {2, "消灭", 160, 70, 45, 20},
        {2, "魅惑", 210, 70, 45, 20},
        {2, "离场", 260, 70, 45, 20},
        {2, "阵营", 310, 70, 100, 20},
        {3, "the first event", 10, 70, 宽 - 70, 24},
        {3, "the second event", 10, 98, 宽 - 70, 24},
    };
    for (const 钮& e : 表) {
        SCOPED_TRACE(e.名);
        // The table is grouped by page, so the page changes only when a new group starts.
        if (窗口().当前页 != e.页) {
            点页(e.页 - 1);
            ASSERT_EQ(窗口().当前页, e.页);
        }
        const size_t 起 = 提示().size();
        点窗口(e.dx, e.dy, e.w, e.h);
        // Waits for queued effects, so that a change arriving late would still show in the
        // comparison.
        ASSERT_TRUE(等动画());
        EXPECT_EQ(提示自(起), std::vector<std::string>{作弊工具::联机禁用提示});
        EXPECT_EQ(局面(), 原);
    }
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(打开的.empty()) << 打开的.front();
}

TEST_F(作弊窗口测试, EachPageDrawnOverARealBattle) {
    开战({.卡组 = std::vector<std::string>(6, "路障僵尸"), .美术 = true});
    发送(消息::抽牌, 3);
    放置单位("普通僵尸", 7, 2);
    放置单位("坚果", 12);
    ASSERT_TRUE(等动画(900));
    帧(200);
    // Taken before the window opens, as the baseline that shows how much of its area each page
    // repaints.
    const 截图 之前 = 拍("debug_window_screenshot_before.png");
    打开();
    点模式();
    点模式(); // into the pile: the deck preview beside the spawn page
    帧(3);
    const 截图 生成页 = 拍("debug_window_screenshot_spawn.png");
    点页(1);
    帧(3);
    const 截图 单位页 = 拍("debug_window_screenshot_units.png");
    点页(2);
    帧(3);
    const 截图 事件页 = 拍("debug_window_screenshot_events.png");

    // The units page draws its board preview in the same rectangle as the deck preview, so one
    // side area serves every page.
    const 像素区 主 = 屏幕区(窗口().窗口矩形), 侧 = 屏幕区(窗口().牌库预览矩形);
    const auto 暗 = [](测试::颜色 c) { return c.亮度() < 60; };
    for (const 截图* 图 : {&生成页, &单位页, &事件页}) {
        EXPECT_GT(图->比例(主, 暗), 0.3) << "the window's dark ground";
        EXPECT_GT(图->不同比例(之前, 主, 8), 0.8);
    }
    EXPECT_GT(生成页.比例(侧, 暗), 0.5) << "the deck preview beside it";
    EXPECT_GT(单位页.比例(侧, 暗), 0.5) << "the board preview beside it";
    EXPECT_LT(事件页.比例(侧, 暗), 0.1) << "the events page has no side window";
    // The pages differ below the page buttons.
    const 像素区 页区{主.x, 主.y + 70, 主.w, 主.h - 90};
    EXPECT_GT(生成页.不同比例(单位页, 页区, 8), 0.05);
    EXPECT_GT(单位页.不同比例(事件页, 页区, 8), 0.02);
}

} // namespace
