// The run map as drawn: the boss at the top at its share of the screen, and a visited node crossed out in
// pencil, on a headless screenshot of the real pictures (kept as run_map_screenshot.png to look at).
#include "engine/sprite.h"
#include "tests/run/map_support.h"
#include "tests/support/screenshot.h"

namespace {

class RunMapLook : public 测试::地图夹具 {
  protected:
    测试::像素区 点周围(const 地图端点& 点, float 半径) {
        const auto& 镜头 = 世界().camera();
        const eng::Vec2 中 = 镜头.world_to_screen(点.object().transform.position().xy());
        const int r = int(半径 * 镜头.pixels_per_unit());
        return {int(中.x) - r, int(中.y) - r, 2 * r, 2 * r};
    }
};

TEST_F(RunMapLook, TheBossTowersOverTheLastRowAndTheVisitedNodeIsCrossedOut) {
    启动(存档于(测试::k金样种子, -2, 地图规格::层数), true);
    打开地图();
    帧(120);
    const std::string 路径 = std::string(PD_BINARY_DIR) + "/run_map_screenshot.png";
    ASSERT_TRUE(app->screenshot(路径));
    const 测试::截图 图(路径);

    地图端点* boss = 端点于(0, 地图规格::boss行);
    ASSERT_NE(boss, nullptr);
    const float 宽 = boss->SR->size.x * boss->object().parent()->transform.lossy_scale().x;
    EXPECT_NEAR(宽, 0.15f * 10 * eng::Camera::kAspect, 0.05f) << "the boss takes 15% of the view's width";

    // The same picture once more with the cross taken off the visited node.
    地图端点* 到过 = 端点于(-2, 地图规格::层数);
    ASSERT_NE(到过, nullptr);
    到过->object().find_child("划掉")->set_active(false);
    帧();
    const std::string 无叉路径 = std::string(PD_BINARY_DIR) + "/run_map_screenshot_uncrossed.png";
    ASSERT_TRUE(app->screenshot(无叉路径));
    EXPECT_GT(图.不同比例(测试::截图(无叉路径), 点周围(*到过, 0.3f), 30), 0.15)
        << "the pencil cross shows plainly over the visited node";
}

} // namespace
