// The deck builder driven on the real scene: its deck rules, the deck code through the clipboard, the
// saved decks in the store, the paged text column and the level configuration.
#include "decks/deck_rules.h"
#include "tests/decks/decks_support.h"

#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/sprite.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

namespace {

using 测试::卡组夹具;
namespace 规则 = 构筑规则;

// The fixture adds nothing of its own. A test calls 启动 first, then 打开自选卡, which loads the scene
// and holds Escape through the opening talk, since that talk would otherwise take the clicks.
class DeckBuilder : public 卡组夹具 {};

std::vector<std::string> 重复(const std::string& 名字, int 张) {
    return std::vector<std::string>(size_t(张), 名字);
}

// Distinct non-derived cards of the table, as many as asked for.
std::vector<std::string> 不同的牌(size_t 张) {
    // The first cards in table order are taken. Asking for more than the table holds would pad the
    // list with empty names, which are no cards.
    auto 牌 = 规则::非衍生牌().value();
    牌.resize(张);
    return 牌;
}

TEST_F(DeckBuilder, RulesRefuseInTheirOrder) {
    启动();
    struct Case {
        const char* 说明;
        std::vector<std::string> 构筑;
        std::string 名字;
        bool 联机ban;
        std::string 提示;
    };
    // An empty 提示 means the card is accepted, because a missing refusal is read as "". The second
    // case breaks two rules at once, so its message shows which one is asked first.
    const std::vector<Case> cases = {
        {"a banned card, even a first copy", {}, "普通僵尸", true, "「普通僵尸」已被ban，不能携带！"},
        {"the ban comes before the fifth copy", 重复("普通僵尸", 4), "普通僵尸", true,
         "「普通僵尸」已被ban，不能携带！"},
        {"the fifth copy", 重复("普通僵尸", 4), "普通僵尸", false, "一副套牌最多包含4张同名卡牌！"},
        {"a second unique card",
         {"不死法老"},
         "不死法老",
         false,
         "「不死法老」带有独一无二，一副套牌只能携带1张！"},
        {"a fourth copy is fine", 重复("普通僵尸", 3), "普通僵尸", false, ""},
        {"a first unique card is fine", {}, "不死法老", false, ""},
    };
    for (const Case& c : cases) {
        联机::联机局 = c.联机ban;
        // The name stays on the ban list in every case and only 联机局 changes, so the cases with
        // false also show that the list alone refuses nothing outside an online game.
        联机::禁卡表 = {"普通僵尸"};
        EXPECT_EQ(规则::加入拒绝(c.构筑, c.名字, true).value_or(""), c.提示) << c.说明;
    }
    // Both ban conditions are left on, so only the third argument can account for the card being
    // accepted.
    联机::联机局 = true;
    EXPECT_FALSE(规则::加入拒绝({}, "普通僵尸", false))
        << "the deck list's own right click never asks the ban";
    // The minimum depends on which cards are in the deck, not on how many: ten 坚果 need 40, while a
    // single 星际芦荟 among two cards raises it to 50.
    EXPECT_EQ(规则::构筑下限(重复("坚果", 10)), 40);
    EXPECT_EQ(规则::构筑下限({"坚果", "星际芦荟"}), 50);
}

TEST_F(DeckBuilder, PoolClicksAddUnderTheRulesAndTheHeaderCountsToTheMinimum) {
    启动();
    自选卡& 选 = 打开自选卡();
    牌克隆体* 坚果 = 池卡("坚果");
    ASSERT_NE(坚果, nullptr);
    for (int i = 0; i < 5; ++i) {
        点击(坚果->object().transform.position().xy());
    }
    EXPECT_EQ(背景::构筑, 重复("坚果", 4));
    EXPECT_EQ(最后提示(), "一副套牌最多包含4张同名卡牌！");
    EXPECT_EQ(选.文本行().at(0), "我的卡组[4/40]");
    EXPECT_EQ(选.文本行().at(1), "坚果×4");

    背景::构筑.push_back("星际芦荟");
    // The deck was changed directly and not by a click, so the column has to be rebuilt before its
    // lines are read.
    选.刷新();
    EXPECT_EQ(选.文本行().at(0), "我的卡组[5/50]");

    点击(选.行中心(1)); // a left click on a line takes one copy out
    EXPECT_EQ(std::ranges::count(背景::构筑, "坚果"), 3);
    点击({-5.5f, 选.行中心(1).y}); // outside the column's band nothing happens
    EXPECT_EQ(std::ranges::count(背景::构筑, "坚果"), 3);
    点击(选.行中心(1), 1); // a right click adds one under the rules
    EXPECT_EQ(std::ranges::count(背景::构筑, "坚果"), 4);
}

// The enlarged card from a right click folds away on any press, and the press is the card's: neither 清空
// under it nor a line of the deck column takes it.
TEST_F(DeckBuilder, AnyPressFoldsTheEnlargedCardAndNothingBehindItTakesThatPress) {
    启动();
    自选卡& 选 = 打开自选卡();
    牌克隆体* 坚果 = 池卡("坚果");
    ASSERT_NE(坚果, nullptr);
    点击(坚果->object().transform.position().xy());
    点击(坚果->object().transform.position().xy());
    // Two copies make a leaked press visible: 清空 would leave none, and the deck line would leave
    // one.
    ASSERT_EQ(背景::构筑, 重复("坚果", 2));
    const eng::Vec2 清空 = {-6.05f, -3.65f};
    for (const eng::Vec2 按处 : {清空, 选.行中心(1)}) {
        点击(坚果->object().transform.position().xy(), 1);
        帧(60);
        ASSERT_EQ(角色卡牌(世界(), 牌克隆体::放大查看).size(), 1u);
        点击(按处);
        帧(60);
        EXPECT_TRUE(角色卡牌(世界(), 牌克隆体::放大查看).empty()) << "folded away by a press off the card";
        EXPECT_EQ(背景::构筑, 重复("坚果", 2)) << "the press reached nothing behind the card";
    }
    // The same point now empties the deck, which proves that the presses in the loop were really
    // aimed at the button.
    点击(清空);
    EXPECT_TRUE(背景::构筑.empty()) << "with the card gone the button works again";
}

TEST_F(DeckBuilder, PagingStartsAtNineteenEntriesAndThePageLineTurnsThePage) {
    启动();
    自选卡& 选 = 打开自选卡();
    背景::构筑 = 不同的牌(18);
    选.刷新();
    EXPECT_EQ(选.文本行().size(), 19u) << "18 entries and no page line";

    背景::构筑 = 不同的牌(19);
    选.刷新();
    // The lines are the header, 18 entry slots and the page line at index 19. Page two therefore
    // holds one entry and 17 blank slots.
    ASSERT_EQ(选.文本行().size(), 20u);
    EXPECT_EQ(选.文本行().at(19), "[第1/2页]");
    点击(选.行中心(19));
    // 当前页 counts from 0, while the page line counts from 1.
    EXPECT_EQ(选.当前页, 1);
    EXPECT_EQ(选.文本行().at(19), "[第2/2页]");
    EXPECT_NE(选.文本行().at(1), "") << "the last page shows the 19th entry first";
    EXPECT_EQ(选.文本行().at(2), "") << "and pads the rest";
    点击(选.行中心(19), 1);
    EXPECT_EQ(背景::构筑.size(), 19u) << "a right click on the page line adds nothing";
    点击(选.行中心(19));
    // This also shows that the right click did not turn the page: with two pages, an extra turn
    // would have ended on page 1.
    EXPECT_EQ(选.当前页, 0) << "the pages cycle";
}

TEST_F(DeckBuilder, DeckCodesRoundTripAndUntrustedCodesNeverHurt) {
    启动();
    自选卡& 选 = 打开自选卡();
    背景::构筑 = {"坚果", "普通僵尸", "普通僵尸"};
    // One button does both jobs. Text that is no deck code makes it export; once the code is on
    // the clipboard, the next press imports it.
    eng::set_clipboard_text("no code here");
    选.按下按钮(1);
    EXPECT_EQ(eng::clipboard_text(), "#卡组代码#&坚果&普通僵尸&普通僵尸");
    EXPECT_EQ(最后提示(), "已把当前卡组代码复制到剪切板！");
    背景::构筑.clear();
    选.按下按钮(1);
    EXPECT_EQ(背景::构筑, (std::vector<std::string>{"坚果", "普通僵尸", "普通僵尸"}));
    EXPECT_EQ(最后提示(), "导入成功，共3张卡牌！");

    struct Case {
        const char* 说明;
        std::string 代码;
        std::vector<std::string> 牌;
    };
    const std::string 坏字节 = "\xff\xfe\xc3";
    // The deck is not cleared between cases, so each result also shows that an import replaces the
    // old deck and does not add to it.
    const std::vector<Case> cases = {
        {"the bare prefix is an empty deck", "#卡组代码#&", {}},
        {"empty pieces and unknown names vanish", "#卡组代码#&&坚果&&不存在的牌&&", {"坚果"}},
        {"broken UTF-8 is no name", "#卡组代码#&" + 坏字节 + "&坚果" + 坏字节 + "&坚果", {"坚果"}},
        {"a second unique copy goes", "#卡组代码#&不死法老&不死法老&坚果", {"不死法老", "坚果"}},
    };
    for (const Case& c : cases) {
        eng::set_clipboard_text(c.代码);
        选.导入导出卡组();
        EXPECT_EQ(背景::构筑, c.牌) << c.说明;
    }
    // The notice about dropped copies is second to last because the import raises one more notice
    // after it.
    EXPECT_EQ(测试::游戏提示().at(测试::游戏提示().size() - 2), "其中1张重复的独一无二卡牌只保留1张！");

    // Ten thousand pieces import within the frame; a code past 1 MiB is refused whole.
    std::string 长 = "#卡组代码#&";
    for (int i = 0; i < 10000; ++i) {
        长 += "普通僵尸&";
    }
    eng::set_clipboard_text(长);
    const auto 起 = std::chrono::steady_clock::now();
    选.导入导出卡组();
    EXPECT_LT(std::chrono::steady_clock::now() - 起, std::chrono::seconds(2));
    EXPECT_EQ(背景::构筑.size(), 10000u) << "an import never checks the four-copy limit";
    // The separators alone fill the limit, so the prefix pushes the code past it. If it were
    // imported, its empty pieces would leave no cards, so the 10000 still there prove the refusal.
    eng::set_clipboard_text("#卡组代码#&" + std::string(规则::代码上限字节, '&'));
    选.导入导出卡组();
    EXPECT_EQ(背景::构筑.size(), 10000u);
    EXPECT_EQ(最后提示(), "剪贴板里的卡组代码超过1 MiB，太长了，没有导入。");
}

TEST_F(DeckBuilder, SavingUnderAnExistingNameMovesItToTheEnd) {
    启动();
    自选卡& 选 = 打开自选卡();
    背景::构筑 = {"坚果"};
    // Saved with spaces around the name, yet the later save as "a" replaces it, so names are
    // compared without them.
    已保存卡组::保存(" a ", 背景::构筑);
    已保存卡组::保存("b", {"普通僵尸"});
    背景::构筑 = {"坚果", "坚果"};
    已保存卡组::保存("a", 背景::构筑);
    ASSERT_EQ(已保存卡组::已保存.size(), 2u);
    EXPECT_EQ(已保存卡组::已保存[0].名, "b");
    EXPECT_EQ(已保存卡组::已保存[1].牌, 背景::构筑);
    选.视图模式 = 2;
    选.刷新();
    EXPECT_EQ(选.文本行(), (std::vector<std::string>{"保存的卡组[2]", "b[1]", "a[2]"}));
    点击(选.行中心(1));
    EXPECT_EQ(背景::构筑, (std::vector<std::string>{"普通僵尸"}));
    EXPECT_EQ(选.视图模式, 0);
    EXPECT_EQ(最后提示(), "已载入卡组「b」！");
    const auto 存 = nlohmann::json::parse(app->prefs().get_string(偏好键::已保存卡组));
    EXPECT_EQ(存["列表"][1]["名"], "a");
}

TEST_F(DeckBuilder, ABrokenSavedDeckStoreIsKeptAsideAndTheOtherPreferencesStay) {
    // The first entry is well formed, but the text breaks off after it. The store is parsed as a
    // whole, so even "ok" is not loaded.
    const std::string 坏 = "{\"列表\": [{\"名\": \"ok\", \"牌\": [\"坚果\"]}, oops";
    启动([&](eng::Preferences& p) {
        p.set_string(偏好键::已保存卡组, 坏);
        p.set_int(偏好键::进度, 102);
    });
    // The recorder starts after 启动 and still catches the warning, so the broken store is reported
    // when the builder opens.
    测试::日志记录 日志;
    打开自选卡();
    EXPECT_TRUE(已保存卡组::已保存.empty());
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "已保存卡组.broken-"));
    std::vector<std::string> 备份;
    for (const auto& 名 : eng::list_files(目录.path)) {
        if (名.starts_with("已保存卡组.broken-")) {
            备份.push_back(名);
        }
    }
    ASSERT_EQ(备份.size(), 1u);
    EXPECT_EQ(eng::read_file(目录.file(备份[0])).value_or(""), 坏);
    EXPECT_EQ(app->prefs().get_int(偏好键::进度), 102);
    EXPECT_EQ(背景::进度, 102);
}

