// The codex on the real scene: the stored collection cleaned and shown in table order, the count toast,
// the search box opened once on F, searching the whole table and closing on blank text, and the faces held
// only by the rows on screen as the column scrolls.
#include "decks/card_search.h"
#include "decks/codex.h"
#include "decks/deck_rules.h"
#include "tests/decks/decks_support.h"

#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Runs the codex in the real game: a test seeds the store in 启动, opens the scene and then acts
// only through input events. Results are read from the codex's export and from the toasts.
class Codex : public 测试::卡组夹具 {
  protected:
    图鉴& 打开图鉴() {
        世界().load_scene("图鉴");
        帧(3);
        const auto 全部 = 世界().find_all<图鉴>();
        // EXPECT rather than ASSERT, because a function that returns a value can't contain an
        // ASSERT; at(0) then throws if no codex was found.
        EXPECT_EQ(全部.size(), 1u);
        return *全部.at(0);
    }
    void 按键(eng::Key 键) {
        // Press and release each get a frame of their own, so that pressing the same key again
        // counts as a new press.
        世界().input().push(eng::InputEvent::key_press(键));
        帧();
        世界().input().push(eng::InputEvent::key_release(键));
        帧();
    }
    void 按F() { 按键(eng::Key::F); }
    // Typed into the focused search box, as the keyboard does.
    void 输入(const std::string& 文本) {
        世界().input().push(eng::InputEvent::typed(文本));
        帧(2);
    }
    // The names in the visible column, in display order. This is a copy, so read it again after
    // each input.
    std::vector<std::string> 列(const 图鉴& 鉴) { return 鉴.导出()["列"].get<std::vector<std::string>>(); }
};

TEST_F(Codex, TheStoredCollectionLosesNonCardsAndShowsInTableOrder) {
    // Six pieces, one of them empty. Three are cards of the table and survive in their stored
    // order.
    启动([](eng::Preferences& p) { p.set_string(偏好键::图鉴, "坚果&不是卡&&普通僵尸&被删的DIY&传送"); });
    const 图鉴& 鉴 = 打开图鉴();
    EXPECT_EQ(app->prefs().get_string(偏好键::图鉴), "坚果&普通僵尸&传送")
        << "names that are no cards leave the store, newest first kept";
    const auto 导出 = 鉴.导出();
    EXPECT_EQ(导出["收集"], nlohmann::json({"坚果", "普通僵尸", "传送"}));
    // The stored order and the displayed order differ: the collection stays newest first, and only
    // the column is sorted by the table.
    EXPECT_EQ(列(鉴), 构筑规则::按表排序({"坚果", "普通僵尸", "传送"}));
    EXPECT_EQ(最后提示(), "已收集3/" + std::to_string(背景::名字列表.size()) + "，按[F]以搜索。");
    EXPECT_FALSE(导出["搜索中"]);
}

TEST_F(Codex, AnEmptyCollectionShowsNoCardsAndCountsZero) {
    启动();
    const 图鉴& 鉴 = 打开图鉴();
    EXPECT_TRUE(列(鉴).empty());
    EXPECT_EQ(最后提示(), "已收集0/" + std::to_string(背景::名字列表.size()) + "，按[F]以搜索。");
}

TEST_F(Codex, FTwiceOpensOneSearchBoxAndBlankTextBringsTheCollectionBack) {
    启动([](eng::Preferences& p) { p.set_string(偏好键::图鉴, "坚果&普通僵尸"); });
    const 图鉴& 鉴 = 打开图鉴();
    按F();
    // The second F comes while the box is open and must not create another.
    按F();
    EXPECT_EQ(世界().find_all<图鉴搜索>().size(), 1u);
    EXPECT_TRUE(鉴.导出()["搜索中"]);

    输入("坚果");
    EXPECT_EQ(列(鉴).front(), "坚果");
    // The text has two characters, so two presses empty it; each must remove a whole character,
    // not one byte of its UTF-8 form.
    按键(eng::Key::Backspace);
    按键(eng::Key::Backspace);
    EXPECT_EQ(列(鉴), 构筑规则::按表排序({"坚果", "普通僵尸"}));
    EXPECT_FALSE(鉴.导出()["搜索中"]) << "blank text closes the box";
    按F();
    EXPECT_TRUE(鉴.导出()["搜索中"]) << "and F opens a new one";
}

