// The router's forwarding of a room's port, through the real libminiupnpc and libnatpmp against stand-in
// routers on loopback: what each way asks for, which way wins, the lease renewed and the mapping removed,
// and a router that never answers, which the lobby gives up on without a frame waiting for it.
#include "online/lobby_addresses.h"
#include "online/port_mapping.h"
#include "tests/online/router_standin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using 阶段 = 映射情况::阶段;
using 测试::IGD替身;
using 测试::NATPMP替身;
using 测试::SSDP替身;
using 测试::等到;

// Used as both the inside and the requested outside port, so "7777" in the expected requests and
// addresses below comes from here.
constexpr uint16_t k房间端口 = 7777;

class 端口映射测试 : public ::testing::Test {
  protected:
    // Declared before the mapping, so they are still there for its removal at the end.
    std::unique_ptr<IGD替身> igd;
    std::unique_ptr<SSDP替身> ssdp;
    std::unique_ptr<NATPMP替身> natpmp;
    端口映射 映射;

    // A gateway over UPnP that behaves as 性子.
    void 有IGD(IGD替身::脾气 性子) {
        // The IGD comes first because its constructor binds the HTTP port that the SSDP answer has
        // to carry in its description address.
        igd = std::make_unique<IGD替身>(性子);
        ssdp = std::make_unique<SSDP替身>(igd->描述地址(), SSDP源端口_);
    }
    // A second call replaces the gateway with one that has a newly drawn address and an empty
    // request record.
    void 有NATPMP(测试::NATPMP脾气 性子 = {}) { natpmp = std::make_unique<NATPMP替身>(性子); }
    // The stand-ins' whereabouts (a NAT-PMP gateway address nobody answers at when there is none).
    映射设置 替身设置() const {
        映射设置 设;
        设.询问路由器 = true;
        设.位置 = 测试::替身位置(SSDP源端口_, natpmp ? natpmp->网关() : "127.0.0.1");
        return 设;
    }
    void 开始() {
        映射.设置 = 替身设置();
        映射.跟随房间(k房间端口);
    }
    bool 等阶段(阶段 阶, int 毫秒 = 3000) {
        return 等到([&] { return 映射.情况().阶 == 阶; }, 毫秒);
    }

  private:
    uint16_t SSDP源端口_ = 测试::空闲UDP端口();
};

