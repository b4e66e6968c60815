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

namespace {

using 测试::像素区;
using 测试::截图;

class RoomScreenshots : public 测试::房间夹具 {
  protected:
    截图 拍(const std::string& 文件) { return 测试::拍进构建目录(*app, 文件); }
    像素区 屏幕区(eng::Vec2 甲, eng::Vec2 乙) { return 测试::屏幕像素区(世界().camera(), 甲, 乙); }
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
    找<随机事件>()->背景图->enabled = false;
    帧();
    const 截图 无图事件 = 拍("run_event_no_picture.png");
    EXPECT_GT(事件.不同比例(无图事件, 屏幕区({-7.5f, 0}, {-1, 3}), 8), 0.5) << "the event's picture";

    背景::小卡池 = {"坚果", "豌豆射手", "向日葵", "双重射手"};
    背景::纸片 = 7;
    打开("商店", 90);
    const 截图 商店 = 拍("run_shop.png");
    for (牌克隆体* c : 角色卡牌(世界(), 牌克隆体::商店)) {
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
    找<BOSS入场>()->object().set_active(false);
    帧();
    const 截图 无入场 = 拍("run_boss_entrance_hidden.png");
    EXPECT_GT(入场.不同比例(无入场, 屏幕区({1, -3}, {7, 3}), 8), 0.5) << "the boss's picture";
}

} // namespace
