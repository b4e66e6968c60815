// Battlecries with the real cards: the table of per-name effects, the band leader's repetitions, the aura
// cards, the bird merge, the racer joining a zombie, the mortar's repeated passes and the unit choice that
// the peashooter and the pole vaulter wait for.
#include "tests/support/battle_fixture.h"

#include "battle/targeting_cursor.h"
#include "battle/unit_effects.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <functional>

namespace {

class 战吼测试 : public 测试::战斗夹具 {
  protected:
    // Points the battle at the project's own assets, so the effects run on the real card numbers.
    // The options are taken by value and their 资源目录 is overwritten, so a row cannot choose another
    // folder.
    void 真卡开战(测试::开战选项 选项 = {}) {
        选项.资源目录 = std::string(PD_SOURCE_DIR) + "/assets";
        开战(选项);
    }
    // Every living unit of that name and side.
    std::vector<单位*> 找(const std::string& 名字, int 阵营) {
        auto 全部 = 世界().find_all<单位>();
        // Units that are dying or leaving stay in the world until their animation ends, so name
        // alone would count too many. Side and 活着() filter them out.
        std::erase_if(全部, [&](const 单位* u) { return u->名字 != 名字 || u->阵营 != 阵营 || !u->活着(); });
        return 全部;
    }
    long 手牌中的(const std::string& 名字) {
        return std::ranges::count_if(手牌(), [&](const 牌克隆体* 牌) { return 牌->名字 == 名字; });
    }
    long 牌库中的(const std::string& 名字) { return std::ranges::count(背景::玩家卡组, 名字); }
};

// Ten copies of one card serve two purposes: enough cards for the nine draws of 八爪鱼僵尸, and a deck
// with duplicates for the row where 橡果 must do nothing.
const std::vector<std::string> k十张牌(10, "普通僵尸");

// A row starts a fresh battle, sets the board up, lets the named unit enter and then checks.
// Neutral bystanders are part of many rows: a unit of the other side or a spell in the hand shows
// where the effect stops.
TEST_F(战吼测试, EachCardDoesWhatItsRowSays) {
    struct 例 {
        const char* 说明;
        const char* 名字;
        int 阵营;
        std::function<void()> 布置;
        std::function<void(单位&)> 检查;
        测试::开战选项 选项 = {};
    };
    const 例 例表[] = {
        {"究极向日葵: Fibonacci of the cost, then no cost", "究极向日葵", 1, [] {},
         [](单位& u) {
             // 55 is the tenth number of the series 1, 1, 2, 3, 5, 8 and so on. The row after this
             // one pins the lower end, where cost 0 gives attack 0.
             EXPECT_EQ(u.攻击力, 55);
             EXPECT_EQ(牌本体::我方费用, 0);
         }},
        {"究极向日葵 at cost 0", "究极向日葵", 1, [] { 牌本体::我方费用 = 0; },
         [](单位& u) { EXPECT_EQ(u.攻击力, 0); }},
        {"不死法老 at 2 health kills its own hero",
         "不死法老",
         1,
         [] {},
         [](单位&) {
             // This row and the next mark the boundary: at 2 health the hero drops to 0 and no
             // lasting effect is stored, at 1 health it stays at 1 and gains the effect.
             EXPECT_EQ(背景::我方本体血量, 0);
             EXPECT_TRUE(牌本体::永久效果.empty());
         },
         {.我方本体血量 = 2}},
        {"不死法老 at 1 health makes its hero undying",
         "不死法老",
         1,
         [] {},
         [](单位&) {
             EXPECT_EQ(背景::我方本体血量, 1);
             // The digit in front of the name is the side that owns the effect; the computer's row
             // below expects 2 in its place.
             EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"1不死法老"});
         },
         {.我方本体血量 = 1}},
        {"a computer 不死法老 reads the computer's hero",
         "不死法老",
         2,
         [] {},
         [](单位&) {
             EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"2不死法老"});
             EXPECT_EQ(背景::我方本体血量, 30);
         },
         {.敌方本体血量 = 1}},
        {"粉丝小鬼僵尸 of the computer hurts the computer", "粉丝小鬼僵尸", 2, [] {},
         [](单位&) {
             EXPECT_EQ(牌本体::敌方本体血量, 29);
             EXPECT_EQ(背景::我方本体血量, 30);
         }},
        {"疯狂大炮 of the player: hero −3, one card",
         "疯狂大炮",
         1,
         [] {},
         [](单位&) {
             EXPECT_EQ(背景::我方本体血量, 27);
             EXPECT_EQ(牌本体::手牌数, 1);
         },
         {.卡组 = k十张牌}},
        {"疯狂大炮 of the computer does nothing",
         "疯狂大炮",
         2,
         [] {},
         [](单位&) {
             EXPECT_EQ(牌本体::敌方本体血量, 30);
             EXPECT_EQ(牌本体::手牌数, 0);
         },
         {.卡组 = k十张牌}},
        {"八爪鱼僵尸 of the player draws nine",
         "八爪鱼僵尸",
         1,
         [] {},
         [](单位&) { EXPECT_EQ(牌本体::手牌数, 9); },
         {.卡组 = k十张牌}},
        {"癫狂公爵西塔尔 offline only explains itself", "癫狂公爵西塔尔", 1, [] {},
         [this](单位&) {
             // Stops the row when no hint was shown, because back() on an empty list is undefined.
             ASSERT_FALSE(提示().empty());
             EXPECT_EQ(提示().back(), "此牌仅在联机模式生效。");
             EXPECT_EQ(牌本体::西塔尔待执行次数, 0);
         }},
        {"洋葱圈: unit cards become 4/4, spells stay", "洋葱圈", 1,
         [this] {
             给手牌("铁桶僵尸");
             给手牌("咖啡豆");
         },
         [this](单位&) {
             EXPECT_EQ(手牌()[0]->攻击力, 4);
             EXPECT_EQ(手牌()[0]->血量, 4);
             // A spell has no numbers of its own to replace, so its attack must still be the 取印刷值
             // marker and not 4.
             EXPECT_EQ(手牌()[1]->攻击力, 牌克隆体::取印刷值);
         }},
        {"钢琴僵尸: every hand card costs one less", "钢琴僵尸", 1,
         [this] {
             给手牌("铁桶僵尸");
             给手牌("咖啡豆");
         },
         [this](单位&) {
             // Expected values are worked out from the printed card, so a change to the card table
             // does not break the row.
             EXPECT_EQ(手牌()[0]->费用, 印("铁桶僵尸").费用 - 1);
             EXPECT_EQ(手牌()[1]->费用, 印("咖啡豆").费用 - 1);
         }},
        {"僵尸双子星 doubles its side and the hand", "僵尸双子星", 1,
         [this] {
             放置单位("铁桶僵尸", 15);
             放置单位("铁桶僵尸", 5, 2);
             给手牌("路障僵尸");
         },
         [this](单位&) {
             EXPECT_EQ(格上单位(15)->攻击力, 2 * 印("铁桶僵尸").攻击力);
             EXPECT_EQ(格上单位(15)->血量, 2 * 印("铁桶僵尸").血量);
             EXPECT_EQ(格上单位(5)->血量, 印("铁桶僵尸").血量);
             EXPECT_EQ(手牌()[0]->血量, 2 * 印("路障僵尸").血量);
         }},
        {"[一无所有] eats the unit cards of the hand", "[一无所有]", 1,
         [this] {
             给手牌("铁桶僵尸");
             给手牌("咖啡豆");
         },
         [this](单位& u) {
             EXPECT_EQ(u.攻击力, 印("[一无所有]").攻击力 + 印("铁桶僵尸").攻击力);
             EXPECT_EQ(u.血量, 印("[一无所有]").血量 + 印("铁桶僵尸").血量);
             // The eaten card is counted out of the hand only after the animations have ended; the
             // unit's own numbers are right at once.
             ASSERT_TRUE(等动画());
             ASSERT_EQ(手牌().size(), 1u);
             EXPECT_EQ(手牌()[0]->名字, "咖啡豆");
         }},
        {"侏罗纪野人僵尸 kills another of its side", "侏罗纪野人僵尸", 1,
         [this] {
             放置单位("铁桶僵尸", 15);
             放置单位("铁桶僵尸", 5, 2);
         },
         [this](单位& u) {
             EXPECT_EQ(格上单位(15), nullptr);
             EXPECT_EQ(格上单位(5)->血量, 印("铁桶僵尸").血量);
             EXPECT_TRUE(u.活着());
         }},
        {"侏罗纪野人僵尸 alone spares itself", "侏罗纪野人僵尸", 1, [] {},
         [](单位& u) { EXPECT_TRUE(u.活着()); }},
        {"机枪射手 shoots its whole column", "机枪射手", 1,
         [this] {
             // One health each: any hit kills.
             for (const int 格 : {2, 12, 1}) {
                 // Rows are five cells wide, so 2 and 12 share the column of the unit on 17 (all
                 // leave 2 when divided by 5). Cell 1 is in the column beside it and must be
                 // spared.
                 放置单位("普通僵尸", 格, 2).血量 = 1;
             }
         },
         [this](单位& u) {
             EXPECT_EQ(格上单位(2), nullptr);
             EXPECT_EQ(格上单位(12), nullptr);
             EXPECT_EQ(格上单位(1)->血量, 1);
             EXPECT_EQ(u.剩余行动次数, 1) << "no action spent";
         }},
        {"高鸟 of the player sends the computer's back rows away", "高鸟", 1,
         [this] {
             放置单位("普通僵尸", 3, 2);
             放置单位("普通僵尸", 8, 2);
             放置单位("普通僵尸", 12, 2);
         },
         [this](单位&) {
             // Side 7 marks a unit on its way off the board. No animation has been waited for, so
             // it can still be found on its cell here.
             EXPECT_EQ(格上单位(3)->阵营, 7);
             EXPECT_EQ(格上单位(8)->阵营, 7);
             EXPECT_EQ(格上单位(12)->阵营, 2);
         }},
        {"高鸟 of the computer sends the player's support line home", "高鸟", 2,
         [this] {
             放置单位("普通僵尸", 16);
             放置单位("普通僵尸", 11);
         },
         [this](单位&) {
             ASSERT_TRUE(等动画());
             EXPECT_EQ(手牌中的("普通僵尸"), 1);
             EXPECT_EQ(格上单位(11)->阵营, 1);
         }},
        {"会记豆: two coffee beans", "会记豆", 2, [] {}, [this](单位&) { EXPECT_EQ(手牌中的("咖啡豆"), 2); }},
        {"玉米加农炮 shuffles in one missile per attack",
         "玉米加农炮",
         1,
         [] {},
         [this](单位&) {
             const int 攻 = 印("玉米加农炮").攻击力;
             EXPECT_EQ(牌库中的("玉米导弹"), 攻);
             EXPECT_EQ(背景::玩家卡组.size(), size_t(10 + 攻));
             // The pile is kept in parallel lists. The health list has to grow with the names, or
             // later cards would be read with the wrong numbers.
             EXPECT_EQ(背景::玩家卡组血.size(), size_t(10 + 攻));
         },
         {.卡组 = k十张牌}},
        {"橡果 with a deck of singles brings 火炬木",
         "橡果",
         1,
         [] {},
         [this](单位&) {
             ASSERT_TRUE(等动画());
             EXPECT_EQ(找("火炬木", 1).size(), 1u);
         },
         {.卡组 = {"普通僵尸", "路障僵尸"}}},
        {"橡果 with a duplicate does nothing",
         "橡果",
         1,
         [] {},
         [this](单位&) {
             // Without this wait the check could pass merely because a summoned unit had not
             // arrived yet.
             ASSERT_TRUE(等动画());
             EXPECT_TRUE(找("火炬木", 1).empty());
         },
         {.卡组 = k十张牌}},
        {"灼热苦橙 only once per battle", "灼热苦橙", 1, [] { 牌本体::永久效果 = {"灼热苦橙对战限1"}; },
         [](单位&) { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"灼热苦橙对战限1"}); }},
        {"灼热苦橙 the first time", "灼热苦橙", 1, [] {},
         [](单位&) {
             // Two entries are stored: the effect itself and the marker that it has been used in
             // this battle. The row above starts with the marker alone and expects nothing to be
             // added.
             EXPECT_EQ(牌本体::永久效果, (std::vector<std::string>{"灼热苦橙", "灼热苦橙对战限1"}));
         }},
        {"红宝石伞 names its side", "红宝石伞", 2, [] {},
         [](单位&) { EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"2红宝石伞"}); }},
        {"向日葵骑士 counts the light of its side", "向日葵骑士", 1,
         [this] {
             放置单位("双胞向日葵", 15);
             放置单位("三胞向日葵", 5, 2);
         },
         [](单位& u) {
             // The 双胞向日葵 carries two light tags, hence +2. The 三胞向日葵 on the other side must not
             // add to it.
             EXPECT_EQ(u.攻击力, 印("向日葵骑士").攻击力 + 2);
             EXPECT_EQ(u.血量, 印("向日葵骑士").血量 + 2);
         }},
        {"公主向日葵 doubles every light tag of its side", "公主向日葵", 1,
         [this] { 放置单位("双胞向日葵", 15); },
         [this](单位&) { EXPECT_EQ(单位效果::计数(格上单位(15)->词条, "光能"), 4); }},
        {"棱镜草 gains the player's cost", "棱镜草", 2, [] { 牌本体::我方费用 = 6; },
         [](单位& u) { EXPECT_EQ(u.攻击力, 印("棱镜草").攻击力 + 6); }},
        {"跨纬度僵尸 renames its side", "跨纬度僵尸", 1,
         [this] {
             放置单位("铁桶僵尸", 15);
             放置单位("铁桶僵尸", 5, 2);
         },
         [this](单位&) {
             EXPECT_EQ(格上单位(15)->名字, "跨纬度僵尸");
             EXPECT_EQ(格上单位(5)->名字, "铁桶僵尸");
         }},
        {"哑剧演员 becomes a unit card of the pool", "哑剧演员", 1, [] {},
         [](单位& u) {
             // The row leaves open which card comes out and checks only what holds for any result:
             // it is in the pool and it is no spell.
             EXPECT_TRUE(单位效果::含有(背景::卡池, u.名字)) << u.名字;
             EXPECT_FALSE(单位效果::含有(背景::法术, u.名字)) << u.名字;
         }},
        {"小喷菇 draws the first of its kind",
         "小喷菇",
         1,
         [] { 背景::卡组插入("小喷菇", 4); },
         [this](单位&) {
             EXPECT_EQ(手牌中的("小喷菇"), 1);
             EXPECT_EQ(牌库中的("小喷菇"), 0);
             EXPECT_EQ(牌本体::手牌数, 1);
         },
         {.卡组 = k十张牌}},
        {"雪橇车僵尸小队 fills its side", "雪橇车僵尸小队", 1, [] {},
         [this](单位&) {
             ASSERT_TRUE(等动画());
             // The count includes the unit that entered: it and nine more fill the ten cells 10 to
             // 19.
             EXPECT_EQ(找("雪橇车僵尸小队", 1).size(), 10u);
         }},
        {"AL-1S stands still", "AL-1S", 1, [] {},
         [](单位& u) {
             EXPECT_EQ(u.BUFF, (std::vector<std::string>{"无法移动", "无法攻击"}));
         }},
        {"小喙、长臂和巨目 takes a back corner, evicting its occupant", "小喙、长臂和巨目", 1,
         [this] {
             // Both corners are occupied, so whichever one is picked has somebody to evict, and
             // exactly one 铁桶僵尸 must be left afterwards.
             放置单位("铁桶僵尸", 15);
             放置单位("铁桶僵尸", 19);
         },
         [this](单位& u) {
             EXPECT_TRUE(u.位置 == 15 || u.位置 == 19) << u.位置;
             ASSERT_TRUE(等动画());
             EXPECT_EQ(找("铁桶僵尸", 1).size(), 1u);
             EXPECT_EQ(u.BUFF, (std::vector<std::string>{"无法移动", "无法攻击"}));
         }},
        {"礼物抢劫犯僵尸 offers three zombies of the pool", "礼物抢劫犯僵尸", 1, [] {},
         [this](单位&) {
             const auto 层 = 世界().find_all<卡组选卡>();
             ASSERT_EQ(层.size(), 1u) << "no discover opened";
             EXPECT_EQ(层[0]->类别, 卡组选卡::发现);
             // Copied, so that the list stays usable while the frames below run until the three
             // option cards have appeared.
             const std::vector<std::string> 发现物 = 层[0]->发现物;
             ASSERT_EQ(发现物.size(), 3u);
             for (const auto& 名 : 发现物) {
                 EXPECT_NE(名.find("僵尸"), std::string::npos) << 名;
                 EXPECT_TRUE(单位效果::含有(背景::卡池, 名)) << 名;
             }
             ASSERT_TRUE(等到([&] { return 角色卡牌(世界(), 牌克隆体::发现选项).size() == 3; }));
             std::vector<std::string> 所示;
             for (const 牌克隆体* c : 角色卡牌(世界(), 牌克隆体::发现选项)) {
                 所示.push_back(c->名字);
             }
             EXPECT_EQ(所示, 发现物) << "the overlay shows the options it offers";
         }},
    };
    for (const 例& 例 : 例表) {
        SCOPED_TRACE(例.说明);
        真卡开战(例.选项);
        例.布置();
        // The player's unit enters in the middle of the support line and the computer's in the
        // middle of its top row, so both stand in the same column. The set-ups above leave these
        // two cells free.
        const int 格 = 例.阵营 == 1 ? 17 : 2;
        单位& u = 放置单位(例.名字, 格, 例.阵营);
        // The check follows the entrance directly. Rows whose outcome shows only after animations
        // wait for them inside their own check.
        例.检查(u);
    }
}

