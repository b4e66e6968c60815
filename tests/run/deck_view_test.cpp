// The deck view opened by the map's deck button: the deck sorted by name in rows of five with its count on
// top, a copy removed only by two clicks within a second, and a click beside the cards closing it.
#include "run/deck_view.h"
#include "tests/run/rooms_support.h"

#include "engine/platform.h"
#include "engine/text_label.h"
#include "hand/card_pick.h"

namespace {

class DeckView : public 测试::房间夹具 {
  protected:
    void 打开卡组() {
        启动();
        背景::构筑 = {"豌豆射手", "坚果", "豌豆射手", "向日葵"};
        打开(地图);
        点击(世界().find("卡组按钮")->transform.position().xy());
        帧(40);
        测试::游戏提示().clear();
    }
    std::vector<牌克隆体*> 卡组牌() { return 角色卡牌(世界(), 牌克隆体::卡组查看); }
    std::string 计数行() {
        auto* 查看 = 找<卡组选卡>();
        return 查看 && 查看->问题文字 ? 查看->问题文字->text : "";
    }
    // Two clicks on the first card of that name, the given seconds of steps apart.
    void 点两次(const std::string& 名, double 间隔) {
        牌克隆体* 牌 = nullptr;
        for (牌克隆体* c : 卡组牌()) {
            if (c->名字 == 名) {
                牌 = c;
                break;
            }
        }
        ASSERT_NE(牌, nullptr) << 名;
        const eng::Vec2 在 = 牌->object().transform.position().xy();
        点击(在);
        帧(int(间隔 * 60) - 3); // a click takes three steps
        点击(在);
        帧(130); // whatever the clicks left disarmed is armed again
    }
    // The deck view's two pairs of clicks as a script (1.5 s apart, then 0.9 s) and its dump at the end, with
    // each presented frame running the steps of 各帧步数 in turn.
    std::string 脚本一局(const std::vector<int>& 各帧步数) {
        打开卡组();
        const eng::Vec2 在 = 卡组牌()[2]->object().transform.position().xy(); // the first 豌豆射手
        const std::string 点 = "click " + std::to_string(在.x) + " " + std::to_string(在.y) + "\n";
        const std::string 脚本 = 目录.file("两次点击.txt");
        EXPECT_TRUE(eng::write_file_atomic(脚本, 点 + "wait 90\n" + 点 + "wait 130\n" + 点 + "wait 54\n" +
                                                     点 + "wait 130\n"));
        EXPECT_TRUE(app->load_script(脚本));
        for (size_t i = 0; i < 4000 && !app->quitting(); ++i) {
            app->set_speed(各帧步数[i % 各帧步数.size()]);
            app->frame();
        }
        EXPECT_TRUE(app->quitting()) << "the script ends the run";
        EXPECT_EQ(背景::构筑, (std::vector<std::string>{"向日葵", "坚果", "豌豆射手"}));
        return app->dump().dump(1);
    }
};

TEST_F(DeckView, TheDeckButtonShowsTheSortedDeckWithItsCount) {
    打开卡组();
    EXPECT_EQ(背景::构筑, (std::vector<std::string>{"向日葵", "坚果", "豌豆射手", "豌豆射手"}))
        << "sorted by name before it is shown";
    const auto 牌 = 卡组牌();
    ASSERT_EQ(牌.size(), 4u);
    for (const 牌克隆体* c : 牌) {
        EXPECT_EQ(c->名字, 背景::构筑[size_t(c->ID)]);
    }
    EXPECT_EQ(计数行(), "卡组 4 张");
    点击(世界().find("卡组按钮")->transform.position().xy());
    EXPECT_EQ(世界().find_all<卡组选卡>().size(), 1u) << "the button does not open a second view";
}

TEST_F(DeckView, TwoClicksWithinASecondRemoveOneCopyAndSlowerClicksOnlyArmTheCard) {
    打开卡组();
    点两次("豌豆射手", 1.5);
    EXPECT_EQ(std::ranges::count(背景::构筑, "豌豆射手"), 2);
    EXPECT_EQ(测试::游戏提示(), std::vector<std::string>(2, "再次点击以移除卡牌。"))
        << "each click only armed it";
    点两次("豌豆射手", 0.9);
    EXPECT_EQ(std::ranges::count(背景::构筑, "豌豆射手"), 1);
    EXPECT_EQ(背景::构筑.size(), 3u);
    EXPECT_EQ(计数行(), "卡组 3 张");
}

// A window runs as many steps in a presented frame as real time allows, and at 3× three a frame: the
// card's re-arm wait counts steps, so the same script removes the same copy on the same step in both.
TEST_F(DeckView, TheSameScriptGivesTheSameDumpAtThreeTimesAndWithAWindowsTiming) {
    const std::string 一倍 = 脚本一局({1});
    EXPECT_EQ(脚本一局({3}), 一倍);
    EXPECT_EQ(脚本一局({1, 2, 1, 1, 3, 2, 1}), 一倍);
}

TEST_F(DeckView, AClickOnTheDimmerClosesTheView) {
    打开卡组();
    点击({0, -4.6f});
    帧(90);
    EXPECT_TRUE(卡组牌().empty());
    EXPECT_TRUE(世界().find_all<卡组选卡>().empty());
    EXPECT_EQ(背景::构筑.size(), 4u);
}

} // namespace
