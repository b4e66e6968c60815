// The boss entrance over a real boss battle: it comes for the three bosses only, slides in and out by
// itself and goes, while the battle reaches the player's turn underneath.
#include "run/boss_entrance.h"
#include "tests/run/rooms_support.h"

#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "hand/battle_body.h"

namespace {

// Opens the battle scene with a chosen boss name and steps it frame by frame, looking up the
// entrance object to see whether it exists, what it shows and when it is gone.
class BossEntrance : public 测试::房间夹具 {
  protected:
    // An empty boss means an ordinary fight; the run's values are set before the scene opens.
    void 开战(std::optional<std::string> boss) {
        启动();
        背景::构筑 = std::vector<std::string>(10, "普通僵尸");
        背景::我方本体血量 = 30;
        背景::关卡模式 = false;
        背景::boss名 = std::move(boss);
        打开(战斗场景名, 2);
    }
};

TEST_F(BossEntrance, ThreeBossesComeOnStageWithoutHoldingTheBattle) {
    for (const char* boss : {"变身茄子", "沉默乐团", "黑森林"}) {
        SCOPED_TRACE(boss);
        开战(boss);
        auto* 入 = 找<BOSS入场>();
        ASSERT_NE(入, nullptr);
        EXPECT_EQ(入->BOSS, boss);
        帧(2);
        EXPECT_EQ(入->BOSS图->picture_name(), boss);
        EXPECT_TRUE(入->文字->text.starts_with(boss));
        EXPECT_EQ(入->文字影子->text, 入->文字->text);
        EXPECT_EQ(入->object().get_in_children<eng::BoxCollider>(), nullptr) << "it catches no pointer";
        bool 轮到玩家时还在 = false;
        // The entrance is looked up anew each frame, since 入 dangles once it is gone; 600 frames
        // is the limit.
        for (int i = 0; i < 600 && 找<BOSS入场>(); ++i) {
            帧();
            // Latches: one frame with both the player's turn and the entrance is enough, even
            // after it leaves.
            轮到玩家时还在 = 轮到玩家时还在 || (牌本体::回合阶段 == 1 && 找<BOSS入场>());
        }
        EXPECT_EQ(找<BOSS入场>(), nullptr) << "it goes by itself";
        EXPECT_TRUE(轮到玩家时还在) << "the player's turn came while it was showing";
    }
}

TEST_F(BossEntrance, OtherFightsHaveNone) {
    // The second case has a boss name, so a name alone must not bring the entrance.
    for (std::optional<std::string> boss :
         {std::optional<std::string>{}, std::optional<std::string>{"魔弹射手"}}) {
        开战(boss);
        帧(5);
        EXPECT_EQ(找<BOSS入场>(), nullptr) << boss.value_or("an ordinary fight");
    }
}

} // namespace
