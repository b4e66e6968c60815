// NATPMP网关: asking the gateway over NAT-PMP (UDP port 5351), through libnatpmp. The library resends on its
// own schedule; the waits here end at the caller's deadline.
#include "online/router_way.h"

#include "engine/net.h"

#include <natpmp.h>

#include <algorithm>
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

class NATPMP网关 final : public 路由方式 {
  public:
    explicit NATPMP网关(const natpmp_t& 连接) : 连接_(连接) {}
    ~NATPMP网关() override { closenatpmp(&连接_); }
    NATPMP网关(const NATPMP网关&) = delete;
    NATPMP网关& operator=(const NATPMP网关&) = delete;

    const char* 名字() const override { return "NAT-PMP"; }

    映射答复 映射(uint16_t 端口, int 租期秒, uint64_t 截止毫秒) override {
        映射答复 答;
        natpmpresp_t 回应{};
        if (sendpublicaddressrequest(&连接_) < 0 || 等回应(回应, 截止毫秒) != 0) {
            答.原因 = "NAT-PMP网关没有给出公网地址";
            return 答;
        }
        char 公网[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &回应.pnu.publicaddress.addr, 公网, sizeof 公网);
        if (sendnewportmappingrequest(&连接_, NATPMP_PROTOCOL_TCP, 端口, 端口, uint32_t(租期秒)) < 0) {
            答.原因 = "NAT-PMP请求发不出去";
            return 答;
        }
        if (const int 结果 = 等回应(回应, 截止毫秒); 结果 != 0) {
            答.原因 = 结果 == NATPMP_TRYAGAIN ? "NAT-PMP网关没有回应"
                                              : "NAT-PMP网关拒绝转发（错误 " + std::to_string(结果) + "）";
            return 答;
        }
        return {true,
                本地地址(),
                公网,
                回应.pnu.newportmapping.mappedpublicport,
                int(回应.pnu.newportmapping.lifetime),
                {}};
    }

    // A lifetime of 0 with no outside port asks for the removal.
    void 删除(uint16_t 端口, uint64_t 截止毫秒) override {
        natpmpresp_t 回应{};
        if (sendnewportmappingrequest(&连接_, NATPMP_PROTOCOL_TCP, 端口, 0, 0) >= 0) {
            等回应(回应, 截止毫秒);
        }
    }

  private:
    // 0 for an answer, NATPMP_TRYAGAIN when none came in time, else the library's error.
    int 等回应(natpmpresp_t& 回应, uint64_t 截止毫秒) {
        for (;;) {
            const int 结果 = readnatpmpresponseorretry(&连接_, &回应);
            const uint64_t 现在 = eng::ticks_ms();
            if (结果 != NATPMP_TRYAGAIN || 现在 >= 截止毫秒) {
                return 结果;
            }
            timeval 重发{};
            getnatpmprequesttimeout(&连接_, &重发);
            const long 到重发 = 重发.tv_sec * 1000L + 重发.tv_usec / 1000;
            pollfd p{连接_.s, POLLIN, 0};
            poll(&p, 1, int(std::clamp<long>(std::min<long>(到重发, long(截止毫秒 - 现在)), 1, 1000)));
        }
    }
    // The address of this machine on the way to the gateway.
    std::string 本地地址() const {
        sockaddr_in 本机{};
        socklen_t 长 = sizeof 本机;
        char 文字[INET_ADDRSTRLEN] = {};
        if (getsockname(连接_.s, reinterpret_cast<sockaddr*>(&本机), &长) != 0 ||
            !inet_ntop(AF_INET, &本机.sin_addr, 文字, sizeof 文字)) {
            return {};
        }
        return 文字;
    }

    natpmp_t 连接_;
};

} // namespace

std::unique_ptr<路由方式> 找NATPMP网关(const 路由器位置& 位置, std::string& 原因) {
    in_addr 网关{};
    const bool 指定 = !位置.网关.empty();
    if (指定 && inet_pton(AF_INET, 位置.网关.c_str(), &网关) != 1) {
        原因 = "NAT-PMP网关地址有误";
        return nullptr;
    }
    natpmp_t 连接{};
    if (initnatpmp(&连接, 指定 ? 1 : 0, 网关.s_addr) < 0) {
        原因 = "找不到NAT-PMP网关";
        return nullptr;
    }
    return std::make_unique<NATPMP网关>(连接);
}
