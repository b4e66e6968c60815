// What tells the sides, the bell's turns and the playable cards apart must survive the loss of hue: the
// battle drawn headless, read back as a protanope, a deuteranope, a tritanope and in plain grey would see
// it. The cue regions of the two states must differ by ΔE00 ≥ 10 in every view (a difference a glance
// catches; ΔE00 ≈ 2 is the threshold of noticing one at all).
#include "tests/support/battle_fixture.h"
#include "tests/support/colour_vision.h"
#include "tests/support/screenshot.h"

#include "battle/bell.h"
#include "battle/board_cell.h"
#include "core/picture_names.h"
#include "engine/sprite.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using 测试::像素区;
using 测试::截图;
using 测试::色觉;

constexpr double k最小色差 = 10;

struct 视角 {
    const char* 名;
    std::optional<色觉> 类;
};
const 视角 k视角[] = {{"普通", std::nullopt},
                      {"红色盲", 色觉::红色盲},
                      {"绿色盲", 色觉::绿色盲},
                      {"蓝色盲", 色觉::蓝色盲},
                      {"灰度", 色觉::灰度}};

class 不靠颜色 : public 测试::战斗夹具 {
  protected:
    // The screen pixels of a box given in a sprite's own local units (its object's scale applies).
    像素区 局部区(const eng::GameObject& o, eng::Vec2 甲, eng::Vec2 乙) {
        const auto& m = o.transform.world_matrix();
        return 测试::屏幕像素区(世界().camera(), m.apply({甲.x, 甲.y, 0}).xy(),
                                m.apply({乙.x, 乙.y, 0}).xy());
    }
    void 都分得开(const char* 何, const 截图& 甲图, 像素区 甲区, const 截图& 乙图, 像素区 乙区) {
        ASSERT_GT(甲区.面积(), 20) << 何;
        for (const 视角& v : k视角) {
            const 色觉* 类 = v.类 ? &*v.类 : nullptr;
            const double d = 测试::色差2000(测试::所见平均(甲图, 甲区, 类), 测试::所见平均(乙图, 乙区, 类));
            EXPECT_GE(d, k最小色差) << 何 << " as seen " << v.名;
        }
    }
    void 看一局(bool 辅助);
};

// The known colours first, so that the measure itself is trusted: pure red and green look alike to a
// deuteranope and far apart otherwise, and the CIEDE2000 pairs of Sharma's table give their values.
TEST(色觉模拟, KnownColoursComeOutAsPublished) {
    using namespace 测试;
    EXPECT_NEAR(色差2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-3);
    EXPECT_NEAR(色差2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-3);
    EXPECT_NEAR(色差2000({2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-3);
    EXPECT_NEAR(对比度(相对亮度({255, 255, 255}), 相对亮度({0, 0, 0})), 21, 1e-9);
    EXPECT_NEAR(对比度(相对亮度({118, 118, 118}), 相对亮度({255, 255, 255})), 4.54, 0.01);
    const 颜色 红{200, 40, 40}, 绿{90, 120, 40};
    EXPECT_GT(色差2000(转实验室(红), 转实验室(绿)), 30);
    EXPECT_LT(色差2000(转实验室(模拟(色觉::绿色盲, 红)), 转实验室(模拟(色觉::绿色盲, 绿))), 8);
    const 颜色 白 = 模拟(色觉::蓝色盲, {255, 255, 255});
    EXPECT_NEAR(白.r, 255, 2);
    EXPECT_NEAR(白.b, 255, 2) << "white stays white";
}

// With 色觉辅助 on, as without it; and with it the front line and the support line part by their
// patterns, not by their tints.
TEST_F(不靠颜色, SidesBellAndPlayableCardsStayApartWithoutHue) {
    for (const bool 辅助 : {false, true}) {
        SCOPED_TRACE(辅助 ? "色觉辅助" : "默认");
        看一局(辅助);
    }
}

void 不靠颜色::看一局(bool 辅助) {
    开战({.卡组 = {"普通僵尸", "铁桶僵尸"}, .我方费用 = 1, .美术 = true, .铃铛 = true, .色觉辅助 = 辅助});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 900));
    牌本体::我方费用 = 1;
    单位& 敌 = 放置单位("普通僵尸", 2, 2);
    单位& 我 = 放置单位("普通僵尸", 17, 1);
    牌克隆体& 可 = 给手牌("普通僵尸");
    牌克隆体& 不可 = 给手牌("铁桶僵尸");
    ASSERT_TRUE(等动画(900));
    帧(240);
    ASSERT_TRUE(可.现在可出());
    ASSERT_FALSE(不可.现在可出());
    const std::string 后缀 = 辅助 ? "_aid" : "";
    const 截图 能按 = 测试::拍进构建目录(应用(), "cues_battle" + 后缀 + ".png");

    // The folded corner of the opponent's sheet against the same corner of the player's token, and against
    // the sheet's own frame beside it: a shape of its own, not only a tint of the whole.
    const eng::Vec2 角甲{1.35f, 2.2f}, 角乙{2.0f, 2.75f};
    const 像素区 敌角 = 局部区(敌.object(), 角甲, 角乙);
    都分得开("the sides' corners", 能按, 敌角, 能按, 局部区(我.object(), 角甲, 角乙));
    都分得开("the corner from the frame", 能按, 敌角, 能按,
             局部区(敌.object(), {-1.25f, 2.2f}, {-0.6f, 2.75f}));
    // The tab in the card's top corner.
    const eng::Vec2 签甲{1.45f, 2.45f}, 签乙{2.05f, 2.95f};
    都分得开("the playable tab", 能按, 局部区(可.object(), 签甲, 签乙), 能按,
             局部区(不可.object(), 签甲, 签乙));

    const auto 铃 = 世界().find_all<铃铛>();
    ASSERT_EQ(铃.size(), 1u);
    const 像素区 铃区 = 测试::精灵内区(世界().camera(), *铃.front()->object().get<eng::SpriteRenderer>());
    牌本体::回合阶段 = 2;
    帧(2);
    const 截图 不能按 = 测试::拍进构建目录(应用(), "cues_battle_bell_locked" + 后缀 + ".png");
    都分得开("the bell's two states", 能按, 铃区, 不能按, 铃区);
    if (辅助) {
        // The middle of a sheet, where the front line is shaded between its dashes.
        const auto 线区 = [&](int 号) {
            const auto 格们 = 世界().find_all<地图格子>();
            const auto 格 = std::ranges::find_if(格们, [号](const 地图格子* g) { return g->地图 == 号; });
            return 局部区((*格)->object(), {-0.6f, -0.2f}, {0.6f, 0.3f});
        };
        都分得开("the front line from the support line", 能按, 线区(11), 能按, 线区(16));
    }
}

