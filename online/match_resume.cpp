// 联机: holding a match over a dropped link. The line counts are implicit: TCP keeps a connection's lines
// in order, so the n-th line after a side's "J|" is its n-th line, on both ends, without a number on it.
#include "online/online_state.h"

#include "battle/outside_links.h"
#include "core/text_tools.h"
#include "engine/log.h"
#include "hand/battle_body.h"
#include "online/match_protocol.h"

#include <charconv>
#include <random>

namespace {

constexpr const char* k等待文字 = "对方连接中断，等待重新连接…";

续连状态& 续() {
    return 联机::状态.续连;
}

bool 是主机() {
    return 联机::状态.模式 == 1;
}

uint64_t 新对局号() {
    std::random_device 源;
    std::mt19937_64 生成((uint64_t(源()) << 32) ^ 源());
    uint64_t 号 = 0;
    while (号 == 0) {
        号 = 生成();
    }
    return 号;
}

struct 握手 {
    uint64_t 对局号 = 0;
    long long 已应用 = 0;
};

// "J|ID|N": the match id in hex (0 for a joiner that has none yet) and the count of the receiver's lines
// the sender applied.
std::optional<握手> 解析握手(std::string_view 行) {
    const std::string_view 文 = 行.substr(2);
    const size_t 竖 = 文.find('|');
    if (竖 == std::string_view::npos || 竖 == 0 || 竖 > 16) {
        return std::nullopt;
    }
    握手 h;
    const auto [尾, 错] = std::from_chars(文.data(), 文.data() + 竖, h.对局号, 16);
    const auto n = 解析整数(文.substr(竖 + 1));
    if (错 != std::errc{} || 尾 != 文.data() + 竖 || !n || *n < 0) {
        return std::nullopt;
    }
    h.已应用 = *n;
    return h;
}

void 发握手() {
    char 号[17] = {};
    std::to_chars(号, 号 + 16, 续().对局号, 16);
    联机::传输.发送(std::string("J|") + 号 + "|" + std::to_string(续().已应用));
    续().已发握手 = true;
}

// The peer has applied this side's lines up to n: the kept ones up to it are let go. False for a count
// outside what this side kept.
bool 确认到(long long n) {
    auto& c = 续();
    if (n < c.对方已应用 || n > c.已发 || size_t(n - c.对方已应用) > c.未确认.size()) {
        return false;
    }
    for (; c.对方已应用 < n; ++c.对方已应用) {
        c.未确认字节 -= c.未确认.front().size();
        c.未确认.pop_front();
    }
    return true;
}

} // namespace

void 联机::再等重连(uint64_t 现在毫秒) {
    auto& c = 续();
    联机::传输.关闭();
    c.重连中 = false;
    c.对方会续连 = false;
    if (是主机()) {
        联机::传输.创建房间(c.房间端口);
        return;
    }
    c.下次重连毫秒 = 现在毫秒 + c.重连间隔毫秒;
    c.重连间隔毫秒 = std::min(c.重连间隔毫秒 * 2, 续连状态::最长重连间隔毫秒);
}

namespace {

void 拒绝(const std::string& 原因) {
    ++续().拒绝次数;
    eng::log_warning("联机：拒绝重连：" + 原因);
    联机::再等重连(eng::ticks_ms());
}

void 续上() {
    auto& c = 续();
    c.暂停中 = false;
    c.重连中 = false;
    c.重连间隔毫秒 = 1000;
    ++c.续上次数;
    联机::已连接 = true;
    联机::状态.状态文字 = "已连接！";
    战斗接口::状态.联机暂停 = false;
    牌本体::弹窗打开中 = false;
    eng::log_info("联机：重新连上，对局继续");
    联机对局::续连后对账();
}

// The rejoin's "J|" while paused: the match's id and a count this side can serve, or it is refused.
void 收重连握手(const std::string& 行) {
    auto& c = 续();
    const auto h = 解析握手(行);
    if (!h || h->对局号 != c.对局号) {
        拒绝("对局号不符");
        return;
    }
    const long long 起 = c.对方已应用;
    if (!确认到(h->已应用)) {
        拒绝("对方已处理的行数不符：" + std::to_string(h->已应用));
        return;
    }
    if (是主机()) {
        发握手();
    }
    c.对方会续连 = true;
    eng::log_info("联机：补发" + std::to_string(c.未确认.size()) + "行（对方已处理" +
                  std::to_string(h->已应用) + "行，此前确认" + std::to_string(起) + "行）");
    for (const std::string& l : c.未确认) {
        联机::传输.发送(l);
    }
    续上();
}

// A connection's first "J|": the peer counts. A joiner takes the room's match id.
void 收首次握手(const std::string& 行) {
    auto& c = 续();
    const auto h = 解析握手(行);
    if (!h || h->已应用 != 0) {
        eng::log_warning("联机：握手行无效：" + 行.substr(0, 40));
        return;
    }
    if (是主机() ? h->对局号 != 0 && h->对局号 != c.对局号 : h->对局号 == 0) {
        eng::log_warning("联机：握手的对局号不符，这一局不能续连");
        return;
    }
    c.对局号 = h->对局号 ? h->对局号 : c.对局号;
    c.对方会续连 = true;
}

} // namespace

