// 断线代理: a proxy on loopback between the joiner and the room that cuts the link once: the 第几次-th
// time the line 切在 would pass (from the room, or with 从加入方 from the joiner), it is held back and both
// connections close. Every later connection of the joiner is passed through to the room whole.
#pragma once

#include "engine/net.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>

namespace 测试 {

class 断线代理 {
  public:
    struct 切点 {
        std::string 行;
        bool 从加入方 = false;
        int 第几次 = 1;
    };
    断线代理(uint16_t 房间端口, 切点 切) : 房间端口_(房间端口), 切_(std::move(切)) {
        EXPECT_TRUE(监听_.listen(0));
        线程_ = std::thread([this] { 接待(); });
    }
    ~断线代理() {
        监听_.shutdown();
        线程_.join();
    }
    uint16_t 端口() const { return 监听_.port(); }
    int 连接数() const { return 连接数_; }
    bool 已切断() const { return 已切断_; }

  private:
    void 接待() {
        while (auto 客 = 监听_.accept()) {
            eng::TcpSocket 房间;
            if (!房间.connect("127.0.0.1", 房间端口_, 2000)) {
                continue;
            }
            ++连接数_;
            const bool 可切 = !已切断_;
            std::thread 上行([&] { 转发(*客, 房间, 可切 && 切_.从加入方); });
            转发(房间, *客, 可切 && !切_.从加入方);
            上行.join();
        }
        监听_.close();
    }
    // Copies line by line until either side closes; 可切 lets the cut line end both instead.
    void 转发(eng::TcpSocket& 从, eng::TcpSocket& 到, bool 可切) {
        eng::LineSplitter 切分;
        char 缓冲[8192];
        for (long n; (n = 从.read_some(缓冲, sizeof 缓冲)) > 0;) {
            for (const auto& 行 : 切分.feed({缓冲, size_t(n)})) {
                if (可切 && 行 == 切_.行 && ++见到次数_ == 切_.第几次) {
                    已切断_ = true;
                    从.shutdown();
                    到.shutdown();
                    return;
                }
                if (!到.send_all(行 + "\n")) {
                    从.shutdown();
                    return;
                }
            }
        }
        到.shutdown();
    }

    uint16_t 房间端口_;
    切点 切_;
    int 见到次数_ = 0; // only the cutting direction's thread counts
    eng::TcpListener 监听_;
    std::thread 线程_;
    std::atomic<int> 连接数_{0};
    std::atomic<bool> 已切断_{false};
};

inline void PrintTo(const 断线代理::切点& 切, std::ostream* 出) {
    *出 << (切.从加入方 ? "joiner's " : "room's ") << 切.行 << " #" << 切.第几次;
}

} // namespace 测试
