// The lobby of a room reachable from outside: the addresses it shows while the room waits (both copied
// with a click), the mapping gone with the room, and a joiner that writes a host name or a port.
#include "tests/online/lobby_support.h"
#include "tests/online/router_standin.h"
#include "tests/support/screenshot.h"

#include "engine/input.h"
#include "engine/platform.h"
#include "online/room_address.h"

#include <gtest/gtest.h>

namespace {

using 测试::IGD替身;
using 测试::截图;
using 阶段 = 映射情况::阶段;

// Tests here call 建房 when they need a real listening room; the inherited peer 客 is never connected
// by them.
class 路由大厅 : public 测试::大厅夹具 {
  protected:
    // The lobby hosting a room whose router is the stand-in.
    uint16_t 建房(const 映射设置& 设) {
        启动();
        联机对象::启动(世界());
        联机::进入联机();
        打开自选卡();
        联机::映射.设置 = 设;
        // Port 0 lets the system pick a free port, so the number must be read back from 监听端口()
        // once listening. The mapping settings go in before 创建房间 so that the room starts with
        // them.
        联机::状态.端口 = 0;
        联机::创建房间();
        EXPECT_TRUE(帧直到([] { return 联机::传输.监听端口() != 0; }));
        return 联机::传输.监听端口();
    }
};

// The rows of the waiting lobby, as pixels: its status takes three lines, the addresses follow.
constexpr eng::Vec2 k局域网行{120, 203};
constexpr eng::Vec2 k公网行{120, 226};
// Spans y 190 to 240, so it takes in both rows, at 203 and 226.
constexpr 测试::像素区 k地址区{18, 190, 330, 50};

TEST_F(路由大厅, TheWaitingLobbyShowsBothAddressesCopiesEachWithAClickAndTheRoomsEndRemovesTheMapping) {
    IGD替身 igd;
    映射设置 设;
    设.询问路由器 = true;
    设.位置 = 测试::替身位置(测试::空闲UDP端口(), "127.0.0.1");
    // Shares the free UDP port already written into 设.位置, and has to exist before 建房 starts the
    // room that asks for a router.
    测试::SSDP替身 ssdp(igd.描述地址(), uint16_t(设.位置.组播源端口));
    const uint16_t 端口 = 建房(设);
    帧(2);
    // Taken before waiting for 已映射, as the picture the later one is compared with.
    const 截图 请求中(测试::拍进构建目录(*app, "online_lobby_asking.png"));
    ASSERT_TRUE(帧直到([] { return 联机::映射.情况().阶 == 阶段::已映射; }));
    const std::string 口 = std::to_string(端口);
    nlohmann::json 表;
    联机::映射.写入导出(表);
    EXPECT_EQ(表["局域网地址"], "127.0.0.1:" + 口);
    EXPECT_EQ(表["公网地址"], std::string(IGD替身::公网地址) + ":" + 口);
    EXPECT_EQ(igd.请求("AddPortMapping").at(0).参数.at("NewExternalPort"), 口);

    // Moves the pointer out of k地址区, so hovering cannot account for a difference in the compared
    // pixels.
    世界().input().push(eng::InputEvent::move({600, 400}));
    帧(2);
    const 截图 已映射(测试::拍进构建目录(*app, "online_lobby_public.png"));
    EXPECT_GT(已映射.不同比例(请求中, k地址区, 8), 0.01) << "the public address replaces the asking line";

    // Emptied so that the exact list checked below holds just the two copy hints, in click order:
    // public first, then local.
    测试::游戏提示().clear();
    点(k公网行);
    EXPECT_EQ(eng::clipboard_text(), std::string(IGD替身::公网地址) + ":" + 口);
    点(k局域网行);
    EXPECT_EQ(eng::clipboard_text(), "127.0.0.1:" + 口);
    EXPECT_EQ(测试::游戏提示(),
              (std::vector<std::string>{"已复制：" + std::string(IGD替身::公网地址) + ":" + 口,
                                        "已复制：127.0.0.1:" + 口}));

    点({180, 252}); // "取消"
    ASSERT_TRUE(帧直到([&] { return 世界().active_scene() == "开始界面"; }));
    ASSERT_TRUE(igd.等请求("DeletePortMapping"));
    EXPECT_EQ(igd.请求("DeletePortMapping").at(0).参数.at("NewExternalPort"), 口);
    EXPECT_EQ(联机::映射.情况().阶, 阶段::无);
}

TEST_F(路由大厅, AJoinerReachesTheRoomByHostNameAndPort) {
    启动();
    联机对象::启动(世界());
    联机::进入联机();
    eng::TcpListener 房间;
    ASSERT_TRUE(房间.listen(0));
    std::optional<eng::TcpSocket> 来客;
    // accept() blocks, so it waits on its own thread while this one keeps drawing frames. 来客 lives
    // outside the lambda, which keeps the accepted connection open after the thread ends.
    std::thread 接([&] { 来客 = 房间.accept(); });
    联机::加入房间("localhost:" + std::to_string(房间.port()));
    EXPECT_TRUE(帧直到([] { return 联机::已连接; }));
    接.join();

    联机::加入房间("localhost:0");
    EXPECT_TRUE(帧直到([] { return 联机::状态.状态文字 == "连接失败！请检查IP是否正确、对方是否已建房"; }))
        << "an address that cannot be one fails as a join nobody answers";
}

TEST(房间地址, TheAddressAJoinerWritesIsAHostWithAnOptionalPort) {
    struct 例 {
        const char* 文字;
        std::optional<房间地址> 地址;
    };
    // A missing port takes the default 7777, but a colon with nothing after it is refused. Outer
    // spaces are trimmed, inner ones refused; 65535 is the highest port taken.
    const 例 例表[] = {
        {"192.168.1.5", 房间地址{"192.168.1.5", 7777}},
        {" 192.168.1.5:9000 ", 房间地址{"192.168.1.5", 9000}},
        {"paper-duel.example.org:1", 房间地址{"paper-duel.example.org", 1}},
        {"localhost:65535", 房间地址{"localhost", 65535}},
        {"localhost:65536", std::nullopt},
        {"localhost:0", std::nullopt},
        {"localhost:", std::nullopt},
        {"localhost:+80", std::nullopt},
        {"localhost:8 0", std::nullopt},
        {":7777", std::nullopt},
        {"", std::nullopt},
        {"a b", std::nullopt},
        {"::1", std::nullopt},
        {"主机", std::nullopt},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.文字);
        EXPECT_EQ(解析房间地址(e.文字, 7777), e.地址);
    }
}

} // namespace