// 色觉辅助 hatches the whole opponent's sheet boldly, the default picture only its frame.
TEST_F(不靠颜色, ColourAidSwapsInTheBoldSheet) {
    开战();
    单位& 敌 = 放置单位("普通僵尸", 2, 2);
    ASSERT_TRUE(等动画());
    帧();
    auto* 纸 = 敌.object().find_child("纸")->get<eng::SpriteRenderer>();
    EXPECT_EQ(纸->picture_name(), 图名::敌方单位纸);
    背景::色觉辅助 = true;
    帧();
    EXPECT_EQ(纸->picture_name(), 图名::敌方单位纸强);
    背景::色觉辅助 = false;
    帧();
    EXPECT_EQ(纸->picture_name(), 图名::敌方单位纸);
}

} // namespace

namespace {

class 升降 : public 测试::战斗夹具 {
  protected:
    static const eng::SpriteRenderer* 标(const eng::TextLabel* 数) {
        const eng::GameObject* o = 数->object().find_child("升降");
        return o ? o->get<eng::SpriteRenderer>() : nullptr;
    }
    // "" for no mark, else the mark's picture.
    std::string 所示(const eng::TextLabel* 数) {
        帧();
        const eng::SpriteRenderer* s = 标(数);
        return s && s->enabled ? s->picture_name() : "";
    }
};

// The mark follows the way a number went, for a unit and for a hand card, and a dearer cost is marked up
// though it is tinted as bad news.
TEST_F(升降, ChangedNumbersCarryAnUpOrDownMark) {
    开战();
    单位& u = 放置单位("普通僵尸", 17);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(所示(u.攻击力文字), "") << "a printed number has no mark";
    u.显示攻击力(u.攻击力 + 3);
    EXPECT_EQ(所示(u.攻击力文字), 图名::升标);
    u.显示血量(1);
    EXPECT_EQ(所示(u.血量文字), 图名::降标);
    u.显示攻击力(0);
    EXPECT_EQ(所示(u.攻击力文字), 图名::降标);

    牌克隆体& 牌 = 给手牌("普通僵尸");
    帧(5);
    EXPECT_EQ(所示(牌.费用文字), "");
    牌.费用 += 2;
    牌.攻击力 += 1;
    发送(消息::手牌数值变化);
    EXPECT_EQ(所示(牌.费用文字), 图名::升标) << "dearer";
    EXPECT_EQ(所示(牌.攻击力文字), 图名::升标);
    牌.血量 -= 1;
    发送(消息::手牌数值变化);
    EXPECT_EQ(所示(牌.血量文字), 图名::降标);
    牌.费用 = 0;
    发送(消息::手牌数值变化);
    EXPECT_EQ(所示(牌.费用文字), 图名::降标) << "cheaper";
}

// The tab shows exactly while the card could be played: not in the other turn, not unpaid, not with the
// support line full.
TEST_F(升降, ThePlayableTabFollowsWhatCanBePlayedNow) {
    开战({.我方费用 = 1});
    牌克隆体& 牌 = 给手牌("普通僵尸");
    帧(5);
    const auto* 签 = 牌.object().find_child("可出")->get<eng::SpriteRenderer>();
    EXPECT_TRUE(签->enabled);
    牌本体::我方费用 = 0;
    帧();
    EXPECT_FALSE(签->enabled) << "unpaid";
    牌本体::我方费用 = 1;
    牌本体::回合阶段 = 2;
    帧();
    EXPECT_FALSE(签->enabled) << "the other side's turn";
    牌本体::回合阶段 = 1;
    for (int 格 = 15; 格 < 20; ++格) {
        牌本体::牌桌.push_back(格);
    }
    帧();
    EXPECT_FALSE(签->enabled) << "no free support-line cell";
    牌本体::牌桌.pop_back();
    帧();
    EXPECT_TRUE(签->enabled);
}

} // namespace
