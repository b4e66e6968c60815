// Spells with the real cards, cast by dragging them from the hand onto the board: what each immediate
// spell leaves on the board, in the hand, in the pile and in the battle-long effects, the hand-position,
// pile-order and counter rules, the two board wipes, the story pairs, and the spells that hand over to the
// cursor or the card-pick overlay.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"
#include "battle/targeting_cursor.h"
#include "core/background.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <functional>

namespace {

// PD_SOURCE_DIR has to be defined by the build as a string. The expectations below rest on the
// real card table, so the battles load it from the source tree whatever the working directory is.
const std::string k真卡 = std::string(PD_SOURCE_DIR) + "/assets";

class 法术 : public 测试::战斗夹具 {
  protected:
    // Overwrites any 资源目录 the caller set. Tests that loop over cases call this again for each
    // case, because the exact hands, piles and effect lists they expect only hold in a fresh
    // battle.
    void 真开战(测试::开战选项 选项 = {}) {
        选项.资源目录 = k真卡;
        开战(选项);
    }
    // Let go over the board.
    void 打出(牌克隆体& 牌) {
        拖出手牌(牌, {0, 1});
        // A refused card is reported here by name; otherwise the failure would only show later as
        // a missing effect. The card object is still read after the drop, so it must outlive the
        // drag.
        EXPECT_EQ(牌.阵营, 牌克隆体::离开) << 牌.名字 << " was not played";
    }
    // The card is dealt at this moment, behind any hand the test has set up. A test that cares
    // about the card's position deals it itself and uses the other overload.
    void 打出(const std::string& 名) { 打出(给手牌(名)); }
    std::vector<std::string> 手牌名() {
        std::vector<std::string> 名们;
        for (const 牌克隆体* c : 手牌()) {
            名们.push_back(c->名字);
        }
        return 名们;
    }
    // 方 is 1 for the player and 2 for the opponent. The filter looks at the current 阵营, so a unit
    // that has changed sides counts for its new one.
    std::vector<单位*> 场上(int 方) {
        auto 全部 = 世界().find_all<单位>();
        std::erase_if(全部, [方](const 单位* u) { return u->阵营 != 方; });
        return 全部;
    }
    // Expected costs are computed from the printed cost, so a change of a card's price in the
    // table does not break these tests.
    static int 印费(const std::string& 名) { return 印(名).费用; }
    // The toasts since 本例起 was last set.
    std::vector<std::string> 本例提示() const { return {提示().begin() + ptrdiff_t(本例起), 提示().end()}; }
    // How many toasts to skip. It must not exceed the current number of toasts, and 0 takes them
    // all.
    size_t 本例起 = 0;
    static int 计数(const std::vector<std::string>& 表, const std::string& 项) {
        return int(std::ranges::count(表, 项));
    }
};

// Six different names, so a draw shows both how many cards came and which ones. The front of the
// list is the top of the pile: two draws give 普通僵尸 and 路障僵尸.
const std::vector<std::string> k六张 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "坚果", "向日葵", "豌豆射手"};

TEST_F(法术, DrawingSpellsDrawTheirCount) {
    const std::pair<const char*, int> 例[] = {
        {"能量花", 2},   {"强欲之壶", 2}, {"冰胡子", 2},     {"叶绿素补给", 3},
        {"意外礼物", 3}, {"杨桃", 1},     {"最后一波！", 6},
    };
    for (const auto& [名, 张] : 例) {
        SCOPED_TRACE(名);
        真开战();
        设牌库(k六张);
        打出(名);
        // The played card has left the hand, so only the drawn ones remain, in pile order. For 3
        // that is the first three names, with 6 - 3 = 3 left in the pile; 6 empties it exactly.
        EXPECT_EQ(手牌名(), std::vector<std::string>(k六张.begin(), k六张.begin() + 张));
        EXPECT_EQ(背景::玩家卡组.size(), size_t(6 - 张));
    }
}

// One row of the table below. 准备 runs in the fresh battle before the spell is dealt, and 检查 runs
// once the spell has had its time to act.
struct 即时例 {
    const char* 名;
    std::function<void()> 准备;
    std::function<void()> 检查;
    // A battle that is won or lost freezes the animation queue, and a summoned unit may wait for the player
    // to point at a target: then a few frames must do.
    bool 停不下 = false;
};