TEST_F(DeckBuilder, SavedEntriesOfTheWrongShapeAreSkippedAndTheRestLoad) {
    struct Case {
        const char* 说明;
        std::string 存;
        std::vector<std::string> 名;
    };
    // One bad card spoils its whole entry: "x" is dropped along with its valid 坚果, while "y" loads
    // although its list is empty.
    const std::vector<Case> cases = {
        {"wrong field types",
         R"({"列表": [{"名": 3, "牌": []}, {"名": "x", "牌": ["坚果", 2]}, {"名": "y", "牌": []}]})",
         {"y"}},
        {"not a list", R"({"列表": 5})", {}},
        {"an array", R"([1, 2])", {}},
    };
    for (const Case& c : cases) {
        启动([&](eng::Preferences& p) { p.set_string(偏好键::已保存卡组, c.存); });
        打开自选卡();
        std::vector<std::string> 名;
        for (const auto& 项 : 已保存卡组::已保存) {
            名.push_back(项.名);
        }
        EXPECT_EQ(名, c.名) << c.说明;
    }
}

TEST(LevelConfiguration, BlocksUnlockTheirFirstLineAndCollectTheEnemyDeck) {
    // The text mixes line endings, stray spaces and a blank line on purpose. After a level's
    // number, the first line unlocks cards and the following lines form the enemy deck, where
    // repeats count: level 102 gives E, E, F.
    const std::string 配置 = "101\r\nA B\n  B C  \n\n102\nD A\nE E\nF\n103\nG\nH\n";
    const auto 一 = 构筑规则::解析关卡配置(配置, 101);
    EXPECT_TRUE(一.找到);
    EXPECT_EQ(一.可用, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(一.敌方, (std::vector<std::string>{"B", "C"}));
    const auto 二 = 构筑规则::解析关卡配置(配置, 102);
    EXPECT_EQ(二.可用, (std::vector<std::string>{"A", "B", "D"})) << "unlocks accumulate, no repeats";
    EXPECT_EQ(二.敌方, (std::vector<std::string>{"E", "E", "F"}));
    // Level 102 has no block. 101 has already unlocked A when the header 103 ends the reading, so
    // B stays locked.
    const auto 缺 = 构筑规则::解析关卡配置("101\nA\n103\nB\n", 102);
    EXPECT_FALSE(缺.找到);
    EXPECT_EQ(缺.已解锁, (std::vector<std::string>{"A"}))
        << "reading stops at the first header past the level";
}

TEST_F(DeckBuilder, TheLevelConfigurationFillsThePoolAndTheEnemyDeck) {
    启动();
    自选卡& 一 = 打开自选卡();
    EXPECT_EQ(一.当前可用牌.size(), 12u);
    EXPECT_EQ(背景::敌方构筑,
              (std::vector<std::string>{"普通僵尸", "普通僵尸", "普通僵尸", "路障僵尸", "路障僵尸"}));
    EXPECT_EQ(一.当前可用牌, 构筑规则::按表排序(一.当前可用牌)) << "in the table's order";

    // No block exists for 199, so the pool falls back to every non-derived card and the enemy deck
    // stays empty.
    启动([](eng::Preferences& p) { p.set_int(偏好键::进度, 199); });
    测试::日志记录 日志;
    自选卡& 缺 = 打开自选卡(false); // past the last opening: the closing talk runs over this builder
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "关卡配置里找不到关卡：199，使用所有非衍生牌"));
    EXPECT_EQ(缺.当前可用牌, 构筑规则::非衍生牌().value());
    EXPECT_TRUE(背景::敌方构筑.empty());

    启动([](eng::Preferences& p) { p.set_int(偏好键::全卡解锁, 1); });
    EXPECT_EQ(打开自选卡().当前可用牌, 构筑规则::非衍生牌().value());
}

