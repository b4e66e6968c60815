// Two real programs on loopback, a host and a joiner, each driven by its own script: they meet, ban a card
// each, get ready into the battle, finish the match with the joiner's surrender, go back to the lobby from
// the result window, and the host sees the joiner leave. The match's turns go where the scripts say.
#include "engine/platform.h"
#include "tests/online/online_support.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

namespace {

std::string 填入(std::string 文, const std::vector<std::pair<std::string, std::string>>& 值) {
    for (const auto& [名, v] : 值) {
        for (size_t i; (i = 文.find(名)) != std::string::npos;) {
            文.replace(i, 名.size(), v);
        }
    }
    return 文;
}

nlohmann::json 读联机(const std::string& 路径) {
    const auto 文 = eng::read_file(路径);
    EXPECT_TRUE(文) << 路径;
    return 文 ? nlohmann::json::parse(*文, nullptr, false) : nlohmann::json();
}

TEST(联机两程序, HostAndJoinerBanGetReadyFinishAndComeBackToTheLobby) {
    TempDir d;
    const std::string 端口 = std::to_string(测试::空闲端口());
    const std::string 夹具 = PD_SOURCE_DIR "/tests/online/fixtures/";
    const std::vector<std::pair<std::string, std::string>> 值 = {{"${PORT}", 端口},
                                                                 {"${READY}", d.file("ready.json")}};
    for (const char* 名 : {"host", "join"}) {
        const auto 文 = eng::read_file(夹具 + "loopback_" + 名 + ".txt");
        ASSERT_TRUE(文);
        auto 各值 = 值;
        各值.push_back({"${DUMP}", d.file(std::string(名) + ".json")});
        ASSERT_TRUE(eng::write_file_atomic(d.file(std::string(名) + ".txt"), 填入(*文, 各值)));
    }
    const std::vector<std::string> 共同 = {"--port", 端口, "--deck", "普通僵尸*40", "--seed", "3"};
    auto 参数 = [&](const char* 开关, const std::string& 名) {
        std::vector<std::string> a = {开关};
        if (std::string(开关) == "--join") {
            a.push_back("127.0.0.1");
        }
        a.insert(a.end(), 共同.begin(), 共同.end());
        a.insert(a.end(), {"--data-dir", d.file(名 + "-data"), "--script", d.file(名 + ".txt")});
        return a;
    };
    测试::程序结果 主机;
    std::thread 主机线程([&] { 主机 = 测试::运行程序(参数("--host", "host"), d.file("host.out")); });
    const bool 在听 = 测试::等到([&] { return eng::file_exists(d.file("ready.json")); }, 60000);
    测试::程序结果 加入;
    // The joiner reads the pictures the host painted for the deck builder instead of painting them again.
    std::filesystem::create_directories(d.file("join-data"));
    std::filesystem::create_directory_symlink(d.file("host-data/picture-cache"),
                                              d.file("join-data/picture-cache"));
    if (在听) {
        加入 = 测试::运行程序(参数("--join", "join"), d.file("join.out"));
    }
    主机线程.join();
    ASSERT_TRUE(在听) << 主机.输出.substr(0, 3000);
    EXPECT_EQ(主机.状态, 0) << 主机.输出.substr(0, 3000);
    EXPECT_EQ(加入.状态, 0) << 加入.输出.substr(0, 3000);

    const auto 主 = 读联机(d.file("host.json")), 客 = 读联机(d.file("join.json"));
    EXPECT_EQ(主.value("scene", ""), "自选卡");
    EXPECT_EQ(客.value("scene", ""), "自选卡");
    const auto& 主联机 = 主["联机"];
    const auto& 客联机 = 客["联机"];
    EXPECT_EQ(主联机["我的ban"], "蛋糕炸弹");
    EXPECT_EQ(主联机["对方ban"], "不死法老");
    EXPECT_EQ(客联机["对方ban"], "蛋糕炸弹");
    EXPECT_EQ(主联机["对方构筑"].size(), 40u) << "the joiner's deck arrived";
    EXPECT_EQ(客联机["已连接"], true) << "the result window's button keeps the connection";
    EXPECT_EQ(主联机["已连接"], false);
    EXPECT_EQ(主联机["状态文字"], "与对方的连接已断开！");
    EXPECT_EQ(主联机["胜负结果"], "") << "back in the lobby the result is forgotten";
    EXPECT_EQ(主联机["丢弃行数"], 0);
    EXPECT_EQ(客联机["丢弃行数"], 0);
}

} // namespace