// A spell with a condition has a row for each outcome, so its name can appear twice. Expected
// costs start from the 10 the player has at the beginning, less the printed cost of the spell.
TEST_F(法术, EveryImmediateSpellLeavesItsVisibleResult) {
    const 即时例 例[] = {
        {"太阳神咖啡豆",
         [&] {
             // The keyword is on this unit twice and counts twice, giving + 2. The enemy's single
             // 光能 would make it + 3 if both sides counted.
             放置单位("普通僵尸", 17).词条 = {"光能", "光能"};
             放置单位("普通僵尸", 2, 2).词条 = {"光能"};
             设牌库(k六张);
         },
         [&] {
             EXPECT_EQ(手牌().size(), 2u);
             EXPECT_EQ(牌本体::我方费用, 10 - 印费("太阳神咖啡豆") + 2) << "only the player's 光能 count";
         }},
        {"花盆战法",
         [&] {
             给手牌("普通僵尸");
             给手牌("路障僵尸");
             给手牌("铁桶僵尸");
             设牌库({"坚果", "向日葵", "豌豆射手", "土豆地雷"});
         },
         [&] {
             // The two leftmost cards are gone, and three cards from the top of the pile line up
             // behind the one that stayed. The fourth pile card shows that the draw stops at
             // three.
             EXPECT_EQ(手牌名(), (std::vector<std::string>{"铁桶僵尸", "坚果", "向日葵", "豌豆射手"}));
         }},
        {"战争财宝", [&] { 放置单位("普通僵尸", 12); },
         [&] { EXPECT_EQ(牌本体::我方费用, 10 - 印费("战争财宝") + 3); }},
        {"战争财宝",
         [&] {
             // Cells run in rows of five, and 10 to 14 are the front line. Each unit here misses
             // one condition: 17 is a row behind, 11 holds an enemy, and 坚果 in 13 is no zombie.
             放置单位("普通僵尸", 17);
             放置单位("普通僵尸", 11, 2);
             放置单位("坚果", 13);
         },
         [&] { EXPECT_EQ(牌本体::我方费用, 10 - 印费("战争财宝")) << "no own zombie in the front line"; }},
        {"旗帜僵尸",
         [&] {
             // Cell 14 is the last of the front line and 19 lies right behind it. This row and the
             // next therefore pin the edge of the area that earns the two cards.
             放置单位("路障僵尸", 14);
             设牌库(k六张);
         },
         [&] { EXPECT_EQ(手牌().size(), 2u); }},
        {"旗帜僵尸",
         [&] {
             放置单位("路障僵尸", 19);
             设牌库(k六张);
         },
         [&] { EXPECT_TRUE(手牌().empty()); }},
        {"别碰我",
         [&] {
             放置单位("坚果", 17);
             放置单位("铁桶僵尸", 2, 2);
         },
         [&] {
             EXPECT_TRUE(场上(1).empty());
             EXPECT_TRUE(场上(2).empty());
             EXPECT_TRUE(牌本体::牌桌.empty());
         }},
        {"虫洞守门员", [] {}, [] { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"虫洞守门员"}); }},
        {"促销豆", [] {}, [] { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"促销豆"}); }},
        {"T公司", [] {}, [] { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"T公司"}); }},
        {"蛋糕炸弹", [] {}, [] { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"蛋糕炸弹"}); }},
        {"小丑僵尸", [&] { 设牌库(k六张); },
         [&] {
             ASSERT_EQ(手牌().size(), 1u);
             // Putting the drawn card back and sorting both lists compares them regardless of
             // order, so a card lost or doubled by the shuffle shows up.
             auto 全部 = 背景::玩家卡组;
             全部.push_back(手牌()[0]->名字);
             std::ranges::sort(全部);
             auto 原 = k六张;
             std::ranges::sort(原);
             EXPECT_EQ(全部, 原);
             // A shuffle may by chance return the old order, so this check depends on the fixed
             // seed. It compares with the pile as it would be after a plain draw from the top.
             EXPECT_NE(背景::玩家卡组, std::vector<std::string>(k六张.begin() + 1, k六张.end()))
                 << "shuffled (fixed seed)";
             // Names, costs and health are parallel lists joined by index. A shuffle that moved
             // the names alone would give cards the numbers of others.
             for (size_t i = 0; i < 背景::玩家卡组.size(); ++i) {
                 EXPECT_EQ(背景::玩家卡组费[i], 印费(背景::玩家卡组[i])) << "numbers stay with their names";
                 EXPECT_EQ(背景::玩家卡组血[i], 背景::查卡牌数值(背景::玩家卡组[i]).血量);
             }
         }},
        {"众筹复生",
         [&] {
             设牌库({"铁桶僵尸", "豌豆射手", "向日葵"});
         },
         [&] {
             ASSERT_EQ(手牌名(), (std::vector<std::string>{"铁桶僵尸", "豌豆射手"}));
             // The discount goes to the two drawn cards; the third stays in the pile at its
             // printed cost.
             EXPECT_EQ(手牌()[0]->费用, 印费("铁桶僵尸") - 1);
             EXPECT_EQ(手牌()[1]->费用, 印费("豌豆射手") - 1);
             EXPECT_EQ(背景::玩家卡组费, std::vector<int>{印费("向日葵")});
         }},
        {"魅惑三叶草",
         [&] {
             放置单位("坚果", 17);       // attack 0
             放置单位("普通僵尸", 18);   // attack 2
             放置单位("土豆地雷", 3, 2); // attack 0
         },
         [&] {
             auto 名们 = 手牌名();
             // The sort compares UTF-8 bytes, which puts 土 before 坚. Expected lists compared after
             // a sort have to be written in that order.
             std::ranges::sort(名们);
             EXPECT_EQ(名们, (std::vector<std::string>{"土豆地雷", "坚果"}));
             EXPECT_TRUE(场上(2).empty());
             ASSERT_EQ(场上(1).size(), 1u);
             EXPECT_EQ(场上(1)[0]->名字, "普通僵尸");
         }},
        {"脑子商贩",
         [&] {
             给手牌("铁桶僵尸");
             给手牌("爱丽丝");
         },
         [&] {
             EXPECT_EQ(手牌()[0]->费用, 印费("铁桶僵尸") - 1);
             // One less than 0 would be -1, so this card pins the lower bound of the discount.
             EXPECT_EQ(手牌()[1]->费用, 0) << "a free card stays free";
             // The label is a separate object from the number and has to be updated along with it.
             EXPECT_EQ(手牌()[0]->费用文字->text, std::to_string(印费("铁桶僵尸") - 1));
         }},
        {"Z号档案",
         [&] {
             设牌库({"坚果", "坚果", "坚果", "向日葵", "向日葵"});
         },
         [&] {
             EXPECT_EQ(手牌名(), (std::vector<std::string>{"坚果", "坚果", "坚果"}));
             // Five cards, less the three 坚果 drawn, plus one card added by the spell: 5 - 3 + 1 =
             // 3.
             EXPECT_EQ(背景::玩家卡组.size(), 3u);
             EXPECT_EQ(计数(背景::玩家卡组, "羞涩的人的面部照片"), 1);
             EXPECT_EQ(计数(背景::玩家卡组, "向日葵"), 2);
         }},
        {"沉默乐团", [] {},
         [&] { EXPECT_EQ(本例提示(), std::vector<std::string>{"此牌仅在联机模式生效。"}); }},
        {"寒冰菇", [] {}, [] { EXPECT_EQ(牌本体::回合数, 2); }},
        {"失落摄像尸",
         [&] {
             给手牌("坚果");
             // This copy stays in the hand while another one is dealt and played. It is the one
             // name that is not doubled: three cards plus two copies make five.
             给手牌("失落摄像尸");
             给手牌("普通僵尸");
         },
         [&] {
             auto 名们 = 手牌名();
             std::ranges::sort(名们);
             EXPECT_EQ(名们,
                       (std::vector<std::string>{"坚果", "坚果", "失落摄像尸", "普通僵尸", "普通僵尸"}));
         }},
        {"山胡桃石",
         [&] {
             放置单位("坚果", 17);
             放置单位("铁桶僵尸", 2, 2);
         },
         [&] {
             const int 铁桶血 = 印("铁桶僵尸").血量;
             // The units are undamaged, so their current health equals the printed one, and that
             // becomes the attack on both sides.
             EXPECT_EQ(格上单位(17)->攻击力, 印("坚果").血量);
             EXPECT_EQ(格上单位(2)->攻击力, 铁桶血);
             EXPECT_EQ(格上单位(2)->攻击力文字->text, std::to_string(铁桶血));
         }},
        {"肥料",
         [&] {
             放置单位("普通僵尸", 17);
             放置单位("普通僵尸", 2, 2);
         },
         [&] {
             EXPECT_EQ(格上单位(17)->词条, std::vector<std::string>{"光能"});
             EXPECT_TRUE(格上单位(2)->词条.empty());
         }},
        {"除草剂",
         [&] {
             // Clearing the list makes the unit keyword-free whatever the card prints. The one
             // without a keyword goes, and the enemy with 闪击 stays.
             放置单位("普通僵尸", 17).词条.clear();
             放置单位("普通僵尸", 2, 2).词条 = {"闪击"};
         },
         [&] {
             EXPECT_EQ(格上单位(17), nullptr);
             ASSERT_NE(格上单位(2), nullptr);
         }},
        {"莓果之怒",
         [&] {
             // Starting from an empty list lets the check ask for exactly 闪击, with nothing else
             // gained.
             放置单位("普通僵尸", 17).词条.clear();
             放置单位("普通僵尸", 2, 2);
         },
         [&] {
             const 单位& 己 = *格上单位(17);
             const 卡牌数值 普通 = 印("普通僵尸");
             EXPECT_EQ(己.攻击力, 普通.攻击力 + 1);
             EXPECT_EQ(己.血量, 普通.血量 + 1);
             EXPECT_EQ(己.词条, std::vector<std::string>{"闪击"});
             EXPECT_EQ(格上单位(2)->攻击力, 普通.攻击力);
         }},
        {"无穷小子",
         [&] {
             放置单位("坚果", 17);
             放置单位("铁桶僵尸", 2, 2);
         },
         [&] {
             ASSERT_EQ(手牌名(), (std::vector<std::string>{"坚果", "铁桶僵尸"}));
             for (const 牌克隆体* c : 手牌()) {
                 EXPECT_EQ(c->费用, 1);
                 EXPECT_EQ(c->攻击力, 1);
                 EXPECT_EQ(c->血量, 1);
             }
             EXPECT_EQ(场上(1).size() + 场上(2).size(), 2u) << "the units stay";
         }},
        {"秘密特工", [] {},
         [&] {
             ASSERT_EQ(手牌().size(), 1u);
             const std::vector<std::string> 研发 = {"战术黄瓜科技研发", "戴夫科技研发", "僵尸博士科技研发",
                                                    "世界之翼科技研发"};
             // The card is picked at random, so the check is that its name is among the four.
             EXPECT_EQ(计数(研发, 手牌()[0]->名字), 1);
         }},
        {"矿工僵尸", [] { 设牌库({}); },
         [&] {
             EXPECT_EQ(本例提示(), std::vector<std::string>{"牌库里没牌还用矿工是何意味？"});
             // With an empty pile there is nothing to offer, so the toast has to come without the
             // overlay.
             EXPECT_TRUE(世界().find_all<卡组选卡>().empty());
         }},
        {"腐尸豆荚", [] {}, [&] { EXPECT_EQ(手牌名(), std::vector<std::string>(3, "豆腐巨尸")); }},
        {"僵尸盲盒", [] {},
         [&] {
             EXPECT_EQ(场上(2).size(), 15u) << "the computer's cells 0-14 fill up";
             // Five summons take the five free cells. The enemy battlecries that run in the same frame may
             // already have killed some of them, and those still lie where they fell.
             for (int 格 = 15; 格 <= 19; ++格) {
                 // Requiring exactly one unit per cell also catches two summons landing on the
                 // same cell.
                 EXPECT_EQ(std::ranges::count_if(
                               世界().find_all<单位>(),
                               [格](const 单位* u) { return u->位置 == 格 && (u->阵营 == 1 || !u->活着()); }),
                           1)
                     << "cell " << 格;
             }
             for (const 单位* u : 场上(1)) {
                 EXPECT_GE(u->位置, 15) << u->名字;
                 EXPECT_GT(u->血量, 0) << u->名字 << " stands dead";
             }
             for (const 单位* u : 世界().find_all<单位>()) {
                 if (u->阵营 == 1 || u->阵营 == 2) {
                     EXPECT_NE(u->名字.find("僵尸"), std::string::npos) << u->名字;
                     // Health 0 in the card table marks a spell, which must not end up standing on
                     // the board as a unit.
                     EXPECT_FALSE(背景::查卡牌数值(u->名字).血量 == 0) << u->名字 << " is a spell";
                 }
             }
         },
         true},
        {"杨桃",
         [&] {
             放置单位("坚果", 2, 2);
             设牌库(k六张);
         },
         [&] {
             EXPECT_EQ(格上单位(2)->血量, 印("坚果").血量 - 1);
             EXPECT_EQ(手牌().size(), 1u);
         }},
        {"看星星",
         [&] {
             给手牌("坚果");
             给手牌("普通僵尸");
             设牌库({"向日葵"});
         },
         [&] {
             // Two cards go back, so two 杨桃 come. The old hand joins the bottom of the pile in its
             // order, and the spell itself is not counted.
             EXPECT_EQ(手牌名(), (std::vector<std::string>{"杨桃", "杨桃"}));
             EXPECT_EQ(背景::玩家卡组, (std::vector<std::string>{"向日葵", "坚果", "普通僵尸"}));
         }},
        {"伟大之作",
         [&] {
             放置单位("普通僵尸", 17);
             放置单位("铁桶僵尸", 2, 2);
         },
         [&] {
             for (const int 格 : {17, 2}) {
                 EXPECT_EQ(格上单位(格)->名字, "黄金");
                 EXPECT_EQ(格上单位(格)->血量, 印("黄金").血量);
             }
             // 场上单位 keeps the names on the board apart from the units themselves, so a
             // transformation has to change both.
             EXPECT_EQ(计数(牌本体::场上单位, "黄金"), 2);
         }},
        {"血月",
         [&] {
             放置单位("普通僵尸", 17);
             放置单位("普通僵尸", 2, 2);
         },
         [&] {
             // The new unit is random, so the checks are on what it must be: cost above 5 and not
             // a spell. The enemy in cell 2 keeps its name.
             const std::string 新名 = 格上单位(17)->名字;
             EXPECT_GT(印费(新名), 5) << 新名;
             EXPECT_NE(背景::查卡牌数值(新名).血量, 0) << 新名;
             EXPECT_EQ(格上单位(2)->名字, "普通僵尸");
         }},
        {"回溯之钟",
         [&] {
             给手牌("坚果");
             给手牌("普通僵尸");
             放置单位("向日葵", 17);
             放置单位("普通僵尸", 2, 2);
             放置单位("铁桶僵尸", 3, 2);
         },
         [&] {
             EXPECT_TRUE(手牌().empty()) << "the enemies leave for good, not into the hand";
             EXPECT_TRUE(场上(2).empty());
             EXPECT_NE(格上单位(17), nullptr);
         }},
        {"传送",
         [&] {
             设牌库(k六张);
             放置单位("疯狂大炮", 17);
             // Placing the unit has already run its effect once: 30 - 3 = 27 and one card drawn.
             // The spell repeats it, giving 24 and a second card.
             EXPECT_EQ(背景::我方本体血量, 27);
         },
         [&] {
             EXPECT_EQ(背景::我方本体血量, 24);
             EXPECT_EQ(手牌().size(), 2u) << "one draw at placement, one from the repeat";
         }},
        {"魔法少女……？", [] {},
         [&] {
             ASSERT_EQ(场上(2).size(), 1u);
             EXPECT_EQ(场上(2)[0]->名字, "博爱之魔法少女");
         }},
        {"玉米导弹", [] {}, [] { EXPECT_EQ(牌本体::敌方本体血量, 23); }},
        {"强欲的赠物",
         [] {
             // The condition looks at the built deck, 构筑. These two names differ, so the three
             // cards arrive; the next row repeats 坚果 and its pile stays at three.
             背景::构筑 = {"坚果", "向日葵"};
         },
         [] { EXPECT_EQ(计数(背景::玩家卡组, "强欲之壶"), 3); }},
        {"强欲的赠物",
         [] {
             背景::构筑 = {"坚果", "向日葵", "坚果"};
             设牌库(背景::构筑);
         },
         [] { EXPECT_EQ(背景::玩家卡组.size(), 3u) << "a deck with a repeat gets nothing"; }},
        {"卖主的叛徒", [] {}, [] { EXPECT_EQ(背景::我方本体血量, 30 - 666); }, true},
        {"植物联邦",
         [&] {
             // After paying the printed cost 3 is left, and that remainder is the damage. The
             // spell spends it too, so the player ends at 0.
             牌本体::我方费用 = 3 + 印费("植物联邦");
             放置单位("坚果", 2, 2).血量 = 5;
             // Health equal to the damage: 3 - 3 = 0 has to remove the unit.
             放置单位("普通僵尸", 3, 2).血量 = 3;
             放置单位("普通僵尸", 17);
         },
         [&] {
             const int 伤 = 3;
             EXPECT_EQ(格上单位(2)->血量, 5 - 伤);
             EXPECT_EQ(格上单位(3), nullptr);
             EXPECT_EQ(格上单位(17)->血量, 印("普通僵尸").血量);
             EXPECT_EQ(牌本体::敌方本体血量, 30 - 伤);
             EXPECT_EQ(牌本体::我方费用, 0);
         }},
        {"力量药水",
         [&] {
             // The front line is affected on both sides: attack + 2 and health set to 1. The same
             // card in cell 17 keeps its health, which shows that the row decides.
             放置单位("铁桶僵尸", 12);
             放置单位("坚果", 11, 2);
             放置单位("铁桶僵尸", 17);
         },
         [&] {
             EXPECT_EQ(格上单位(12)->攻击力, 印("铁桶僵尸").攻击力 + 2);
             EXPECT_EQ(格上单位(12)->血量, 1);
             EXPECT_EQ(格上单位(11)->攻击力, 印("坚果").攻击力 + 2);
             EXPECT_EQ(格上单位(11)->血量, 1);
             EXPECT_EQ(格上单位(17)->血量, 印("铁桶僵尸").血量);
         }},
        {"L公司",
         [&] {
             给手牌("小鸟");
             给手牌("坚果");
             设牌库({"伟大之作", "向日葵"});
         },
         [&] {
             // The discount of 2 applies to 小鸟 in the hand and 伟大之作 in the pile, while 坚果 and 向日葵
             // keep their cost. Both places are checked because the pile's costs live in their own
             // list.
             EXPECT_EQ(手牌()[0]->费用, 印费("小鸟") - 2);
             EXPECT_EQ(手牌()[1]->费用, 印费("坚果"));
             EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{印费("伟大之作") - 2, 印费("向日葵")}));
         }},
        {"R公司",
         [&] {
             放置单位("铁桶僵尸", 2, 2);
             放置单位("普通僵尸", 17);
         },
         [&] {
             EXPECT_TRUE(场上(2).empty());
             EXPECT_NE(格上单位(17), nullptr);
         }},
        {"病毒式扩散",
         [] {
             设牌库({"坚果", "铁桶僵尸"});
         },
         [] {
             EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{印费("坚果") - 2, 印费("铁桶僵尸") - 2}));
         }},
        {"寒冰毁灭菇", [&] { 放置单位("铁桶僵尸", 2, 2); },
         [&] {
             EXPECT_EQ(格上单位(2)->攻击力, 0);
             // One enemy was there already, so fourteen 冰块 fill the rest of cells 0 to 14.
             EXPECT_EQ(场上(2).size(), 15u);
             EXPECT_EQ(格上单位(0)->名字, "冰块");
         }},
        {"毁灭魅惑菇",
         [&] {
             放置单位("铁桶僵尸", 2, 2);
             放置单位("普通僵尸", 17);
         },
         [&] {
             // Only the enemy comes to the hand, free of cost; the player's own unit does not
             // appear there.
             ASSERT_EQ(手牌名(), std::vector<std::string>{"铁桶僵尸"});
             EXPECT_EQ(手牌()[0]->费用, 0);
             EXPECT_TRUE(场上(2).empty());
         }},
        {"僵尸机器人1000型",
         [&] {
             // Two zombies, one on each side, halve the health twice: 30 to 15, then 15 to 7 in
             // whole numbers. If 坚果 counted as well, the result would be 3.
             放置单位("普通僵尸", 17);
             放置单位("普通僵尸", 2, 2);
             放置单位("坚果", 18);
         },
         [] { EXPECT_EQ(牌本体::敌方本体血量, 7) << "30 halved twice; the plant does not count"; }},
        {"K公司", [] {}, [] { EXPECT_EQ(背景::我方本体血量, 100); }},
        {"废墟中的机器人",
         [&] {
             给手牌("坚果");
             给手牌("普通僵尸");
         },
         [&] {
             EXPECT_EQ(手牌名(), (std::vector<std::string>{"前进", "后退", "左转", "右转", "攻击"}));
             EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"最后一波！"});
             ASSERT_NE(格上单位(19), nullptr);
             EXPECT_EQ(格上单位(19)->名字, "AL-1S");
         }},
        {"攻击", [&] { 放置单位("AL-1S", 17); },
         [&] {
             // The command lifts 无法攻击 and must leave 无法移动 in place, since each lock is separate.
             // The command card then returns to the hand.
             EXPECT_EQ(计数(格上单位(17)->BUFF, "无法攻击"), 0);
             EXPECT_EQ(计数(格上单位(17)->BUFF, "无法移动"), 1);
             EXPECT_EQ(手牌名(), std::vector<std::string>{"攻击"});
         }},
        {"战术黄瓜", [] {}, [] { EXPECT_EQ(牌本体::敌方本体血量, 0); }, true},
        {"谣言烛", [] {}, [] { EXPECT_EQ(牌本体::敌方本体血量, 0); }, true},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.名);
        真开战();
        // Taken after the battle has started but before the setup, so toasts from earlier cases
        // are left out.
        本例起 = 提示().size();
        c.准备();
        打出(c.名);
        if (c.停不下) {
            帧(10);
        } else {
            // An assertion ends the whole test, so a queue that does not drain also stops the rows
            // after it. Rows that end the battle must set 停不下 to avoid this.
            ASSERT_TRUE(等动画());
        }
        c.检查();
    }
}

