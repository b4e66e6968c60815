// Whole battles drawn headless with the generated art, written to the build folder to be looked at and read
// back for what each picture must show: a hovered hand card raised and the hand folded away below the
// board, summoned units on cells that were empty paper, a discover's options over the dimmed board, the
// targeting cursor over a unit, a long-pressed hand card enlarged, and a unit's action arrow reaching up the
// board.
#include "tests/support/battle_fixture.h"
#include "tests/support/screenshot.h"

#include "battle/bell.h"
#include "engine/app.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using 测试::像素区;
using 测试::截图;

class 战斗截图 : public 测试::战斗夹具 {
  protected:
    截图 拍(const std::string& 文件) {
        截图 图 = 测试::拍进构建目录(应用(), 文件);
        EXPECT_EQ(图.宽(), 1280);
        EXPECT_EQ(图.高(), 720);
        return 图;
    }
    void 打出(牌克隆体& 牌) { 拖出手牌(牌, {0, 1}); }

    像素区 屏幕区(eng::Vec2 甲, eng::Vec2 乙) { return 测试::屏幕像素区(世界().camera(), 甲, 乙); }
    像素区 屏幕区(const eng::SpriteRenderer& 图) { return 测试::精灵内区(世界().camera(), 图); }
    // Most of a cell, inside its paper.
    像素区 格区(int 格) {
        const eng::Vec2 心 = 棋盘::格子中心(格).xy();
        return 屏幕区(心 - eng::Vec2{0.6f, 0.8f}, 心 + eng::Vec2{0.6f, 0.8f});
    }
    // A small square around a world point.
    像素区 点区(eng::Vec2 点, int 半边 = 4) {
        const eng::Vec2 p = 世界().camera().world_to_screen(点);
        return {int(p.x) - 半边, int(p.y) - 半边, 2 * 半边 + 1, 2 * 半边 + 1};
    }
};

// The wooden table left of the board, clear of the cards, the heroes and the cost.
const 像素区 k左侧桌面{150, 20, 120, 150};

TEST_F(战斗截图, AFullHandFoldsAwayBelowTheBoard) {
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
    抬起手牌(牌位置(*手牌()[3]).x);
    移到(牌位置(*手牌()[3]));
    帧(40);
    const 截图 悬停 = 拍("battle_screenshot.png");
    const 像素区 举起的牌 = 屏幕区(*手牌()[3]->SR);
    移到(棋盘::格子中心(10).xy());
    帧(40);
    const 截图 静止 = 拍("battle_screenshot_rest.png");
    点击(棋盘::格子中心(10).xy());
    帧(60);
    const 截图 收起 = 拍("battle_screenshot_folded.png");
    for (牌克隆体* 牌 : 手牌()) {
        牌->object().destroy();
    }
    帧();
    const 截图 无手牌 = 拍("battle_screenshot_no_hand.png");

    EXPECT_GT(静止.不同比例(悬停, 举起的牌), 0.5) << "the hovered card stands raised above the others";
    // The support line's upper half, above the tops of a sunk hand.
    const 像素区 支援线 = 屏幕区(棋盘::格子中心(15).xy() + eng::Vec2{-0.9f, 1.2f},
                                 棋盘::格子中心(19).xy() + eng::Vec2{0.9f, -0.2f});
    EXPECT_GT(悬停.不同比例(无手牌, 支援线, 8), 0.3) << "raised, the hand covers the support line";
    EXPECT_LT(静止.不同比例(无手牌, 支援线, 8), 0.02) << "at rest it lies sunk below the support line";
    EXPECT_LT(收起.不同比例(无手牌, 支援线, 8), 0.02) << "folded, it leaves the support line free";
    const 像素区 敌方两行 = 屏幕区(棋盘::格子中心(0).xy() + eng::Vec2{-0.9f, 1.25f},
                                   棋盘::格子中心(9).xy() + eng::Vec2{0.9f, -1.25f});
    EXPECT_LT(收起.不同比例(静止, 敌方两行, 8), 0.01) << "the computer's half stays as it was";
}