// One battlecry calls four dancers and a leader adds one more round: 4 with none, 8 with one, and
// 12 with two, which the board cuts down to the 7 free cells.
TEST_F(战吼测试, EachBandLeaderRepeatsTheBattlecryAsFarAsCellsAllow) {
    struct 例 {
        int 指挥数;
        size_t 伴舞数;
    };
    // Leaders stand on 15 and 16, the dancer king enters on 17: seven cells of 10–19 are left with two
    // leaders, eight with one.
    for (const 例 例 : {例{0, 4}, 例{1, 8}, 例{2, 7}}) {
        SCOPED_TRACE(例.指挥数);
        真卡开战();
        for (int i = 0; i < 例.指挥数; ++i) {
            放置单位("军乐队指挥", 15 + i);
        }
        放置单位("舞王僵尸", 17);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(找("伴舞僵尸", 1).size(), 例.伴舞数);
    }
}

TEST_F(战吼测试, AurasAnswerEveryRepetitionOfAnotherUnitsEntrance) {
    struct 光环例 {
        const char* 说明;
        std::vector<std::pair<const char*, int>> 场上; // name, side, entering in this order
        const char* 入场;
        int 入场阵营;
        int 费用增;
        int 抽牌数;
        long 复制数 = 0;
    };
    const 光环例 例表[] = {
        {"武器台 on the same side", {{"武器台", 1}}, "普通僵尸", 1, 1, 0},
        {"武器台 with a band leader", {{"武器台", 1}, {"军乐队指挥", 1}}, "普通僵尸", 1, 2, 0},
        {"武器台 on the other side", {{"武器台", 2}}, "普通僵尸", 1, 0, 0},
        {"the first 武器台 does not answer itself", {}, "武器台", 1, 0, 0},
        {"a second 武器台 answers the first", {{"武器台", 1}}, "武器台", 1, 1, 0},
        {"传送僵尸 of the computer draws for the player", {{"传送僵尸", 2}}, "普通僵尸", 2, 0, 1},
        {"传送僵尸 with a band leader of the other side",
         {{"传送僵尸", 1}, {"军乐队指挥", 2}},
         "普通僵尸",
         1,
         0,
         2},
        {"丰饶玉米角 copies the entering card", {{"丰饶玉米角", 1}}, "路障僵尸", 1, 0, 0, 1},
        {"丰饶玉米角 twice with a band leader",
         {{"丰饶玉米角", 1}, {"军乐队指挥", 1}},
         "路障僵尸",
         1,
         0,
         0,
         2},
    };
    for (const 光环例& 例 : 例表) {
        SCOPED_TRACE(例.说明);
        // A pile of a card no case enters, so that the copies are told apart from the draws.
        真卡开战({.卡组 = std::vector<std::string>(10, "铁桶僵尸")});
        // Next free cell for each side, computer first: its units are placed from 0 upwards and
        // the player's from 15, so a 武器台 and a band leader of the player stand on 15 and 16.
        int 格[] = {0, 15};
        for (const auto& [名, 阵营] : 例.场上) {
            放置单位(名, 阵营 == 1 ? 格[1]++ : 格[0]++, 阵营);
        }
        // Read after the aura units are in place. They may answer one another as they enter, for
        // example a 武器台 the band leader placed after it, and that must not count towards the row.
        const int 费用 = 牌本体::我方费用;
        const int 手牌数 = 牌本体::手牌数;
        放置单位(例.入场, 例.入场阵营 == 1 ? 19 : 9, 例.入场阵营);
        EXPECT_EQ(牌本体::我方费用 - 费用, 例.费用增);
        // Copies raise the hand count just as draws do. With 丰饶玉米角 and a band leader that is 0
        // draws + 2 copies = 2.
        EXPECT_EQ(牌本体::手牌数 - 手牌数, 例.抽牌数 + int(例.复制数));
        帧();
        EXPECT_EQ(手牌中的(例.入场), 例.复制数);
    }
}

