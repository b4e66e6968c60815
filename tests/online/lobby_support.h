// 大厅夹具: the real game at its online deck builder, hosting a room that a raw peer on loopback has joined.
// The frames run as fast as they go; waits for the peer's bytes poll the real clock between frames.
#pragma once

#include "core/background.h"
#include "engine/input.h"
#include "online/online_object.h"
#include "online/online_state.h"
#include "tests/decks/decks_support.h"
#include "tests/online/online_support.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace 测试 {

class 大厅夹具 : public 卡组夹具 {
  protected:
    对端 客;

    void TearDown() override {
        客.断开();
        联机::传输.心跳间隔 = 联机传输::心跳间隔毫秒;
        卡组夹具::TearDown();
    }
    // A click at a screen pixel, as the immediate-mode windows take it.
    void 点(eng::Vec2 像素) {
        世界().input().push(eng::InputEvent::move(像素));
        帧();
        世界().input().push(eng::InputEvent::press(0));
        帧();
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    // Frames until 条件 holds (false when it never did within a few seconds).
    bool 帧直到(const std::function<bool()>& 条件) {
        return 等到([&] {
            帧();
            return 条件();
        });
    }
    // The game at its online deck builder, connected to the peer; 美术 draws the real pictures.
    自选卡& 联机构筑(bool 美术 = false) {
        启动({}, 美术);
        联机对象::启动(世界());
        联机::进入联机();
        联机::状态.端口 = 0;
        联机::创建房间();
        EXPECT_TRUE(帧直到([] { return 联机::传输.监听端口() != 0; }));
        EXPECT_TRUE(客.连接(联机::传输.监听端口()));
        EXPECT_TRUE(帧直到([] { return 联机::已连接; }));
        return 打开自选卡();
    }
    // The battle reached through both players' ready, with the start's own lines already read.
    void 进入对局() {
        自选卡& 选 = 联机构筑();
        背景::构筑.assign(40, "普通僵尸");
        对方说("R");
        选.开始游戏();
        ASSERT_TRUE(帧直到([&] { return 世界().active_scene() == "战斗"; }));
        帧(30);
        发出的行();
    }
    // One line from the peer, handled by the game.
    void 对方说(const std::string& 行) {
        const long long 之前 = 联机::状态.已处理行数;
        客.发(行 + "\n");
        EXPECT_TRUE(帧直到([&] { return 联机::状态.已处理行数 > 之前; })) << 行;
    }
    // What the game sent to the peer from now on until the call, heartbeats left out.
    std::vector<std::string> 发出的行() {
        std::vector<std::string> 行;
        联机::发消息("标记");
        EXPECT_TRUE(客.等行("标记", &行));
        return 行;
    }
};

} // namespace 测试