TEST_F(Codex, SearchingADigitListsEveryMatchingCardOfTheTableCollectedOrNot) {
    启动([](eng::Preferences& p) { p.set_string(偏好键::图鉴, "坚果"); });
    const 图鉴& 鉴 = 打开图鉴();
    按F();
    输入("1");
    // The expected result is worked out independently: a card matches if its name, its skill or
    // one of its three numbers contains the digit. Walking the table in order means the comparison
    // below checks the order too.
    std::vector<std::string> 应有;
    for (const auto& 名 : 背景::名字列表) {
        const auto 值 = 背景::查卡牌数值(名);
        const std::string 数字 =
            std::to_string(值.费用) + " " + std::to_string(值.攻击力) + " " + std::to_string(值.血量);
        if ((名 + 背景::查技能(名) + " " + 数字).find('1') != std::string::npos) {
            应有.push_back(名);
        }
    }
    const auto 有 = 列(鉴);
    EXPECT_EQ(有, 应有);
    EXPECT_NE(std::ranges::find(有, "普通僵尸"), 有.end()) << "uncollected cards match too";
    const auto 非衍生 = 构筑规则::非衍生牌().value();
    // At least one hit must lie outside the list of non-derived cards, which proves that the
    // search doesn't start from that list.
    EXPECT_TRUE(std::ranges::any_of(有, [&](const std::string& 名) {
        return std::ranges::find(非衍生, 名) == 非衍生.end();
    })) << "derived cards are searched as well";
    EXPECT_EQ(列表视图::状态.瀑布流数量, int(有.size())) << "the scroll counts the result column only";
}

// Every card collected, each face a small stand-in picture, so the column is long and cheap to draw.
class CodexOfEveryCard : public Codex {
  protected:
    void 布置(eng::World& 世界) override {
        世界.resources().add_picture_generator([](const std::string& 名) -> eng::PicturePtr {
            if (!名.ends_with("手牌")) {
                return nullptr;
            }
            return std::make_shared<eng::Picture>(名, 45, 62, std::vector<uint32_t>(45 * 62, 0xFFFFFFFFu),
                                                  10);
        });
    }
    // The rows of the column by whether their card holds its face: the first and last rows that do.
    std::pair<int, int> 有图的行() {
        int 首 = -1, 末 = -1;
        for (牌克隆体* 牌 : 角色卡牌(世界(), 牌克隆体::图鉴)) {
            if (牌->SR->picture) {
                EXPECT_EQ(牌->SR->picture->name(), 牌->名字 + "手牌");
                首 = 首 < 0 ? 牌->ID / 5 : std::min(首, 牌->ID / 5);
                末 = std::max(末, 牌->ID / 5);
            }
        }
        return {首, 末};
    }
};

TEST_F(CodexOfEveryCard, OnlyTheRowsOnScreenAndARowBeyondHoldTheirFacesWhereverTheColumnScrolls) {
    启动();
    app->prefs().set_string(偏好键::图鉴, 连接(背景::名字列表, "&"));
    打开图鉴();
    const int 行数 = (int(背景::名字列表.size()) + 4) / 5;
    ASSERT_GT(行数, 20);
    帧(3);
    // Every card starts just below the view and glides to its row: only those whose row is within two
    // rows of the view (rows 0 to 4, the fifth at y = -16) take their faces on the way.
    EXPECT_EQ(有图的行(), std::pair(0, 4));
    帧(120);
    // The first row at y = 2 and the view 5 units each way: rows 0 and 1 show, row 2 is the row beyond.
    EXPECT_EQ(有图的行(), std::pair(0, 2)) << "the faces of rows 3 and 4 went back";
    for (int i = 0; i < 60; ++i) {
        世界().input().push(eng::InputEvent::scroll(-1));
        帧();
    }
    帧(60);
    ASSERT_EQ(列表视图::状态.瀑布偏移, 列表视图::滚动上限()) << "scrolled to the end";
    // The last row at y = -2.5: it and the two above it show, and the one above those is the row beyond.
    EXPECT_EQ(有图的行(), std::pair(行数 - 4, 行数 - 1));
    EXPECT_EQ(世界().find_all<图鉴>().at(0)->导出()["列"].size(), 背景::名字列表.size())
        << "every card is still in the column";
}

