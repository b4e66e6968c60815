// The transport against a raw peer on loopback: lines cut from the byte stream however it is split, the
// limits a hostile peer runs into, and sessions that replace each other.
#include "online/transport.h"
#include "tests/online/online_support.h"

#include <gtest/gtest.h>

namespace {

using 种类 = 网络事件::种类;
using 测试::事件直到;
using 测试::对端;
using 测试::等到;

std::vector<std::string> 行文本(const std::vector<网络事件>& 事件) {
    std::vector<std::string> 行;
    for (const auto& e : 事件) {
        if (e.类 == 种类::行) {
            行.push_back(e.文本);
        }
    }
    return 行;
}

class 传输夹具 : public ::testing::Test {
  protected:
    联机传输 主机;
    对端 客;

    void 接通() {
        主机.创建房间(0);
        ASSERT_TRUE(等到([&] { return 主机.监听端口() != 0; }));
        ASSERT_TRUE(客.连接(主机.监听端口()));
        const auto 事件 = 事件直到(主机, 种类::接通);
        ASSERT_FALSE(事件.empty());
        ASSERT_EQ(事件.back().类, 种类::接通);
        ASSERT_EQ(收行(1), std::vector<std::string>{"P"}) << "the greeting that let the peer in";
    }
    // The lines that arrive until there are 个数 of them or 毫秒 pass.
    std::vector<std::string> 收行(size_t 个数, int 毫秒 = 2000) {
        std::vector<std::string> 行;
        等到(
            [&] {
                while (auto e = 主机.取事件()) {
                    if (e->类 == 种类::行) {
                        行.push_back(e->文本);
                    }
                }
                return 个数 > 0 && 行.size() >= 个数;
            },
            毫秒);
        return 行;
    }
    // Sends the bytes and waits until the network thread has read them.
    void 送达(const std::string& 字节) {
        const uint64_t 之前 = 主机.上次收到毫秒();
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // so the tick count can move
        客.发(字节);
        ASSERT_TRUE(等到([&] { return 主机.上次收到毫秒() > 之前; }));
    }
};

TEST_F(传输夹具, LinesComeWholeHoweverTheStreamIsSplit) {
    接通();
    const std::string 普 = "普"; // three bytes
    struct 例 {
        const char* 说明;
        std::vector<std::string> 各次;
        std::vector<std::string> 行;
    };
    const 例 表[] = {
        {"two messages in one read", {"P\nR\n"}, {"P", "R"}},
        {"one message over two reads", {"D|普通", "僵尸\n"}, {"D|普通僵尸"}},
        {"a Chinese character split between reads",
         {"B|" + 普.substr(0, 1), 普.substr(1, 2) + "通僵尸\n"},
         {"B|普通僵尸"}},
        {"CR LF, and empty lines dropped", {"U\r\n\r\n\n"}, {"U"}},
    };
    for (const 例& c : 表) {
        SCOPED_TRACE(c.说明);
        for (size_t i = 0; i + 1 < c.各次.size(); ++i) {
            送达(c.各次[i]);
            EXPECT_TRUE(收行(0, 20).empty()) << "no line before its LF";
        }
        送达(c.各次.back());
        EXPECT_EQ(收行(c.行.size()), c.行);
    }
}

TEST_F(传输夹具, AHostilePeerIsDroppedAtTheLimits) {
    struct 例 {
        const char* 说明;
        std::string 字节;
    };
    const 例 表[] = {
        {"a line longer than 64 KiB", "D|" + std::string(联机传输::行上限 + 1, 'a') + "\n"},
        {"a remainder past 64 KiB without LF", std::string(联机传输::行上限 + 10, 'a')},
        {"more lines than the queue holds",
         [] {
             std::string s;
             for (size_t i = 0; i <= 联机传输::队列上限; ++i) {
                 s += "P\n";
             }
             return s;
         }()},
    };
    for (const 例& c : 表) {
        SCOPED_TRACE(c.说明);
        接通();
        客.发(c.字节);
        // Nothing is taken out meanwhile, as when the main thread falls behind.
        ASSERT_TRUE(等到([] { return 联机传输::运行中线程数() == 0; }));
        const auto 事件 = 事件直到(主机, 种类::断开);
        ASSERT_FALSE(事件.empty());
        EXPECT_EQ(事件.back().类, 种类::断开);
        EXPECT_LE(行文本(事件).size(), 联机传输::队列上限);
        客.断开();
    }
}

// A peer that never reads: a send only queues, so the caller (the main thread's frame) never waits on the
// socket; once the queue is past its bound the link drops with its disconnect event, long before the
// sending thread's own timeout.
TEST(传输, APeerThatStopsReadingIsDroppedAndNoSendWaits) {
    联机传输 主机;
    主机.发送超时 = 60000;
    主机.创建房间(0);
    ASSERT_TRUE(等到([&] { return 主机.监听端口() != 0; }));
    eng::TcpSocket 不读的;
    ASSERT_TRUE(不读的.connect("127.0.0.1", 主机.监听端口(), 2000));
    ASSERT_TRUE(不读的.send_all("P\n"));
    ASSERT_FALSE(事件直到(主机, 种类::接通).empty());
    const std::string 快照(60000, 'N');
    int 发出 = 0;
    auto 最长 = std::chrono::steady_clock::duration::zero();
    for (bool 成 = true; 成 && 发出 < 200; ++发出) {
        const auto 起 = std::chrono::steady_clock::now();
        成 = 主机.发送(快照);
        最长 = std::max(最长, std::chrono::steady_clock::now() - 起);
    }
    EXPECT_LT(发出, 200) << "12 MB queued for a peer that reads nothing";
    EXPECT_LT(最长, std::chrono::milliseconds(50)) << "a send waited on the socket";
    EXPECT_FALSE(主机.发送("P")) << "the failed link takes nothing more";
    const auto 事件 = 事件直到(主机, 种类::断开);
    ASSERT_FALSE(事件.empty());
    EXPECT_EQ(事件.back().类, 种类::断开);
    EXPECT_EQ(事件.back().文本, "对方太久没有接收，发送失败");
}

TEST_F(传输夹具, APeerLineThatLooksLikeTheDisconnectMarkerIsJustALine) {
    接通();
    客.发("X1\nX0\n");
    const auto 事件 = 事件直到(主机, 种类::行);
    EXPECT_EQ(行文本(事件), std::vector<std::string>{"X1"});
    EXPECT_EQ(事件直到(主机, 种类::断开, 100).size(), 1u) << "only the second line, no disconnect";
}

TEST_F(传输夹具, ThePeerClosingEndsTheLoopWithTheDisconnectEvent) {
    接通();
    客.断开();
    const auto 事件 = 事件直到(主机, 种类::断开);
    ASSERT_FALSE(事件.empty());
    EXPECT_EQ(事件.back().类, 种类::断开);
}

// A line begun must end within its bound: a peer dripping bytes without a line feed is dropped.
TEST(传输, ALineThatNeverEndsDropsThePeer) {
    联机传输 主机;
    主机.行时限 = 300;
    主机.创建房间(0);
    ASSERT_TRUE(等到([&] { return 主机.监听端口() != 0; }));
    对端 滴;
    ASSERT_TRUE(滴.连接(主机.监听端口()));
    ASSERT_FALSE(事件直到(主机, 种类::接通).empty());
    const auto 起 = eng::ticks_ms();
    for (int i = 0; i < 20 && 联机传输::运行中线程数() > 0; ++i) {
        滴.发(i == 0 ? "D|" : "a");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto 事件 = 事件直到(主机, 种类::断开);
    ASSERT_FALSE(事件.empty());
    EXPECT_EQ(事件.back().文本, "对方的一行太久没有发完");
    EXPECT_LT(eng::ticks_ms() - 起, 900u) << "dropped near its bound, not at the silence timeout";
}

// A connection to a waiting room that says nothing of the protocol within the bound is dropped, whatever
// it sends or does not; the room keeps waiting and the player who then joins gets in.
TEST(传输, AStrayConnectionIsDroppedAndTheRoomWaitsOn) {
    联机传输 主机;
    主机.握手时限 = 300;
    主机.创建房间(0);
    ASSERT_TRUE(等到([&] { return 主机.监听端口() != 0; }));
    for (const char* 说 : {"", "GET / HTTP/1.1\r\n", "P"}) {
        SCOPED_TRACE(说);
        eng::TcpSocket 生客;
        ASSERT_TRUE(生客.connect("127.0.0.1", 主机.监听端口(), 2000));
        ASSERT_TRUE(生客.send_all(说));
        char 字;
        EXPECT_TRUE(生客.wait_readable(3000));
        EXPECT_EQ(生客.read_some(&字, 1), 0) << "the room closed the stray connection";
    }
    for (const auto& e : 事件直到(主机, 种类::接通, 100)) {
        EXPECT_NE(e.类, 种类::接通);
        EXPECT_NE(e.类, 种类::断开);
    }
    对端 客;
    ASSERT_TRUE(客.连接(主机.监听端口()));
    const auto 事件 = 事件直到(主机, 种类::行);
    ASSERT_GE(事件.size(), 2u);
    EXPECT_EQ(事件[事件.size() - 2].类, 种类::接通);
    EXPECT_EQ(事件.back().文本, "P");
}

TEST(传输, JoiningWhereNoRoomIsFails) {
    联机传输 t;
    t.加入房间("127.0.0.1", 测试::空闲端口());
    std::vector<std::string> 状态;
    等到([&] {
        while (auto e = t.取事件()) {
            状态.push_back(e->文本);
        }
        return 状态.size() >= 2;
    });
    EXPECT_EQ(状态, (std::vector<std::string>{"正在连接 127.0.0.1 ……",
                                              "连接失败！请检查IP是否正确、对方是否已建房"}));
}

TEST(传输, ASecondRoomLeavesOneListenerAndTheFirstSessionsNewsIsGone) {
    const uint16_t 端口 = 测试::空闲端口();
    联机传输 t;
    t.创建房间(端口);
    ASSERT_TRUE(等到([&] { return t.监听端口() == 端口; }));
    t.创建房间(端口); // the first listener is closed before the second binds the same port
    ASSERT_TRUE(等到([&] { return t.监听端口() == 端口; }));
    EXPECT_TRUE(等到([] { return 联机传输::运行中线程数() == 1; })) << "the first thread ends";
    对端 客;
    ASSERT_TRUE(客.连接(端口));
    const auto 事件 = 事件直到(t, 种类::接通);
    ASSERT_FALSE(事件.empty());
    for (const auto& e : 事件) {
        EXPECT_NE(e.文本, "创建房间失败") << "the closed first room reports nothing";
    }
    EXPECT_EQ(事件.back().类, 种类::接通);
    t.关闭();
    EXPECT_TRUE(等到([] { return 联机传输::运行中线程数() == 0; }));
    EXPECT_FALSE(t.取事件()) << "a closed session has no news";
}

TEST(传输, AStaleRoomThatFailsChangesNothing) {
    eng::TcpListener 占着;
    ASSERT_TRUE(占着.listen(0));
    联机传输 t;
    t.创建房间(占着.port()); // fails on its thread: the port is taken
    t.创建房间(0);
    ASSERT_TRUE(等到([&] { return t.监听端口() != 0; }));
    EXPECT_TRUE(等到([] { return 联机传输::运行中线程数() == 1; }));
    while (auto e = t.取事件()) {
        EXPECT_NE(e->文本, "创建房间失败");
    }
}

} // namespace
