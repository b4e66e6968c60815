// 联机夹具: the other player as a raw socket on loopback: what it sends arrives at the game byte for byte
// (split where a test wants it split), and what the game sends is collected line by line on a reader
// thread. Waits poll the real clock: bytes cross the loopback on their own time.
#pragma once

#include "engine/net.h"
#include "online/transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace 测试 {

// Polls 条件 until it holds or 毫秒 pass; whether it held.
inline bool 等到(const std::function<bool()>& 条件, int 毫秒 = 5000) {
    const uint64_t 截止 = eng::ticks_ms() + uint64_t(毫秒);
    while (!条件()) {
        if (eng::ticks_ms() > 截止) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A port nothing listens on right now.
inline uint16_t 空闲端口() {
    eng::TcpListener l;
    EXPECT_TRUE(l.listen(0));
    return l.port();
}

class 对端 {
  public:
    ~对端() { 断开(); }
    // Like the game's joiner, the peer says "P" at once unless told to stay silent (a room drops a
    // connection that says nothing of the protocol).
    bool 连接(uint16_t 端口, bool 先打招呼 = true) {
        if (!套接字_.connect("127.0.0.1", 端口, 2000) || (先打招呼 && !套接字_.send_all("P\n"))) {
            return false;
        }
        读线程_ = std::thread([this] {
            eng::LineSplitter 切分;
            char 缓冲[4096];
            long n;
            while ((n = 套接字_.read_some(缓冲, sizeof 缓冲)) > 0) {
                for (auto& 行 : 切分.feed({缓冲, size_t(n)})) {
                    收到_.push(std::move(行));
                }
            }
        });
        return true;
    }
    void 发(const std::string& 字节) { EXPECT_TRUE(套接字_.send_all(字节)); }
    void 断开() {
        套接字_.shutdown();
        if (读线程_.joinable()) {
            读线程_.join();
        }
        套接字_.close();
    }
    // Waits for a line equal to 行; the lines before it (heartbeats left out) are in 之前.
    bool 等行(const std::string& 行, std::vector<std::string>* 之前 = nullptr) {
        std::vector<std::string> 收;
        const bool 到了 = 等到([&] {
            while (auto l = 收到_.try_pop()) {
                if (*l == 行) {
                    return true;
                }
                if (*l != "P") {
                    收.push_back(*l);
                }
            }
            return false;
        });
        if (之前) {
            *之前 = std::move(收);
        }
        return 到了;
    }

  private:
    eng::TcpSocket 套接字_;
    std::thread 读线程_;
    eng::ThreadSafeQueue<std::string> 收到_;
};

// The events of a transport until one of 种类 arrives (it included), or none within 毫秒.
inline std::vector<网络事件> 事件直到(联机传输& t, 网络事件::种类 种类, int 毫秒 = 5000) {
    std::vector<网络事件> 事件;
    等到(
        [&] {
            while (auto e = t.取事件()) {
                事件.push_back(*e);
                if (e->类 == 种类) {
                    return true;
                }
            }
            return false;
        },
        毫秒);
    return 事件;
}

} // namespace 测试