void 联机::续连接通() {
    auto& c = 续();
    if (c.暂停中) {
        c.重连中 = true;
        ++c.重连次数;
        // The room answers once the joiner named the match; the joiner names it at once.
        if (!是主机()) {
            发握手();
        }
        return;
    }
    c = {};
    if (是主机()) {
        c.对局号 = 新对局号();
    }
    发握手();
}

bool 联机::处理续连行(const std::string& 行) {
    if (续().暂停中 && !行.starts_with("J|")) {
        拒绝("重连的连接没有先说对局号");
        return true;
    }
    if (行.starts_with("J|")) {
        续().暂停中 ? 收重连握手(行) : 收首次握手(行);
        return true;
    }
    if (行.starts_with("A|")) {
        const auto n = 解析整数(std::string_view(行).substr(2));
        return n && 确认到(*n);
    }
    return false;
}

void 联机::记下收到(const std::string& 行) {
    if (续().对方会续连 && 行 != "P" && !行.starts_with("J|") && !行.starts_with("A|")) {
        ++续().已应用;
    }
}

void 联机::记下发出(const std::string& 行) {
    auto& c = 续();
    if (!c.已发握手 || c.不可续) {
        return;
    }
    ++c.已发;
    c.未确认字节 += 行.size() + 1;
    c.未确认.push_back(行 + "\n");
    if (c.未确认.size() > 续连状态::最多保留行 || c.未确认字节 > 续连状态::最多保留字节) {
        eng::log_warning("联机：对方未确认的行超过上限，断线后这一局不能续连");
        c.不可续 = true;
        c.未确认 = {};
        c.未确认字节 = 0;
    }
}

bool 联机::尝试暂停(uint64_t 现在毫秒, std::string_view 场景) {
    auto& c = 续();
    if (场景 != "战斗" || 状态.对局.对战已结束 || !已连接 || !c.对方会续连 || c.不可续 || c.对局号 == 0) {
        return false;
    }
    c.房间端口 = 传输.监听端口() ? 传输.监听端口() : 状态.端口;
    已连接 = false;
    c.暂停中 = true;
    c.截止毫秒 = 现在毫秒 + 状态.重连等待毫秒;
    c.重连间隔毫秒 = 1000;
    状态.状态文字 = k等待文字;
    战斗接口::状态.联机暂停 = true;
    牌本体::弹窗打开中 = true;
    eng::log_warning("联机：对局暂停，等待重新连接");
    再等重连(现在毫秒);
    return true;
}

void 联机::续连每帧(uint64_t 现在毫秒) {
    auto& c = 续();
    if (!c.暂停中) {
        if (已连接 && c.对方会续连 && c.已应用 != c.已告知应用 &&
            现在毫秒 - c.上次确认毫秒 >= 续连状态::确认间隔毫秒) {
            c.已告知应用 = c.已应用;
            c.上次确认毫秒 = 现在毫秒;
            传输.发送("A|" + std::to_string(c.已应用));
        }
        return;
    }
    if (现在毫秒 >= c.截止毫秒) {
        结束暂停();
        return;
    }
    if (!是主机() && !c.重连中 && c.下次重连毫秒 != 0 && 现在毫秒 >= c.下次重连毫秒) {
        c.重连中 = true;
        c.下次重连毫秒 = 0;
        传输.加入房间(状态.加入主机, 状态.加入端口);
    }
}

void 联机::结束暂停() {
    续().暂停中 = false;
    战斗接口::状态.联机暂停 = false;
    断开连接();
    状态.状态文字 = 断线文字;
    状态.胜负结果 = "胜利！";
}

int 联机::重连余秒() {
    const auto& c = 续();
    const uint64_t 现在 = eng::ticks_ms();
    const uint64_t 余 = c.暂停中 && c.截止毫秒 > 现在 ? c.截止毫秒 - 现在 : 0;
    return int((余 + 999) / 1000);
}

nlohmann::json 联机::导出续连() {
    const auto& c = 续();
    return {{"暂停中", c.暂停中},     {"重连倒计时", 重连余秒()}, {"重连次数", c.重连次数},
            {"重连被拒", c.拒绝次数}, {"续上次数", c.续上次数},   {"已发行数", c.已发},
            {"已应用行数", c.已应用}};
}
