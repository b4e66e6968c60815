// 路由方式: one way of asking the home router to forward the room's port (UPnP IGD or NAT-PMP), and where
// to find the router. Every call blocks: they run on the port mapping's own thread, never in a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Where the router is looked for; the defaults find the real one. Tests point each at a stand-in on
// loopback.
struct 路由器位置 {
    // SSDP goes out of the interface with this IPv4 address ("" the system's choice), from this local port
    // (0 any), with this multicast TTL.
    std::string 组播接口;
    int 组播源端口 = 0;
    int 组播TTL = 2;
    // The NAT-PMP gateway ("" the default route's).
    std::string 网关;
};

// What the router answered to a request for a mapping.
struct 映射答复 {
    bool 成功 = false;
    std::string 局域网地址; // this machine's address as the router sees it
    std::string 公网地址;
    uint16_t 公网端口 = 0;
    int 租期秒 = 0;   // the lease the router granted
    std::string 原因; // why it failed
};

class 路由方式 {
  public:
    virtual ~路由方式() = default;
    // "UPnP" or "NAT-PMP".
    virtual const char* 名字() const = 0;
    // Forwards TCP 端口 (outside and in) to this machine for 租期秒; asked again to renew.
    virtual 映射答复 映射(uint16_t 端口, int 租期秒, uint64_t 截止毫秒) = 0;
    // Removes the mapping; errors are of no use to anyone then.
    virtual void 删除(uint16_t 端口, uint64_t 截止毫秒) = 0;
};

// The IGD found by SSDP (a second's wait); none, with the reason, when there is no usable one.
std::unique_ptr<路由方式> 找UPnP路由(const 路由器位置& 位置, std::string& 原因);
// The NAT-PMP gateway (it is only known to answer once it has).
std::unique_ptr<路由方式> 找NATPMP网关(const 路由器位置& 位置, std::string& 原因);