TEST_F(端口映射测试, UPnPFirstThenNATPMPEachAskedForTheRoomPortAndRemovedWhenTheRoomCloses) {
    struct 例 {
        const char* 名;
        std::optional<IGD替身::脾气> 网关;
        const char* 方式;
        std::string 公网;
    };
    const 例 例表[] = {
        {"an IGD found by SSDP wins over NAT-PMP", IGD替身::脾气::照办, "UPnP", "93.184.216.34:7777"},
        {"no IGD answers", std::nullopt, "NAT-PMP", "93.184.216.35:40000"},
        {"the IGD refuses the mapping", IGD替身::脾气::拒绝映射, "NAT-PMP", "93.184.216.35:40000"},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        // The previous case's IGD must be gone, or the case without one would still find it.
        igd.reset(), ssdp.reset();
        if (e.网关) {
            有IGD(*e.网关);
        }
        // A new gateway for each case, so the request counts and indexes below cover this case
        // alone.
        有NATPMP();
        开始();
        ASSERT_TRUE(等阶段(阶段::已映射));
        nlohmann::json 表;
        映射.写入导出(表);
        EXPECT_EQ(表, nlohmann::json({{"端口映射", "已映射"},
                                      {"映射方式", e.方式},
                                      {"局域网地址", "127.0.0.1:7777"},
                                      {"公网地址", e.公网},
                                      {"映射原因", ""}}));
        if (igd) {
            ASSERT_EQ(igd->请求("AddPortMapping").size(), 1u);
            EXPECT_EQ(igd->请求("AddPortMapping")[0].参数,
                      (std::map<std::string, std::string>{{"NewRemoteHost", ""},
                                                          {"NewExternalPort", "7777"},
                                                          {"NewProtocol", "TCP"},
                                                          {"NewInternalPort", "7777"},
                                                          {"NewInternalClient", "127.0.0.1"},
                                                          {"NewEnabled", "1"},
                                                          {"NewPortMappingDescription", "paperduel"},
                                                          {"NewLeaseDuration", "3600"}}));
        }
        const auto 映射请求 = natpmp->请求("映射");
        if (std::string(e.方式) == "NAT-PMP") {
            ASSERT_EQ(映射请求.size(), 1u);
            EXPECT_EQ(映射请求[0].参数,
                      (std::map<std::string, std::string>{
                          {"协议", "TCP"}, {"内部端口", "7777"}, {"外部端口", "7777"}, {"租期", "3600"}}));
        } else {
            EXPECT_TRUE(映射请求.empty()) << "NAT-PMP is not asked once UPnP mapped the port";
        }

        映射.跟随房间(0);
        // The state is checked without waiting, while the removal is waited for below: closing the
        // room shows at once, and the router hears of it in its own time.
        EXPECT_EQ(映射.情况().阶, 阶段::无);
        if (std::string(e.方式) == "UPnP") {
            ASSERT_TRUE(igd->等请求("DeletePortMapping"));
            EXPECT_EQ(igd->请求("DeletePortMapping")[0].参数,
                      (std::map<std::string, std::string>{
                          {"NewRemoteHost", ""}, {"NewExternalPort", "7777"}, {"NewProtocol", "TCP"}}));
        } else {
            // NAT-PMP has no separate delete request: a removal is a mapping request with lifetime
            // 0, so it is the second "映射" on record, at index 1.
            ASSERT_TRUE(natpmp->等请求("映射", 2));
            EXPECT_EQ(natpmp->请求("映射")[1].参数,
                      (std::map<std::string, std::string>{
                          {"协议", "TCP"}, {"内部端口", "7777"}, {"外部端口", "0"}, {"租期", "0"}}));
            if (igd) {
                EXPECT_TRUE(igd->请求("DeletePortMapping").empty()) << "a refused mapping is not removed";
            }
        }
    }
}

TEST_F(端口映射测试, ARouterThatNeverAnswersIsGivenUpOnAtTheTimeLimitWithoutHoldingUpAFrame) {
    有IGD(IGD替身::脾气::不答);
    // This gateway still records what it is asked and only withholds the reply.
    有NATPMP({.应答 = false});
    const uint64_t 起 = eng::ticks_ms();
    映射.设置 = 替身设置();
    映射.设置.限时毫秒 = 1500;
    映射.设置.收尾毫秒 = 100;
    映射.跟随房间(k房间端口);
    uint64_t 最长一帧 = 0;
    // Each poll plays one frame: it names the same port again and reads the state, and the slowest
    // such pair is kept. Naming an unchanged port must not start the request over, which the
    // single GetStatusInfo below confirms.
    ASSERT_TRUE(等到([&] {
        const uint64_t 帧起 = eng::ticks_ms();
        映射.跟随房间(k房间端口);
        const 映射情况 q = 映射.情况();
        最长一帧 = std::max(最长一帧, eng::ticks_ms() - 帧起);
        if (q.阶 == 阶段::请求中) {
            EXPECT_EQ(大厅地址行(q).back().文字, "正在请求路由器转发端口……");
        }
        return q.阶 == 阶段::失败;
    }));
    const uint64_t 用时 = eng::ticks_ms() - 起;
    EXPECT_GE(用时, 1500u) << "a router that is still being asked is not given up on early";
    EXPECT_LT(用时, 1700u);
    EXPECT_LT(最长一帧, 250u) << "the frame never waits for the router";
    EXPECT_EQ(igd->请求("GetStatusInfo").size(), 1u) << "the router was reached, and kept silent";
    const 映射情况 q = 映射.情况();
    // The reason quotes the limit set above, not a fixed text.
    EXPECT_EQ(q.原因, "路由器1500毫秒内没有答复");
    const std::vector<地址行> 行 = 大厅地址行(q);
    ASSERT_EQ(行.size(), 2u);
    EXPECT_EQ(行[0].文字, "局域网：" + 本机IP() + ":7777") << "no router told which address it sees";
    EXPECT_EQ(行[1].文字, "路由器没有转发，请手动转发端口 7777");
    EXPECT_EQ(行[1].复制, "");
}

