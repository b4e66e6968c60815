// 联机选项: reading the online developer options.
#include "online/online_options.h"

#include "core/background.h"
#include "core/text_tools.h"
#include "hand/battle_options.h"
#include "online/online_state.h"
#include "online/room_address.h"

namespace {
using 选项表 = std::map<std::string, std::string>;

// The pointer aims into the map itself, so it holds only while the map lives unchanged; null means
// the option was not given.
const std::string* 取选项(const 选项表& 选项, const std::string& 名) {
    const auto it = 选项.find(名);
    return it == 选项.end() ? nullptr : &it->second;
}
} // namespace

std::vector<std::string> 联机选项名() {
    return {"--join", "--port"};
}

std::vector<std::string> 联机开关名() {
    return {"--host"};
}

bool 要联机(const 选项表& 选项) {
    return 选项.contains("--host") || 选项.contains("--join");
}

std::optional<std::string> 联机选项错误(const 选项表& 选项) {
    if (选项.contains("--host") && 选项.contains("--join")) {
        return "--host and --join exclude each other";
    }
    // Without --host or --join only a stray --port is an error here; other options pass untouched.
    if (!要联机(选项)) {
        return 选项.contains("--port") ? std::optional<std::string>("--port needs --host or --join")
                                       : std::nullopt;
    }
    // The map is sorted by name, so with several foreign options the alphabetically first is
    // reported.
    for (const auto& [名, 值] : 选项) {
        if (名 != "--host" && 名 != "--join" && 名 != "--port" && 名 != "--deck") {
            return 名 + " starts a battle: it cannot go with --host or --join";
        }
    }
    return std::nullopt;
}

// Every check comes before the first write, so a refused option leaves deck, port and connection
// as they were.
std::optional<std::string> 应用联机选项(const 选项表& 选项) {
    std::optional<uint16_t> 端口;
    if (const std::string* 值 = 取选项(选项, "--port")) {
        const auto n = 解析整数(*值);
        if (!n || *n < 1 || *n > 65535) {
            return "--port 要求 1 到 65535 的端口号：“" + *值 + "”";
        }
        端口 = uint16_t(*n);
    }
    if (const std::string* 值 = 取选项(选项, "--join")) {
        // The default port serves only this check; 加入房间 parses the address again with the port set
        // below.
        if (!解析房间地址(*值, 联机::默认端口)) {
            return "--join 要求 地址 或 地址:端口（地址可以是主机名）：“" + *值 + "”";
        }
        // For example, "host:8000" with --port 9000 is refused, as two ports would compete.
        if (端口 && 值->find(':') != std::string::npos) {
            return "--join 的地址已带端口，不能再加 --port";
        }
    }
    if (const std::string* 值 = 取选项(选项, "--deck")) {
        std::string 原因;
        auto 构筑 = 解析构筑(*值, 原因);
        if (!原因.empty()) {
            return "--deck：" + 原因;
        }
        背景::构筑 = std::move(构筑);
        背景::关卡模式 = true; // the deck builder keeps a deck it is given
    }
    联机::进入联机();
    // Must precede the calls below, which read 状态.端口 as they open or join the room.
    if (端口) {
        联机::状态.端口 = *端口;
    }
    if (const std::string* ip = 取选项(选项, "--join")) {
        联机::状态.输入IP = *ip;
        联机::加入房间(*ip);
    } else {
        // Reached whenever --join is absent, without looking for --host, so callers must check 要联机
        // first.
        联机::创建房间();
    }
    return std::nullopt;
}
