// 房间地址: where a joiner finds a room, as the player writes it: an IPv4 address or a host name, with an
// optional ":PORT" after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct 房间地址 {
    std::string 主机;
    uint16_t 端口 = 0;
    bool operator==(const 房间地址&) const = default;
};

// "HOST" takes 默认端口, "HOST:PORT" its own port (1 to 65535); none for an empty host, a bad port or a
// host that cannot be a name or an IPv4 address.
std::optional<房间地址> 解析房间地址(std::string_view 文字, uint16_t 默认端口);
// "HOST:PORT", the form the other player can type or paste.
std::string 地址文字(const std::string& 主机, uint16_t 端口);
