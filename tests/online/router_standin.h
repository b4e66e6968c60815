// 路由器替身: small home routers on loopback for the real client libraries to talk to: an Internet Gateway
// Device (SSDP answers and a SOAP control point over HTTP) and a NAT-PMP gateway. Each records what it was
// asked. Nothing here listens beyond loopback or sends anywhere else.
#pragma once

#include "online/router_way.h"
#include "tests/online/online_support.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace 测试 {

// One request a stand-in router received.
struct 路由请求 {
    std::string 动作; // the SOAP action, or "映射" for a NAT-PMP mapping request
    std::map<std::string, std::string> 参数;
};

// A socket of one stand-in, with the thread that serves it. Each kind stops the thread in its own
// destructor, before the part that serves is gone.
class 替身服务 {
  public:
    virtual ~替身服务() = default;
    std::vector<路由请求> 请求() const {
        std::lock_guard l(锁_);
        return 请求_;
    }
    // The requests named 动作 that arrived so far.
    std::vector<路由请求> 请求(const std::string& 动作) const {
        std::vector<路由请求> 这些;
        for (const auto& r : 请求()) {
            if (r.动作 == 动作) {
                这些.push_back(r);
            }
        }
        return 这些;
    }
    bool 等请求(const std::string& 动作, size_t 个数 = 1, int 毫秒 = 3000) const {
        return 等到([&] { return 请求(动作).size() >= 个数; }, 毫秒);
    }

  protected:
    void 开始(int fd) {
        fd_ = fd;
        线程_ = std::thread([this] {
            while (!停_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) == 1) {
                    服务一次();
                }
            }
        });
    }
    void 停() {
        停_ = true;
        if (线程_.joinable()) {
            线程_.join();
        }
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    void 记(路由请求 r) {
        std::lock_guard l(锁_);
        请求_.push_back(std::move(r));
    }
    virtual void 服务一次() = 0;

    int fd_ = -1;
    std::atomic<bool> 停_{false};

  private:
    std::thread 线程_;
    mutable std::mutex 锁_;
    std::vector<路由请求> 请求_;
};

inline sockaddr_in 地址(const std::string& ip, uint16_t 端口) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(端口);
    inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

inline uint16_t 本端口(int fd) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    return ntohs(a.sin_port);
}

// A UDP port of loopback free right now, for SSDP to go out from.
inline uint16_t 空闲UDP端口() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = 地址("0.0.0.0", 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const uint16_t p = 本端口(fd);
    ::close(fd);
    return p;
}

// The public addresses the stand-ins give only ever appear as text. They cannot come from the documentation
// ranges: the UPnP library takes a gateway with a reserved outside address for one behind another router.
//
// The IGD's control point: serves its root description and answers GetStatusInfo, GetExternalIPAddress,
// AddPortMapping and DeletePortMapping as a connected gateway does.
class IGD替身 final : public 替身服务 {
  public:
    // 压住映射: AddPortMapping waits for 放行(), as a slow router would keep it waiting.
    enum class 脾气 { 照办, 拒绝映射, 不答, 压住映射 };
    static constexpr const char* 公网地址 = "93.184.216.34";

