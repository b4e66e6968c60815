// 联机传输: the TCP transport of online play. Each room or join is one session with its own background
// threads (accept or connect, then the blocking receive loop; beside it the sending thread that drains the
// outgoing queue and beats the heart) and its own event queue; the main thread takes the events out once a
// frame and only ever queues what it sends. A session that was replaced keeps running until its threads
// notice, but nothing it does can reach the session that replaced it.
#pragma once

#include "engine/net.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the network thread tells the main thread. 断开 is queued by the thread itself when its loop ends: no
// line from the peer can ever be taken for it.
struct 网络事件 {
    enum class 种类 { 行, 状态, 接通, 断开 };
    种类 类 = 种类::行;
    std::string 文本; // the line; the status text; the reason the loop ended
};

class 联机传输 {
  public:
    // A line or an unfinished remainder longer than this drops the connection.
    static constexpr size_t 行上限 = 64 * 1024;
    // Lines waiting for the main thread; a peer that outruns it by this much is dropped.
    static constexpr size_t 队列上限 = 4096;
    // Bytes waiting for the network thread to send; a peer that stops reading is dropped past them.
    static constexpr size_t 发送队列上限 = 1 << 20;
    static constexpr int 读缓冲字节 = 8192;
    static constexpr int 连接超时毫秒 = 5000;
    static constexpr uint64_t 心跳间隔毫秒 = 3000;
    // A peer that has not read for this long while this side has bytes for it counts as gone.
    static constexpr int 发送超时毫秒 = 5000;
    // A connection to a room that sends no line of the protocol within this long is dropped, and the room
    // waits on.
    static constexpr int 握手时限毫秒 = 3000;
    // A line begun must end within this long.
    static constexpr int 行时限毫秒 = 10000;

    联机传输() = default;
    ~联机传输() { 关闭(); }
    联机传输(const 联机传输&) = delete;
    联机传输& operator=(const 联机传输&) = delete;

    // Each closes the current session first and starts a new one.
    void 创建房间(uint16_t 端口);
    void 加入房间(const std::string& ip, uint16_t 端口);
    // Queues one line (LF added) for the network thread, never waiting on the socket; false when there is
    // no connected socket, or the queue is past its bound (the connection is then dropped).
    bool 发送(const std::string& 行);
    // Stops the current session and forgets it: its threads wake, end and close their sockets themselves.
    void 关闭();
    std::optional<网络事件> 取事件();

    // Tick count of the last bytes from the peer (eng::ticks_ms()).
    uint64_t 上次收到毫秒() const;
    // The listening port of the current room once it listens (0 before and without a room).
    uint16_t 监听端口() const;
    // Background threads still running, replaced sessions included.
    static int 运行中线程数() { return 活线程_.load(); }
    // Whether a first line from a new connection is one of the protocol's.
    static bool 像协议行(std::string_view 行);

    // The timings of the sessions started from now on (tests shorten them).
    uint64_t 心跳间隔 = 心跳间隔毫秒;
    int 发送超时 = 发送超时毫秒;
    int 握手时限 = 握手时限毫秒;
    int 行时限 = 行时限毫秒;

  private:
    struct 会话;
    static void 主机线程(std::shared_ptr<会话> s, uint16_t 端口);
    static void 加入线程(std::shared_ptr<会话> s, std::string ip, uint16_t 端口);
    static bool 等首行(会话& s, eng::TcpSocket& 套接字, eng::LineSplitter& 切分,
                       std::vector<std::string>& 首批);
    static void 接管连接(const std::shared_ptr<会话>& s, eng::TcpSocket 套接字, eng::LineSplitter 切分,
                         std::vector<std::string> 首批);
    static void 发送线程(std::shared_ptr<会话> s);
    static void 收包循环(会话& s, eng::LineSplitter& 切分);
    std::shared_ptr<会话> 开新会话();

    std::shared_ptr<会话> 当前_;
    static inline std::atomic<int> 活线程_{0};
};

// This machine's first IPv4 address, "127.0.0.1" when it has none.
std::string 本机IP();
