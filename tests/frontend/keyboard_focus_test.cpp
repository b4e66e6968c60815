// The keyboard's frame in a battle, with no pointer event: the double confirmation's tick before a take in
// every overlay the mouse ticks in, the enlarged view opened and folded with V and Escape without the press
// reaching what lies under it, and a note opened with I that goes when the frame leaves.
#include "tests/support/battle_fixture.h"

#include "battle/board_cell.h"
#include "battle/tooltip_text.h"
#include "hand/battle_dump.h"
#include "hand/card_pick.h"
#include "hand/keyboard_focus.h"

#include <functional>
#include <stdexcept>

namespace {

class 键盘焦点战斗 : public 测试::战斗夹具 {
  protected:
    int 指针事件 = 0;

    void 开战键盘() {
        开战({.资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
        键盘焦点::启动(世界());
        auto& 输入 = 世界().input();
        输入.on_event = [this, 原 = 输入.on_event](const eng::InputEvent& e) {
            using K = eng::InputEvent::Kind;
            指针事件 += e.kind == K::PointerMove || e.kind == K::ButtonDown || e.kind == K::ButtonUp ||
                        e.kind == K::Wheel;
            if (原) {
                原(e);
            }
        };
        帧();
    }
    键盘焦点& 焦点() { return *世界().find_all<键盘焦点>().front(); }
    std::string 方式() { return 焦点().导出().value("方式", ""); }
    void 按(eng::Key k, int 之后 = 4) {
        世界().input().push(eng::InputEvent::key_press(k));
        帧();
        世界().input().push(eng::InputEvent::key_release(k));
        帧(之后);
    }
    // Tab until the frame holds o; false after a whole round without it.
    bool Tab到(const eng::GameObject& o) {
        for (int i = 0; i < 40; ++i) {
            按(eng::Key::Tab, 2);
            if (焦点().显示中() && 焦点().目标() == &o) {
                return true;
            }
        }
        return false;
    }
    eng::GameObject& 格子(int 格) {
        for (地图格子* g : 世界().find_all<地图格子>()) {
            if (g->地图 == 格) {
                return g->object();
            }
        }
        throw std::runtime_error("no cell");
    }
    nlohmann::json 提示() { return 战斗导出(世界())["悬浮提示"]; }
    bool 打着勾(const 牌克隆体& 牌) { return 牌.打勾 && 牌.打勾->enabled; }
};

} // namespace

// Where the mouse's first press only ticks, a first Enter only ticks; the second takes. An ordinary discover
// takes at once, as the mouse's press does.
TEST_F(键盘焦点战斗, DoubleConfirmationTicksOnTheFirstEnterWhereThePressDoes) {
    struct 例 {
        const char* 名;
        bool 先勾;
        std::function<牌克隆体*()> 开;
        std::function<bool()> 已取;
    };
    const auto 选手牌 = [this](const char* 要求) {
        return [this, 要求] {
            给手牌("铁桶僵尸");
            牌克隆体& 向日葵 = 给手牌("向日葵");
            打开选择手牌(世界(), 要求, 1);
            EXPECT_TRUE(等到([&] { return 牌本体::选择手牌要求 == 要求; }));
            return &向日葵;
        };
    };
    const auto 发现 = [this](bool 交换) {
        return [this, 交换] {
            牌本体::西塔尔选牌中 = 交换;
            打开发现(世界(), {"向日葵", "大鸟", "铁桶僵尸"});
            EXPECT_TRUE(等到([&] { return 就位选项().size() == 3; }));
            return 就位选项()[2];
        };
    };
    const 例 例们[] = {
        {"choose from the hand (大鸟: cost 0)", true, 选手牌("大鸟"),
         [this] { return 手牌()[1]->费用 == 0 && 牌本体::选择手牌要求 == 牌本体::无人选择手牌; }},
        {"discard (向日葵歌手)", true, 选手牌("向日葵歌手"),
         [this] { return 手牌().size() == 1 && 手牌()[0]->名字 == "铁桶僵尸"; }},
        {"an exchange's option", true, 发现(true),
         [] { return 牌本体::西塔尔选中名 == "铁桶僵尸"; }},
        {"an ordinary discover", false, 发现(false),
         [this] { return 手牌().size() == 1 && 手牌()[0]->名字 == "铁桶僵尸"; }},
        {"a hand card", true, [this] { return &给手牌("剩饭"); },
         [this] { return 方式() == "出牌"; }},
    };
    for (const auto& e : 例们) {
        SCOPED_TRACE(e.名);
        开战键盘();
        背景::二次确认 = true;
        牌本体::我方费用 = 10;
        牌克隆体* 牌 = e.开();
        ASSERT_NE(牌, nullptr);
        帧(30);
        ASSERT_TRUE(Tab到(牌->object()));
        按(eng::Key::Return, 60);
        if (e.先勾) {
            EXPECT_TRUE(打着勾(*牌)) << "the first Enter ticks";
            EXPECT_FALSE(e.已取()) << "and takes nothing";
            ASSERT_EQ(焦点().目标(), &牌->object());
            按(eng::Key::Return, 60);
        }
        EXPECT_TRUE(等到([&] { return e.已取(); }, 300));
        EXPECT_EQ(指针事件, 0);
    }
}

// V shows the card under the frame enlarged (here a unit's, while a spell is held); Escape folds it and
// only that: the spell stays held until the next Escape. V on a hand card and V again do the same.
TEST_F(键盘焦点战斗, VOpensTheEnlargedViewAndItsClosingKeyReachesNothingElse) {
    开战键盘();
    牌本体::我方费用 = 10;
    放置单位("铁桶僵尸", 7, 单位::电脑方);
    牌克隆体& 剩饭 = 给手牌("剩饭");
    ASSERT_TRUE(等动画());
    ASSERT_TRUE(Tab到(剩饭.object()));
    按(eng::Key::Return, 10);
    ASSERT_EQ(方式(), "出牌");
    ASSERT_TRUE(Tab到(格子(7)));
    const auto 放大 = [&] { return 角色卡牌(世界(), 牌克隆体::放大查看); };
    按(eng::Key::V, 30);
    ASSERT_EQ(放大().size(), 1u);
    EXPECT_EQ(放大()[0]->名字, "铁桶僵尸");
    按(eng::Key::Escape, 2);
    EXPECT_TRUE(等到([&] { return 放大().empty(); }, 120)) << "Escape folds it";
    EXPECT_TRUE(剩饭.被点击) << "the Escape that folded the view did not put the card back";
    EXPECT_EQ(方式(), "出牌");
    按(eng::Key::Escape, 30);
    EXPECT_FALSE(剩饭.被点击) << "the next Escape does";

    ASSERT_TRUE(Tab到(剩饭.object()));
    按(eng::Key::V, 30);
    ASSERT_EQ(放大().size(), 1u);
    EXPECT_EQ(放大()[0]->名字, "剩饭");
    EXPECT_TRUE(焦点().导出().is_null()) << "the frame waits hidden behind the view";
    按(eng::Key::Tab, 2);
    按(eng::Key::V, 2);
    EXPECT_TRUE(等到([&] { return 放大().empty(); }, 120)) << "the same key folds it";
    帧(2);
    EXPECT_EQ(焦点().目标(), &剩饭.object()) << "Tab under the view moved nothing";
    EXPECT_EQ(指针事件, 0);
}

// A note follows the frame: opened with I on a unit's cell, or by resting there, it goes once the frame
// moves to the next cell, or to the cell ahead when Enter gives the unit an order.
TEST_F(键盘焦点战斗, AUnitsNoteClosesWhenTheFrameLeavesIt) {
    const struct {
        const char* 名;
        bool 用I;
        eng::Key 走;
    } 例们[] = {
        {"opened with I", true, eng::Key::Right},
        {"opened by resting a second", false, eng::Key::Right},
        {"opened with I, then an order", true, eng::Key::Return},
        {"opened by resting, then an order", false, eng::Key::Return},
    };
    for (const auto& e : 例们) {
        SCOPED_TRACE(e.名);
        开战键盘();
        单位& u = 放置单位("普通僵尸", 17);
        u.剩余行动次数 = 1;
        ASSERT_TRUE(等动画());
        ASSERT_TRUE(Tab到(格子(17)));
        if (e.用I) {
            按(eng::Key::I, 4);
        } else {
            帧(70);
        }
        ASSERT_EQ(提示(), 单位信息文字(u).substr(单位信息标记.size()));
        按(e.走, 2);
        ASSERT_NE(焦点().目标(), &格子(17));
        EXPECT_TRUE(提示().is_null()) << "gone with the frame, not fading after it onto the next place";
        EXPECT_EQ(指针事件, 0);
    }
}
