// 续连状态: what holds a match over a dropped link. The first "J|" of a connection gives the match its
// id; from then on each side counts the lines it sends and the peer's lines it applied (heartbeats, "J|"
// and "A|" aside), keeps what the peer has not acknowledged ("A|N") and, after a rejoin that names the
// id and the peer's count, sends again what the peer missed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct 续连状态 {
    static constexpr uint64_t 默认等待毫秒 = 120000;
    static constexpr size_t 最多保留行 = 4096;
    static constexpr size_t 最多保留字节 = 1 << 20;
    static constexpr uint64_t 确认间隔毫秒 = 500;
    static constexpr uint64_t 最长重连间隔毫秒 = 10000;

    uint64_t 对局号 = 0;     // 0 until the first "J|" of the match settled it
    bool 对方会续连 = false; // the peer said "J|" on this connection
    bool 已发握手 = false;
    long long 已发 = 0, 已应用 = 0;
    long long 对方已应用 = 0; // the peer's last "A|": the kept lines follow it
    long long 已告知应用 = 0;
    uint64_t 上次确认毫秒 = 0;
    std::deque<std::string> 未确认;
    size_t 未确认字节 = 0;
    bool 不可续 = false; // more than the bound went unacknowledged: a drop ends the match
    // The pause, in wall milliseconds of the system tick.
    bool 暂停中 = false;
    uint64_t 截止毫秒 = 0;
    uint16_t 房间端口 = 0; // the port a room listens on again
    uint64_t 下次重连毫秒 = 0;
    uint64_t 重连间隔毫秒 = 1000;
    bool 重连中 = false; // a connection of the rejoin is being tried or is saying its "J|"
    int 重连次数 = 0;
    int 拒绝次数 = 0;
    int 续上次数 = 0;
};