// Card objects exist only for the rows near the screen, wherever the column scrolls, while the dump places
// every card of the column at its row, and a card made on the way stands where its row is.
TEST_F(CodexOfEveryCard, CardObjectsOnlyNearTheScreenWhileTheDumpPlacesEveryCard) {
    启动();
    app->prefs().set_string(偏好键::图鉴, 连接(背景::名字列表, "&"));
    打开图鉴();
    const int 行数 = (int(背景::名字列表.size()) + 4) / 5;
    const auto 对象行 = [this] {
        std::pair<int, int> 行{1 << 30, -1};
        for (const 牌克隆体* 牌 : 角色卡牌(世界(), 牌克隆体::图鉴)) {
            if (牌->有抖动文字) {
                continue; // its trembling draws random numbers each frame: it keeps its object
            }
            行 = {std::min(行.first, 牌->ID / 5), std::max(行.second, 牌->ID / 5)};
            EXPECT_EQ(牌->object().transform.local_position.y,
                      列表视图::状态.瀑布偏移 - float(牌->ID / 5) * 4.5f)
                << 牌->名字 << " stands at its row";
        }
        return 行;
    };
    const auto 期望导出 = [this] {
        const auto 卡牌 = 列表视图::导出(世界())["卡牌"];
        ASSERT_EQ(卡牌.size(), 背景::名字列表.size());
        const auto 有序 = 构筑规则::按表排序(背景::名字列表);
        for (size_t i = 0; i < 卡牌.size(); ++i) {
            const int ID = 卡牌[i]["ID"];
            EXPECT_EQ(卡牌[i]["名字"], 有序[size_t(ID)]);
            EXPECT_EQ(卡牌[i]["阵营"], 牌克隆体::图鉴);
            EXPECT_EQ(卡牌[i]["位置"][0], float(ID % 5) * 3 - 5.3f);
            EXPECT_EQ(卡牌[i]["位置"][1], 列表视图::状态.瀑布偏移 - float(ID / 5) * 4.5f) << 卡牌[i].dump();
        }
    };
    帧(123);
    EXPECT_EQ(对象行(), std::pair(0, 2))
        << "the first row at y = 2: rows 0 and 1 show, row 2 is the row beyond";
    期望导出();
    for (int i = 0; i < 60; ++i) {
        世界().input().push(eng::InputEvent::scroll(-1));
        帧();
        ASSERT_LE(角色卡牌(世界(), 牌克隆体::图鉴).size(), 35u) << "at most seven rows on the way";
    }
    帧(60);
    ASSERT_EQ(列表视图::状态.瀑布偏移, 列表视图::滚动上限());
    EXPECT_EQ(对象行(), std::pair(行数 - 4, 行数 - 1));
    期望导出();
    EXPECT_EQ(列表视图::状态.瀑布流数量, int(背景::名字列表.size())) << "the scroll still counts every row";
}

TEST_F(Codex, LeavingTheCodexClosesItsSearchBox) {
    启动();
    打开图鉴();
    按F();
    // Leaves with the box still open, so its removal has to come from the scene change and not
    // from blank text.
    世界().load_scene("开始界面");
    帧(2);
    EXPECT_TRUE(世界().find_all<图鉴搜索>().empty());
}

} // namespace