TEST_F(战吼测试, TheThirdBirdMergesTheOthersIntoTheForestEntrance) {
    // Static because the subscription takes a plain function pointer, made by the + below, and
    // such a lambda can capture nothing. It outlives the test, so it is cleared before use.
    static std::vector<std::string> 插图;
    插图.clear();
    const auto 记下 = [](const 消息数据& 数据) { 插图.push_back(转文字(数据)); };
    真卡开战({.boss名 = "黑森林"});
    const 测试::订阅 插图订阅(消息::鸟类插图, 消息处理(+记下));
    单位& 小鸟 = 放置单位("小鸟", 15);
    单位& 高鸟 = 放置单位("高鸟", 16);
    单位& 外鸟 = 放置单位("小鸟", 5, 2);
    ASSERT_TRUE(等动画()) << "settled birds, as in play";
    单位& 大鸟 = 放置单位("大鸟", 17);
    // The merged birds are not killed but marked as leaving with side 7; their cells are checked
    // to be empty once the animations are over.
    EXPECT_EQ(小鸟.阵营, 7);
    EXPECT_EQ(高鸟.阵营, 7);
    EXPECT_EQ(外鸟.阵营, 2) << "the other side's birds stay";
    EXPECT_EQ(大鸟.名字, "黑森林的入口");
    const 卡牌数值 印 = 背景::查卡牌数值("黑森林的入口");
    EXPECT_EQ(大鸟.费用, 印.费用);
    EXPECT_EQ(大鸟.攻击力, 印.攻击力);
    EXPECT_EQ(大鸟.血量, 印.血量);
    // The pictures come in the order of placement, the other side's bird included, and the merged
    // form is last.
    EXPECT_EQ(插图, (std::vector<std::string>{"小鸟", "高鸟", "小鸟", "大鸟", "黑森林的入口"}));
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(15), nullptr);
    EXPECT_EQ(格上单位(16), nullptr);
}

