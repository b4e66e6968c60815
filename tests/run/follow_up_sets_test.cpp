// The follow-up sets on the real scene: each press ticks or unticks a set and the run's pool follows, the
// hovered set explains itself, and "开始" opens the map only with cards in the pool.
#include "run/follow_up_option.h"
#include "run/follow_up_sets.h"
#include "tests/run/rooms_support.h"

#include "engine/text_label.h"
#include "frontend/title_screen.h"

namespace {

class FollowUpSets : public 测试::房间夹具 {
  protected:
    后续卡组选项* 选项(int 位置) {
        return 找<后续卡组选项>([位置](const 后续卡组选项& o) { return o.位置 == 位置; });
    }
    long 张数(const std::string& 名) const { return std::ranges::count(背景::小卡池, 名); }
};

TEST_F(FollowUpSets, TickingUntickingAndTickingAgainLeavesTheSetInThePoolOnce) {
    启动();
    const auto& 花园 = 背景::花园;
    ASSERT_FALSE(花园.empty());
    背景::小卡池 = {花园.front(), "普通僵尸"}; // a copy added before this screen, and a card of another set
    打开("后续卡组");
    EXPECT_EQ(最后提示(), 后续卡组::开场提示);
    ASSERT_NE(选项(1), nullptr);

    点击(选项(1)->object());
    EXPECT_TRUE(选项(1)->已勾选());
    EXPECT_EQ(张数(花园.front()), 2);
    EXPECT_EQ(最后提示(), 后续卡组::选好提示);
    点击(选项(1)->object());
    EXPECT_FALSE(选项(1)->已勾选());
    EXPECT_EQ(张数(花园.front()), 0) << "unticking takes every copy of the set's names";
    EXPECT_EQ(背景::小卡池, std::vector<std::string>{"普通僵尸"});
    点击(选项(1)->object());
    EXPECT_EQ(背景::小卡池.size(), 1 + 花园.size());
    for (const auto& 名 : 花园) {
        EXPECT_EQ(张数(名), std::ranges::count(花园, 名)) << 名;
    }
}

TEST_F(FollowUpSets, AHoveredSetShowsItsNameAndDescription) {
    启动();
    打开("后续卡组");
    auto* 介绍 = 世界().find("介绍")->get<eng::TextLabel>();
    EXPECT_FALSE(介绍->enabled);
    移到(选项(0)->object().transform.position().xy());
    帧(2);
    EXPECT_TRUE(选项(0)->名字->enabled);
    EXPECT_TRUE(介绍->enabled);
    EXPECT_EQ(介绍->text, 后续卡组::说明(0));
    移到({0, -4.5f});
    帧(2);
    EXPECT_FALSE(选项(0)->名字->enabled);
    EXPECT_FALSE(介绍->enabled);
}

TEST_F(FollowUpSets, StartNeedsACardInThePool) {
    启动();
    打开("后续卡组");
    const eng::Vec2 开始{0, 标题按钮::纵坐标(101)};
    点击(开始);
    EXPECT_EQ(最后提示(), "至少要有一张卡牌！");
    EXPECT_FALSE(开着(地图));
    点击(选项(2)->object());
    点击(开始);
    帧();
    EXPECT_TRUE(开着(地图));
    EXPECT_TRUE(开着("后续卡组")) << "the map opens on top";
}

} // namespace
