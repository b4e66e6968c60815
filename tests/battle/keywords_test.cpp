// The two default-keyword tables row by row, and where a unit's keywords come from: the creation table,
// a DIY card's own list, an online override, and the resync of 同步词条.
#include "tests/support/battle_fixture.h"

#include "battle/default_keywords.h"
#include "battle/keyword_icon.h"

namespace {

using 词表 = std::vector<std::string>;

// One card with its expected entries in both tables: 出场 is what a new unit starts with, 重算 what a
// resync with an empty list falls back on. Lists are compared with order and repeats, so 三胞向日葵
// needs 光能 three times.
struct 词条例 {
    const char* 名;
    词表 出场, 重算;
};

// The tables differ on purpose; each row that differs is here.
const 词条例 k词条例[] = {
    {"普通僵尸", {}, {}},
    {"双重射手", {"闪击", "双重打击"}, {"闪击", "双重打击"}},
    {"橄榄球僵尸", {"闪击", "游击"}, {"闪击", "游击"}},
    {"Z公司赛车手", {"闪击"}, {}},
    {"猴子走私者", {"闪击"}, {}},
    {"太空牛仔", {}, {"闪击"}},
    {"雪橇车僵尸小队", {}, {"闪击"}},
    {"再生", {"钻地龙"}, {}},
    {"坚果", {"钻地龙"}, {"钻地龙"}},
    {"向日葵歌手", {"光能"}, {"光能"}},
    {"三胞向日葵", {"光能", "光能", "光能"}, {"光能", "光能", "光能"}},
    {"探险家僵尸", {"致命", "狂热"}, {"致命", "狂热"}},
    {"AL-1S", {"狂热"}, {"狂热"}},
    {"狙击豌豆", {"游击", "投掷"}, {"游击", "投掷"}},
    {"卷心菜投手", {"投掷"}, {"投掷"}},
    {"玉米加农炮", {"投掷"}, {"投掷"}},
    {"豌豆迫击炮", {"投掷"}, {}},
    {"辣椒投手", {"投掷", "狂热", "闪击"}, {"投掷", "狂热", "闪击"}},
};

TEST(默认词条, BothTablesRowByRow) {
    for (const auto& c : k词条例) {
        EXPECT_EQ(出场默认词条(c.名), c.出场) << c.名;
        EXPECT_EQ(重算默认词条(c.名), c.重算) << c.名;
    }
}

class 单位词条 : public 测试::战斗夹具 {
  protected:
    std::vector<词条图标*> 图标(单位& u) {
        std::vector<词条图标*> 全;
        for (auto* 子 : u.object().child(0)->children()) {
            // A replaced icon can still hang under the unit while its removal is pending, so such
            // icons are left out of the count.
            if (auto* i = 子->get<词条图标>(); i && !子->destroy_pending()) {
                全.push_back(i);
            }
        }
        return 全;
    }
};

TEST_F(单位词条, ACreatedUnitTakesTheCreationTableAndOneIconPerKeyword) {
    开战();
    单位& 三胞 = 放置单位("三胞向日葵", 16);
    EXPECT_EQ(三胞.词条, (词表{"光能", "光能", "光能"}));
    帧();
    const auto 各图标 = 图标(三胞);
    ASSERT_EQ(各图标.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Holds the icon's place in the list, counted from 0, not a total.
        EXPECT_EQ(各图标[size_t(i)]->词条数, i);
        EXPECT_EQ(各图标[size_t(i)]->哪个图标, "光能");
    }
    单位& 双重 = 放置单位("双重射手", 17);
    EXPECT_EQ(双重.剩余行动次数, 2) << "双重射手 also gets an extra action";
    EXPECT_TRUE(放置单位("太空牛仔", 18).词条.empty());
}

// Icons stand beside the unit in columns of three, or of two when the bigger icons are on, and grow in once
// the unit shows; a keyword without a picture keeps its place but never shows.
TEST_F(单位词条, IconsStandInColumnsAndAKeywordWithoutAPictureStaysHidden) {
    const 词表 词们{"闪击", "致命", "游击", "没有图的词", "狂热"};
    for (const bool 更大 : {false, true}) {
        SCOPED_TRACE(更大 ? "bigger icons" : "usual icons");
        开战({.美术 = true});
        // Set before the unit is placed, so that its icons are built under this setting.
        背景::更大词条图标 = 更大;
        单位& u = 放置单位("普通僵尸", 16);
        u.同步词条(词们);
        ASSERT_TRUE(等动画());
        帧(120);
        const auto 各图标 = 图标(u);
        ASSERT_EQ(各图标.size(), 词们.size());
        for (size_t i = 0; i < 各图标.size(); ++i) {
            SCOPED_TRACE(词们[i]);
            const int n = int(i);
            // The division picks the column and the remainder the height within it. For 狂热 at
            // index 4 the usual layout gives (0, 0.8) and the bigger one (−2.7, 0). The word
            // without a picture holds index 3, and without its place 狂热 would move up one.
            const eng::Vec3 位 =
                更大 ? eng::Vec3{0.9f - float(n / 2) * 1.8f, float(n % 2) * 1.8f, -0.2f}
                     : eng::Vec3{1.2f - float(n / 3) * 1.2f, float(n % 3) * 1.2f - 0.4f, -0.2f};
            const auto& t = 各图标[i]->object().transform;
            EXPECT_NEAR(t.local_position.x, 位.x, 1e-5);
            EXPECT_NEAR(t.local_position.y, 位.y, 1e-5);
            EXPECT_NEAR(t.local_position.z, 位.z, 1e-5);
            const auto* 图 = 各图标[i]->object().get<eng::SpriteRenderer>();
            const bool 有图 = 词们[i] != "没有图的词";
            EXPECT_EQ(图->enabled, 有图);
            EXPECT_FLOAT_EQ(t.local_scale.x, 有图 ? (更大 ? 1.6f : 1.f) : 0.f);
        }
    }
}

TEST_F(单位词条, ADiyCardUsesItsOwnListWithEmptyPiecesDropped) {
    // The doubled separator makes an empty piece between the two keywords.
    开战({}, "名字：闪电侠\n费用：1\n攻击力：1\n血量：1\n技能：无\n词条：闪击、、致命");
    EXPECT_EQ(放置单位("闪电侠", 15).词条, (词表{"闪击", "致命"}));
    EXPECT_EQ(单位::计算默认词条("闪电侠"), (词表{"闪击", "致命"}));
}

TEST_F(单位词条, AnOnlineOverrideReplacesTheComputedKeywords) {
    开战();
    单位* u = 生成单位(世界(), {"三胞向日葵", 3, 2, 5, 0, 5, 100001});
    // Set before any frame has run, so it is in place when the unit starts; otherwise the card's
    // three 光能 would be there.
    u->联机词条覆盖 = 词表{"狂热"};
    帧(2);
    EXPECT_EQ(u->词条, 词表{"狂热"});
    EXPECT_EQ(图标(*u).size(), 1u);
}

TEST_F(单位词条, ResyncWithAnEmptyListUsesTheSecondTable) {
    开战();
    单位& 牛仔 = 放置单位("太空牛仔", 16);
    // No list and an empty list are different requests: the first leaves the keywords alone, the
    // second computes them afresh.
    牛仔.同步词条(std::nullopt);
    EXPECT_TRUE(牛仔.词条.empty()) << "null changes nothing";
    牛仔.同步词条(词表{});
    // The creation table gives this card nothing, so 闪击 can only come from the second table.
    EXPECT_EQ(牛仔.词条, 词表{"闪击"});
    帧();
    EXPECT_EQ(图标(牛仔).size(), 1u);
    // A list with entries is taken as it stands and replaces 闪击.
    牛仔.同步词条(词表{"致命", "游击"});
    帧();
    EXPECT_EQ(牛仔.词条, (词表{"致命", "游击"}));
    const auto 各图标 = 图标(牛仔);
    ASSERT_EQ(各图标.size(), 2u) << "the old icons went";
    EXPECT_EQ(各图标[1]->哪个图标, "游击");
}

} // namespace
