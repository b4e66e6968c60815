// The deck builder's side of online play against a raw peer: deck lists both ways, bans, the ready
// handshake into the battle, the results both ways and the way back, and the lines a hostile peer sends.
#include "tests/online/lobby_support.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "online/match_protocol.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

namespace {

using 测试::大厅夹具;

// Keeps the deck lines in the order they were sent. The sent lines are taken out by reading, so
// what this returns covers only the time since the last 发出的行() call.
std::vector<std::string> 只有D(const std::vector<std::string>& 行) {
    std::vector<std::string> d;
    for (const auto& l : 行) {
        if (l.starts_with("D|")) {
            d.push_back(l);
        }
    }
    return d;
}

// The lobby's own lines: the deck lists and the match id and acknowledgements of the rejoin left out.
std::vector<std::string> 除了D(const std::vector<std::string>& 行) {
    std::vector<std::string> r;
    for (const auto& l : 行) {
        if (!l.starts_with("D|") && !l.starts_with("J|") && !l.starts_with("A|")) {
            r.push_back(l);
        }
    }
    return r;
}

// B over a pool card bans it; either player's ban stamps 禁 on the card in the pool until it is lifted.
TEST_F(大厅夹具, ABannedCardShowsTheBanStampInThePoolWhoeverBannedIt) {
    联机构筑(true);
    牌克隆体* 普通 = 池卡("猴子走私者"); // both in the pool's top row
    牌克隆体* 豌豆 = 池卡("疯狂大炮");
    ASSERT_TRUE(普通 && 豌豆 && 普通->禁卡印 && 豌豆->禁卡印);
    const auto 盖着 = [](const 牌克隆体* c) { return c->禁卡印->enabled && c->禁卡印->color.a == 1; };
    EXPECT_FALSE(盖着(普通) || 盖着(豌豆));
    const auto 印区 = [&] { return 测试::精灵内区(世界().camera(), *普通->禁卡印); };
    const auto 朱红 = [](测试::颜色 c) { return c.r > 150 && c.g < 100 && c.b < 100; };
    帧(60);
    const double 之前 = 测试::拍进构建目录(*app, "lobby_ban_stamp_before.png").比例(印区(), 朱红);
    const auto 按B = [&](牌克隆体* c) {
        移到(c->object().transform.position().xy());
        帧(2);
        世界().input().push(eng::InputEvent::key_press(eng::Key::B));
        帧();
        世界().input().push(eng::InputEvent::key_release(eng::Key::B));
        帧(2);
    };
    按B(普通);
    ASSERT_TRUE(联机::被ban("猴子走私者"));
    EXPECT_TRUE(盖着(普通)) << "my ban";
    EXPECT_FALSE(盖着(豌豆));
    帧(30);
    const double 之后 = 测试::拍进构建目录(*app, "lobby_ban_stamp.png").比例(印区(), 朱红);
    EXPECT_LT(之前, 0.05);
    EXPECT_GT(之后, 0.3) << "a red 禁 seal across the card";
    对方说("B|疯狂大炮");
    帧();
    EXPECT_TRUE(盖着(豌豆)) << "the opponent's ban";
    EXPECT_TRUE(盖着(普通));
    按B(普通);
    对方说("B|");
    帧();
    EXPECT_FALSE(盖着(普通) || 盖着(豌豆)) << "both lifted";
}

TEST_F(大厅夹具, DeckListsTravelBothWays) {
    自选卡& 选 = 联机构筑();
    背景::构筑 = {"普通僵尸", "豌豆射手"};
    帧();
    EXPECT_EQ(只有D(发出的行()).back(), "D|普通僵尸,豌豆射手");
    帧(3);
    EXPECT_TRUE(只有D(发出的行()).empty()) << "sent again only after a change";

    选.视图模式 = 1;
    // Three fields arrive, the middle one empty. It is dropped rather than kept as a nameless
    // card, hence two names and the 2 in the heading.
    对方说("D|豌豆射手,,普通僵尸");
    EXPECT_EQ(联机::对方构筑, (std::vector<std::string>{"豌豆射手", "普通僵尸"}));
    EXPECT_EQ(选.文本行().at(0), "对方卡组[2]") << "the opponent's view is redrawn";
    对方说("D|");
    EXPECT_EQ(联机::对方构筑.size(), 2u) << "an empty deck keeps the previous list";
}

TEST_F(大厅夹具, BansSetLiftAndTakeTheCardOutOfTheDeck) {
    自选卡& 选 = 联机构筑();
    背景::构筑 = {"普通僵尸", "豌豆射手", "普通僵尸"};
    // Empties the record of sent lines, so that the comparison at the end sees only what the bans
    // below produce.
    发出的行();

    联机::切换ban("普通僵尸");
    EXPECT_EQ(背景::构筑, std::vector<std::string>{"豌豆射手"});
    EXPECT_EQ(最后提示(), "你ban掉了「普通僵尸」，构筑中移除了2张！");
    EXPECT_TRUE(联机::被ban("普通僵尸"));
    EXPECT_TRUE(选.文本行().at(0).starts_with("我的卡组[1/")) << 选.文本行().at(0);
    联机::切换ban("普通僵尸");
    EXPECT_FALSE(联机::被ban("普通僵尸")) << "banning the banned card again lifts the ban";
    // A card already on the forbidden table only yields a prompt. Nothing goes out for it, which
    // is why the sent lines stop at "B|", the lifting of the first ban.
    联机::切换ban("手推车");
    EXPECT_EQ(最后提示(), "「手推车」已在联机禁卡表内，无需ban。");
    EXPECT_EQ(除了D(发出的行()), (std::vector<std::string>{"B|普通僵尸", "B|"}));

    对方说("B|豌豆射手");
    EXPECT_TRUE(背景::构筑.empty());
    EXPECT_EQ(最后提示(), "对方ban掉了「豌豆射手」！这张牌不能携带了");
    EXPECT_TRUE(联机::被ban("豌豆射手"));
    // Without clearing the prompts, the one from the first ban would still be there and the
    // silence of the repeated ban could not be seen.
    测试::游戏提示().clear();
    对方说("B|豌豆射手");
    EXPECT_TRUE(测试::游戏提示().empty()) << "the same ban again is no news";
    对方说("B|");
    EXPECT_EQ(最后提示(), "对方取消了ban牌。");
    EXPECT_FALSE(联机::被ban("豌豆射手"));
}

TEST_F(大厅夹具, ReadyUnreadyAndBothReadyStartTheBattle) {
    自选卡& 选 = 联机构筑();
    背景::构筑.assign(40, "普通僵尸");
    选.开始游戏();
    EXPECT_EQ(最后提示(), "已准备，等待对方准备……");
    // Editing the deck withdraws the readiness and sends "U". The removal that follows is a second
    // edit, but by then nothing is left to withdraw, so no second "U" goes out.
    选.尝试加入("豌豆射手", true);
    EXPECT_EQ(最后提示(), "已取消准备，请调整构筑后再点击开始。");
    选.移除一张("豌豆射手");
    EXPECT_EQ(除了D(发出的行()), (std::vector<std::string>{"R", "U"})) << "unready only once";

    对方说("R");
    对方说("U");
    EXPECT_EQ(最后提示(), "对方取消了准备！");
    EXPECT_FALSE(联机::状态.对方已准备);
    // Here the peer is ready first and this side second, so it is this side's own click that
    // completes the pair and starts the battle.
    对方说("R");
    选.开始游戏();
    EXPECT_TRUE(联机::状态.准备流程已启动);
    EXPECT_TRUE(帧直到([&] { return 世界().active_scene() == "战斗"; }));
    EXPECT_EQ(战斗接口::联机模式, 1);
    对方说("R");
    EXPECT_EQ(世界().active_scene(), "战斗") << "a second R starts nothing";
}

class 对局结果 : public 大厅夹具 {};

TEST_F(对局结果, TheOpponentsDefeatIsMyVictory) {
    进入对局();
    对方说("L");
    EXPECT_EQ(联机::状态.胜负结果, "胜利！");
    EXPECT_TRUE(联机::状态.对局.对战已结束);
    EXPECT_EQ(牌本体::敌方本体血量, 0) << "the loser's hero is shown down";
    EXPECT_GT(背景::我方本体血量, 0);
    // "W" on its own would bring this side's hero to 0, as the next test shows, so a hero still
    // above 0 proves that the line was ignored.
    对方说("W");
    EXPECT_GT(背景::我方本体血量, 0) << "a result after the result changes nothing";
    联机::我方战败();
    EXPECT_EQ(联机::状态.胜负结果, "胜利！") << "decided once";
    EXPECT_TRUE(除了D(发出的行()).empty());
}

// The peer's word alone does not end the match: its win is taken once this side's board shows this hero
// down, and a snapshot can put the hero at 0 but never below.
TEST_F(对局结果, TheOpponentsClaimedVictoryWaitsForMyHeroToFall) {
    进入对局();
    联机::状态.对局消息钩子 = 联机对局::处理对局行;
    const int 血 = 背景::我方本体血量;
    对方说("W");
    帧(2);
    EXPECT_EQ(联机::状态.胜负结果, "");
    EXPECT_FALSE(联机::状态.对局.对战已结束);
    EXPECT_EQ(背景::我方本体血量, 血);
    对方说("N|30|-5|1|4|30|1|0");
    帧(2);
    EXPECT_EQ(联机::状态.胜负结果, "你输了……");
    EXPECT_EQ(背景::我方本体血量, 0);
    EXPECT_GT(牌本体::敌方本体血量, 0);
}

TEST_F(对局结果, MyHerosDefeatIsReportedAndTheLobbyKeepsConnectionAndBans) {
    进入对局();
    // Set directly, without a "B" line, so that there is a ban to find again after the return to
    // the lobby.
    联机::状态.对方ban = "豌豆射手";
    背景::我方本体血量 = 0;
    MessageCenter::Broadcast(消息::本体血量变化, true);
    帧(2);
    EXPECT_EQ(联机::状态.胜负结果, "你输了……");
    EXPECT_EQ(除了D(发出的行()), std::vector<std::string>{"L"});
    对方说("W");
    EXPECT_EQ(联机::状态.胜负结果, "你输了……");
    EXPECT_GT(牌本体::敌方本体血量, 0) << "the winner's hero stays up";

    联机::返回大厅(世界());
    EXPECT_TRUE(帧直到([&] { return 世界().active_scene() == "自选卡"; }));
    EXPECT_FALSE(联机::状态.对局.对战已结束 || 联机::状态.我已准备 || 联机::状态.对方已准备);
    EXPECT_TRUE(联机::已连接);
    EXPECT_EQ(联机::状态.对方ban, "豌豆射手");
}

TEST_F(大厅夹具, HostileLinesChangeNothingAndAreCounted) {
    联机构筑();
    // 丢弃 tells whether the line counts as refused: a known kind out of its place is only ignored.
    struct 例 {
        std::string 行;
        bool 丢弃;
        std::function<void()> 查;
    };
    const 例 表[] = {
        {"X1", true, [] { EXPECT_TRUE(联机::已连接) << "the disconnect marker is local, never a line"; }},
        {"W", false, [] { EXPECT_FALSE(联机::状态.对局.对战已结束) << "no result outside the battle"; }},
        {"B|不是卡<size=90>", true, [] { EXPECT_EQ(联机::状态.对方ban, ""); }},
        {"B|../../prefs.json", true, [] { EXPECT_EQ(联机::状态.对方ban, ""); }},
        {"Rx", true, [] { EXPECT_FALSE(联机::状态.对方已准备); }},
        {"Q9|x", true, [] {}},
    };
    for (const 例& c : 表) {
        SCOPED_TRACE(c.行);
        const long long 丢弃 = 联机::状态.丢弃行数;
        对方说(c.行);
        c.查();
        EXPECT_EQ(联机::状态.丢弃行数, 丢弃 + (c.丢弃 ? 1 : 0));
    }
    // Names this game does not know are dropped, so none reaches the deck view as markup or a faceless card.
    对方说("D|\xff\xfe,豌豆射手,<size=900>巨,\u9f98\u9f98,豌豆射手");
    EXPECT_EQ(联机::对方构筑, (std::vector<std::string>{"豌豆射手", "豌豆射手"}));
    EXPECT_NO_THROW((void)联机::导出().dump()) << "the dump stays valid UTF-8";
}

TEST_F(大厅夹具, AFloodIsHandledAFewHundredLinesAFrame) {
    联机构筑();
    const long long 之前 = 联机::状态.已处理行数;
    std::string 洪水;
    for (int i = 0; i < 1000; ++i) {
        洪水 += "P\n";
    }
    客.发(洪水);
    // No frame runs during the sleep, so the lines can pile up first. The single frame after it
    // then meets more than its limit and must stop exactly there; the rest waits for later frames
    // and is not lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    帧();
    EXPECT_EQ(联机::状态.已处理行数 - 之前, 联机::每帧行数上限);
    EXPECT_TRUE(帧直到([&] { return 联机::状态.已处理行数 - 之前 == 1000; }));
}

TEST_F(大厅夹具, SilenceHeartbeatAndLosingThePeer) {
    联机::传输.心跳间隔 = 100;
    联机构筑();
    发出的行();
    EXPECT_TRUE(客.等行("P")) << "the heartbeat goes out by itself, whatever the main thread does";

    // The silence counts from the peer's last line, so the clock below starts now however slow the machine.
    对方说("P");
    // The clock is handed in, so the silence is simulated instead of waited for: 19000 ms after
    // the last line the peer still counts as present, 20001 ms after it the connection is given
    // up.
    联机::每帧(eng::ticks_ms() + 19000, "自选卡");
    EXPECT_TRUE(联机::已连接);
    联机::每帧(eng::ticks_ms() + 20001, "自选卡");
    EXPECT_FALSE(联机::已连接);
    EXPECT_EQ(联机::状态.状态文字, "与对方的连接已断开！");
    EXPECT_EQ(战斗接口::联机模式, 0);
    EXPECT_FALSE(战斗接口::联机发送);
    EXPECT_EQ(联机::状态.模式, 1) << "the lobby shows the status and its cancel button";
}

TEST_F(大厅夹具, AnOverlongLineDropsThePeerButClosingOnPurposeSaysNothing) {
    联机构筑();
    // With its "D|" the line is two bytes longer than the limit, not counting the line break.
    客.发("D|" + std::string(联机传输::行上限, 'a') + "\n");
    EXPECT_TRUE(帧直到([] { return !联机::已连接; }));
    EXPECT_EQ(联机::状态.状态文字, "与对方的连接已断开！");

    客.断开();
    联机构筑();
    // A known text is put in place so that a late report of the closed session would show by
    // overwriting it. The five frames give such a report time to arrive.
    联机::状态.状态文字 = "已连接！";
    联机::断开连接();
    客.断开();
    帧(5);
    EXPECT_EQ(联机::状态.状态文字, "已连接！") << "the closed session's end is no news";
}

} // namespace