TEST_F(端口映射测试, NoRouterAtAllFailsAtOnceWithBothReasons) {
    开始();
    ASSERT_TRUE(等阶段(阶段::失败));
    EXPECT_EQ(映射.情况().原因, "没有找到UPnP路由器；NAT-PMP网关没有给出公网地址");
}

TEST_F(端口映射测试, TheLeaseTheRouterGrantsIsRenewedAtItsHalf) {
    有NATPMP({.最长租期 = 1});
    开始();
    ASSERT_TRUE(等阶段(阶段::已映射));
    const uint64_t 映射时 = eng::ticks_ms();
    ASSERT_TRUE(natpmp->等请求("映射", 2));
    const uint64_t 间隔 = eng::ticks_ms() - 映射时;
    // Below 500 because the clock starts only when the poll notices the mapped state, slightly
    // after the grant.
    EXPECT_GE(间隔, 400u);
    EXPECT_LT(间隔, 900u) << "renewed before the granted second runs out, not after the lease asked for";
    // This also tells the renewal from a removal, which would be a second "映射" too but with a
    // lease of 0.
    EXPECT_EQ(natpmp->请求("映射")[1].参数.at("租期"), "3600") << "each renewal asks for the whole lease";
    EXPECT_EQ(映射.情况().阶, 阶段::已映射);
}

TEST_F(端口映射测试, ANewRoomOnThePortWaitsForTheOldRoomsRemoval) {
    // The old room's request is still with a slow router when the new room on the same port asks.
    有IGD(IGD替身::脾气::压住映射);
    开始();
    ASSERT_TRUE(igd->等请求("AddPortMapping"));
    映射.跟随房间(0);
    映射.跟随房间(k房间端口);
    std::this_thread::sleep_for(std::chrono::milliseconds(1300)); // past the new room's discovery
    igd->放行();
    ASSERT_TRUE(等阶段(阶段::已映射, 5000));
    std::vector<std::string> 动作;
    // Status and address queries are recorded as well; only the order of adding and removing
    // matters here.
    for (const auto& r : igd->请求()) {
        if (r.动作 == "AddPortMapping" || r.动作 == "DeletePortMapping") {
            动作.push_back(r.动作);
        }
    }
    EXPECT_EQ(动作, (std::vector<std::string>{"AddPortMapping", "DeletePortMapping", "AddPortMapping"}))
        << "a late removal of the old room would undo the new room's mapping";
}

TEST_F(端口映射测试, TheProgramsEndRemovesTheMappingBeforeItGoes) {
    有IGD(IGD替身::脾气::照办);
    {
        // A mapping of its own rather than the fixture's, so that its destructor runs at the end
        // of this block while the IGD is still there to record the removal.
        端口映射 程序的;
        程序的.设置 = 替身设置();
        程序的.跟随房间(k房间端口);
        ASSERT_TRUE(等到([&] { return 程序的.情况().阶 == 阶段::已映射; }));
    }
    // Read without waiting on purpose: the destructor has to have delivered the removal before it
    // returned.
    const auto 删除 = igd->请求("DeletePortMapping");
    ASSERT_FALSE(删除.empty()) << "removed by the time the program is gone";
    EXPECT_EQ(删除.back().参数.at("NewExternalPort"), "7777");
}

} // namespace
