// 联机传输: the TCP transport of online play. Each room or join is one session with its own background
// thread (accept or connect, then the blocking receive loop) and its own event queue; the main thread takes
// the events out once a frame. A session that was replaced keeps running until its socket is closed, but
// nothing it does can reach the session that replaced it.
#pragma once

#include "engine/net.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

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
    static constexpr int 读缓冲字节 = 8192;
    static constexpr int 连接超时毫秒 = 5000;
    static constexpr uint64_t 心跳间隔毫秒 = 3000;
    // A peer that has not read for this long while this side has bytes for it counts as gone.
    static constexpr int 发送超时毫秒 = 5000;

    联机传输() = default;
    ~联机传输() { 关闭(); }
    联机传输(const 联机传输&) = delete;
    联机传输& operator=(const 联机传输&) = delete;

    // Each closes the current session first and starts a new one.
    void 创建房间(uint16_t 端口);
    void 加入房间(const std::string& ip, uint16_t 端口);
    // Writes one line (LF added) under the send lock; false when there is no connected socket or it failed.
    bool 发送(const std::string& 行);
    // Closes sockets and the listener of the current session and forgets it (its thread ends on its own).
    void 关闭();
    std::optional<网络事件> 取事件();

    // Tick count of the last bytes from the peer (eng::ticks_ms()).
    uint64_t 上次收到毫秒() const;
    // The listening port of the current room once it listens (0 before and without a room).
    uint16_t 监听端口() const;
    // Background threads still running, replaced sessions included.
    static int 运行中线程数() { return 活线程_.load(); }

    // The heartbeat and the send timeout of the sessions started from now on (tests shorten them).
    uint64_t 心跳间隔 = 心跳间隔毫秒;
    int 发送超时 = 发送超时毫秒;

  private:
    struct 会话;
    static void 主机线程(std::shared_ptr<会话> s, uint16_t 端口);
    static void 加入线程(std::shared_ptr<会话> s, std::string ip, uint16_t 端口);
    static void 接管连接(const std::shared_ptr<会话>& s, eng::TcpSocket 套接字);
    static void 心跳线程(std::shared_ptr<会话> s);
    static void 收包循环(会话& s);
    std::shared_ptr<会话> 开新会话();

    std::shared_ptr<会话> 当前_;
    static inline std::atomic<int> 活线程_{0};
};

// This machine's first IPv4 address, "127.0.0.1" when it has none.
std::string 本机IP();
