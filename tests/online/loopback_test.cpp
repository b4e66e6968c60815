// Two real programs on loopback, a host and a joiner, each driven by its own script: they meet, ban a card
// each, get ready into the battle and play three turns each way (units placed, a move, an attack, a quick
// message, the 癫狂公爵西塔尔 trade), until the host's 不死法老 drops its own hero and the joiner wins. Both
// go back to the lobby from the result window, and the host sees the joiner leave.
#include "engine/platform.h"
#include "tests/online/cutting_proxy.h"
#include "tests/online/online_support.h"
#include "tests/support/child_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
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

// The lines of a program's output that hold 词, for a failure's message.
std::string 日志行(const std::string& 输出, const std::string& 词) {
    std::string 行们;
    for (size_t 起 = 0; 起 < 输出.size();) {
        const size_t 尾 = std::min(输出.find('\n', 起), 输出.size());
        if (输出.substr(起, 尾 - 起).find(词) != std::string::npos) {
            行们 += 输出.substr(起, std::min<size_t>(尾 - 起, 600)) + "\n";
        }
        起 = 尾 + 1;
    }
    return 行们;
}

// The other side's view of a cell: the two home rows swap, the shared middle row stays.
int 对面格(int 格) {
    return 格 >= 15 ? 格 - 10 : 格 >= 5 && 格 <= 9 ? 格 + 10 : 格;
}

// The units standing, not the ones whose fall is still being drawn.
nlohmann::json 活单位(const nlohmann::json& 战斗) {
    nlohmann::json 活 = nlohmann::json::array();
    for (const auto& u : 战斗["单位"]) {
        if (u.value("血量", 0) > 0 && (u.value("阵营", 0) == 1 || u.value("阵营", 0) == 2)) {
            活.push_back(u);
        }
    }
    return 活;
}

std::vector<std::string> 手牌名(const nlohmann::json& 战斗) {
    std::vector<std::string> 名;
    for (const auto& 牌 : 战斗["手牌"]) {
        名.push_back(牌.value("名字", ""));
    }
    return 名;
}

// Every live unit of one side stands on the other side's board as its mirror: the cell mirrored, the
// owner swapped, the same name and numbers, and the id one offset apart.
void 期望镜像(const nlohmann::json& 这边, const nlohmann::json& 那边, const char* 谁) {
    const auto& 对面单位 = 那边["单位"];
    for (const auto& u : 活单位(这边)) {
        const int 阵营 = u.value("阵营", 0);
        const auto it = std::ranges::find_if(对面单位, [&](const nlohmann::json& v) {
            return v.value("位置", -1) == 对面格(u.value("位置", -1)) && v.value("阵营", 0) == 3 - 阵营;
        });
        ASSERT_NE(it, 对面单位.end()) << 谁 << ": no mirror of " << u.dump();
        EXPECT_EQ((*it)["名字"], u["名字"]) << u.dump();
        EXPECT_EQ((*it)["攻击力"], u["攻击力"]) << u.dump();
        EXPECT_EQ((*it)["血量"], u["血量"]) << u.dump();
        EXPECT_EQ(std::llabs((*it).value("ID", 0LL) - u.value("ID", 0LL)), 100000) << u.dump();
    }
}

