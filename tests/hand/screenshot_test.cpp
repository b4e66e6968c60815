// Whole battles drawn headless with the generated art, written to the build folder to be looked at: a full
// hand and units of both sides, the same board with the hand folded away, a board in full swing (summons,
// auras, gained keyword icons), a discover offered over the dimmer, a targeting cursor over a unit, a
// long-pressed hand card enlarged, and a unit's action arrow reaching up the board.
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
    // Hovered first so that the card rises, then dragged up onto the board.
    void 打出(牌克隆体& 牌) {
        移到(牌位置(牌));
        帧(40);
        const eng::Vec2 起 = 牌位置(牌);
        拖放({起, {起.x, 0.5f}, {0, 1}});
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

TEST_F(战斗截图, SummonsAurasAndGainedKeywordsMidBattle) {
    开战({.卡组 = std::vector<std::string>(12, "铁桶僵尸"),
          .我方费用 = 6,
          .美术 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    发送(消息::抽牌, 4);
    放置单位("武器台", 19);
    放置单位("舞王僵尸", 12); // four backup dancers fill the free cells behind it
    放置单位("雪橇车僵尸小队", 2, 2);
    放置单位("向日葵", 13).获得词条("双重打击");
    放置单位("公主向日葵", 14);
    ASSERT_TRUE(等动画(1200));
    帧(300);
    截图("battle_screenshot_summons.png");
}

TEST_F(战斗截图, ADiscoverOverTheDimmerAndACursorOverAUnit) {
    开战({.卡组 = std::vector<std::string>(12, "铁桶僵尸"),
          .美术 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    发送(消息::抽牌, 3);
    放置单位("路障僵尸", 7, 2);
    放置单位("坚果", 17);
    ASSERT_TRUE(等动画(900));
    帧(200);
    牌克隆体& 思考 = 给手牌("思考尸");
    打出(思考);
    帧(120);
    截图("battle_screenshot_discover.png");
    const auto 选项 = 角色卡牌(世界(), 牌克隆体::发现选项);
    ASSERT_EQ(选项.size(), 4u);
    点击(牌位置(*选项[0]));
    ASSERT_TRUE(等动画(900));
    牌克隆体& 剩饭 = 给手牌("剩饭");
    打出(剩饭);
    移到(棋盘::格子中心(7).xy());
    帧(150); // the cast card has flown off
    截图("battle_screenshot_cursor.png");
}

TEST_F(战斗截图, ALongPressedHandCardEnlargedWithItsName) {
    开战({.卡组 = {"路障僵尸", "豌豆射手", "卖主的叛徒"}, .美术 = true});
    发送(消息::抽牌, 3);
    ASSERT_TRUE(等动画(900));
    帧(120);
    牌克隆体& 牌 = *手牌()[1];
    按下(牌.object().transform.world_matrix().apply({0, -2, 0}).xy()); // the card's lower part
    帧(62);
    松开();
    移到({-8, 4});
    帧(90); // unfolded
    ASSERT_EQ(角色卡牌(世界(), 牌克隆体::放大查看).size(), 1u);
    截图("battle_screenshot_enlarged.png");
}

TEST_F(战斗截图, TheActionArrowFromAUnitToThePointer) {
    开战({.美术 = true});
    放置单位("普通僵尸", 17).存活回合数 = 1;
    放置单位("路障僵尸", 7, 2);
    ASSERT_TRUE(等动画(900));
    帧(300);
    按下(棋盘::格子中心(17).xy());
    for (int i = 1; i <= 30; ++i) {
        移到(棋盘::格子中心(17).xy() + (eng::Vec2{1.2f, 5.6f} * (float(i) / 30)));
    }
    截图("battle_screenshot_arrow.png");
}

TEST_F(战斗截图, ACrowdedBoardOfZombiesAgainstZombies) {
    开战({.卡组 = std::vector<std::string>(12, "路障僵尸"),
          .美术 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    发送(消息::抽牌, 5);
    for (auto [名, 格, 方] :
         std::initializer_list<std::tuple<const char*, int, int>>{{"普通僵尸", 0, 2},
                                                                  {"路障僵尸", 2, 2},
                                                                  {"铁桶僵尸", 4, 2},
                                                                  {"读报僵尸", 6, 2},
                                                                  {"橄榄球僵尸", 8, 2},
                                                                  {"普通僵尸", 11, 1},
                                                                  {"路障僵尸", 13, 1},
                                                                  {"铁桶僵尸", 15, 1},
                                                                  {"读报僵尸", 17, 1},
                                                                  {"橄榄球僵尸", 19, 1}}) {
        放置单位(名, 格, 方);
    }
    ASSERT_TRUE(等动画(900));
    帧(300);
    截图("battle_screenshot_crowded.png");
}

TEST_F(战斗截图, TooltipsOverAUnitWithThreeKeywordsAndOverAHandCard) {
    开战({.卡组 = {"舞王僵尸", "路障僵尸", "豌豆射手"},
          .美术 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    发送(消息::抽牌, 3);
    放置单位("辣椒投手", 12);
    放置单位("路障僵尸", 7, 2);
    ASSERT_TRUE(等动画(900));
    帧(300);
    移到(棋盘::格子中心(12).xy());
    帧(70);
    截图("battle_screenshot_tooltip_unit.png");
    移到(牌位置(*手牌()[0]));
    帧(70);
    截图("battle_screenshot_tooltip_card.png");
    移到({-8, 4});
    帧(120);
    牌克隆体& 机器人 = 给手牌("废墟中的机器人");
    帧(60);
    移到(牌位置(机器人));
    帧(70);
    截图("battle_screenshot_tooltip_columns.png");
    移到({-8, 4});
    帧(120);
    牌克隆体& 舞王 = *手牌()[0];
    按下(牌位置(舞王));
    帧(62);
    松开();
    移到({-8, 4});
    帧(90);
    截图("battle_screenshot_tooltip_enlarged.png");
}

} // namespace
