// 联机传输: sessions, their threads, the receive loop and the sending thread.
#include "online/transport.h"

#include "engine/log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>
#include <unistd.h>

struct 联机传输::会话 {
    std::atomic<bool> 运行中{true};
    eng::TcpListener 监听器;
    std::atomic<uint16_t> 监听端口{0};
    // Moved in once under 锁 before 接通. Only the receive loop closes it, after the sending thread ended;
    // every other thread only shuts it down.
    eng::TcpSocket 套接字;
    std::mutex 锁; // 已接通, 读已结束, the outgoing queue and the socket's move
    std::condition_variable 有事;
    bool 已接通 = false;
    bool 读已结束 = false;
    std::deque<std::string> 待发;
    size_t 待发字节 = 0;
    std::atomic<uint64_t> 上次收到毫秒{0};
    uint64_t 心跳间隔 = 0;
    int 发送超时 = 0, 握手时限 = 0, 行时限 = 0;
    // A write failed or the queue overflowed: the socket is shut down, and the receive loop's end names
    // this as the reason.
    std::atomic<bool> 写入失败{false};
    eng::ThreadSafeQueue<网络事件> 事件;

    void 告知(网络事件::种类 类, std::string 文本 = {}) { 事件.push({类, std::move(文本)}); }
    // A failure of a session that was closed on purpose is no news.
    void 失败(const char* 文本) {
        if (运行中) {
            告知(网络事件::种类::状态, 文本);
        }
    }
    // Under 锁.
    void 写入失败了() {
        写入失败 = true;
        套接字.shutdown();
        有事.notify_all();
    }
    bool 排队(std::string 行) {
        std::lock_guard 守(锁);
        if (!运行中 || !已接通 || 读已结束 || 写入失败) {
            return false;
        }
        if (待发字节 + 行.size() > 发送队列上限) {
            写入失败了();
            return false;
        }
        待发字节 += 行.size();
        待发.push_back(std::move(行));
        有事.notify_one();
        return true;
    }
    // Under 锁.
    void 关闭() {
        运行中 = false;
        监听器.shutdown();
        套接字.shutdown();
        有事.notify_all();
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

bool 联机传输::像协议行(std::string_view 行) {
    static constexpr std::array<std::string_view, 7> 整行 = {"P", "R", "U", "W", "L", "E", "Q|"};
    static constexpr std::array<std::string_view, 17> 开头 = {"D|", "B|",  "N|",  "C|",  "G|",  "T|",
                                                              "M|", "H|",  "S|",  "Q1|", "Q2|", "K|",
                                                              "V|", "VR|", "VF|", "J|",  "A|"};
    return std::ranges::find(整行, 行) != 整行.end() ||
           std::ranges::any_of(开头, [行](std::string_view k) { return 行.starts_with(k); });
}

std::shared_ptr<联机传输::会话> 联机传输::开新会话() {
    关闭();
    当前_ = std::make_shared<会话>();
    当前_->心跳间隔 = 心跳间隔;
    当前_->发送超时 = 发送超时;
    当前_->握手时限 = 握手时限;
    当前_->行时限 = 行时限;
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
    for (;;) {
        auto 来客 = s->监听器.accept();
        if (!来客) {
            s->失败("创建房间失败");
            break;
        }
        eng::LineSplitter 切分(行上限);
        std::vector<std::string> 首批;
        if (等首行(*s, *来客, 切分, 首批)) {
            接管连接(s, std::move(*来客), std::move(切分), std::move(首批));
            break;
        }
        if (!s->运行中) {
            break;
        }
        // The stray connection closes as it goes out of scope.
        eng::log_warning("联机：来客没有按协议说话，断开，房间继续等待");
    }
    s->监听器.close();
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
    接管连接(s, std::move(套接字), eng::LineSplitter(行上限), {});
}

// The first non-empty line of a new connection, within the handshake bound: true when it is one of the
// protocol's (it and the lines read with it are kept for the main thread).
bool 联机传输::等首行(会话& s, eng::TcpSocket& 套接字, eng::LineSplitter& 切分,
                      std::vector<std::string>& 首批) {
    const uint64_t 限 = eng::ticks_ms() + uint64_t(s.握手时限);
    char 缓冲[读缓冲字节];
    while (s.运行中 && eng::ticks_ms() < 限) {
        if (!套接字.wait_readable(int(std::min<uint64_t>(限 - eng::ticks_ms(), 100)))) {
            continue;
        }
        const long n = 套接字.read_some(缓冲, sizeof 缓冲);
        if (n <= 0 || (void(首批 = 切分.feed({缓冲, size_t(n)})), 切分.discarded() > 0)) {
            return false;
        }
        std::erase(首批, std::string{});
        if (!首批.empty()) {
            return 像协议行(首批.front());
        }
    }
    return false;
}

void 联机传输::接管连接(const std::shared_ptr<会话>& 会, eng::TcpSocket 套接字, eng::LineSplitter 切分,
                        std::vector<std::string> 首批) {
    会话& s = *会;
    {
        std::lock_guard 守(s.锁);
        if (!s.运行中) {
            return; // closed meanwhile: the new socket closes as it goes out of scope
        }
        s.套接字 = std::move(套接字);
        s.套接字.set_send_timeout(s.发送超时);
        s.已接通 = true;
    }
    s.上次收到毫秒 = eng::ticks_ms();
    ++活线程_;
    std::thread 发送者(发送线程, 会);
    s.告知(网络事件::种类::接通);
    for (auto& 行 : 首批) {
        s.告知(网络事件::种类::行, std::move(行));
    }
    收包循环(s, 切分);
    {
        std::lock_guard 守(s.锁);
        s.读已结束 = true;
        s.套接字.shutdown();
        s.有事.notify_all();
    }
    发送者.join();
    s.套接字.close();
}

void 联机传输::收包循环(会话& s, eng::LineSplitter& 切分) {
    char 缓冲[读缓冲字节];
    std::string 原因 = "对方关闭了连接";
    uint64_t 行起 = 0; // when the line not ended yet began
    while (s.运行中) {
        if (切分.in_line()) {
            const uint64_t 已过 = eng::ticks_ms() - 行起;
            if (已过 >= uint64_t(s.行时限)) {
                原因 = "对方的一行太久没有发完";
                break;
            }
            if (!s.套接字.wait_readable(int(std::min<uint64_t>(s.行时限 - 已过, 200)))) {
                continue;
            }
        }
        const long n = s.套接字.read_some(缓冲, sizeof 缓冲);
        if (n <= 0) {
            原因 = s.写入失败 ? "对方太久没有接收，发送失败" : n == 0 ? 原因 : "读取出错";
            break;
        }
        s.上次收到毫秒 = eng::ticks_ms();
        const bool 原在行中 = 切分.in_line();
        // Lines are cut at LF bytes, which never occur inside a multi-byte character, so a character split
        // between two reads is whole again before its line is decoded.
        auto 行们 = 切分.feed({缓冲, size_t(n)});
        if (切分.in_line() && (!原在行中 || !行们.empty())) {
            行起 = eng::ticks_ms();
        }
        for (auto& 行 : 行们) {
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
    s.告知(网络事件::种类::断开, 原因);
}

// Beside the receive loop rather than in the main thread's frame: a frame that takes long (the first
// painting of the deck builder's cards, seconds on a slow machine) must not make the peer take this side
// for gone, and a peer that stops reading blocks this thread (up to the send timeout), never a frame. The
// first heartbeat goes at once: a room drops a connection that says nothing.
void 联机传输::发送线程(std::shared_ptr<会话> s) {
    线程收尾 收尾{活线程_};
    uint64_t 上次 = 0;
    std::unique_lock 守(s->锁);
    while (s->运行中 && !s->读已结束 && !s->写入失败) {
        if (s->待发.empty()) {
            const uint64_t 已过 = eng::ticks_ms() - 上次;
            if (已过 < s->心跳间隔) {
                s->有事.wait_for(守, std::chrono::milliseconds(std::min<uint64_t>(s->心跳间隔 - 已过, 50)));
                continue;
            }
            s->待发.push_back("P\n");
        }
        auto 批 = std::exchange(s->待发, {});
        s->待发字节 = 0;
        守.unlock();
        const bool 好 =
            std::ranges::all_of(批, [&](const std::string& 行) { return s->套接字.send_all(行); });
        上次 = eng::ticks_ms();
        守.lock();
        if (!好) {
            s->写入失败了();
        }
    }
}

bool 联机传输::发送(const std::string& 行) {
    return 当前_ && 当前_->排队(行 + "\n");
}

void 联机传输::关闭() {
    if (当前_) {
        std::lock_guard 守(当前_->锁);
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