// Nine cards at rest with the pointer over the board: the hand peeks from the bottom edge and covers no
// cell's centre and neither hero's number, at the top and at the bottom of its bob. The pointer down in the
// bottom strip raises it over the support line.
TEST_F(战斗截图, ANineCardHandAtRestLeavesEveryCellAndBothHeroesInSight) {
    开战({.卡组 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "向日葵", "坚果", "三倍体", "卖主的叛徒",
                   "众筹复生"},
          .美术 = true});
    发送(消息::抽牌, 9);
    ASSERT_TRUE(等动画(900));
    帧(300); // every cell has faded in
    移到({0, 1});
    const auto 摆到 = [this](float 正负) {
        EXPECT_TRUE(等到([&] { return std::sin(世界().time().time) * 正负 > 0.99; }, 400));
    };
    摆到(1);
    const 截图 高 = 拍("battle_screenshot_nine_rest_high.png");
    摆到(-1);
    const 截图 低 = 拍("battle_screenshot_nine_rest_low.png");
    抬起手牌(8);
    const 截图 抬起 = 拍("battle_screenshot_nine_raised.png");
    for (牌克隆体* 牌 : 手牌()) {
        牌->object().destroy();
    }
    帧();
    const 截图 无手牌 = 拍("battle_screenshot_nine_none.png");

    for (int 格 = 0; 格 < 棋盘::格子数; ++格) {
        SCOPED_TRACE(格);
        const 像素区 心 = 点区(棋盘::格子中心(格).xy());
        EXPECT_LT(高.不同比例(无手牌, 心, 8), 0.01) << "at the top of its bob";
        EXPECT_LT(低.不同比例(无手牌, 心, 8), 0.01) << "at the bottom of its bob";
        if (格 >= 15) {
            EXPECT_GT(抬起.不同比例(无手牌, 心, 8), 0.5) << "raised, the hand covers the support line";
        }
    }
    for (const eng::Vec2 数 : {eng::Vec2{5.3f, -1.7f}, eng::Vec2{5.3f, 3.3f}}) {
        const 像素区 区 = 屏幕区(数 - eng::Vec2{0.35f, 0.25f}, 数 + eng::Vec2{0.35f, 0.25f});
        EXPECT_LT(高.不同比例(无手牌, 区, 8), 0.01) << "a hero's health at " << 数.y;
        EXPECT_LT(抬起.不同比例(无手牌, 区, 8), 0.01) << "a hero's health at " << 数.y;
    }
    // The view button (two clicks give up) stands clear of the hand, sunk or raised.
    const 像素区 内 = 屏幕区(*世界().find("查看按钮")->get_in_children<eng::SpriteRenderer>());
    const 像素区 查看{内.x - 内.w / 8, 内.y - 内.h / 8, 内.w * 5 / 4, 内.h * 5 / 4}; // its whole square
    EXPECT_LT(低.不同比例(无手牌, 查看, 8), 0.001) << "the sunk hand reaches the view button";
    EXPECT_LT(抬起.不同比例(无手牌, 查看, 8), 0.001) << "the raised hand covers the view button";
    // The support line that the tutorial calls the row of hearts: pink pencil hearts on its sheets only.
    const auto 粉 = [](测试::颜色 c) { return c.r > 190 && c.r - c.g > 30 && c.r - c.b > 35; };
    for (const int 格 : {12, 15, 17, 19}) {
        const eng::Vec2 上 = 棋盘::格子中心(格).xy() + eng::Vec2{0, 0.75f};
        const double 心 = 无手牌.比例(屏幕区(上 - eng::Vec2{0.55f, 0.2f}, 上 + eng::Vec2{0.55f, 0.2f}), 粉);
        if (格 >= 15) {
            EXPECT_GT(心, 0.1) << "hearts on cell " << 格 << ": " << 心;
        } else {
            EXPECT_LT(心, 0.01) << "no hearts on the front line: " << 心;
        }
    }
    // What peeks: every card's cost and name along the bottom edge.
    const 像素区 边 = 屏幕区({-6, -4.55f}, {6, -5});
    EXPECT_GT(低.不同比例(无手牌, 边, 8), 0.5) << "the cards' upper edges show";
}

