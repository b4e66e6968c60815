// One seed for the whole run: every room entered along a scripted path (the event and its options, the
// shop's goods and prices, the new-card pile, the run battle's computer deck and its first hand) is the
// same in two processes and after a restart in the middle, and the same node under another seed differs.
#include "battle/outside_links.h"
#include "frontend/scene_basics.h"
#include "hand/battle_body.h"
#include "hand/card_list.h"
#include "run/map_entry.h"
#include "run/map_generator.h"
#include "run/run_seed.h"
#include "tests/run/map_support.h"

namespace {

constexpr int k步数 = 4;

// From the leftmost first-row node, always along the first road drawn.
std::vector<地图节点> 路线(int 种子) {
    const 地图蓝图 图 = 生成地图蓝图(种子, true);
    std::vector<地图节点> 路;
    const 地图节点* 点 = nullptr;
    for (const 地图节点& n : 图.节点) {
        if (n.行 == 1 && (!点 || n.列 < 点->列)) {
            点 = &n;
        }
    }
    while (点 && int(路.size()) < k步数) {
        路.push_back(*点);
        const int 列 = 点->列 + 点->道路方向.front(), 行 = 点->行 + 1;
        点 = nullptr;
        for (const 地图节点& n : 图.节点) {
            if (n.列 == 列 && n.行 == 行) {
                点 = &n;
            }
        }
    }
    return 路;
}

nlohmann::json 名字们(const nlohmann::json& 牌们) {
    nlohmann::json 名 = nlohmann::json::array();
    for (const auto& 牌 : 牌们) {
        名.push_back(牌.value("名字", ""));
    }
    return 名;
}

class RunSeedRooms : public 测试::地图夹具 {
  protected:
    // A new process on the same data folder with no run stored, and the map of a new run on the seed.
    void 新局(int 种子) {
        启动([](eng::Preferences& 偏好) { 偏好.set_string(偏好键::存档, ""); });
        打开地图(种子);
    }
    // Enters the room as the node's curtain does and keeps what the room drew.
    nlohmann::json 进房(const 地图节点& 点) {
        背景::玩家位置 = {float(点.列), float(点.行), 地图规格::纵深};
        前往场景(世界(), 点.房间类型);
        帧(点.房间类型 == "战斗" || 点.房间类型 == "新增卡牌" ? 30 : 5);
        const nlohmann::json 全 = app->dump();
        nlohmann::json 房{{"房间", 点.房间类型}, {"行", 点.行}, {"列", 点.列}};
        if (点.房间类型 == "随机事件") {
            房["事件"] = 全["事件"];
        } else if (点.房间类型 == "商店") {
            房["商店"] = 全["商店"];
        } else if (点.房间类型 == "新增卡牌") {
            房["牌"] = 名字们(列表视图::导出(世界()).value("卡牌", nlohmann::json::array()));
        } else {
            const auto 战斗 = 全.value("战斗", nlohmann::json::object());
            房["电脑卡组"] = 牌本体::敌方卡组;
            房["玩家卡组"] = 战斗.value("玩家卡组", nlohmann::json());
            房["手牌"] = 名字们(战斗.value("手牌", nlohmann::json::array()));
        }
        // The map saves the run at the node, as it does when it opens on top of the room.
        背景::写入存档();
        return 房;
    }
    nlohmann::json 走(const std::vector<地图节点>& 路, size_t 从, size_t 到) {
        nlohmann::json 房们 = nlohmann::json::array();
        for (size_t i = 从; i < 到; ++i) {
            房们.push_back(进房(路[i]));
        }
        return 房们;
    }
};

class RunSeedRoomsBySeed : public RunSeedRooms, public ::testing::WithParamInterface<int> {};

TEST_P(RunSeedRoomsBySeed, TheSameRoomsInTwoProcessesAndAfterARestartInTheMiddle) {
    const int 种子 = GetParam() * 7919;
    const auto 路 = 路线(种子);
    ASSERT_EQ(路.size(), size_t(k步数));

    新局(种子);
    const auto 甲 = 走(路, 0, 路.size());

    新局(种子);
    const auto 乙前 = 走(路, 0, 2);
    启动();
    打开地图(); // the stored run, at the second node
    ASSERT_EQ(背景::种子, 种子);
    ASSERT_EQ(背景::玩家位置.y, float(路[1].行));
    auto 乙 = 乙前;
    for (const auto& 房 : 走(路, 2, 路.size())) {
        乙.push_back(房);
    }
    EXPECT_EQ(甲, 乙);
    for (const auto& 房 : 甲) {
        EXPECT_GT(房.size(), 3u) << 房.dump() << ": the room's draws were kept";
    }
}

INSTANTIATE_TEST_SUITE_P(二十个种子, RunSeedRoomsBySeed, ::testing::Range(1, 21));

TEST_F(RunSeedRooms, AnotherSeedChangesEachKindOfRoomOnTheSameNode) {
    for (const char* 房间 : {"随机事件", "商店", "新增卡牌", "战斗"}) {
        SCOPED_TRACE(房间);
        std::vector<nlohmann::json> 各种子;
        for (const int 种子 : {11, 12, 13}) {
            新局(种子);
            地图节点 点;
            点.列 = 0;
            点.行 = 2;
            点.房间类型 = 房间;
            auto 房 = 进房(点);
            各种子.push_back(房);
        }
        EXPECT_FALSE(各种子[0] == 各种子[1] && 各种子[1] == 各种子[2]) << 各种子[0].dump();
    }
}

TEST(RunSeed, StreamsTellNodesRoomsAndSeedsApart) {
    const uint64_t 基 = 局种子::房间流(5, 3, -1, "商店");
    EXPECT_EQ(基, 局种子::房间流(5, 3, -1, "商店"));
    for (const uint64_t 别 : {局种子::房间流(6, 3, -1, "商店"), 局种子::房间流(5, 4, -1, "商店"),
                              局种子::房间流(5, 3, 0, "商店"), 局种子::房间流(5, 3, -1, "战斗"),
                              局种子::房间流(5, -1, 3, "商店"), 局种子::房间流(-5, 3, -1, "商店")}) {
        EXPECT_NE(基, 别);
    }
}

} // namespace

