// 房间地址: reading the address a joiner typed.
#include "online/room_address.h"

#include "core/text_tools.h"

#include <algorithm>

namespace {
// Letters, digits, '-' and '.' make up both a host name and a dotted IPv4 address.
bool 可作主机(std::string_view 主机) {
    constexpr size_t 主机最长 = 253;
    return !主机.empty() && 主机.size() <= 主机最长 && std::all_of(主机.begin(), 主机.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.';
    });
}
} // namespace

std::optional<房间地址> 解析房间地址(std::string_view 文字, uint16_t 默认端口) {
    文字 = 去除空白(文字);
    const size_t 冒号 = 文字.rfind(':');
    // Without a colon 冒号 is npos and the whole text becomes the host. With several, the last one
    // splits: "a:b:80" leaves "a:b", which 可作主机 refuses.
    房间地址 地址{std::string(文字.substr(0, 冒号)), 默认端口};
    if (冒号 != std::string_view::npos) {
        const std::string_view 数字 = 文字.substr(冒号 + 1);
        const bool 全是数字 =
            std::all_of(数字.begin(), 数字.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Five digits reach 99999, so the range test below is still needed: 70000 passes here and
        // is refused there. Leading zeros count towards the length, so "000080" is refused
        // although its value would fit.
        const auto 端口 = 全是数字 && 数字.size() <= 5 ? 解析整数(数字) : std::nullopt;
        if (!端口 || *端口 < 1 || *端口 > 65535) {
            return std::nullopt;
        }
        地址.端口 = uint16_t(*端口);
    }
    if (!可作主机(地址.主机)) {
        return std::nullopt;
    }
    return 地址;
}

std::string 地址文字(const std::string& 主机, uint16_t 端口) {
    return 主机 + ":" + std::to_string(端口);
}
