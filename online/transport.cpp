// 联机传输: sessions, their threads and the receive loop.
#include "online/transport.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

struct 联机传输::会话 {
    std::atomic<bool> 运行中{true};
    eng::TcpListener 监听器;
    std::atomic<uint16_t> 监听端口{0};
    // Set once by the network thread before it queues 接通; written under 发送锁 so a send never sees a
    // half-moved socket.
    eng::TcpSocket 套接字;
    bool 已接通 = false;
    std::mutex 发送锁;
    std::atomic<uint64_t> 上次收到毫秒{0};
    uint64_t 心跳间隔 = 0;
    int 发送超时 = 0;
    // A write failed: the socket is closed, and the receive loop's end names this as the reason.
    std::atomic<bool> 写入失败{false};
    eng::ThreadSafeQueue<网络事件> 事件;

    void 告知(网络事件::种类 类, std::string 文本 = {}) { 事件.push({类, std::move(文本)}); }
    // A failure of a session that was closed on purpose is no news.
    void 失败(const char* 文本) {
        if (运行中) {
            告知(网络事件::种类::状态, 文本);
        }
    }
    // One whole line under the send lock. A peer that stopped reading would leave this side blocked inside
    // the send (the main thread, or the heartbeat holding the lock): after the timeout the connection goes.
    bool 写(std::string_view 行) {
        std::lock_guard 锁(发送锁);
        if (!运行中 || !已接通) {
            return false;
        }
        if (!套接字.send_all(行)) {
            写入失败 = true;
            套接字.close();
            return false;
        }
        return true;
    }
    void 关闭() {
        运行中 = false;
        监听器.close();
        套接字.close();
    }
};

namespace {
// The starter counts a thread before it starts, so a count taken right after a start already holds it; the
// thread takes itself off when its function returns.
struct 线程收尾 {
    std::atomic<int>& n;
    ~线程收尾() { --n; }
};
} // namespace

std::shared_ptr<联机传输::会话> 联机传输::开新会话() {
    关闭();
    当前_ = std::make_shared<会话>();
    当前_->心跳间隔 = 心跳间隔;
    当前_->发送超时 = 发送超时;
    return 当前_;
}

void 联机传输::创建房间(uint16_t 端口) {
    ++活线程_;
    std::thread(主机线程, 开新会话(), 端口).detach();
}

void 联机传输::加入房间(const std::string& ip, uint16_t 端口) {
    ++活线程_;
    std::thread(加入线程, 开新会话(), ip, 端口).detach();
}

void 联机传输::主机线程(std::shared_ptr<会话> s, uint16_t 端口) {
    线程收尾 收尾{活线程_};
    if (!s->监听器.listen(端口)) {
        s->失败("创建房间失败");
        return;
    }
    s->监听端口 = s->监听器.port();
    s->告知(网络事件::种类::状态, "房间已创建！把下面的IP告诉对方：\n" + 本机IP() + "\n等待对方加入……");
    auto 来客 = s->监听器.accept();
    if (!来客) {
        s->失败("创建房间失败");
        return;
    }
    接管连接(s, std::move(*来客));
}

void 联机传输::加入线程(std::shared_ptr<会话> s, std::string ip, uint16_t 端口) {
    线程收尾 收尾{活线程_};
    s->告知(网络事件::种类::状态, "正在连接 " + ip + " ……");
    eng::TcpSocket 套接字;
    // A host name is looked up here, off the main thread: a slow name server holds up no frame.
    if (!套接字.connect(eng::resolve_ipv4(ip).value_or(ip), 端口, 连接超时毫秒)) {
        s->失败("连接失败！请检查IP是否正确、对方是否已建房");
        return;
    }
    接管连接(s, std::move(套接字));
}

void 联机传输::接管连接(const std::shared_ptr<会话>& 会, eng::TcpSocket 套接字) {
    会话& s = *会;
    {
        std::lock_guard 锁(s.发送锁);
        if (!s.运行中) {
            return; // closed meanwhile: the new socket closes as it goes out of scope
        }
        s.套接字 = std::move(套接字);
        s.套接字.set_send_timeout(s.发送超时);
        s.已接通 = true;
    }
    s.上次收到毫秒 = eng::ticks_ms();
    ++活线程_;
    std::thread(心跳线程, 会).detach();
    s.告知(网络事件::种类::接通);
    收包循环(s);
}

void 联机传输::收包循环(会话& s) {
    eng::LineSplitter 切分(行上限);
    char 缓冲[读缓冲字节];
    std::string 原因 = "对方关闭了连接";
    while (s.运行中) {
        const long n = s.套接字.read_some(缓冲, sizeof 缓冲);
        if (n <= 0) {
            原因 = s.写入失败 ? "对方太久没有接收，发送失败" : n == 0 ? 原因 : "读取出错";
            break;
        }
        s.上次收到毫秒 = eng::ticks_ms();
        // Lines are cut at LF bytes, which never occur inside a multi-byte character, so a character split
        // between two reads is whole again before its line is decoded.
        for (auto& 行 : 切分.feed({缓冲, size_t(n)})) {
            if (行.empty()) {
                continue;
            }
            if (s.事件.size() >= 队列上限) {
                原因 = "对方发来的行太多，主线程来不及处理";
                s.运行中 = false;
                break;
            }
            s.告知(网络事件::种类::行, std::move(行));
        }
        if (切分.discarded() > 0) {
            原因 = "对方发来的一行超过64 KiB";
            break;
        }
    }
    s.套接字.close();
    s.告知(网络事件::种类::断开, 原因);
}

// Beside the receive loop rather than in the main thread's frame: a frame that takes long (the first
// painting of the deck builder's cards, seconds on a slow machine) must not make the peer take this side
// for gone.
void 联机传输::心跳线程(std::shared_ptr<会话> s) {
    线程收尾 收尾{活线程_};
    uint64_t 上次 = eng::ticks_ms();
    while (s->运行中 && s->套接字.is_open()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<uint64_t>(s->心跳间隔, 50)));
        if (eng::ticks_ms() - 上次 < s->心跳间隔) {
            continue;
        }
        上次 = eng::ticks_ms();
        s->写("P\n");
    }
}

bool 联机传输::发送(const std::string& 行) {
    if (!当前_) {
        return false;
    }
    return 当前_->写(行 + "\n");
}

void 联机传输::关闭() {
    if (当前_) {
        std::lock_guard 锁(当前_->发送锁);
        当前_->关闭();
    }
    当前_.reset();
}

std::optional<网络事件> 联机传输::取事件() {
    return 当前_ ? 当前_->事件.try_pop() : std::nullopt;
}

uint64_t 联机传输::上次收到毫秒() const {
    return 当前_ ? 当前_->上次收到毫秒.load() : 0;
}

uint16_t 联机传输::监听端口() const {
    return 当前_ ? 当前_->监听端口.load() : 0;
}

std::string 本机IP() {
    char 名[256] = {};
    if (gethostname(名, sizeof 名 - 1) != 0) {
        return "127.0.0.1";
    }
    return eng::resolve_ipv4(名).value_or("127.0.0.1");
}