namespace {

TEST(RunSeed, ShownAndTypedAsAPlainPositiveNumber) {
    EXPECT_EQ(局种子::文字(-566268260), "3728699036");
    EXPECT_EQ(局种子::文字(7), "7");
    EXPECT_EQ(局种子::文字(-1), "4294967295");
    struct 例 {
        const char* 输入;
        std::optional<int> 种子;
    };
    for (const 例& e : {例{"3728699036", -566268260}, 例{" 42 ", 42}, 例{"4294967295", -1}, 例{"1", 1},
                        例{"0", std::nullopt}, 例{"4294967296", std::nullopt}, 例{"-5", std::nullopt},
                        例{"12a", std::nullopt}, 例{"", std::nullopt}, 例{"00000000001", std::nullopt}}) {
        EXPECT_EQ(局种子::解析(e.输入), e.种子) << e.输入;
    }
}

TEST(RunSeed, TheCommandLineTakesWhatItTookAndTheSeedAsShown) {
    struct 例 {
        const char* 值;
        std::optional<int> 种子;
    };
    for (const 例& e : {例{"-5", -5}, 例{"2147483647", 2147483647}, 例{"-2147483648", INT_MIN},
                        例{"3728699036", -566268260}, 例{"0", std::nullopt}, 例{"4294967296", std::nullopt},
                        例{"七", std::nullopt}}) {
        EXPECT_EQ(解析局种子(e.值).种子, e.种子) << e.值;
    }
}

TEST(RunSeed, TheDailySeedOfTwoFixedDays) {
    EXPECT_EQ(局种子::文字(局种子::每日(2027, 1, 4)), "1696878007");
    EXPECT_EQ(局种子::文字(局种子::每日(2026, 12, 31)), "1625919127");
    EXPECT_NE(局种子::每日(2027, 1, 5), 局种子::每日(2027, 1, 4));
    EXPECT_EQ(局种子::今日日期().size(), 10u);
}

} // namespace