TEST_F(战吼测试, BirdsOfTheOtherSideNeverMerge) {
    真卡开战();
    放置单位("小鸟", 5, 2);
    放置单位("高鸟", 6, 2);
    // Two computer birds are already waiting when the player's 大鸟 enters and keeps its name. The
    // computer's own 大鸟 then merges on the same board, which proves the set was complete.
    EXPECT_EQ(放置单位("大鸟", 17).名字, "大鸟");
    EXPECT_EQ(放置单位("大鸟", 7, 2).名字, "黑森林的入口") << "a computer 大鸟 merges its own side";
}

TEST_F(战吼测试, TheBirdOfTheEndTakesTheCentreAndCallsItsWings) {
    真卡开战();
    单位& 占位 = 放置单位("铁桶僵尸", 12, 2);
    单位& 终末鸟 = 放置单位("终末鸟", 17);
    // It was placed on 17 but has to stand on 12, so the unit already there is marked as leaving.
    EXPECT_EQ(终末鸟.位置, 12);
    EXPECT_EQ(占位.阵营, 7);
    EXPECT_EQ(终末鸟.BUFF, std::vector<std::string>{"无法移动"});
    ASSERT_TRUE(等动画());
    for (const auto& [名, 格] : {std::pair{"终末鸟的左翼", 13}, std::pair{"终末鸟的右翼", 11}}) {
        ASSERT_NE(格上单位(格), nullptr) << 名;
        EXPECT_EQ(格上单位(格)->名字, 名);
        EXPECT_EQ(格上单位(格)->BUFF, std::vector<std::string>{"无法移动"});
    }
    const auto 眼 = 找("小喙、长臂和巨目", 1);
    ASSERT_EQ(眼.size(), 1u);
    EXPECT_TRUE(眼[0]->位置 == 15 || 眼[0]->位置 == 19) << 眼[0]->位置;
}

