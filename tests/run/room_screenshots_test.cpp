// The run's screens drawn headless with the generated art, written to the build folder to be looked at and
// read back for what each must show: a starter deck's preview under the icons, a ticked follow-up set with
// its description, an event's picture and options, the shop's offers, and a boss entrance on the battle.
#include "run/boss_entrance.h"
#include "run/follow_up_option.h"
#include "run/random_events.h"
#include "run/starter_deck_icon.h"
#include "tests/run/rooms_support.h"
#include "tests/support/screenshot.h"

#include "engine/sprite.h"
#include "engine/text_label.h"

namespace {

using 测试::像素区;
using 测试::截图;

class RoomScreenshots : public 测试::房间夹具 {
  protected:
    截图 拍(const std::string& 文件) { return 测试::拍进构建目录(*app, 文件); }
    像素区 屏幕区(eng::Vec2 甲, eng::Vec2 乙) { return 测试::屏幕像素区(世界().camera(), 甲, 乙); }
    // The whole of a sprite on the screen, a few pixels around it for its soft edge.
    像素区 精灵区(const eng::SpriteRenderer& 图) {
        const eng::Vec2 半 = 图.world_size() * 0.5f;
        const auto& m = 图.object().transform.world_matrix();
        const 像素区 r = 屏幕区(m.apply({-半.x, -半.y, 0}).xy(), m.apply({半.x, 半.y, 0}).xy());
        return {r.x - 3, r.y - 3, r.w + 6, r.h + 6};
    }
    // What changed between two shots lies inside 区, and something did.
    static ::testing::AssertionResult 只在(const 测试::差异& d, 像素区 区) {
        if (d.数 > 0 && d.左 >= 区.x && d.右 < 区.x + 区.w && d.上 >= 区.y && d.下 < 区.y + 区.h) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << d.数 << " pixels changed in x " << d.左 << "…" << d.右 << ", y " << d.上 << "…" << d.下
               << "; the place is x " << 区.x << "…" << 区.x + 区.w - 1 << ", y " << 区.y << "…"
               << 区.y + 区.h - 1;
    }
};

TEST_F(RoomScreenshots, StarterDecksFollowUpSetsAnEventAndTheShop) {
    启动({}, true);
    打开("初始卡组", 60);
    移到({0, -4.6f});
    帧(5);
    const 截图 无预览 = 拍("run_starter_decks_rest.png");
    移到(找<初始卡组图标>()->object().transform.position().xy());
    帧(30);
    const 截图 预览 = 拍("run_starter_decks.png");
    EXPECT_GT(预览.不同比例(无预览, 屏幕区({-7, -2}, {7, -3.5f}), 8), 0.3) << "the deck is laid out below";

    打开("后续卡组", 60);
    auto* 花园 = 找<后续卡组选项>([](const 后续卡组选项& o) { return o.位置 == 1; });
    点击(花园->object());
    帧(40);
    const 截图 后续 = 拍("run_follow_up_sets.png");
    移到({0, -4.6f});
    帧(40);
    const 截图 后续静止 = 拍("run_follow_up_sets_rest.png");
    EXPECT_GT(后续.不同比例(后续静止, 屏幕区({-6, -2.6f}, {6, -3.4f}), 8), 0.05) << "the description shows";

    背景::我方本体血量 = 30;
    打开随机事件(世界(), "宝石商石榴");
    帧(60);
    const 截图 事件 = 拍("run_event.png");
    eng::SpriteRenderer& 事件图 = *找<随机事件>()->背景图;
    EXPECT_EQ(事件图.picture_name(), "宝石商石榴") << "the event's own picture";
    EXPECT_GT(测试::图相符比例(事件, 世界().camera(), 事件图), 0.75) << "drawn in its place";
    事件图.enabled = false;
    帧();
    const 截图 无图事件 = 拍("run_event_no_picture.png");
    EXPECT_GT(事件.不同比例(无图事件, 屏幕区({-7.5f, 0}, {-1, 3}), 8), 0.5) << "the event's picture";
    EXPECT_TRUE(只在(事件.比较(无图事件, 事件.全部(), 8), 精灵区(事件图)))
        << "drawn in its place, nowhere else";

    背景::小卡池 = {"坚果", "豌豆射手", "向日葵", "双重射手"};
    背景::纸片 = 7;
    打开("商店", 90);
    const 截图 商店 = 拍("run_shop.png");
    const auto 货 = 角色卡牌(世界(), 牌克隆体::商店);
    ASSERT_FALSE(货.empty());
    for (const 牌克隆体* c : 货) {
        ASSERT_NE(c->技能文字, nullptr);
        EXPECT_EQ(c->技能文字->text, "<sprite name=\"纸片\">×" + std::to_string(c->我是第几张牌)) << c->名字;
    }
    // Another digit on the first offer's label changes the pixels of that card alone: the label draws its
    // price where the offer stands.
    牌克隆体& 首 = *货.front();
    首.技能文字->text = "<sprite name=\"纸片\">×" + std::to_string(首.我是第几张牌 % 9 + 1);
    帧();
    const 截图 改价 = 拍("run_shop_other_price.png");
    像素区 货架 = 精灵区(*首.SR);
    for (const 牌克隆体* c : 货) {
        const 像素区 r = 精灵区(*c->SR);
        const int 右 = std::max(货架.x + 货架.w, r.x + r.w), 下 = std::max(货架.y + 货架.h, r.y + r.h);
        货架.x = std::min(货架.x, r.x), 货架.y = std::min(货架.y, r.y);
        货架.w = 右 - 货架.x, 货架.h = 下 - 货架.y;
    }
    EXPECT_TRUE(只在(商店.比较(改价, 货架, 8), 精灵区(*首.SR))) << "the price is drawn on its own offer";
    首.技能文字->text = "<sprite name=\"纸片\">×" + std::to_string(首.我是第几张牌);
    for (牌克隆体* c : 货) {
        c->object().set_active(false);
    }
    帧();
    const 截图 空店 = 拍("run_shop_empty.png");
    EXPECT_GT(商店.不同比例(空店, 屏幕区({-0.4f, -1.2f}, {6.8f, 2.2f}), 8), 0.5) << "the offers";
}

TEST_F(RoomScreenshots, ABossEntranceOverTheBattle) {
    启动({}, true);
    背景::构筑 = std::vector<std::string>(10, "普通僵尸");
    背景::我方本体血量 = 30;
    背景::关卡模式 = false;
    背景::boss名 = "黑森林";
    打开(战斗场景名, 200);
    const 截图 入场 = 拍("run_boss_entrance.png");
    BOSS入场& 入 = *找<BOSS入场>();
    ASSERT_NE(入.BOSS图, nullptr);
    EXPECT_EQ(入.BOSS图->picture_name(), "黑森林") << "the boss's own picture";
    入.BOSS图->enabled = false;
    帧();
    const 截图 无图 = 拍("run_boss_entrance_no_picture.png");
    EXPECT_GT(入场.不同比例(无图, 屏幕区({1, -3}, {7, 3}), 8), 0.5) << "the boss's picture";
    EXPECT_GT(测试::图相符比例(入场, 世界().camera(), *入.BOSS图), 0.75) << "its own picture, in its place";
    入.BOSS图->enabled = true;
    入.object().set_active(false);
    帧();
    const 截图 无入场 = 拍("run_boss_entrance_hidden.png");
    EXPECT_GT(入场.不同比例(无入场, 屏幕区({1, -3}, {7, 3}), 8), 0.5) << "the entrance over the battle";
}

} // namespace