    explicit IGD替身(脾气 性子 = 脾气::照办) : 性子_(性子) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a = 地址("127.0.0.1", 0);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd, 8), 0);
        端口_ = 本端口(fd);
        开始(fd);
    }
    ~IGD替身() override {
        停();
        for (int c : 挂着_) {
            ::close(c);
        }
    }
    // The held AddPortMappings are answered, and the ones after them at once.
    void 放行() {
        std::lock_guard l(挂锁_);
        性子_ = 脾气::照办;
        for (int c : 挂着_) {
            应答(c, "AddPortMapping");
            ::close(c);
        }
        挂着_.clear();
    }
    std::string 描述地址() const { return "http://127.0.0.1:" + std::to_string(端口_) + "/rootDesc.xml"; }

  private:
    void 服务一次() override {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) {
            return;
        }
        const std::string 请求 = 读请求(c);
        const std::string 动作 = 取(请求, R"re(SOAPAction:\s*"[^#"]*#(\w+)")re");
        if (请求.starts_with("GET ")) {
            回(c, "200 OK", k描述);
        } else {
            路由请求 r{动作, {}};
            static const std::regex 参数式(R"(<(New\w+)>([^<]*)</\1>)");
            for (std::sregex_iterator i(请求.begin(), 请求.end(), 参数式), 尾; i != 尾; ++i) {
                r.参数[(*i)[1]] = (*i)[2];
            }
            记(r);
            std::lock_guard l(挂锁_);
            if (性子_ == 脾气::不答 || (性子_ == 脾气::压住映射 && 动作 == "AddPortMapping")) {
                挂着_.push_back(c); // the connection stays open and silent
                return;
            }
            应答(c, 动作);
        }
        ::close(c);
    }
    void 应答(int c, const std::string& 动作) {
        if (动作 == "AddPortMapping" && 性子_ == 脾气::拒绝映射) {
            回(c, "500 Internal Server Error",
               信封("<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
                    "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>718</errorCode>"
                    "<errorDescription>ConflictInMappingEntry</errorDescription></UPnPError></detail></"
                    "s:Fault>"));
            return;
        }
        std::string 值;
        if (动作 == "GetStatusInfo") {
            值 = "<NewConnectionStatus>Connected</NewConnectionStatus><NewLastConnectionError>ERROR_NONE"
                 "</NewLastConnectionError><NewUptime>100</NewUptime>";
        } else if (动作 == "GetExternalIPAddress") {
            值 = std::string("<NewExternalIPAddress>") + 公网地址 + "</NewExternalIPAddress>";
        }
        回(c, "200 OK",
           信封("<u:" + 动作 + "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" + 值 +
                "</u:" + 动作 + "Response>"));
    }
    static std::string 信封(const std::string& 体) {
        return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>" +
               体 + "</s:Body></s:Envelope>";
    }
    static std::string 取(const std::string& 文字, const char* 式) {
        std::smatch m;
        return std::regex_search(文字, m, std::regex(式, std::regex::icase)) ? m[1].str() : "";
    }
    // The head and as much of the body as its Content-Length gives.
    static std::string 读请求(int c) {
        std::string 收;
        char 缓冲[4096];
        const uint64_t 截止 = eng::ticks_ms() + 2000;
        while (eng::ticks_ms() < 截止) {
            const size_t 头尾 = 收.find("\r\n\r\n");
            if (头尾 != std::string::npos) {
                const std::string 长 = 取(收, R"(Content-Length:\s*(\d+))");
                if (收.size() >= 头尾 + 4 + (长.empty() ? 0 : std::stoul(长))) {
                    break;
                }
            }
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1) {
                continue;
            }
            const ssize_t n = ::recv(c, 缓冲, sizeof 缓冲, 0);
            if (n <= 0) {
                break;
            }
            收.append(缓冲, size_t(n));
        }
        return 收;
    }
    static void 回(int c, const std::string& 状态, const std::string& 体) {
        const std::string 全 =
            "HTTP/1.1 " + 状态 +
            "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: " + std::to_string(体.size()) +
            "\r\nConnection: close\r\n\r\n" + 体;
        (void)!::send(c, 全.data(), 全.size(), MSG_NOSIGNAL);
    }

    static constexpr const char* k描述 =
        "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\"><specVersion><major>1</major>"
        "<minor>0</minor></"
        "specVersion><device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1"
        "</deviceType><friendlyName>stand-in router</friendlyName><deviceList><device><deviceType>"
        "urn:schemas-upnp-org:device:WANDevice:1</deviceType><serviceList><service><serviceType>"
        "urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType><serviceId>"
        "urn:upnp-org:serviceId:WANCommonIFC1</serviceId><controlURL>/ctl/CmnIfCfg</controlURL><eventSubURL>"
        "/evt/CmnIfCfg</eventSubURL><SCPDURL>/WANCfg.xml</SCPDURL></service></"
        "serviceList><deviceList><device>"
        "<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType><serviceList><service>"
        "<serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType><serviceId>"
        "urn:upnp-org:serviceId:WANIPConn1</serviceId><controlURL>/ctl/IPConn</controlURL><eventSubURL>"
        "/evt/IPConn</eventSubURL><SCPDURL>/WANIPCn.xml</SCPDURL></service></serviceList></device></"
        "deviceList>"
        "</device></deviceList></device></root>";

    std::mutex 挂锁_;
    脾气 性子_;
    uint16_t 端口_ = 0;
    std::vector<int> 挂着_;
};