TEST_F(战吼测试, MortarPassesRepeatWhileTheyKill) {
    struct 例 {
        int 攻击力;
        std::vector<int> 血量;
        std::vector<int> 结果;
    };
    // A pass hits all enemies still standing, and a pass that kills brings another. With attack 3,
    // health 3, 5, 6 becomes 0, 2, 3, then the last two become -1 and 0, and a third pass has no
    // target. Health 3, 7 becomes 0, 4, then 1, and stops there.
    const 例 例表[] = {
        {3, {3, 5, 6}, {0, -1, 0}}, // two killing passes, the third finds nobody
        {3, {3, 7}, {0, 1}},        // the second pass kills nobody: no third
        {3, {5}, {2}},
        {0, {1}, {1}},
        {3, {}, {}},
    };
    for (const 例& 例 : 例表) {
        SCOPED_TRACE(例.血量.size());
        真卡开战();
        std::vector<单位*> 敌人;
        for (size_t i = 0; i < 例.血量.size(); ++i) {
            敌人.push_back(&放置单位("铁桶僵尸", int(i), 2));
            敌人.back()->血量 = 例.血量[i];
        }
        单位& 友军 = 放置单位("铁桶僵尸", 15);
        // Spawned by hand, so that the row's attack is already set when the battlecry runs. The
        // cell must be entered in 牌桌 first, and the single frame below lets the unit start.
        牌本体::牌桌.push_back(17);
        生成单位(世界(), {"豌豆迫击炮", 17, 1, 6, 例.攻击力, 5, 99});
        帧();
        for (size_t i = 0; i < 敌人.size(); ++i) {
            // Read after one frame only, because a killed unit is removed once its death animation
            // has ended and the pointer would then be stale.
            EXPECT_EQ(敌人[i]->血量, 例.结果[i]) << i;
        }
        EXPECT_EQ(友军.血量, 印("铁桶僵尸").血量);
    }
}

