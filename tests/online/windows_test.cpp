// The online windows as the player sees them: the lobby of the deck builder idle and waiting, the address
// field that keeps to ASCII, and the result window. The pictures are kept in the build folder to look at.
#include "tests/online/lobby_support.h"
#include "tests/support/screenshot.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/input.h"

#include <gtest/gtest.h>

namespace {

using 测试::像素区;
using 测试::截图;

// Each test drives the real scene with synthetic input and checks two things: pixels, by comparing
// screenshots, and the shared state in 联机.
class 联机窗口 : public 测试::大厅夹具 {
  protected:
    // A failed screenshot is only recorded with EXPECT, because gtest's ASSERT cannot be used in a
    // function that returns a value; the path comes back either way.
    std::string 拍(const std::string& 名) {
        const std::string 路径 = PD_BINARY_DIR "/online_" + 名 + ".png";
        EXPECT_TRUE(app->screenshot(路径));
        return 路径;
    }
    // Opens the deck builder in online mode with no room created, so the lobby starts idle.
    void 离线构筑() {
        启动();
        联机对象::启动(世界());
        联机::进入联机();
        打开自选卡();
        帧(2);
    }
};

// Left, top, width, height in pixels: this spans x 10 to 350 and y 70 to 305, so the strip from x
// 400 checked below lies clear of it.
constexpr 像素区 k大厅{10, 70, 340, 235};
constexpr 像素区 k正中{480, 280, 320, 160};

TEST_F(联机窗口, TheLobbyIdleWaitingAndCancelledAndItsAddressKeepsToASCII) {
    离线构筑();
    const 截图 空闲(拍("lobby_idle"));
    // With the flag off the lobby is not drawn, which gives the bare picture to compare against.
    联机::联机局 = false;
    帧(2);
    const 截图 没有(拍("lobby_none"));
    EXPECT_GT(空闲.不同比例(没有, k大厅, 8), 0.5) << "the window covers its rectangle";
    EXPECT_LT(空闲.不同比例(没有, {400, 0, 880, 720}, 8), 0.01) << "and nothing else";

    联机::联机局 = true;
    帧(2);
    // The address field lies under the label "对方IP：", about 135 pixels below the window's top.
    const std::string 原地址 = 联机::状态.输入IP;
    // The middle of the window across (10 + 340 / 2 = 180) and 70 + 135 = 205 down.
    点({180, 205});
    世界().input().push(eng::InputEvent::typed("１"));
    帧(2);
    EXPECT_EQ(联机::状态.输入IP, 原地址) << "a full-width digit never reaches the address";
    世界().input().push(eng::InputEvent::typed("9"));
    帧(2);
    EXPECT_EQ(联机::状态.输入IP, 原地址 + "9") << "the field had the focus";

    // Port 0 lets the system pick a free one, so the real number has to be read from the listener
    // later.
    联机::状态.端口 = 0;
    联机::创建房间();
    ASSERT_TRUE(帧直到([] { return 联机::状态.状态文字.starts_with("房间已创建"); }));
    const std::string& 文 = 联机::状态.状态文字;
    EXPECT_EQ(文.substr(文.find('\n') + 1, 本机IP().size()), 本机IP()) << "the address on the second line";
    帧(2);
    const 截图 等待(拍("lobby_waiting"));
    EXPECT_GT(等待.不同比例(空闲, k大厅, 8), 0.05) << "the status and the cancel button replace the buttons";

    世界().input().push(eng::InputEvent::move({180, 150}));
    帧();
    EXPECT_TRUE(牌本体::鼠标在作弊窗口内) << "clicks over the window are the window's";
    世界().input().push(eng::InputEvent::move({600, 400}));
    帧();
    EXPECT_FALSE(牌本体::鼠标在作弊窗口内);

    // Read before the click, since cancelling closes the listener that knows the port.
    const uint16_t 端口 = 联机::传输.监听端口();
    点({180, 229}); // "取消", under the room's LAN address
    EXPECT_TRUE(帧直到([&] { return 世界().active_scene() == "开始界面"; }));
    EXPECT_FALSE(联机::联机中());
    eng::TcpListener 再听;
    EXPECT_TRUE(测试::等到([&] { return 再听.listen(端口); })) << "cancelling frees the port";
}

TEST_F(联机窗口, TheTitlesOnlineButtonOpensTheLobby) {
    启动();
    联机对象::启动(世界());
    帧(30);
    MessageCenter::Broadcast(消息::标题按钮松开, -3.f);
    EXPECT_TRUE(帧直到([&] { return 世界().active_scene() == "自选卡"; }));
    EXPECT_TRUE(联机::联机局);
    EXPECT_TRUE(联机::联机入口);
    帧(60);
    EXPECT_EQ(背景::我方本体血量, 30) << "the deck builder prepares an online battle";
}

TEST_F(联机窗口, TheResultWindowStaysUntilItsButtonIsPressed) {
    离线构筑();
    const 截图 之前(拍("result_none"));
    // The outcome is written straight into the state, so no battle has to be played to bring up
    // the window.
    联机::状态.对局.对战已结束 = true;
    联机::状态.胜负结果 = "胜利！";
    帧(30);
    const 截图 结果(拍("result_victory"));
    EXPECT_GT(结果.不同比例(之前, k正中, 8), 0.25);
    EXPECT_TRUE(联机::状态.对局.对战已结束);
    点({640, 395}); // the button, below the result
    EXPECT_FALSE(联机::状态.对局.对战已结束);
}

} // namespace

TEST_F(联机窗口, APeerLostInTheBattleLeavesAWindowBackToTheTitle) {
    进入对局();
    const 截图 之前(拍("battle_connected"));
    客.断开();
    // The loss shows only as frames run, so wait for it before taking the picture.
    ASSERT_TRUE(帧直到([] { return !联机::已连接; }));
    帧(2);
    const 截图 断线(拍("battle_lost"));
    EXPECT_GT(断线.不同比例(之前, {480, 300, 320, 120}, 8), 0.25) << "the window in the middle";
    EXPECT_EQ(联机::状态.状态文字, 联机::断线文字);
    点({640, 392}); // "返回开始界面", below the status
    EXPECT_TRUE(帧直到([&] { return 世界().active_scene() == "开始界面"; }));
    EXPECT_FALSE(联机::联机中());
    EXPECT_FALSE(联机::联机局);
}

TEST_F(联机窗口, AfterTheLostPeerTheLobbyOffersANewRoomInPlace) {
    联机构筑();
    // A ban is planted first; otherwise the empty value checked at the end would prove nothing.
    联机::状态.对方ban = "坚果";
    客.断开();
    ASSERT_TRUE(帧直到([] { return 联机::状态.状态文字 == 联机::断线文字; }));
    帧(2);
    拍("lobby_lost");
    点({180, 186}); // "重新建房或加入", under "取消"
    EXPECT_EQ(世界().active_scene(), "自选卡") << "still in the deck builder";
    EXPECT_FALSE(联机::联机中()) << "the lobby is idle again: create or join";
    EXPECT_TRUE(联机::联机局);
    EXPECT_EQ(联机::状态.对方ban, "") << "the lost peer's ban is forgotten";
}
