// UPnP路由: asking an Internet Gateway Device over UPnP (SSDP to find it, SOAP to ask it), through
// libminiupnpc. Its HTTP calls keep the library's own timeouts.
#include "online/router_way.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>

#include <string>

namespace {

constexpr const char* k映射说明 = "paperduel";
constexpr int k发现毫秒 = 1000;

class UPnP路由 final : public 路由方式 {
  public:
    UPnP路由(UPNPUrls 地址表, IGDdatas 描述, const char* 局域网地址)
        : 地址表_(地址表), 描述_(描述), 局域网地址_(局域网地址) {}
    ~UPnP路由() override { FreeUPNPUrls(&地址表_); }
    UPnP路由(const UPnP路由&) = delete;
    UPnP路由& operator=(const UPnP路由&) = delete;

    const char* 名字() const override { return "UPnP"; }

    映射答复 映射(uint16_t 端口, int 租期秒, uint64_t) override {
        映射答复 答;
        char 公网[40] = {};
        if (UPNP_GetExternalIPAddress(地址表_.controlURL, 描述_.first.servicetype, 公网) !=
                UPNPCOMMAND_SUCCESS ||
            公网[0] == '\0') {
            答.原因 = "UPnP路由器没有给出公网地址";
            return 答;
        }
        const std::string 口 = std::to_string(端口), 期 = std::to_string(租期秒);
        const int 结果 =
            UPNP_AddPortMapping(地址表_.controlURL, 描述_.first.servicetype, 口.c_str(), 口.c_str(),
                                局域网地址_.c_str(), k映射说明, "TCP", nullptr, 期.c_str());
        if (结果 != UPNPCOMMAND_SUCCESS) {
            答.原因 = "UPnP路由器拒绝转发（错误 " + std::to_string(结果) + "）";
            return 答;
        }
        return {true, 局域网地址_, 公网, 端口, 租期秒, {}};
    }

    void 删除(uint16_t 端口, uint64_t) override {
        const std::string 口 = std::to_string(端口);
        UPNP_DeletePortMapping(地址表_.controlURL, 描述_.first.servicetype, 口.c_str(), "TCP", nullptr);
    }

  private:
    UPNPUrls 地址表_;
    IGDdatas 描述_;
    std::string 局域网地址_;
};

// Every kind of gateway answers to one of these, and they are all asked at once, so discovery takes one
// wait however many kinds stay silent: a second, the shortest the library waits.
constexpr const char* k设备类型[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                     "urn:schemas-upnp-org:device:InternetGatewayDevice:2",
                                     "urn:schemas-upnp-org:service:WANIPConnection:1",
                                     "urn:schemas-upnp-org:service:WANIPConnection:2",
                                     "urn:schemas-upnp-org:service:WANPPPConnection:1",
                                     nullptr};

} // namespace

std::unique_ptr<路由方式> 找UPnP路由(const 路由器位置& 位置, std::string& 原因) {
    UPNPUrls 地址表{};
    IGDdatas 描述{};
    char 局域网地址[64] = {};
    int 错误 = 0;
    UPNPDev* 设备 =
        upnpDiscoverDevices(k设备类型, k发现毫秒, 位置.组播接口.empty() ? nullptr : 位置.组播接口.c_str(),
                            nullptr, 位置.组播源端口, 0, (unsigned char)位置.组播TTL, &错误, 1);
    if (!设备) {
        原因 = "没有找到UPnP路由器";
        return nullptr;
    }
    // 1: a gateway that says it is connected to the outside with a public address. Behind another router
    // (a private or reserved outside address) a mapping would lead nowhere.
    const int 结果 = UPNP_GetValidIGD(设备, &地址表, &描述, 局域网地址, sizeof 局域网地址);
    freeUPNPDevlist(设备);
    if (结果 != 1) {
        if (结果 != 0) {
            FreeUPNPUrls(&地址表);
        }
        原因 = 结果 == 0 ? "没有找到UPnP路由器" : "UPnP路由器没有连上外网，或它的外网地址不是公网地址";
        return nullptr;
    }
    return std::make_unique<UPnP路由>(地址表, 描述, 局域网地址);
}
