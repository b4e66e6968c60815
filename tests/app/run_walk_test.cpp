// A run from the title as a player clicks it: 试炼, the second starter deck, one follow-up set, 开始, then
// on the map a battle (won by the hero's own rule once the enemy hero is brought below nothing, its result
// banner with the paper scraps read and clicked away), the card reward left, a shop, an event, and
// quitting. The next start on the same data folder goes back to the map
// at the same node with the same deck and shows the same map. Seed 7 has a battle, a shop and an event in
// a row from the first row: (-3, 1), (-2, 2), (-2, 3).
#include "app/game_registry.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "run/map_drawer.h"
#include "run/map_node.h"
#include "run/run_seed.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

class 爬塔一局 {
  public:
    爬塔一局(const std::string& 目录, std::map<std::string, std::string> 选项 = {}) {
        测试::重置战斗静态();
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = 目录;
        o.game = std::move(选项);
        app_ = std::make_unique<eng::App>(o);
        register_game(*app_);
        start_game(*app_);
        帧(2);
    }
    ~爬塔一局() {
        app_.reset();
        测试::重置战斗静态();
    }
    eng::World& 世界() { return app_->world(); }
    nlohmann::json 导出() const { return app_->dump(); }
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            app_->frame();
        }
    }
    void 点击(eng::Vec2 p) {
        世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p)));
        世界().input().push(eng::InputEvent::press(0));
        帧();
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    bool 等到场景(const std::string& 名, int 最多 = 600) {
        for (int i = 0; i < 最多 && 世界().active_scene() != 名; ++i) {
            帧();
        }
        return 世界().active_scene() == 名;
    }
    // The map on top of the room, with no curtain left that would keep a node from taking the press.
    bool 等到地图() {
        for (int i = 0; i < 600; ++i) {
            const auto 开着 = 世界().open_scenes();
            if (std::ranges::find(开着, "地图") != 开着.end() && !世界().find("转场") &&
                !世界().find_all<地图端点>().empty()) {
                帧(3);
                return true;
            }
            帧();
        }
        return false;
    }
    地图端点* 端点于(int 列, int 行) {
        for (地图端点* 点 : 世界().find_all<地图端点>()) {
            if (点->理论位置.x == float(列) && 点->理论位置.y == float(行)) {
                return 点;
            }
        }
        return nullptr;
    }
    void 进入节点(int 列, int 行) {
        地图端点* 点 = 端点于(列, 行);
        ASSERT_NE(点, nullptr);
        ASSERT_TRUE(点->可到达) << 列 << "," << 行;
        点击(点->object().transform.position().xy());
    }
    void 等幕布散去() {
        for (int i = 0; i < 600 && 世界().find("转场"); ++i) {
            帧();
        }
    }
    // The screen a transition leads to, once its curtain has lifted and its objects have settled.
    bool 来到(const std::string& 名) {
        const bool 到 = 等到场景(名);
        等幕布散去();
        帧(30);
        return 到;
    }
    // Into a run battle at the node, won with 超杀 left over, through the card reward back to the map.
    nlohmann::json 打赢(int 列, int 行, int 超杀) {
        进入节点(列, 行);
        EXPECT_TRUE(等到场景("战斗"));
        帧(120);
        const nlohmann::json 电脑卡组 = 牌本体::敌方卡组;
        牌本体::敌方本体血量 = -超杀;
        MessageCenter::Broadcast(消息::本体血量变化, false);
        EXPECT_TRUE(来到("新增卡牌"));
        点击({-7.7f, 4.1f});
        EXPECT_TRUE(等到地图());
        return 电脑卡组;
    }

  private:
    std::unique_ptr<eng::App> app_;
};

constexpr eng::Vec2 k试炼{0, -0.8f}, k离开{-7.7f, 4.1f}, k继续{0, 0.6f}, k放弃{0, -1.4f}, k种子框{-3.4f, -3.9f},
                    k每日{3.4f, -3.9f}, k记录{6.2f, -4.1f}, k同种子{-4.6f, -4.3f}, k标题{4.6f, -4.3f},
                    k新局{0, -4.3f};

