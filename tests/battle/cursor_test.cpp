// The targeting cursor: taking turns through the queue, following and scaling, refusals, the empty cast,
// the unit choice hand-back, and the effect of every targeted spell on the unit it lands on.
#include "tests/support/battle_fixture.h"

#include "battle/arrow.h"
#include "battle/keyword_icon.h"
#include "battle/targeting_cursor.h"
#include "battle/unit_effects.h"

#include <algorithm>
#include <cmath>

namespace {

// Drives targeting cursors with simulated pointer presses and frames, then reads the outcome from
// the board, the hand, the toasts and the static battle state. A cursor is opened for a spell
// name, waits for its token's turn in the animation queue, takes a press on a cell, applies its
// effect and closes. Tests must wait for that turn before pressing, and for the close and the
// remaining animations before checking the settled board. The battle state is static and shared,
// so each case starts a battle of its own.
class 指向测试 : public 测试::战斗夹具 {
  protected:
    // Uses the real asset directory, so expected numbers are mostly read from the card data
    // through 印 instead of being written out. The list is empty unless a case needs cards to draw
    // or to search.
    void 真卡开战(std::vector<std::string> 卡组 = {}) {
        开战({.卡组 = std::move(卡组), .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    }

    static eng::Vec2 格心(int 格) { return 棋盘::格子中心(格).xy(); }
    // Right of the board: over no cell at all.
    static constexpr eng::Vec2 场外{6.5f, 0};

    std::vector<指向*> 指向们() { return 世界().find_all<指向>(); }
    bool 都关了() { return 指向们().empty(); }

    void 点按(eng::Vec2 点) {
        按下(点);
        松开();
    }

    // Opens a cursor for the spell, waits for its turn, confirms it on the cell and waits for it to close
    // and for the board to settle.
    void 施放(const std::string& 法术, int 格) {
        指向* 标 = 打开指向(世界(), 法术);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller's
        // own checks still run afterwards.
        ASSERT_NE(标, nullptr);
        ASSERT_TRUE(等到([&] { return 轮到(*标); }));
        点按(格心(格));
        ASSERT_TRUE(等到([&] { return 都关了(); })) << 法术 << " did not close";
        ASSERT_TRUE(等动画());
    }

    std::vector<单位*> 本方(int 阵营) { return 单位效果::本方活单位(世界(), 阵营); }
    // Gives the first card in the hand with this name, or nullptr; tests use the null result to
    // prove that a unit did not come back.
    牌克隆体* 手中的(const std::string& 名) {
        for (牌克隆体* 牌 : 手牌()) {
            if (牌->名字 == 名) {
                return 牌;
            }
        }
        return nullptr;
    }
    static int 图标数(const 单位& u) {
        int n = 0;
        // The icons hang under the unit's first child. One already marked for destruction can
        // still be listed there, so it is left out of the count.
        for (const eng::GameObject* 子 : u.object().child(0)->children()) {
            n += 子->get<词条图标>() && !子->destroy_pending() ? 1 : 0;
        }
        return n;
    }
    // Counts exact matches among all toasts recorded so far, so a test that cares about one press
    // compares against an earlier count.
    long 提示次数(std::string_view 文本) { return std::ranges::count(提示(), 文本); }

    // The message handler is a static function without access to the fixture, so it records into
    // this function-local static. The list outlives a single test and has to be cleared before
    // use.
    static std::vector<int>& 选择记录() {
        static std::vector<int> 记录;
        return 记录;
    }
    static void 记下选择(const 消息数据& 数据) { 选择记录().push_back(转整数(数据)); }
};

struct 摆放 {
    const char* 名;
    int 格;
    int 阵营;
    std::vector<std::string> 词条 = {};
};

struct 效果例 {
    const char* 法术;
    std::vector<摆放> 场上; // the first one is aimed at
    // Receives whatever stands on the aimed cell after the spell, looked up afresh: nullptr when
    // the unit left the board.
    std::function<void(单位* 目标)> 检查;
    std::vector<std::string> 卡组 = {};
};

TEST_F(指向测试, EverySpellChangesTheUnitItLandsOn) {
    const auto 有词条 = [](const char* 词) {
        // Captures the pointer by value; it points to a string literal, so it stays valid while
        // the table holds the returned check.
        return [词](单位* u) {
            ASSERT_NE(u, nullptr);
            EXPECT_TRUE(单位效果::含有(u->词条, 词));
            EXPECT_EQ(图标数(*u), int(u->词条.size())) << "every tag shows its icon";
        };
    };
    const auto 数值 = [](int 攻, int 血) {
        // The copies matter: this check is stored in the table and runs long after the parameters
        // of the outer lambda are gone.
        return [攻, 血](单位* u) {
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->攻击力, 攻);
            EXPECT_EQ(u->血量, 血);
            EXPECT_EQ(u->所示攻击力(), 攻) << "the labels caught up";
            EXPECT_EQ(u->所示血量(), 血);
        };
    };
    const 效果例 例表[] = {
        {"给你个门！",
         {{"普通僵尸", 7, 2}},
         [](单位* u) {
             ASSERT_NE(u, nullptr);
             EXPECT_EQ(u->名字, "铁网门僵尸");
             EXPECT_EQ(u->血量, 背景::查卡牌数值("铁网门僵尸").血量) << "the new name's numbers";
         }},
        {"咖啡渣", {{"普通僵尸", 17, 1}}, 有词条("双重打击")},
        {"Z号药剂", {{"普通僵尸", 7, 2}}, 有词条("狂热")},
        {"阳光豆", {{"普通僵尸", 17, 1}}, 有词条("光能")},
        {"手推车", {{"普通僵尸", 17, 1}}, 有词条("闪击")},
        {"最后的轻语", {{"普通僵尸", 7, 2}}, 有词条("致命")},
        {"阴险大笑",
         {{"普通僵尸", 17, 1}},
         [&](单位* u) {
             数值(印("普通僵尸").攻击力 + 5, 印("普通僵尸").血量 + 5)(u);
             有词条("狂热")(u);
         }},
        {"贪食茄贡品",
         {{"路障僵尸", 17, 1}},
         [&](单位* u) {
             数值(印("路障僵尸").攻击力, 2 * 印("路障僵尸").血量)
             (u);
         }},
        {"剩饭",
         {{"普通僵尸", 7, 2}},
         [&](单位* u) {
             数值(印("普通僵尸").攻击力 + 1, 印("普通僵尸").血量 + 1)
             (u);
         }},
        {"咖啡伞",
         {{"路障僵尸", 7, 2}},
         [&](单位* u) {
             数值(2 * 印("路障僵尸").攻击力, 印("路障僵尸").血量)
             (u);
         }},
        {"地心发射井", {{"铁桶僵尸", 7, 2}}, 数值(0, 1)},
        {"饥肠辘辘",
         {{"普通僵尸", 17, 1}},
         [](单位* u) {
             ASSERT_NE(u, nullptr);
             EXPECT_EQ(u->剩余行动次数, 2);
         }},
        {"呼叫",
         {{"路障僵尸", 17, 1}},
         [this](单位* u) {
             EXPECT_EQ(u, nullptr) << "back in the hand";
             牌克隆体* 牌 = 手中的("路障僵尸");
             ASSERT_NE(牌, nullptr);
             EXPECT_EQ(牌->费用, 印("路障僵尸").费用 - 2) << "two cheaper";
         }},
        {"超能花菜",
         {{"铁桶僵尸", 7, 2}},
         [this](单位* u) {
             EXPECT_EQ(u, nullptr);
             牌克隆体* 牌 = 手中的("铁桶僵尸");
             ASSERT_NE(牌, nullptr) << "the enemy joins the player's hand";
             EXPECT_EQ(牌->费用, 印("铁桶僵尸").费用);
         }},
        {"飞贼僵尸",
         {{"普通僵尸", 17, 1}},
         [this](单位* u) {
             EXPECT_EQ(u, nullptr);
             EXPECT_EQ(手中的("普通僵尸"), nullptr) << "gone for good";
             // Three cards are supplied and two end up in the hand, so the count is set by the
             // spell and not by the deck running out.
             EXPECT_EQ(手牌().size(), 2u) << "two cards drawn";
         },
         {"剩饭", "剩饭", "剩饭"}},
        {"大嘴花",
         {{"普通僵尸", 17, 1}},
         [](单位* u) {
             EXPECT_EQ(u, nullptr);
             EXPECT_EQ(牌本体::我方费用, 10 + 4) << "a zombie is worth 4";
         }},
        {"大嘴花",
         {{"向日葵", 17, 1}},
         [](单位* u) {
             EXPECT_EQ(u, nullptr);
             EXPECT_EQ(牌本体::我方费用, 10 + 3) << "anything else 3";
         }},
        {"Z科技克隆技术",
         {{"路障僵尸", 17, 1}, {"铁桶僵尸", 12, 1}, {"普通僵尸", 7, 2}},
         [this, 数值](单位* u) {
             数值(1, 1)(u);
             const auto 己方 = 本方(1);
             // The player's half has 10 cells and two are taken, so 8 copies fill the rest. With
             // the original, which also drops to 1/1, that makes the 9 counted below; the 铁桶僵尸 is
             // the tenth unit.
             EXPECT_EQ(己方.size(), 10u) << "the player's half is full";
             EXPECT_EQ(std::ranges::count_if(己方,
                                             [](const 单位* v) {
                                                 return v->名字 == "路障僵尸" && v->攻击力 == 1 &&
                                                        v->血量 == 1;
                                             }),
                       9);
             EXPECT_EQ(本方(2).size(), 1u);
         }},
        {"复制松果",
         {{"普通僵尸", 7, 2}, {"路障僵尸", 2, 2}, {"铁桶僵尸", 17, 1}},
         [this](单位*) {
             EXPECT_EQ(格上单位(2)->名字, "普通僵尸");
             EXPECT_EQ(格上单位(2)->血量, 印("普通僵尸").血量) << "with the printed numbers of the name";
             EXPECT_EQ(格上单位(17)->名字, "铁桶僵尸") << "the other side keeps its names";
         }},
        {"复活萝卜",
         {{"疾毒薄荷", 17, 1}},
         [](单位* u) {
             EXPECT_TRUE(单位效果::含有(牌本体::永久效果, "疾毒薄荷")) << "its deathrattle ran";
             ASSERT_NE(u, nullptr);
             EXPECT_TRUE(u->活着());
         }},
        {"食人花豌豆",
         {{"普通僵尸", 7, 2}},
         [](单位* u) {
             EXPECT_EQ(u, nullptr);
             ASSERT_FALSE(牌本体::永久效果.empty());
             // The entry joins the removed unit's side, the spell name and the unit name: "2" +
             // "食人花豌豆" + "普通僵尸". The 荷叶 case below has the same form with side 1.
             EXPECT_EQ(牌本体::永久效果.front(), "2食人花豌豆普通僵尸");
         }},
        {"荷叶",
         {{"路障僵尸", 17, 1}},
         [](单位* u) {
             EXPECT_EQ(u, nullptr);
             ASSERT_FALSE(牌本体::永久效果.empty());
             EXPECT_EQ(牌本体::永久效果.front(), "1荷叶路障僵尸");
         }},
        {"御坂网络",
         {{"普通僵尸", 7, 2, {"闪击", "致命"}}, {"路障僵尸", 17, 1, {"闪击"}}, {"铁桶僵尸", 2, 2}},
         [this](单位*) {
             // The unit already had 闪击, so only 致命 is added; a plain append of both tags would
             // leave 闪击 in the list twice.
             EXPECT_EQ(格上单位(17)->词条, (std::vector<std::string>{"闪击", "致命"}))
                 << "only what it lacked";
             EXPECT_TRUE(格上单位(2)->词条.empty()) << "only the player's units learn";
         }},
        {"异世的肖像",
         {{"普通僵尸", 7, 2}},
         [this](单位*) {
             ASSERT_NE(格上单位(0), nullptr);
             EXPECT_EQ(格上单位(0)->名字, "路障僵尸") << "one cost more, for the unit's side";
             EXPECT_EQ(格上单位(0)->阵营, 2);
         },
         {"剩饭", "向日葵", "路障僵尸"}},
    };
    for (const 效果例& 例 : 例表) {
        SCOPED_TRACE(例.法术);
        // A new battle per row keeps results apart. The 荷叶 row reads the front of 永久效果, which
        // would otherwise still be the entry left by 食人花豌豆.
        真卡开战(例.卡组);
        for (const 摆放& p : 例.场上) {
            单位& u = 放置单位(p.名, p.格, p.阵营);
            for (const std::string& 词 : p.词条) {
                u.获得词条(词);
            }
        }
        ASSERT_TRUE(等动画());
        施放(例.法术, 例.场上.front().格);
        // The cell is looked up again because several spells remove the unit, and a pointer kept
        // from the setup could dangle.
        例.检查(格上单位(例.场上.front().格));
        EXPECT_FALSE(牌本体::指向选择中);
    }
}

TEST_F(指向测试, TheDiyContinuationGetsTheChosenUnit) {
    真卡开战();
    单位& u = 放置单位("普通僵尸", 7, 2);
    std::vector<单位*> 选中;
    // The callback is set before the cursor opens; the spell name used below routes the chosen
    // unit to it.
    战斗接口::DIY选择回调 = [&](单位& 单) { 选中.push_back(&单); };
    施放("DIY选择回调", 7);
    EXPECT_EQ(选中, std::vector<单位*>{&u});
}

TEST_F(指向测试, OwnUnitSpellsRefuseTheEnemyAndStayOpen) {
    真卡开战();
    单位& 敌 = 放置单位("路障僵尸", 7, 2);
    放置单位("普通僵尸", 17, 1);
    指向* 标 = 打开指向(世界(), "呼叫");
    ASSERT_TRUE(等到([&] { return 轮到(*标); }));

    // Repeating the move gives the scale time to change, so a shrink over the refused unit would
    // be visible to the check below.
    for (int i = 0; i < 80; ++i) {
        移到(格心(7));
    }
    EXPECT_NEAR(标->object().transform.local_scale.x, 指向::平常缩放, 0.01)
        << "no shrink over a refused unit";
    点按(格心(7));
    EXPECT_EQ(提示次数(指向::无效目标提示), 1);
    帧(200); // longer than a close takes
    ASSERT_EQ(指向们().size(), 1u) << "the cursor stays";
    // Despite its name, this flag is true on a cursor that is still open and has not begun to
    // close.
    EXPECT_TRUE(标->离场动画);
    EXPECT_EQ(敌.阵营, 2);

    for (int i = 0; i < 120; ++i) {
        移到(格心(17));
    }
    EXPECT_NEAR(标->object().transform.local_scale.x, 指向::瞄准缩放, 0.01);
    EXPECT_EQ(标->object().transform.local_position.xy(), 格心(17)) << "it sits on the pointer";
    点按(格心(17));
    ASSERT_TRUE(等到([&] { return 都关了(); }));
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(17), nullptr);
    EXPECT_NE(手中的("普通僵尸"), nullptr);
}

TEST_F(指向测试, EmptySpaceWarnsOnceThenCastsForNothing) {
    // The two kinds of empty space: a board cell without a unit, and a point outside the board.
    // Their y values, -1.25 and 0, tell them apart in the trace.
    for (const eng::Vec2 空处 : {格心(12), 场外}) {
        SCOPED_TRACE(空处.y);
        真卡开战();
        单位& u = 放置单位("普通僵尸", 17, 1);
        指向* 标 = 打开指向(世界(), "剩饭");
        ASSERT_TRUE(等到([&] { return 轮到(*标); }));
        // Taken before the first press, so that the checks measure only what each press adds: one
        // toast for the first, none for the second.
        const long 之前 = 提示次数(指向::空放提示);
        点按(空处);
        EXPECT_EQ(提示次数(指向::空放提示), 之前 + 1);
        帧(10);
        ASSERT_EQ(指向们().size(), 1u) << "the first press only warns";
        点按(空处);
        EXPECT_EQ(提示次数(指向::空放提示), 之前 + 1) << "the warning is shown once";
        ASSERT_TRUE(等到([&] { return 都关了(); }));
        EXPECT_EQ(u.攻击力, 印("普通僵尸").攻击力);
        EXPECT_EQ(u.血量, 印("普通僵尸").血量);
        EXPECT_TRUE(牌本体::动画队列.empty());
    }
}

TEST_F(指向测试, PressesOverTheCheatWindowOrDuringADialogueAreIgnored) {
    const std::function<void(bool)> 开关[] = {
        // The battle body counts an open pop-up as the pointer being over the cheat window.
        [](bool 开) { 牌本体::弹窗打开中 = 开; },
        [](bool 开) { 战斗接口::对话进行中 = 开; },
    };
    for (const auto& 设 : 开关) {
        真卡开战();
        单位& u = 放置单位("普通僵尸", 17, 1);
        指向* 标 = 打开指向(世界(), "剩饭");
        ASSERT_TRUE(等到([&] { return 轮到(*标); }));
        设(true);
        const size_t 提示数 = 提示().size();
        点按(格心(17));
        // Over an empty cell a counted press would show the warning, so this covers the second way
        // an ignored press could have an effect.
        点按(格心(12));
        帧(5);
        EXPECT_TRUE(标->离场动画);
        EXPECT_EQ(提示().size(), 提示数) << "no toast for an ignored press";
        // The blocking state must be lifted before the next press, which then has to work as usual
        // on the same cursor.
        设(false);
        点按(格心(17));
        EXPECT_EQ(世界().find("箭头"), nullptr) << "the click on the unit gave it no order";
        ASSERT_TRUE(等到([&] { return 都关了(); }));
        // Exactly +1 shows that the spell ran once, for the last press, and that the earlier press
        // on this unit was not remembered.
        EXPECT_EQ(u.血量, 印("普通僵尸").血量 + 1);
    }
}

TEST_F(指向测试, UnitChoiceSendsTheAskingCellForAnyUnit) {
    真卡开战();
    const 测试::订阅 选择订阅(消息::单位选择确认, 消息处理(&记下选择));
    选择记录().clear();
    单位& 敌 = 放置单位("铁桶僵尸", 7, 2);
    // 17 is the cell that asks for the choice. The message carries this number back, not the
    // chosen cell 7.
    指向* 标 = 打开单位选择(世界(), 17);
    ASSERT_TRUE(等到([&] { return 轮到(*标); }));
    // Press and release are split here to show that the choice is sent on the press; the count
    // after closing shows the release sends nothing more.
    按下(格心(7));
    EXPECT_EQ(选择记录(), std::vector<int>{17});
    EXPECT_TRUE(提示().empty()) << "every unit is a valid choice";
    松开();
    ASSERT_TRUE(等到([&] { return 都关了(); }));
    EXPECT_EQ(敌.血量, 印("铁桶僵尸").血量) << "no spell effect in unit-choice mode";
    EXPECT_EQ(选择记录().size(), 1u);
}

TEST_F(指向测试, CursorsTakeTurnsAndTheFlagLastsUntilTheLastOneGoes) {
    真卡开战();
    单位& u = 放置单位("普通僵尸", 17, 1);
    指向* 甲 = 打开指向(世界(), "剩饭");
    指向* 乙 = 打开指向(世界(), "咖啡伞");
    帧();
    EXPECT_TRUE(牌本体::指向选择中);
    ASSERT_TRUE(等到([&] { return 轮到(*甲); }));
    EXPECT_TRUE(乙->正在排队);
    EXPECT_FALSE(乙->精灵渲染器->enabled) << "a waiting cursor is not shown";

    const 卡牌数值 印数 = 印("普通僵尸");
    点按(格心(17));
    EXPECT_EQ(u.血量, 印数.血量 + 1);
    EXPECT_EQ(u.攻击力, 印数.攻击力 + 1) << "only the first cursor acted";
    // Much shorter than a close, so the first cursor still holds the front of the queue and the
    // second may not start.
    帧(20);
    EXPECT_TRUE(乙->正在排队) << "the second waits while the first closes";
    EXPECT_EQ(世界().find("箭头"), nullptr) << "no order while a cursor is pending";

    ASSERT_TRUE(等到([&] { return 指向们().size() == 1; }));
    EXPECT_TRUE(牌本体::指向选择中) << "one cursor is still there";
    ASSERT_TRUE(等到([&] { return 轮到(*乙); }));
    点按(格心(17));
    // The order shows in the number: 剩饭 adds 1 first and 咖啡伞 then doubles, giving 2 * (a + 1). The
    // reverse order would give 2 * a + 1.
    EXPECT_EQ(u.攻击力, 2 * (印数.攻击力 + 1));
    ASSERT_TRUE(等到([&] { return 都关了(); }));
    EXPECT_FALSE(牌本体::指向选择中);
    EXPECT_TRUE(牌本体::动画队列.empty());
}

TEST_F(指向测试, ACursorDestroyedEarlyFreesTheQueue) {
    真卡开战();
    指向* 标 = 打开指向(世界(), "剩饭");
    帧();
    ASSERT_EQ(牌本体::动画队列, 令牌队列{标->令牌()});
    EXPECT_TRUE(标->令牌().ends_with("指向"));
    // Destroys the cursor without any press. Its token must leave the queue all the same, or
    // whatever queues behind it would wait forever.
    标->object().destroy();
    帧();
    EXPECT_TRUE(牌本体::动画队列.empty());
    EXPECT_FALSE(牌本体::指向选择中);
}

TEST_F(指向测试, ThePortraitNamesTheMissingCost) {
    // Per the check below, 阴险大笑 costs one more than the 铁桶僵尸 but is a spell, so the search must
    // pass over it and report the missing cost.
    真卡开战({"普通僵尸", "阴险大笑", "剩饭"});
    单位& u = 放置单位("铁桶僵尸", 7, 2);
    施放("异世的肖像", 7);
    const std::string 缺 = "构筑中没有费用为" + std::to_string(印("铁桶僵尸").费用 + 1) + "的单位！";
    EXPECT_EQ(提示次数(缺), 1) << "a spell of that cost does not count";
    // Nothing was summoned, and the unit aimed at is still the only one on its side.
    EXPECT_EQ(本方(2), std::vector<单位*>{&u});
}

} // namespace