// SSDP on loopback: joins the multicast group on 127.0.0.1 and answers the M-SEARCHes that come from one
// source port with the IGD's description address. Other tests' stand-ins may share port 1900 at the same
// time; each answers only its own client.
class SSDP替身 final : public 替身服务 {
  public:
    SSDP替身(std::string 描述地址, uint16_t 客户端口) : 描述地址_(std::move(描述地址)), 客户端口_(客户端口) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int 一 = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一);
        sockaddr_in a = 地址("239.255.255.250", 1900);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
        ip_mreq 组{};
        inet_pton(AF_INET, "239.255.255.250", &组.imr_multiaddr);
        inet_pton(AF_INET, "127.0.0.1", &组.imr_interface);
        EXPECT_EQ(setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &组, sizeof 组), 0) << std::strerror(errno);
        开始(fd);
    }
    ~SSDP替身() override { 停(); }

  private:
    void 服务一次() override {
        char 缓冲[2048];
        sockaddr_in 来自{};
        socklen_t 长 = sizeof 来自;
        const ssize_t n = ::recvfrom(fd_, 缓冲, sizeof 缓冲, 0, reinterpret_cast<sockaddr*>(&来自), &长);
        if (n <= 0 || ntohs(来自.sin_port) != 客户端口_) {
            return;
        }
        const std::string 包(缓冲, size_t(n));
        std::smatch m;
        if (!包.starts_with("M-SEARCH") ||
            !std::regex_search(包, m, std::regex("\r\nST: *([^\r]*)", std::regex::icase))) {
            return;
        }
        const std::string st = m[1];
        记({"M-SEARCH", {{"ST", st}}});
        const std::string 答 = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: " + st +
                               "\r\nUSN: uuid:00000000-0000-0000-0000-000000000001::" + st +
                               "\r\nLOCATION: " + 描述地址_ + "\r\n\r\n";
        (void)!::sendto(fd_, 答.data(), 答.size(), 0, reinterpret_cast<sockaddr*>(&来自), 长);
    }

    std::string 描述地址_;
    uint16_t 客户端口_;
};

// A NAT-PMP gateway on an address of its own inside 127.0.0.0/8 (port 5351 is fixed, so tests running at
// the same time each take another address). It answers with its public address, maps the
// outside port 给端口 and grants the lease asked for, or at most 最长租期.
struct NATPMP脾气 {
    bool 应答 = true;
    uint16_t 给端口 = 40000;
    uint32_t 最长租期 = 1u << 31;
};

class NATPMP替身 final : public 替身服务 {
  public:
    static constexpr const char* 公网地址 = "93.184.216.35";

    explicit NATPMP替身(NATPMP脾气 性子 = {}) : 性子_(性子) {
        std::mt19937 随机(std::random_device{}());
        for (int 试 = 0; 试 < 50 && fd_ < 0; ++试) {
            网关_ = "127." + std::to_string(随机() % 250 + 2) + "." + std::to_string(随机() % 256) + "." +
                    std::to_string(随机() % 250 + 2);
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in a = 地址(网关_, 5351);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                开始(fd);
            } else {
                ::close(fd);
            }
        }
        EXPECT_GE(fd_, 0) << "no free loopback address for the gateway";
    }
    ~NATPMP替身() override { 停(); }
    const std::string& 网关() const { return 网关_; }

  private:
    void 服务一次() override {
        unsigned char 包[16];
        sockaddr_in 来自{};
        socklen_t 长 = sizeof 来自;
        const ssize_t n = ::recvfrom(fd_, 包, sizeof 包, 0, reinterpret_cast<sockaddr*>(&来自), &长);
        if (n < 2 || 包[0] != 0) {
            return;
        }
        const unsigned char 操作 = 包[1];
        std::vector<unsigned char> 答 = {0, uint8_t(128 + 操作), 0, 0, 0, 0, 0, 1}; // result 0, epoch 1
        if (操作 == 0 && n == 2) {
            记({"公网地址", {}});
            in_addr 公网{};
            inet_pton(AF_INET, 公网地址, &公网);
            const auto* b = reinterpret_cast<const unsigned char*>(&公网);
            答.insert(答.end(), b, b + 4);
        } else if ((操作 == 1 || 操作 == 2) && n == 12) {
            const uint32_t 租期 =
                uint32_t(包[8]) << 24 | uint32_t(包[9]) << 16 | uint32_t(包[10]) << 8 | 包[11];
            记({"映射",
                {{"协议", 操作 == 2 ? "TCP" : "UDP"},
                 {"内部端口", std::to_string(包[4] << 8 | 包[5])},
                 {"外部端口", std::to_string(包[6] << 8 | 包[7])},
                 {"租期", std::to_string(租期)}}});
            const uint32_t 给 = std::min(租期, 性子_.最长租期);
            const uint16_t 口 = 性子_.给端口;
            答.insert(答.end(), {包[4], 包[5], uint8_t(口 >> 8), uint8_t(口), uint8_t(给 >> 24),
                                 uint8_t(给 >> 16), uint8_t(给 >> 8), uint8_t(给)});
        } else {
            return;
        }
        if (性子_.应答) {
            (void)!::sendto(fd_, 答.data(), 答.size(), 0, reinterpret_cast<sockaddr*>(&来自), 长);
        }
    }

    NATPMP脾气 性子_;
    std::string 网关_;
};

// Where the client libraries find the stand-ins: SSDP out of loopback only, with a TTL of 0 so that not even
// a misrouted packet leaves this machine.
inline 路由器位置 替身位置(uint16_t SSDP源端口, const std::string& 网关) {
    路由器位置 位置;
    位置.组播接口 = "127.0.0.1";
    位置.组播源端口 = SSDP源端口;
    位置.组播TTL = 0;
    位置.网关 = 网关;
    return 位置;
}

} // namespace 测试