TEST(RunWalk, TitleToTheMapThroughABattleAShopAndAnEventThenARestartResumesThere) {
    TempDir d;
    nlohmann::json 离开前的地图;
    std::vector<std::string> 离开前的构筑;
    {
        爬塔一局 局(d.path, {{"--run-seed", "7"}});
        ASSERT_TRUE(局.等到场景("开始界面"));
        局.帧(60);
        局.点击(k试炼);
        ASSERT_TRUE(局.等到场景("初始卡组"));
        局.等幕布散去();
        局.帧(60);        // the icons grow in
        局.点击({-2, 1}); // starter deck 1
        ASSERT_TRUE(局.等到场景("后续卡组"));
        EXPECT_EQ(背景::构筑.size(), 30u);
        局.等幕布散去();
        局.帧(60);
        局.点击({-6, 1}); // the first follow-up set
        EXPECT_FALSE(背景::小卡池.empty());
        局.点击({0, 3.5f}); // 开始
        ASSERT_TRUE(局.等到地图());
        EXPECT_EQ(背景::种子, 7);

        局.进入节点(-3, 1);
        ASSERT_TRUE(局.等到场景("战斗"));
        局.帧(120);
        牌本体::敌方本体血量 = -3;
        背景::纸片 = 5;
        MessageCenter::Broadcast(消息::本体血量变化, false);
        局.帧(30);
        const auto 战果 = 局.导出()["战果"];
        EXPECT_EQ(战果["标题"], "胜利！");
        EXPECT_EQ(战果["行"],
                  nlohmann::json({"获得纸片：3片", "现有纸片：8片",
                                  "本体血量：" + std::to_string(背景::我方本体血量) + "（带入之后的战斗）"}));
        EXPECT_EQ(局.世界().active_scene(), "战斗") << "the banner holds the board";
        局.点击({0, 0});
        ASSERT_TRUE(局.等到场景("新增卡牌"));
        局.等幕布散去();
        局.点击(k离开);
        ASSERT_TRUE(局.等到地图());

        局.进入节点(-2, 2);
        ASSERT_TRUE(局.等到场景("商店"));
        局.等幕布散去();
        局.点击(k离开);
        ASSERT_TRUE(局.等到地图());

        局.进入节点(-2, 3);
        ASSERT_TRUE(局.等到场景("随机事件"));
        局.等幕布散去();
        局.点击({4, -2}); // the lower option, never a fight
        ASSERT_TRUE(局.等到地图());
        EXPECT_EQ(背景::玩家位置, (eng::Vec3{-2, 3, -200}));
        离开前的地图 = 地图绘制器::导出(局.世界());
        离开前的构筑 = 背景::构筑;
    }
    爬塔一局 局(d.path);
    ASSERT_TRUE(局.等到场景("开始界面"));
    局.帧(60);
    局.点击(k试炼);
    ASSERT_TRUE(局.等到场景("初始卡组"));
    局.等幕布散去();
    局.帧(30);
    局.点击(k继续);
    ASSERT_TRUE(局.等到地图());
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{-2, 3, -200}));
    EXPECT_EQ(背景::构筑, 离开前的构筑);
    EXPECT_EQ(地图绘制器::导出(局.世界()), 离开前的地图);
}