TEST_F(法术, TheSilentOrchestraSendsItsCardOnline) {
    真开战({.联机模式 = 1});
    std::vector<std::string> 发出;
    // The hook is replaced after the battle has started, so lines sent during the start are not
    // collected.
    战斗接口::联机发送 = [&](const std::string& 行) { 发出.push_back(行); };
    打出("沉默乐团");
    // The line is counted in the collected output instead of compared with all of it, so other
    // traffic does not matter. The empty toast list shows that the offline message stays away.
    EXPECT_EQ(计数(发出, "G|Adagio e Tranquillo"), 1);
    EXPECT_TRUE(提示().empty());
}

TEST_F(法术, TriploidDrawsTwoFromEitherEndOfTheHandAndOneFromTheMiddle) {
    struct 例 {
        const char* 说明;
        int 左边张数, 右边张数, 抽;
    };
    // A card alone in the hand is at both ends at once and still draws 2, not 4. The second of
    // five shows that being next to the end is not enough.
    for (const 例& c :
         {例{"alone", 0, 0, 2}, 例{"leftmost of five", 0, 4, 2}, 例{"rightmost of five", 4, 0, 2},
          例{"middle of five", 2, 2, 1}, 例{"second of five", 1, 3, 1}}) {
        SCOPED_TRACE(c.说明);
        真开战();
        设牌库(k六张);
        // The order of dealing sets the position: cards dealt before 三倍体 lie to its left, those
        // after it to its right.
        for (int i = 0; i < c.左边张数; ++i) {
            给手牌("坚果");
        }
        牌克隆体& 牌 = 给手牌("三倍体");
        for (int i = 0; i < c.右边张数; ++i) {
            给手牌("坚果");
        }
        打出(牌);
        // The pile is measured because the hand size differs from case to case. It goes from 6 to
        // 4 or 5.
        EXPECT_EQ(背景::玩家卡组.size(), size_t(6 - c.抽));
    }
}

