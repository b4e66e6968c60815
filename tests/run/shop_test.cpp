// The shop on the real scene: eight offers of the run's pool priced 1 to 9, an offer bought with exactly
// the scraps it costs, the shopkeeper's sway, the dump section and the way back to the map.
#include "run/shop.h"
#include "tests/run/rooms_support.h"

#include <cmath>
#include <set>

namespace {

// Opens the shop on a small known pool, buys by clicking and reads the outcome from 背景, the
// messages and the dump. 开店 fills the pool and the scraps before loading the scene, since the
// offers are drawn from that pool. An offer keeps its price in 我是第几张牌, which the tests compare
// with 背景::纸片.
class Shop : public 测试::房间夹具 {
  protected:
    std::vector<牌克隆体*> 商品() { return 角色卡牌(世界(), 牌克隆体::商店); }
    void 开店() {
        启动();
        背景::小卡池 = {"坚果", "豌豆射手", "向日葵"};
        背景::纸片 = 5;
        打开("商店", 30);
    }
};

TEST_F(Shop, EightOffersOfThePoolPricedOneToNine) {
    std::set<int> 价格;
    for (uint64_t 种子 = 1; 种子 <= 10; ++种子) {
        开店();
        // Seeding must come before the second load, as the offers of the first were already drawn
        // in 开店.
        世界().random().seed(种子);
        打开("商店", 30);
        EXPECT_EQ(测试::游戏提示().back(), "你现在有5片<sprite name=\"纸片\">，想买啥就买啥吧……");
        const auto 牌 = 商品();
        ASSERT_EQ(牌.size(), size_t(店员::商品数));
        for (const 牌克隆体* c : 牌) {
            EXPECT_NE(std::ranges::find(背景::小卡池, c->名字), 背景::小卡池.end()) << c->名字;
            价格.insert(c->我是第几张牌);
        }
    }
    EXPECT_EQ(价格, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "both ends come up, nothing beyond them";
}

TEST_F(Shop, AnOfferPricedAtExactlyTheScrapsLeftIsBoughtAndLeavesNone) {
    开店();
    牌克隆体* 牌 = 商品().front();
    const int 价 = 牌->我是第几张牌;
    const std::string 名 = 牌->名字;
    // One scrap short, then the exact price: an offer at 6 is refused with 5 and bought with 6,
    // leaving 0.
    背景::纸片 = 价 - 1;
    点击(牌->object());
    EXPECT_EQ(最后提示(), "你的<sprite name=\"纸片\">不够咯~");
    EXPECT_TRUE(背景::构筑.empty());
    背景::纸片 = 价;
    点击(牌->object());
    EXPECT_EQ(最后提示(), "还剩0片……");
    EXPECT_EQ(背景::纸片, 0);
    EXPECT_EQ(背景::构筑, std::vector<std::string>{名});
    帧(120);
    const auto 导出 = app->dump()["商店"];
    EXPECT_EQ(导出["纸片"], 0);
    ASSERT_EQ(导出["商品"].size(), size_t(店员::商品数)) << "a bought offer stays listed";
    std::vector<nlohmann::json> 买下的;
    // Eight offers from three names must repeat a name, so a single bought entry also shows that
    // its namesakes stay unsold.
    std::ranges::copy_if(导出["商品"], std::back_inserter(买下的),
                         [](const auto& 项) { return 项["已买"] == true; });
    EXPECT_EQ(买下的, (std::vector<nlohmann::json>{{{"名字", 名}, {"价格", 价}, {"已买", true}}}));
}

TEST_F(Shop, TheShopkeeperSwaysAndTheLeaveButtonOpensTheMap) {
    开店();
    帧(200);
    const auto* 店 = 找<店员>();
    ASSERT_NE(店, nullptr);
    // Starting values far outside the sway, so the first frame replaces both.
    float 最小角 = 99, 最大角 = -99;
    for (int i = 0; i < 120; ++i) {
        帧();
        const auto& t = 店->object().transform;
        EXPECT_NEAR(t.local_position.x, -5, 0.05f);
        EXPECT_NEAR(t.local_position.y, -3.5f, 0.25f);
        最小角 = std::min(最小角, t.local_euler.z);
        最大角 = std::max(最大角, t.local_euler.z);
    }
    EXPECT_LT(最小角, -1.f);
    EXPECT_GT(最大角, 1.f);
    // Takes the larger swing of the two sides, so neither may pass 1.5.
    EXPECT_LE(std::max(-最小角, 最大角), 1.5f);
    点击(世界().find("离开按钮")->transform.position().xy());
    帧();
    EXPECT_TRUE(开着(地图));
}

} // namespace