TEST_F(战吼测试, APlayedZombieBringsTheRacerFromThePile) {
    struct 例 {
        const char* 说明;
        const char* 入场;
        int 阵营;
        bool 占满;
        bool 来了;
    };
    const 例 例表[] = {
        {"a player zombie", "普通僵尸", 1, false, true},
        {"a computer zombie", "普通僵尸", 2, false, false},
        {"not a zombie", "向日葵", 1, false, false},
        {"no free cell of 10–19", "普通僵尸", 1, true, false},
    };
    for (const 例& 例 : 例表) {
        SCOPED_TRACE(例.说明);
        真卡开战({.卡组 = {"路障僵尸", "Z公司赛车手", "Z公司赛车手"}});
        // Fills 10 to 18 and leaves 19 for the entering unit, so that no cell remains for the
        // racer.
        for (int 格 = 10; 例.占满 && 格 < 19; ++格) {
            放置单位("坚果", 格);
        }
        放置单位(例.入场, 例.阵营 == 1 ? 19 : 9, 例.阵营);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(找("Z公司赛车手", 1).size(), 例.来了 ? 1u : 0u);
        // The pile holds two racers and a single entrance may take just one of them, so one has to
        // remain.
        EXPECT_EQ(牌库中的("Z公司赛车手"), 例.来了 ? 1 : 2);
        // Taking a card out of the pile must shorten the cost list along with the names.
        EXPECT_EQ(背景::玩家卡组.size(), 背景::玩家卡组费.size());
    }
}