TEST_F(法术, TheClownOnAnEmptyPileDoesNothingAtAll) {
    真开战();
    设牌库({});
    打出("小丑僵尸");
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(手牌().empty());
    EXPECT_TRUE(提示().empty()) << "not even the empty-pile toast";
}

TEST_F(法术, FlourishingDrawsTheFirstCardOfEachCostSevenToTen) {
    真开战();
    设牌库({"普通僵尸", "路障僵尸", "铁桶僵尸", "坚果", "向日葵", "豌豆射手", "土豆地雷"});
    // One cost per name, by index. Cost 7 is absent and 8 and 9 repeat, so the picks are indexes
    // 0, 3 and 4; indexes 1, 2, 5 and 6 stay with costs 3, 8, 9 and 8.
    背景::玩家卡组费 = {8, 3, 8, 9, 10, 9, 8};
    打出("枝繁叶茂");
    ASSERT_EQ(手牌名(), (std::vector<std::string>{"普通僵尸", "坚果", "向日葵"})) << "no 7, first 8, 9, 10";
    EXPECT_EQ(手牌()[0]->费用, 8) << "the pile's cost comes along";
    EXPECT_EQ(背景::玩家卡组, (std::vector<std::string>{"路障僵尸", "铁桶僵尸", "豌豆射手", "土豆地雷"}));
    EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{3, 8, 9, 8}));
}

