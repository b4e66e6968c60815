// A whole battle drawn headless with the generated art: a full hand and units of both sides, then the same
// board with the hand folded away. The pictures are written to the build folder (battle_screenshot.png,
// battle_screenshot_folded.png) to be looked at.
#include "tests/support/battle_fixture.h"

#include "engine/app.h"

#include <SDL_image.h>

#include <filesystem>

namespace {

class 战斗截图 : public 测试::战斗夹具 {
  protected:
    void 截图(const std::string& 文件) {
        const std::string 路径 = std::string(PD_BINARY_DIR) + "/" + 文件;
        std::filesystem::remove(路径);
        ASSERT_TRUE(应用().screenshot(路径));
        SDL_Surface* 图 = IMG_Load(路径.c_str());
        ASSERT_NE(图, nullptr);
        EXPECT_EQ(图->w, 1280);
        EXPECT_EQ(图->h, 720);
        SDL_FreeSurface(图);
    }
};

TEST_F(战斗截图, AFullHandAndBothSidesOnTheBoard) {
    开战({.卡组 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "向日葵", "坚果", "三倍体", "卖主的叛徒"},
          .我方费用 = 7,
          .美术 = true});
    发送(消息::抽牌, 8);
    for (auto [名, 格, 方] : std::initializer_list<std::tuple<const char*, int, int>>{{"路障僵尸", 1, 2},
                                                                                      {"铁桶僵尸", 3, 2},
                                                                                      {"普通僵尸", 7, 2},
                                                                                      {"三胞向日葵", 16, 1},
                                                                                      {"双重射手", 12, 1},
                                                                                      {"坚果", 18, 1}}) {
        放置单位(名, 格, 方);
    }
    ASSERT_TRUE(等动画(900));
    帧(300); // every cell has faded in
    移到(牌位置(*手牌()[3]));
    帧(40);
    截图("battle_screenshot.png");
    点击(棋盘::格子中心(10).xy());
    帧(60);
    截图("battle_screenshot_folded.png");
}

} // namespace