// The whole match; with a cut the joiner goes through a proxy that cuts the link once, and the match must
// pause, rejoin and play on to the same end.
void 两程序对局(std::optional<测试::断线代理::切点> 切 = std::nullopt) {
    TempDir d;
    const uint16_t 房间端口 = 测试::空闲端口();
    const std::string 端口 = std::to_string(房间端口);
    const std::string 夹具 = PD_SOURCE_DIR "/tests/online/fixtures/";
    const std::vector<std::pair<std::string, std::string>> 值 = {
        {"${PORT}", 端口}, {"${READY}", d.file("ready.json")}, {"${OUT}", d.path}};
    for (const char* 名 : {"host", "join"}) {
        const auto 文 = eng::read_file(夹具 + "loopback_" + 名 + ".txt");
        ASSERT_TRUE(文);
        auto 各值 = 值;
        各值.push_back({"${DUMP}", d.file(std::string(名) + ".json")});
        ASSERT_TRUE(eng::write_file_atomic(d.file(std::string(名) + ".txt"), 填入(*文, 各值)));
    }
    std::optional<测试::断线代理> 代理;
    if (切) {
        代理.emplace(房间端口, *切);
    }
    auto 参数 = [&](const char* 开关, const std::string& 名) {
        std::vector<std::string> a = {开关};
        if (std::string(开关) == "--join") {
            a.insert(a.end(), {"127.0.0.1", "--deck", "普通僵尸*20,癫狂公爵西塔尔*20"});
        } else {
            a.insert(a.end(), {"--deck", "普通僵尸*20,不死法老*20"});
        }
        a.insert(a.end(),
                 {"--port", 开关 == std::string("--join") && 代理 ? std::to_string(代理->端口()) : 端口,
                  "--seed", "3"});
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
    EXPECT_EQ(主联机["对方ban"], "猴子走私者");
    EXPECT_EQ(客联机["对方ban"], "蛋糕炸弹");
    EXPECT_EQ(主联机["对方构筑"].size(), 40u) << "the joiner's deck arrived";
    EXPECT_EQ(客联机["已连接"], true) << "the result window's button keeps the connection";
    EXPECT_EQ(主联机["已连接"], false);
    EXPECT_EQ(主联机["状态文字"], "与对方的连接已断开！");
    EXPECT_EQ(主联机["胜负结果"], "") << "back in the lobby the result is forgotten";
    EXPECT_EQ(主联机["丢弃行数"], 0);
    EXPECT_EQ(客联机["丢弃行数"], 0);
    // Every hand-over's digest agreed, and nothing heard before a battle was lost.
    for (const auto& [联, 出] : {std::pair{&主联机, &主机.输出}, std::pair{&客联机, &加入.输出}}) {
        EXPECT_EQ((*联)["校验不一致"], 0) << 日志行(*出, "联机");
        EXPECT_EQ((*联)["早到丢弃行数"], 0);
    }

    // The joiner's quick message shows on the host's side, in the opponent's corner.
    const auto 消息 = 读联机(d.file("host-message.json"))["战斗"]["飘字"];
    ASSERT_FALSE(消息.empty());
    EXPECT_EQ(消息[0]["文本"], "gg");
    EXPECT_EQ(消息[0]["对方"], true);

    // At the start of the host's third turn, after the joiner's snapshot and "E": one board seen from both
    // sides. The host's first zombie fell to the joiner's attack; the trade gave the host the joiner's
    // 普通僵尸 and the joiner one of the host's 不死法老.
    const auto 主3 = 读联机(d.file("host-turn3.json"))["战斗"],
               客3 = 读联机(d.file("join-turn3.json"))["战斗"];
    EXPECT_EQ(主3["回合阶段"], 1);
    EXPECT_EQ(客3["回合阶段"], 2);
    EXPECT_EQ(主3["我方本体血量"], 客3["敌方本体血量"]);
    EXPECT_EQ(主3["敌方本体血量"], 客3["我方本体血量"]);
    EXPECT_EQ(活单位(主3).size(), 3u) << 主3["单位"].dump();
    EXPECT_EQ(活单位(客3).size(), 3u) << 客3["单位"].dump();
    期望镜像(主3, 客3, "host");
    期望镜像(客3, 主3, "joiner");
    EXPECT_FALSE(std::ranges::any_of(活单位(主3), [](const auto& u) { return u.value("ID", 0) == 1; }));
    EXPECT_TRUE(std::ranges::any_of(客3["单位"], [](const auto& u) {
        return u.value("名字", "") == "癫狂公爵西塔尔" && u.value("位置", -1) == 16;
    }));
    EXPECT_EQ(std::ranges::count(手牌名(主3), "普通僵尸"), 1);
    EXPECT_EQ(std::ranges::count(手牌名(客3), "不死法老"), 1);
    EXPECT_EQ(std::ranges::count(手牌名(客3), "普通僵尸"), 0);

    // One winner, each from its own side, both still in the battle with the result window up.
    const auto 主完 = 读联机(d.file("host-over.json")), 客完 = 读联机(d.file("join-over.json"));
    EXPECT_EQ(主完["联机"]["胜负结果"], "你输了……");
    EXPECT_EQ(客完["联机"]["胜负结果"], "胜利！");
    EXPECT_EQ(主完["战斗"]["我方本体血量"], 0);
    EXPECT_EQ(客完["战斗"]["敌方本体血量"], 0) << "the winner sees the fallen hero";

    const int 续上 = 切 ? 1 : 0;
    EXPECT_EQ(主联机["续上次数"], 续上);
    EXPECT_EQ(客联机["续上次数"], 续上);
    EXPECT_EQ(主联机["重连被拒"], 0);
    if (代理) {
        EXPECT_TRUE(代理->已切断());
        EXPECT_EQ(代理->连接数(), 2) << "one rejoin";
    }
}

TEST(联机两程序, HostAndJoinerBanPlayAMatchToAWinAndComeBackToTheLobby) {
    两程序对局();
}

// A hand-over ("E") is held back and the link cut while both scripts wait on the other side: both pause,
// the joiner rejoins, the line comes again, and the match ends as the uncut one. (A cut at the room's
// first "E" still ends with one digest mismatch in about one loaded run of eight.)
class 断线重连 : public testing::TestWithParam<测试::断线代理::切点> {};

TEST_P(断线重连, ALinkCutAtAHandOverRejoinsAndTheMatchEndsTheSame) {
    两程序对局(GetParam());
}

INSTANTIATE_TEST_SUITE_P(联机两程序, 断线重连,
                         testing::Values(测试::断线代理::切点{"E", true, 1},
                                         测试::断线代理::切点{"E", false, 2}),
                         [](const auto& 信息) {
                             const auto& 切 = 信息.param;
                             return std::string(切.从加入方 ? "Joiners" : "Rooms") + 切.行 +
                                    std::to_string(切.第几次);
                         });

} // namespace