TEST_F(法术, TacticalCucumberResearchCountsUpToTheCucumber) {
    真开战();
    // This local string hides the fixture's 印 function for the rest of the test.
    const std::string 印 = 背景::查技能("战术黄瓜科技研发");
    ASSERT_EQ(印.substr(0, 3), "50%");
    // Skips the two digits and keeps everything from the percent sign on, so "51" + 尾 is the
    // printed text with the next count.
    const std::string 尾 = 印.substr(2);
    // Looks the hand up afresh on each call, since every play removes a card and may add one.
    // Other cards are dropped, so indexes count research cards only.
    const auto 研发牌 = [&] {
        auto 手 = 手牌();
        std::erase_if(手, [](const 牌克隆体* c) { return c->名字 != "战术黄瓜科技研发"; });
        return 手;
    };

    打出("战术黄瓜科技研发");
    ASSERT_EQ(研发牌().size(), 1u);
    EXPECT_EQ(研发牌()[0]->技能, "51" + 尾);

    // The count lives in the card's text, so writing 99 there skips 48 plays. A frame passes
    // before the card is dragged.
    牌克隆体* 牌 = 新手牌(世界(), "战术黄瓜科技研发");
    牌->技能 = "99" + 尾;
    帧();
    打出(*牌);
    帧();
    // The card at 51 from the first play is still in the hand at index 0, so the returned one is
    // at index 1.
    ASSERT_EQ(研发牌().size(), 2u);
    EXPECT_EQ(研发牌()[1]->技能, "100" + 尾);
    EXPECT_EQ(研发牌()[1]->技能文字->text, "100" + 尾) << "the label shows the new count";

    // Played at 100, the card comes back with a text that has no count. The next play gives 战术黄瓜
    // and no research card returns, which leaves the one at 51.
    打出(*研发牌()[1]);
    ASSERT_EQ(研发牌().size(), 2u);
    EXPECT_EQ(研发牌()[1]->技能, "将1张<u>战术黄瓜</u>加入手牌。");

    打出(*研发牌()[1]);
    EXPECT_EQ(研发牌().size(), 1u);
    EXPECT_EQ(手牌名().back(), "战术黄瓜");

    牌 = 新手牌(世界(), "战术黄瓜科技研发");
    // There is a percent sign but no number in front of it, so reading the count fails.
    牌->技能 = "研发中%";
    帧();
    打出(*牌);
    帧();
    EXPECT_EQ(研发牌().back()->技能, 印) << "an unreadable count returns the printed card";
}

