// 联机: the connection as the game sees it: rooms and joins, sending, losing the peer, and the work of
// every frame on the main thread.
#include "online/online_state.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "engine/log.h"
#include "hand/battle_body.h"
#include "online/match_exchange.h"
#include "online/match_protocol.h"
#include "online/room_address.h"

namespace {

// The battle sends through this while a peer is there.
void 连上战斗() {
    战斗接口::联机模式 = 联机::状态.模式;
    战斗接口::联机发送 = [](const std::string& 行) {
        联机交换::记下发出(行);
        联机::发消息(行);
    };
    // The winner's last snapshot goes before its "W": the peer takes the win only once its own board
    // shows its hero down.
    战斗接口::联机胜负 = [](bool 我方胜) {
        if (我方胜) {
            联机对局::发送终局快照();
        }
        我方胜 ? 联机::我方获胜() : 联机::我方战败();
    };
}

void 断开战斗() {
    战斗接口::联机模式 = 0;
    战斗接口::联机发送 = {};
    战斗接口::联机胜负 = {};
}

// While paused the connection's news belongs to the rejoin: a failed join or a lost connection is one
// more try, a new connection must first name the match.
void 处理暂停中事件(const 网络事件& e, uint64_t 现在毫秒) {
    switch (e.类) {
    case 网络事件::种类::行:
        联机::处理消息(e.文本, "");
        break;
    case 网络事件::种类::状态:
        if (e.文本.find("失败") != std::string::npos) {
            联机::再等重连(现在毫秒);
        }
        break;
    case 网络事件::种类::接通:
        联机::续连接通();
        break;
    case 网络事件::种类::断开:
        eng::log_warning("联机：重连的连接结束：" + e.文本);
        联机::再等重连(现在毫秒);
        break;
    }
}

void 处理网络事件(const 网络事件& e, uint64_t 现在毫秒, std::string_view 场景) {
    auto& s = 联机::状态;
    if (联机::暂停中()) {
        处理暂停中事件(e, 现在毫秒);
        return;
    }
    switch (e.类) {
    case 网络事件::种类::行:
        联机::处理消息(e.文本, 场景);
        break;
    case 网络事件::种类::状态:
        s.状态文字 = e.文本;
        break;
    case 网络事件::种类::接通:
        s.已连接 = true;
        s.状态文字 = "已连接！";
        连上战斗();
        联机::续连接通();
        break;
    case 网络事件::种类::断开:
        eng::log_warning("联机连接结束：" + e.文本);
        if (!联机::尝试暂停(现在毫秒, 场景)) {
            联机::断线处理();
        }
        break;
    }
}

// The deck list as one line, cut after the last whole name that keeps the line under the peer's limit.
std::string 构筑行() {
    std::string 行 = "D|";
    for (size_t i = 0; i < 背景::构筑.size(); ++i) {
        const std::string 项 = (i ? "," : "") + 背景::构筑[i];
        if (行.size() + 项.size() >= 联机传输::行上限) {
            eng::log_warning("卡组太长，只发送了前" + std::to_string(i) + "张");
            break;
        }
        行 += 项;
    }
    return 行;
}

} // namespace

void 联机::进入联机() {
    联机入口 = true;
    联机局 = true;
}

void 联机::创建房间() {
    状态.模式 = 1;
    联机局 = true;
    断开连接();
    ++状态.线程代;
    状态.状态文字 = "正在创建房间……";
    传输.创建房间(状态.端口);
}

void 联机::加入房间(const std::string& ip) {
    状态.模式 = 2;
    联机局 = true;
    断开连接();
    ++状态.线程代;
    状态.状态文字 = "正在连接 " + ip + " ……";
    // An address that cannot be one fails the join like a host nobody answers at.
    const auto 目标 = 解析房间地址(ip, 状态.端口).value_or(房间地址{"", 状态.端口});
    状态.加入主机 = 目标.主机;
    状态.加入端口 = 目标.端口;
    传输.加入房间(目标.主机, 目标.端口);
}

void 联机::发消息(const std::string& 行) {
    记下发出(行);
    if (已连接) {
        传输.发送(行); // a failed write shows up as a read error or as silence
    }
}

void 联机::断开连接() {
    已连接 = false;
    传输.关闭();
    断开战斗();
}

void 联机::断线处理() {
    if (已连接) {
        断开连接();
        状态.状态文字 = 断线文字;
    }
}

void 联机::断开并重置() {
    断开连接();
    状态表 新{};
    新.联机开始 = std::move(状态.联机开始);
    新.刷新构筑 = std::move(状态.刷新构筑);
    新.对局消息钩子 = std::move(状态.对局消息钩子);
    新.端口 = 状态.端口;
    新.重连等待毫秒 = 状态.重连等待毫秒;
    新.输入IP = std::move(状态.输入IP);
    状态 = std::move(新);
    牌本体::弹窗打开中 = false;
}

void 联机::每帧(uint64_t 现在毫秒, std::string_view 场景) {
    for (int i = 0; i < 每帧行数上限; ++i) {
        const auto e = 传输.取事件();
        if (!e) {
            break;
        }
        处理网络事件(*e, 现在毫秒, 场景);
    }
    续连每帧(现在毫秒);
    if (!已连接) {
        return;
    }
    const uint64_t 上次 = 传输.上次收到毫秒();
    if (现在毫秒 > 上次 && 现在毫秒 - 上次 > 静默上限毫秒) {
        eng::log_warning("联机：对方" + std::to_string(静默上限毫秒 / 1000) + "秒没有消息");
        if (!尝试暂停(现在毫秒, 场景)) {
            断线处理();
        }
        return;
    }
    if (场景 == "自选卡") {
        const std::string 行 = 构筑行();
        if (行 != 状态.上次发送构筑) {
            状态.上次发送构筑 = 行;
            发消息(行);
        }
    }
}