TEST_F(战斗截图, SummonsAurasAndGainedKeywordsFillTheCellsTheyTake) {
    开战({.卡组 = std::vector<std::string>(12, "铁桶僵尸"),
          .我方费用 = 6,
          .美术 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    发送(消息::抽牌, 4);
    ASSERT_TRUE(等动画(900));
    帧(300);
    const 截图 空棋盘 = 拍("battle_screenshot_summons_before.png");
    放置单位("武器台", 19);
    放置单位("舞王僵尸", 12); // four backup dancers fill the free cells behind it
    放置单位("雪橇车僵尸小队", 2, 2);
    放置单位("向日葵", 13).获得词条("双重打击");
    放置单位("公主向日葵", 14);
    ASSERT_TRUE(等动画(1200));
    帧(300);
    const 截图 满 = 拍("battle_screenshot_summons.png");
    // The sled team fills the computer's cells and the dancers the player's free ones; the support line lies
    // under the hand.
    for (int 格 = 0; 格 < 15; ++格) {
        SCOPED_TRACE(格);
        ASSERT_NE(格上单位(格), nullptr);
        EXPECT_GT(满.不同比例(空棋盘, 格区(格), 8), 0.3) << 格上单位(格)->名字 << " drew next to nothing";
    }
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
    帧(60);
    const 截图 之前 = 拍("battle_screenshot_discover_before.png");
    打出(思考);
    帧(120);
    const 截图 发现 = 拍("battle_screenshot_discover.png");
    const auto 选项 = 角色卡牌(世界(), 牌克隆体::发现选项);
    ASSERT_EQ(选项.size(), 4u);
    const auto 亮 = [](测试::颜色 c) { return c.亮度() > 150; };
    EXPECT_LT(发现.比例(格区(0), 亮), 之前.比例(格区(0), 亮) / 4)
        << "the dimmer darkens the board's paper (cell 2 lies under the question)";
    for (const 牌克隆体* c : 选项) {
        SCOPED_TRACE(c->名字);
        // Four options stand side by side at half their size.
        const eng::Vec2 心 = 牌位置(*c), 半 = c->SR->world_size() * (0.5f * 0.4f);
        // The card's paper stays light over the dimmed board.
        EXPECT_GT(发现.比例(屏幕区(心 - 半, 心 + 半), 亮), 0.5) << "the option is drawn in its slot";
    }
    EXPECT_LT(发现.平均亮度(k左侧桌面), 之前.平均亮度(k左侧桌面) * 0.8) << "the dimmer darkens the table";

    点击(牌位置(*选项[0]));
    ASSERT_TRUE(等动画(900));
    牌克隆体& 剩饭 = 给手牌("剩饭");
    帧(60);
    const 截图 无指向 = 拍("battle_screenshot_cursor_before.png");
    打出(剩饭);
    移到(棋盘::格子中心(7).xy());
    帧(150); // the cast card has flown off
    const 截图 指向图 = 拍("battle_screenshot_cursor.png");
    EXPECT_GT(指向图.不同比例(无指向, 格区(7), 8), 0.1) << "the cursor sits over the unit";
    // Cell 1, as the unit's tooltip opens up and to the right of the pointer.
    EXPECT_LT(指向图.不同比例(无指向, 格区(1), 8), 0.01) << "and nowhere else on the computer's rows";
    EXPECT_LT(指向图.不同比例(无指向, k左侧桌面, 8), 0.01) << "the board is not dimmed";
}

TEST_F(战斗截图, ALongPressedHandCardShowsEnlarged) {
    开战({.卡组 = {"路障僵尸", "豌豆射手", "卖主的叛徒"}, .美术 = true});
    发送(消息::抽牌, 3);
    ASSERT_TRUE(等动画(900));
    帧(120);
    抬起手牌(8);
    const 截图 之前 = 拍("battle_screenshot_enlarged_before.png");
    牌克隆体& 牌 = *手牌()[1];
    const 像素区 手中 = 屏幕区(*牌.SR);
    按下(牌.object().transform.world_matrix().apply({0, -2, 0}).xy()); // the card's lower part
    帧(62);
    松开();
    移到({-8, 4});
    帧(90); // unfolded
    const auto 放大 = 角色卡牌(世界(), 牌克隆体::放大查看);
    ASSERT_EQ(放大.size(), 1u);
    const 截图 放大图 = 拍("battle_screenshot_enlarged.png");
    const 像素区 区 = 屏幕区(*放大[0]->SR);
    EXPECT_GT(区.面积(), 2 * 手中.面积()) << "enlarged, not at hand size";
    EXPECT_GT(放大图.不同比例(之前, 区, 8), 0.6) << "the enlarged card is drawn where it stands";
    ASSERT_NE(放大[0]->名字文字, nullptr);
    const eng::Vec2 名心 = 放大[0]->名字文字->object().transform.position().xy();
    const 像素区 名区 = 屏幕区(名心 - eng::Vec2{1.2f, 0.25f}, 名心 + eng::Vec2{1.2f, 0.25f});
    const auto 墨 = [](测试::颜色 c) { return c.亮度() < 90; };
    EXPECT_GT(放大图.比例(名区, 墨), 0.04) << "its name is written on it";
    EXPECT_LT(之前.比例(名区, 墨), 0.01);
}

TEST_F(战斗截图, TheActionArrowRunsFromTheUnitToThePointer) {
    开战({.美术 = true});
    放置单位("普通僵尸", 17).存活回合数 = 1;
    放置单位("路障僵尸", 7, 2);
    ASSERT_TRUE(等动画(900));
    帧(300);
    const 截图 之前 = 拍("battle_screenshot_arrow_before.png");
    const eng::Vec2 起 = 棋盘::格子中心(17).xy(), 止 = 起 + eng::Vec2{1.2f, 5.6f};
    按下(起);
    for (int i = 1; i <= 30; ++i) {
        移到(起 + (止 - 起) * (float(i) / 30));
    }
    const 截图 箭头 = 拍("battle_screenshot_arrow.png");
    for (const float t : {0.35f, 0.5f, 0.65f, 0.8f}) {
        SCOPED_TRACE(t);
        EXPECT_GT(箭头.不同比例(之前, 点区(起 + (止 - 起) * t), 8), 0.5) << "on the way to the pointer";
        // The same distance up the board, mirrored to the other side of the unit.
        const eng::Vec2 镜像 = 起 + eng::Vec2{-(止 - 起).x * t - 1.8f, (止 - 起).y * t};
        EXPECT_LT(箭头.不同比例(之前, 点区(镜像), 8), 0.05) << "beside the way";
    }
}

// WCAG relative luminance of an sRGB pixel.
float 亮度(uint32_t 像素) {
    const auto 线性 = [](uint32_t v) {
        const float c = float(v & 0xFF) / 255.f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * 线性(像素) + 0.7152f * 线性(像素 >> 8) + 0.0722f * 线性(像素 >> 16);
}

struct 数字量度 {
    float 对比度 = 0; // the disc's paper against the digits' ink
    int 字高 = 0;     // pixels from the digits' top to their bottom
};

// Inside the light disc under a unit's number on a 1280 × 720 screenshot: the darkest ink against the
// paper, and how tall the ink stands.
数字量度 量数字(const std::vector<uint32_t>& 图, eng::Vec2 心, float 半径) {
    std::vector<std::pair<float, int>> 点; // luminance, row
    for (int y = int(心.y - 半径); y <= int(心.y + 半径); ++y) {
        for (int x = int(心.x - 半径); x <= int(心.x + 半径); ++x) {
            if (std::hypot(float(x) - 心.x, float(y) - 心.y) <= 半径 && x >= 0 && y >= 0 && x < 1280 &&
                y < 720) {
                点.emplace_back(亮度(图[size_t(y) * 1280 + size_t(x)]), y);
            }
        }
    }
    std::vector<float> 亮;
    for (const auto& p : 点) {
        亮.push_back(p.first);
    }
    std::sort(亮.begin(), 亮.end());
    const float 墨 = 亮[亮.size() / 50], 纸 = 亮[亮.size() * 9 / 10];
    int 顶 = 720, 底 = -1;
    for (const auto& [l, y] : 点) {
        if (l < (墨 + 纸) / 2) {
            顶 = std::min(顶, y);
            底 = std::max(底, y);
        }
    }
    return {(纸 + 0.05f) / (墨 + 0.05f), 底 - 顶 + 1};
}

std::vector<uint32_t> 读像素(const std::string& 路径) {
    SDL_Surface* s = IMG_Load(路径.c_str());
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<uint32_t> 像素;
    if (rgba) {
        像素.resize(size_t(rgba->w) * size_t(rgba->h));
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(像素.data() + size_t(y) * size_t(rgba->w),
                        static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
        }
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(s);
    return 像素;
}

// Zombies against zombies, five a side, with the real bell: the sides must tell apart at a glance, the
// numbers must read, and whose turn it is must show.
TEST_F(战斗截图, ACrowdedBoardOfZombiesAgainstZombies) {
    开战({.卡组 = std::vector<std::string>(12, "路障僵尸"),
          .美术 = true,
          .铃铛 = true,
          .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 900));
    std::vector<单位*> 单位们;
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
        单位们.push_back(&放置单位(名, 格, 方));
    }
    ASSERT_TRUE(等动画(900));
    帧(300);
    拍("battle_screenshot_crowded.png");
    点击(棋盘::格子中心(10).xy());
    帧(60);
    拍("battle_screenshot_crowded_folded.png");
    const auto 图 = 读像素(std::string(PD_BINARY_DIR) + "/battle_screenshot_crowded_folded.png");
    ASSERT_EQ(图.size(), 1280u * 720u);
    for (单位* u : 单位们) {
        SCOPED_TRACE(u->名字 + " at " + std::to_string(u->位置));
        for (eng::TextLabel* 标签 : {u->攻击力文字, u->血量文字}) {
            const eng::Vec2 心 = 世界().camera().world_to_screen(标签->object().transform.position().xy());
            const 数字量度 量 = 量数字(图, 心, 12);
            EXPECT_GE(量.对比度, 4.5f) << "WCAG AA for the digits on their disc";
            EXPECT_GE(量.字高, 20) << "digits at least 20 px high";
        }
    }
    // A thrower told to strike the zombie right ahead of it says why it does not.
    单位们[5]->获得词条("投掷");
    const auto 拒绝 = 单位们[5]->执行命令(6);
    ASSERT_TRUE(拒绝);
    发送(消息::提示文字, *拒绝);
    帧(10);
    拍("battle_screenshot_crowded_toast.png");
    世界().find_all<铃铛>().front()->结束回合();
    帧(20);
    拍("battle_screenshot_crowded_other_turn.png");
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
    拍("battle_screenshot_tooltip_unit.png");
    移到(牌位置(*手牌()[0]));
    帧(70);
    拍("battle_screenshot_tooltip_card.png");
    移到({-8, 4});
    帧(120);
    牌克隆体& 机器人 = 给手牌("废墟中的机器人");
    帧(60);
    移到(牌位置(机器人));
    帧(70);
    拍("battle_screenshot_tooltip_columns.png");
    移到({-8, 4});
    帧(120);
    牌克隆体& 舞王 = *手牌()[0];
    按下(牌位置(舞王));
    帧(62);
    松开();
    移到({-8, 4});
    帧(90);
    拍("battle_screenshot_tooltip_enlarged.png");
}

} // namespace