TEST_F(法术, WhiteNightNeedsTwelveEnemiesAndTurnsTwelveIntoApostlesForTheHand) {
    // 11 is one short of the twelve needed, and 13 leaves one enemy over to show that exactly
    // twelve are taken.
    for (const int 敌人数 : {11, 13}) {
        SCOPED_TRACE(敌人数);
        真开战();
        for (int 格 = 0; 格 < 敌人数; ++格) {
            放置单位("普通僵尸", 格, 2);
        }
        打出("白夜");
        ASSERT_TRUE(等动画(3000));
        if (敌人数 == 11) {
            EXPECT_EQ(场上(2).size(), 11u);
            EXPECT_TRUE(手牌().empty());
            continue;
        }
        EXPECT_EQ(场上(2).size(), 1u);
        EXPECT_EQ(场上(2)[0]->名字, "普通僵尸");
        const auto 名们 = 手牌名();
        ASSERT_EQ(名们.size(), 12u);
        // Each converted enemy becomes one of these two names. The split is left open, and only
        // the sum is checked.
        EXPECT_EQ(计数(名们, "使徒") + 计数(名们, "卖主的叛徒"), 12);
        for (const 牌克隆体* c : 手牌()) {
            if (c->名字 == "使徒") {
                EXPECT_EQ(c->攻击力, 印("使徒").攻击力);
                EXPECT_EQ(c->血量, 印("使徒").血量);
            }
        }
        // 13 - 12 = 1: the name list must lose one entry per converted unit, even though all the
        // names are the same.
        EXPECT_EQ(计数(牌本体::场上单位, "普通僵尸"), 1) << "the board list lost the converted names";
    }
}