TEST_F(战吼测试, AZombiePlayedFromTheHandBringsTheRacer) {
    真卡开战({.卡组 = {"Z公司赛车手"}});
    牌克隆体& 牌 = 给手牌("普通僵尸");
    // Here the zombie goes through the hand's own drag and drop and is not placed directly, so the
    // racer must also answer a normally played card.
    拖出手牌(牌, 棋盘::格子中心(17).xy());
    ASSERT_TRUE(等动画());
    ASSERT_NE(格上单位(17), nullptr);
    ASSERT_NE(格上单位(19), nullptr);
    EXPECT_EQ(格上单位(19)->名字, "Z公司赛车手");
    EXPECT_TRUE(背景::玩家卡组.empty());
}

// A batch of summons is created before any of them starts; the one struck down by an earlier battlecry
// must still die rather than stand on the board with 0 health.
TEST_F(战吼测试, AUnitKilledBeforeItStartedStillDies) {
    真卡开战();
    // Creates the unit without running a frame. Both units therefore exist before either has
    // started, which is the situation under test.
    const auto 生成 = [this](const std::string& 名字, int 格子) {
        const 卡牌数值 印 = 背景::查卡牌数值(名字);
        牌本体::牌桌.push_back(格子);
        return 生成单位(世界(), {名字, 格子, 2, 印.费用, 印.攻击力, 印.血量, float(++背景::ID数)});
    };
    生成("侏罗纪野人僵尸", 0);
    生成("月球基地僵尸", 1);
    帧();
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(1), nullptr) << "the only other unit of its side was the one killed";
    // Only the killer's cell may remain taken. A leftover entry for 1 would block that cell
    // although nobody stands there.
    EXPECT_EQ(牌本体::牌桌, std::vector<int>{0});
    EXPECT_EQ(牌本体::场上单位, std::vector<std::string>{"侏罗纪野人僵尸"});
}

