// Whole battles drawn headless with the generated art, written to the build folder to be looked at: a full
// hand and units of both sides, the same board with the hand folded away, a board in full swing (summons,
// auras, gained keyword icons), a discover offered over the dimmer, a targeting cursor over a unit, a
// long-pressed hand card enlarged, and a unit's action arrow reaching up the board.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"
#include "engine/app.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    void 打出(牌克隆体& 牌) { 拖出手牌(牌, {0, 1}); }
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
    截图("battle_screenshot_crowded.png");
    点击(棋盘::格子中心(10).xy());
    帧(60);
    截图("battle_screenshot_crowded_folded.png");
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
    截图("battle_screenshot_crowded_toast.png");
    世界().find_all<铃铛>().front()->结束回合();
    帧(20);
    截图("battle_screenshot_crowded_other_turn.png");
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