TEST_F(法术, EdenTreatyClearsTheBoardAndHandsTheTurnOverFromTurnZero) {
    真开战({.卡组 = std::vector<std::string>(10, "普通僵尸"), .铃铛 = true});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
    ASSERT_TRUE(等动画(1200));
    // Values that a first turn cannot have. Without a restart the turn number would go on from 5,
    // and the later checks for 1 would fail.
    牌本体::回合数 = 5;
    牌本体::我方费用 = 10;
    放置单位("坚果", 17);
    放置单位("铁桶僵尸", 7, 2);
    打出("伊甸园条约");
    // Checked without running a frame, so the phase has to change while the card is being played.
    EXPECT_EQ(牌本体::回合阶段, 2) << "the turn is over at once";
    EXPECT_EQ(格上单位(17), nullptr);
    EXPECT_EQ(格上单位(7), nullptr);
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 3000));
    EXPECT_EQ(牌本体::回合数, 1);
    // The first check ties the cost to the game's own rule, the second to the number, so a rule
    // that still saw a late turn would be noticed.
    EXPECT_EQ(牌本体::我方费用, 我方回合费用(世界()));
    EXPECT_EQ(牌本体::我方费用, 1) << "a first turn's cost";
}

// 段落 has one fixed order per pair, whichever card is played first: the first two rows swap the
// cards and expect the same name.
struct 故事例 {
    const char* 先;
    const char* 后;
    const char* 段落;
    std::vector<std::string> 手牌; // afterwards, in any order
};

TEST_F(法术, StoryCardsPlayedInPairsTellTheirSectionAndComeBack) {
    const 故事例 例[] = {
        {"爱丽丝", "有生命的卡牌", "爱丽丝+有生命的卡牌", {"有生命的卡牌", "村民", "爱丽丝"}},
        {"有生命的卡牌", "爱丽丝", "爱丽丝+有生命的卡牌", {"有生命的卡牌", "村民", "爱丽丝"}},
        {"村民", "有生命的卡牌", "村民+有生命的卡牌", {"卡牌的效果", "有生命的卡牌", "村民"}},
        {"卡牌的效果", "村民", "村民+卡牌的效果", {"卡牌的效果", "村民", "破局的关键"}},
        {"爱丽丝", "破局的关键", "爱丽丝+破局的关键", {"破局的关键", "爱丽丝", "谣言烛"}},
        {"爱丽丝", "村民", "爱丽丝+村民", {"村民", "爱丽丝"}},
        {"村民", "村民", "村民+村民", {"村民", "村民"}},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.段落);
        真开战();
        std::vector<std::string> 打开的;
        世界().register_scene("对话场景", [&](eng::World&) { 打开的.push_back("对话场景"); });
        打出(c.先);
        // The first card of a pair just waits in the battle-long list; the second takes it out
        // again, requests the section and brings the cards back.
        EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{c.先});
        EXPECT_TRUE(战斗接口::请求段落名.empty());
        打出(c.后);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(战斗接口::请求段落名, c.段落);
        EXPECT_EQ(打开的.size(), 1u);
        const auto 场景们 = 世界().open_scenes();
        EXPECT_EQ(std::ranges::count(场景们, std::string(战斗场景名)), 1) << "opened on top of the battle";
        EXPECT_TRUE(牌本体::永久效果.empty());
        auto 名们 = 手牌名();
        std::ranges::sort(名们);
        // The row is const, so the sort needs a copy.
        auto 应有 = c.手牌;
        std::ranges::sort(应有);
        EXPECT_EQ(名们, 应有);
    }
}

// The battle-long list holds other cards' entries too; a story card pairs only with a waiting story card,
// so nothing but story cards ever comes back.
TEST_F(法术, AStoryCardPairsOnlyWithAWaitingStoryCard) {
    真开战();
    世界().register_scene("对话场景", [](eng::World&) {});
    // Entries from other cards come first in the list, so taking its first or last entry blindly
    // would pair wrongly or remove the wrong one.
    牌本体::永久效果 = {"灼热苦橙对战限1", "促销豆"};
    打出("爱丽丝");
    EXPECT_EQ(牌本体::永久效果, (std::vector<std::string>{"灼热苦橙对战限1", "促销豆", "爱丽丝"}));
    EXPECT_TRUE(战斗接口::请求段落名.empty());
    打出("有生命的卡牌");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(战斗接口::请求段落名, "爱丽丝+有生命的卡牌");
    EXPECT_EQ(牌本体::永久效果, (std::vector<std::string>{"灼热苦橙对战限1", "促销豆"}));
    auto 名们 = 手牌名();
    std::ranges::sort(名们);
    EXPECT_EQ(名们, (std::vector<std::string>{"有生命的卡牌", "村民", "爱丽丝"}));
}

TEST_F(法术, AStoryRewardAlreadyInTheHandIsNotGivenAgain) {
    真开战();
    // This pair normally adds 村民, so without the check for a card already held the count would be
    // 2.
    给手牌("村民");
    打出("爱丽丝");
    打出("有生命的卡牌");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(计数(手牌名(), "村民"), 1);
}