TEST_F(战吼测试, TheChosenUnitTakesTheAttackWhenTheRulesAllowIt) {
    struct 例 {
        const char* 说明;
        const char* 名字;
        int 目标格; // a 铁桶僵尸 stands there
        int 目标阵营;
        int 指针格;
        bool 命中;
        // The cell named in the message, by default the one where the choosing unit stands. The
        // row with 16 names an empty cell, so the waiting unit must ignore the confirmation.
        int 消息格 = 17;
        bool 重置选择类型 = false;
    };
    const 例 例表[] = {
        {"豌豆射手 reaches any distance", "豌豆射手", 2, 2, 2, true},
        {"豌豆射手 may hit its own side", "豌豆射手", 15, 1, 15, true},
        {"the choice belongs to the unit in the message's cell", "豌豆射手", 2, 2, 2, false, 16},
        {"no pending choice", "豌豆射手", 2, 2, 2, false, 17, true},
        {"pointing at itself", "豌豆射手", 2, 2, 17, false},
        {"pointing at an empty cell", "豌豆射手", 2, 2, 7, false},
        {"E版撑杆僵尸 on the front line", "E版撑杆僵尸", 12, 2, 12, true},
        {"E版撑杆僵尸 off the front line", "E版撑杆僵尸", 7, 2, 7, false},
    };
    for (const 例& 例 : 例表) {
        SCOPED_TRACE(例.说明);
        真卡开战();
        单位& 目标 = 放置单位("铁桶僵尸", 例.目标格, 例.目标阵营);
        单位& u = 放置单位(例.名字, 17);
        // 1 means that the unit is waiting for a choice. The row that sets it back to 0 shows that
        // a confirmation without a pending choice does nothing.
        EXPECT_EQ(u.选择类型, 1);
        if (例.重置选择类型) {
            u.选择类型 = 0;
        }
        // The target is whatever cell the pointer is over when the confirmation arrives, so the
        // pointer has to be moved before the message is sent.
        移到(棋盘::格子中心(例.指针格).xy());
        发送(消息::单位选择确认, 例.消息格);
        const int 满血 = 印("铁桶僵尸").血量;
        EXPECT_EQ(目标.血量, 例.命中 ? 满血 - u.攻击力 : 满血);
        EXPECT_EQ(u.剩余行动次数, 1) << "the attack spends no action";
    }
}

TEST_F(战吼测试, AComputerPeashooterStillLetsThePlayerAim) {
    真卡开战();
    单位& 己方 = 放置单位("铁桶僵尸", 15);
    单位& 射手 = 放置单位("豌豆射手", 2, 2);
    EXPECT_EQ(射手.选择类型, 1);
    const auto 指向们 = 世界().find_all<指向>();
    ASSERT_EQ(指向们.size(), 1u);
    EXPECT_EQ(指向们[0]->法术, 指向::单位选择);
    // The cursor remembers the cell of the unit that is choosing, here the computer's own, which
    // ties the player's click to that shooter.
    EXPECT_EQ(指向们[0]->位置, 2);
    帧(5);
    点击(棋盘::格子中心(15).xy());
    // The player's only unit takes the damage, since the choice may fall on either side and the
    // click was on cell 15.
    EXPECT_EQ(己方.血量, 印("铁桶僵尸").血量 - 射手.攻击力)
        << "the computer's peashooter shoots where the player pointed";
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(世界().find_all<指向>().empty());
}

} // namespace