TEST_F(DeckBuilder, TwelveListCardsScrollBetweenTwoAndSixAndAHalf) {
    启动();
    自选卡& 选 = 打开自选卡();
    ASSERT_EQ(列表视图::状态.瀑布流数量, 12);
    帧(120);
    std::vector<float> 行;
    for (const 牌克隆体* c : 角色卡牌(世界(), 牌克隆体::构筑池)) {
        行.push_back(c->object().transform.local_position.y);
    }
    // Five cards share a row, so indexes 0, 5 and 10 start the three rows, 4.5 apart. The offset
    // runs from 2 to 6.5, which is exactly one row of travel.
    EXPECT_FLOAT_EQ(行.at(0), 2);
    EXPECT_FLOAT_EQ(行.at(5), -2.5f);
    EXPECT_FLOAT_EQ(行.at(10), -7);
    EXPECT_FLOAT_EQ(列表视图::滚动上限(), 6.5f);
    // The scroll bar right of the pool says there is more below, and where the rows in view stand.
    const auto 块 = [&] { return 世界().find("滚动块")->get<eng::SpriteRenderer>(); };
    ASSERT_NE(世界().find("滚动块"), nullptr);
    EXPECT_TRUE(块()->enabled);
    EXPECT_EQ(选.导出()["滚动位置"], 0.f);
    // The top edge is the centre plus half the length. The bar is about 6.23 long in a track of
    // 8.5, so at the lower end its top has dropped by about 2.27.
    const float 块长 = 块()->size.y, 顶 = 块()->object().transform.position().y + 块长 / 2;
    EXPECT_NEAR(块长, 8.5f * 2.2f / 3, 1e-4) << "2.2 of the 3 rows in view";
    // Ten is more than the whole range either way, so the offset must stop at its limit and the
    // scroll speed must fall to zero.
    for (float 滚 : {-10.f, 10.f}) {
        世界().input().push(eng::InputEvent::scroll(滚));
        帧();
        EXPECT_FLOAT_EQ(列表视图::状态.瀑布偏移, 滚 < 0 ? 6.5f : 2) << 滚;
        EXPECT_FLOAT_EQ(列表视图::状态.瀑布流速, 0);
        EXPECT_EQ(选.滚动位置(), 滚 < 0 ? 1.f : 0.f) << 滚;
        帧(); // the bar follows in the next frame
        EXPECT_NEAR(块()->object().transform.position().y + 块长 / 2, 滚 < 0 ? 顶 - (8.5f - 块长) : 顶, 1e-4);
    }
    // A frame runs after each removal so that the next lookup no longer finds the destroyed card.
    // Twelve cards become ten, which is two full rows.
    for (int i = 0; i < 2; ++i) {
        角色卡牌(世界(), 牌克隆体::构筑池).back()->object().destroy();
        帧();
    }
    帧();
    EXPECT_EQ(选.滚动位置(), std::nullopt) << "two rows of ten fit the view";
    EXPECT_FALSE(块()->enabled);
    // With nothing to scroll the export gives null, so it can't be mistaken for 0, the top
    // position.
    EXPECT_TRUE(选.导出()["滚动位置"].is_null());
}

} // namespace