TEST_F(法术, TargetedAndChooseFromHandSpellsOpenTheirStep) {
    for (const char* 名 : {"超能花菜", "荷叶", "最后的轻语"}) {
        SCOPED_TRACE(名);
        真开战();
        打出(名);
        const auto 光标 = 世界().find_all<指向>();
        ASSERT_EQ(光标.size(), 1u);
        // The cursor carries the spell's name, which tells it what to cast once a target is
        // chosen.
        EXPECT_EQ(光标[0]->法术, 名);
    }
    for (const char* 名 : {"变身茄子", "咬咬碑", "扶梯僵尸"}) {
        SCOPED_TRACE(名);
        真开战();
        设牌库(k六张);
        // These spells choose from the hand, so one card must remain there after the spell has
        // left it.
        给手牌("坚果");
        打出(名);
        const auto 选 = 世界().find_all<卡组选卡>();
        ASSERT_EQ(选.size(), 1u);
        EXPECT_EQ(选[0]->类别, 卡组选卡::选择手牌);
        EXPECT_EQ(选[0]->要求, 名);
        EXPECT_EQ(背景::玩家卡组.size(), std::string(名) == "扶梯僵尸" ? 4u : 6u) << "扶梯僵尸 draws 2 first";
    }
}

TEST_F(法术, DiscoverSpellsOfferTheirCards) {
    const auto 发现物 = [this](const char* 名, const std::function<void()>& 准备) {
        真开战();
        准备();
        打出(名);
        const auto 选 = 世界().find_all<卡组选卡>();
        // A fatal assertion cannot be used in a lambda that returns a value, so the missing
        // overlay is reported here and the lines below guard against indexing an empty list.
        EXPECT_EQ(选.size(), 1u) << 名;
        EXPECT_TRUE(选.empty() || 选[0]->类别 == 卡组选卡::发现) << 名;
        return 选.empty() ? std::vector<std::string>{} : 选[0]->发现物;
    };
    EXPECT_EQ(发现物("戴夫科技研发", [] {}), (std::vector<std::string>{"潘妮运输", "高级戴夫科技研发"}));
    EXPECT_EQ(发现物("扩展世界之翼科技研发", [] {}), (std::vector<std::string>{"T公司", "K公司"}));
    EXPECT_EQ(发现物("小种子", [] {}), (std::vector<std::string>{"能量花", "高坚果"}));
    // The offer is the last three cards of the pile, so the top one, 坚果, is left out. A pile of
    // two offers both.
    EXPECT_EQ(发现物("矿工僵尸",
                     [] {
                         设牌库({"坚果", "向日葵", "豌豆射手", "土豆地雷"});
                     }),
              (std::vector<std::string>{"向日葵", "豌豆射手", "土豆地雷"}));
    // This must come before the next call, which starts another battle with another pile.
    EXPECT_EQ(背景::玩家卡组.size(), 4u) << "the miner's pick is a copy";
    EXPECT_EQ(发现物("矿工僵尸",
                     [] {
                         设牌库({"坚果", "向日葵"});
                     }),
              (std::vector<std::string>{"坚果", "向日葵"}));

    auto 四张 = 发现物("思考尸", [] {});
    ASSERT_EQ(四张.size(), 4u);
    // The four are random, so the checks are that each is in the card pool exactly once and that
    // none repeats. adjacent_find sees repeats only after the sort.
    for (const auto& 名 : 四张) {
        EXPECT_EQ(计数(背景::卡池, 名), 1) << 名;
    }
    std::ranges::sort(四张);
    EXPECT_EQ(std::ranges::adjacent_find(四张), 四张.end()) << "four different cards";
}

TEST_F(法术, NineGluttonOfferingsBecomeTheBeastFewerOpenTheCursor) {
    真开战();
    打出("贪食茄贡品");
    EXPECT_EQ(世界().find_all<指向>().size(), 1u);

    真开战();
    给手牌("坚果");
    // Nine copies in all, including the one played, with another card on either side. Index 4 is a
    // copy in the middle of the run; all nine go and the two neighbours stay.
    for (int i = 0; i < 9; ++i) {
        给手牌("贪食茄贡品");
    }
    给手牌("向日葵");
    打出(*手牌()[4]);
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(世界().find_all<指向>().empty());
    EXPECT_EQ(手牌名(), (std::vector<std::string>{"坚果", "向日葵", "贪食茄巨兽"}));
}

TEST_F(法术, TheRobotsCommandsMoveItWithinThePlayersRowsAndComeBack) {
    struct 例 {
        const char* 指令;
        int 从;
        int 挡住; // −1 none
        int 到;
    };
    // Forward is - 5, back + 5, left - 1 and right + 1. The cases that stay put are the edges: 12
    // may not go on to 7, 17 may not leave the board, and 15 to 14 or 14 to 15 would wrap into
    // another row. In the last one an enemy blocks 12.
    const 例 例们[] = {
        {"前进", 17, -1, 12}, {"前进", 12, -1, 12}, {"后退", 12, -1, 17},
        {"后退", 17, -1, 17}, {"左转", 17, -1, 16}, {"左转", 15, -1, 15},
        {"右转", 17, -1, 18}, {"右转", 14, -1, 14}, {"前进", 17, 12, 17},
    };
    for (const auto& c : 例们) {
        SCOPED_TRACE(std::string(c.指令) + " from " + std::to_string(c.从));
        真开战();
        // The same unit object is moved, so this reference can be read after the command.
        单位& 机 = 放置单位("AL-1S", c.从);
        if (c.挡住 >= 0) {
            放置单位("坚果", c.挡住, 2);
        }
        打出(c.指令);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(机.位置, c.到);
        // The command comes back to the hand even when the robot could not move.
        EXPECT_EQ(手牌名(), std::vector<std::string>{c.指令});
    }
}

} // namespace