// The walk from the title that a player comparing seeds takes: a run on a typed seed through a battle and a
// shop, left on the map, given up from the starter-deck screen with two clicks, found in the record with its
// summary, started again on the same seed to meet the same rooms, and the daily challenge on today's seed.
TEST(RunWalk, ATypedSeedRunAbandonedIsInTheRecordAndTheSameSeedMeetsTheSameRooms) {
    TempDir d;
    爬塔一局 局(d.path);
    ASSERT_TRUE(局.来到("开始界面"));
    局.点击(k试炼);
    ASSERT_TRUE(局.来到("初始卡组"));
    局.点击(k种子框);
    局.世界().input().push(eng::InputEvent::typed("7"));
    局.帧(2);
    EXPECT_EQ(背景::种子, 7);
    const auto 开一局 = [&] {
        局.点击({-2, 1}); // starter deck 1
        ASSERT_TRUE(局.来到("后续卡组"));
        局.点击({-6, 1});
        局.点击({0, 3.5f});
        ASSERT_TRUE(局.等到地图());
    };
    开一局();
    const nlohmann::json 头一战 = 局.打赢(-3, 1, 4);
    局.进入节点(-2, 2);
    ASSERT_TRUE(局.来到("商店"));
    const nlohmann::json 货 = 局.导出()["商店"];
    ASSERT_FALSE(货.is_null());
    局.点击(k离开);
    ASSERT_TRUE(局.等到地图());
    局.点击(k离开); // the map's own: the run stays stored
    ASSERT_TRUE(局.来到("开始界面"));
    EXPECT_NE(eng::App::current().prefs().get_string("存档"), "");

    局.点击(k试炼);
    ASSERT_TRUE(局.来到("初始卡组"));
    局.点击(k放弃);
    局.帧(90);
    EXPECT_EQ(局.世界().active_scene(), "初始卡组") << "one click only asks again";
    EXPECT_NE(eng::App::current().prefs().get_string("存档"), "");
    局.点击(k放弃);
    ASSERT_TRUE(局.来到("局终"));
    const nlohmann::json 总结 = 局.导出()["局终"];
    EXPECT_EQ(总结["种子"], 7);
    EXPECT_EQ(总结["结果"], "放弃");
    EXPECT_EQ(总结["层数"], 2);
    EXPECT_EQ(总结["胜场"], 1);
    EXPECT_EQ(总结["纸片获得"], 4);
    EXPECT_EQ(总结["纸片花费"], 0);
    EXPECT_EQ(总结["路径"], nlohmann::json::parse("[[1,-3],[2,-2]]"));
    EXPECT_EQ(总结["初始卡组"], 1);
    EXPECT_EQ(总结["卡组"].size(), 30u);
    EXPECT_EQ(总结["费用曲线"].size(), 8u);
    EXPECT_EQ(eng::App::current().prefs().get_string("存档"), "");

    局.点击(k标题);
    ASSERT_TRUE(局.来到("开始界面"));
    局.点击(k记录);
    ASSERT_TRUE(局.来到("记录"));
    const nlohmann::json 记录 = 局.导出()["记录"];
    EXPECT_EQ(记录["局数"], 1);
    EXPECT_EQ(记录["胜场"], 0);
    EXPECT_EQ(记录["最高层"], 2);
    EXPECT_EQ(记录["列表"], nlohmann::json::parse(R"([{"种子":7,"结果":"放弃","层数":2,"每日":false}])"));
    局.点击({-3, 3.1f}); // its row
    ASSERT_TRUE(局.来到("局终"));
    EXPECT_EQ(局.导出()["局终"], 总结) << "the record's summary is the run's";

    局.点击(k同种子);
    ASSERT_TRUE(局.来到("初始卡组"));
    开一局();
    EXPECT_EQ(背景::种子, 7);
    EXPECT_EQ(局.打赢(-3, 1, 4), 头一战) << "the same computer deck";
    局.进入节点(-2, 2);
    ASSERT_TRUE(局.来到("商店"));
    EXPECT_EQ(局.导出()["商店"], 货) << "the same goods at the same prices";

    // Given up again, then today's challenge.
    局.点击(k离开);
    ASSERT_TRUE(局.等到地图());
    局.点击(k离开);
    ASSERT_TRUE(局.来到("开始界面"));
    局.点击(k试炼);
    ASSERT_TRUE(局.来到("初始卡组"));
    局.点击(k放弃);
    局.点击(k放弃);
    ASSERT_TRUE(局.来到("局终"));
    局.点击(k新局);
    ASSERT_TRUE(局.来到("初始卡组"));
    局.点击(k每日);
    ASSERT_TRUE(局.来到("后续卡组"));
    EXPECT_EQ(背景::种子, 局种子::今日种子());
    EXPECT_TRUE(背景::本局.每日);
    EXPECT_EQ(背景::本局.日期, 局种子::今日日期());
    局.点击({-6, 1});
    局.点击({0, 3.5f});
    ASSERT_TRUE(局.等到地图());
    EXPECT_EQ(局.导出()["地图"]["种子"], 局种子::今日种子());
}

} // namespace
