// The per-card moments after the battlecry, on the real cards: deathrattles with their repetitions and
// the reactions to any death, turn starts on either side, what an attack sets off, surviving a hit, the
// hand and draw messages, hovering, and the labels a player-made card runs at each moment.
#include "tests/support/battle_fixture.h"

#include "battle/unit_effects.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

// Plays real cards on a board set up by hand and checks what each moment of a battle sets off. 静置
// places units without their battlecries; a test then triggers one moment, by a message, a call
// into 单位效果, an attack or the mouse, and compares the units, the hand and the heroes. Most cases
// are table rows, each played in a battle of its own. Records are often checked straight after the
// trigger, while waiting on the animations lets deaths and cards joining the hand finish.
struct 站位 {
    const char* 名;
    int 格子;
    int 阵营;
};

class 单位时机 : public 测试::战斗夹具 {
  protected:
    void 真卡开战(测试::开战选项 选项 = {}, const std::string& DIY块 = {}) {
        // Replaces whatever directory the caller's options hold, so these tests run on the real
        // card file.
        选项.资源目录 = std::string(PD_SOURCE_DIR) + "/assets";
        开战(std::move(选项), DIY块);
    }
    // Enters without its battlecry, so that only the moment under test changes the board.
    单位& 静置(const 站位& 站) {
        const 卡牌数值 印 = 背景::查卡牌数值(站.名);
        // The cell is entered here by hand, next to the unit made for it; the cell list and the
        // units have to agree.
        牌本体::牌桌.push_back(站.格子);
        单位* u =
            生成单位(世界(), {站.名, 站.格子, 站.阵营, 印.费用, 印.攻击力, 印.血量, float(++背景::ID数)});
        EXPECT_NE(u, nullptr);
        // Must be set before the frame below, in which the unit starts and would otherwise play
        // its entrance.
        u->静默出场 = true;
        帧();
        return *u;
    }
    void 摆放(const std::vector<站位>& 站们) {
        for (const 站位& 站 : 站们) {
            静置(站);
        }
    }
    // Message 400 for a turn of that side with that number.
    void 回合开始(int 阵营, int 回合数) {
        // Phase and number are written directly and only the message is sent, so a test can start
        // any side's turn at any number without ringing the bell.
        牌本体::回合阶段 = 阵营;
        牌本体::回合数 = 回合数;
        发送(消息::回合开始);
    }
    int 活的(std::string_view 名, int 阵营) {
        return int(std::ranges::count_if(单位效果::活单位(世界()),
                                         [&](const 单位* u) { return u->名字 == 名 && u->阵营 == 阵营; }));
    }
    std::vector<std::string> 手牌描述() {
        std::vector<std::string> 描述;
        for (const 牌克隆体* 牌 : 手牌()) {
            // Gives text such as "铁桶僵尸 3/5": the name, then the card's current attack and health.
            描述.push_back(牌->名字 + " " + std::to_string(牌->攻击力) + "/" + std::to_string(牌->血量));
        }
        return 描述;
    }
};

// ---- deathrattles

struct 亡语例 {
    const char* 说明;
    站位 死者;
    std::vector<站位> 其他;
    站位 查看; // the name and side counted afterwards; 格子 unused
    int 期望数;
    bool 攻血同死者攻击力 = false; // every counted unit is N/N, N the dead unit's attack
    int 死者攻击力 = -1;           // −1: its printed attack
};

// Each 歌唱机 adds one more run, whichever side it stands on: two of them make three runs of two 坚果,
// so 6. On the crowded side cells 10 to 15 are taken, which leaves 16 to 19, the dead unit's own
// cell included, so only 4 of the 6 fit. The last row forces the attack to 0, and a 工蜂 with 0
// health is not made.
const 亡语例 k亡语例[] = {
    {"巨型坚果 summons two 坚果", {"巨型坚果", 17, 1}, {}, {"坚果", 0, 1}, 2},
    {"two 歌唱机: six 坚果", {"巨型坚果", 17, 1}, {{"歌唱机", 0, 2}, {"歌唱机", 16, 1}}, {"坚果", 0, 1}, 6},
    {"two 歌唱机 and a crowded side: as many as fit",
     {"巨型坚果", 17, 1},
     {{"歌唱机", 0, 2},
      {"歌唱机", 1, 2},
      {"铁桶僵尸", 10, 1},
      {"铁桶僵尸", 11, 1},
      {"铁桶僵尸", 12, 1},
      {"铁桶僵尸", 13, 1},
      {"铁桶僵尸", 14, 1},
      {"铁桶僵尸", 15, 1}},
     {"坚果", 0, 1},
     4},
    {"蜂后 turns an enemy's death into a 工蜂 with its attack",
     {"雪人僵尸", 17, 1},
     {{"蜂后", 2, 2}},
     {"工蜂", 0, 2},
     1,
     true},
    {"蜂后 ignores its own side's deaths", {"雪人僵尸", 7, 2}, {{"蜂后", 2, 2}}, {"工蜂", 0, 2}, 0},
    {"歌唱机 repeats the 蜂后 reaction too",
     {"雪人僵尸", 17, 1},
     {{"蜂后", 2, 2}, {"歌唱机", 3, 2}},
     {"工蜂", 0, 2},
     2,
     true},
    {"a 0-attack death gives no 工蜂", {"坚果", 17, 1}, {{"蜂后", 2, 2}}, {"工蜂", 0, 2}, 0, false, 0},
};

class 亡语测试 : public 单位时机 {};

TEST_F(亡语测试, DeathrattlesFollowTheTable) {
    for (const 亡语例& 例 : k亡语例) {
        SCOPED_TRACE(例.说明);
        真卡开战();
        // The others go down first, so that they are on the board to react when the unit dies.
        摆放(例.其他);
        单位& 死者 = 静置(例.死者);
        if (例.死者攻击力 >= 0) {
            死者.攻击力 = 例.死者攻击力;
        }
        // Read after the override and before the kill: this is the attack the unit dies with,
        // which each 工蜂 must show as both attack and health.
        const int 死者攻 = 死者.攻击力;
        单位效果::击杀(死者);
        ASSERT_TRUE(等动画(1800));
        EXPECT_EQ(活的(例.查看.名, 例.查看.阵营), 例.期望数);
        for (const 单位* u : 单位效果::活单位(世界())) {
            if (例.攻血同死者攻击力 && u->名字 == 例.查看.名) {
                EXPECT_EQ(u->攻击力, 死者攻);
                EXPECT_EQ(u->血量, 死者攻);
            }
        }
    }
}

struct 地雷例 {
    const char* 说明;
    站位 地雷;
    int 己方回合; // own turn starts it lives through before it dies
    int 前方受伤; // of the 铁桶僵尸 ahead of it
};

// Both mines face cell 12, from opposite directions: 17 − 5 for the player's and 7 + 5 for the
// computer's.
const 地雷例 k地雷例[] = {
    {"on the turn it entered: nothing", {"土豆地雷", 17, 1}, 0, 0},
    {"after one of its turn starts: 3 to the unit ahead", {"土豆地雷", 17, 1}, 1, 3},
    {"the computer's mine hits down the board", {"土豆地雷", 7, 2}, 1, 3},
};

TEST_F(亡语测试, APotatoMineArmsAtItsFirstTurnStart) {
    for (const 地雷例& 例 : k地雷例) {
        SCOPED_TRACE(例.说明);
        真卡开战();
        const int 前方 = 棋盘::前方格子(例.地雷.格子, 例.地雷.阵营);
        // 3 minus the side gives the other side: 1 becomes 2 and 2 becomes 1.
        单位& 靶 = 静置({"铁桶僵尸", 前方, 3 - 例.地雷.阵营});
        单位& 雷 = 静置(例.地雷);
        for (int i = 0; i < 例.己方回合; ++i) {
            回合开始(雷.阵营, 2);
        }
        单位效果::击杀(雷);
        // No frame has run since the kill: the damage is in the record at once, and the animations
        // only follow.
        EXPECT_EQ(靶.血量, 印("铁桶僵尸").血量 - 例.前方受伤);
        ASSERT_TRUE(等动画(1200));
    }
}

TEST_F(亡语测试, ReactionsToAnyDeathReachTheHandAndThePile) {
    真卡开战({.卡组 = {"微笑的尸山"}});
    摆放({{"微笑的尸山", 2, 2}, {"溶解之爱", 3, 2}});
    给手牌("微笑的尸山");
    const 卡牌数值 史莱姆 = 印("小史莱姆");
    const std::string 史莱姆牌 =
        "小史莱姆 " + std::to_string(史莱姆.攻击力) + "/" + std::to_string(史莱姆.血量);
    // A slime card may summon itself as it joins the hand: count it in either place.
    const auto 史莱姆数 = [&] { return 活的("小史莱姆", 1) + int(std::ranges::count(手牌描述(), 史莱姆牌)); };
    单位效果::击杀(静置({"普通僵尸", 17, 1}));
    ASSERT_TRUE(等动画(1200));
    const 卡牌数值 尸山 = 印("微笑的尸山");
    // Only the first card is compared, since the slime may have joined the hand behind it.
    EXPECT_EQ(手牌描述().front(),
              "微笑的尸山 " + std::to_string(尸山.攻击力 + 1) + "/" + std::to_string(尸山.血量 + 1));
    EXPECT_EQ(史莱姆数(), 1);
    // The pile keeps attack and health in two lists with matching indices; the deck of one card
    // has its numbers at index 0.
    ASSERT_EQ(背景::玩家卡组攻.size(), 1u);
    EXPECT_EQ(背景::玩家卡组攻[0], 尸山.攻击力 + 1);
    EXPECT_EQ(背景::玩家卡组血[0], 尸山.血量 + 1);

    // The slime placed here dies again, so the 1 counted below is still the one from the first
    // death. Another brought by this death would make it 2.
    单位效果::击杀(静置({"小史莱姆", 12, 1}));
    ASSERT_TRUE(等动画(1200));
    EXPECT_EQ(史莱姆数(), 1) << "a dying 小史莱姆 brings no other";
}

// ---- turn start

struct 终末鸟例 {
    int 阵营;
    // This number picks the judgement. On 4 nobody leaves, and the hand card costs 1 less for the
    // player's bird or 1 more for the computer's. On 5 the unit ahead of the bird goes, cell 7 or
    // 17. On 6 both units of the other side go; the player's two return to the hand, so it holds 1
    // + 2 = 3 cards.
    int 回合数;
    int 手牌费用变化;              // of the 普通僵尸 in the hand
    std::vector<int> 期望留下的格; // living units besides the bird, by cell
    size_t 期望手牌数 = 1;
};

// The bird at 12; for each side a victim ahead of it and a unit on each support line.
const 终末鸟例 k终末鸟例[] = {
    {1, 4, -1, {3, 7, 17, 18}}, {2, 4, 1, {3, 7, 17, 18}}, {1, 5, 0, {3, 17, 18}},
    {2, 5, 0, {3, 7, 18}},      {1, 6, 0, {17, 18}},       {2, 6, 0, {3, 7}, 3},
};

class 回合测试 : public 单位时机 {};

TEST_F(回合测试, TheBirdJudgesByTheTurnNumber) {
    for (const 终末鸟例& 例 : k终末鸟例) {
        SCOPED_TRACE("side " + std::to_string(例.阵营) + ", turn " + std::to_string(例.回合数));
        真卡开战();
        给手牌("普通僵尸");
        摆放({{"普通僵尸", 3, 2}, {"普通僵尸", 7, 2}, {"普通僵尸", 17, 1}, {"普通僵尸", 18, 1}});
        单位& 鸟 = 静置({"终末鸟", 12, 例.阵营});
        // The entrances have to finish first, so that what moves afterwards comes from the turn
        // start.
        ASSERT_TRUE(等动画());
        回合开始(例.阵营, 例.回合数);
        ASSERT_TRUE(等动画(1800));
        std::vector<int> 留下;
        for (const 单位* u : 单位效果::活单位(世界())) {
            if (u != &鸟) {
                留下.push_back(u->位置);
            }
        }
        // The expected cells are listed in ascending order, while the living units need not come
        // in that order.
        std::ranges::sort(留下);
        EXPECT_EQ(留下, 例.期望留下的格);
        ASSERT_EQ(手牌().size(), 例.期望手牌数);
        EXPECT_EQ(手牌().front()->费用, 印("普通僵尸").费用 + 例.手牌费用变化);
        EXPECT_TRUE(鸟.活着());
    }
}

// A card played in the frame before the bell rings: its unit has not started when the computer's 终末鸟
// judges the player's support line, and it never hears the call to leave. It goes back to the hand all
// the same, without entering.
TEST_F(回合测试, AUnitPlayedJustBeforeTheJudgementStillGoesBackToTheHand) {
    真卡开战();
    静置({"终末鸟", 12, 2});
    ASSERT_TRUE(等动画());
    牌本体::牌桌.push_back(16);
    // No frame runs between this and the turn start, which is what keeps the unit from having
    // started.
    生成单位(世界(), {"铁桶僵尸", 16, 1, 3, 2, 7, float(++背景::ID数)});
    回合开始(2, 6);
    ASSERT_TRUE(
        等到([&] { return 世界().find_all<单位>().size() == 1 && 手牌().size() == 1 && 棋盘静止(); }, 1200))
        << "the marked unit stayed on its cell";
    EXPECT_EQ(手牌().front()->名字, "铁桶僵尸");
    // The cell pushed by hand must be given back too; a leftover 16 would count as occupied with
    // no unit on it.
    EXPECT_EQ(牌本体::牌桌, std::vector<int>{12});
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "铁桶僵尸"), 0);
}

TEST_F(回合测试, TheEyeLendsTheBirdItsHealthAndTheEntranceBecomesTheBird) {
    真卡开战();
    单位& 眼 = 静置({"小喙、长臂和巨目", 19, 1});
    // Written by hand so that the same 30 on the bird can be traced to the eye.
    眼.血量 = 30;
    单位& 鸟 = 静置({"终末鸟", 12, 1});
    单位& 入口 = 静置({"黑森林的入口", 2, 2});
    // Turn 4 is used for both sides because the bird's judgement removes no unit then, and all
    // three stay on the board to be compared.
    回合开始(1, 4);
    EXPECT_EQ(鸟.血量, 30);
    回合开始(2, 4);
    EXPECT_EQ(入口.名字, "终末鸟");
    // The new bird shows its printed health and not 30, as the eye stands on the other side.
    EXPECT_EQ(入口.血量, 背景::查卡牌数值("终末鸟").血量);
    ASSERT_TRUE(等动画(1800));
}

struct 回合例 {
    const char* 说明;
    站位 单;
    std::vector<int> 回合数; // one turn start of the unit's own side for each
    std::function<void(const 单位&)> 检查;
};

// The lists are longer than the effect needs, to show where it stops: three starts at 2 each would
// leave a cost of 4 and not 8, and four starts still give two 光能. For 狙击豌豆 the last number
// decides, so 3 then 4 leaves the ban in place and 4 then 5 lifts it.
const 回合例 k回合例[] = {
    {"盗贼僵尸 takes 2 cost only once",
     {"盗贼僵尸", 3, 2},
     {1, 2, 3},
     [](const 单位&) { EXPECT_EQ(牌本体::我方费用, 8); }},
    {"阳光菇 stops at two 光能",
     {"阳光菇", 17, 1},
     {1, 2, 3, 4},
     [](const 单位& u) { EXPECT_EQ(单位效果::计数(u.词条, "光能"), 2); }},
    {"狙击豌豆 cannot attack on an even turn",
     {"狙击豌豆", 17, 1},
     {3, 4},
     [](const 单位& u) { EXPECT_EQ(u.BUFF, std::vector<std::string>{"无法攻击"}); }},
    {"狙击豌豆 may attack again on an odd turn",
     {"狙击豌豆", 17, 1},
     {4, 5},
     [](const 单位& u) { EXPECT_TRUE(u.BUFF.empty()); }},
    {"each own turn start counts",
     {"普通僵尸", 17, 1},
     {1, 2},
     [](const 单位& u) { EXPECT_EQ(u.存活回合数, 2); }},
};

TEST_F(回合测试, OwnTurnStartsFollowTheTable) {
    for (const 回合例& 例 : k回合例) {
        SCOPED_TRACE(例.说明);
        真卡开战();
        单位& u = 静置(例.单);
        for (const int 回合 : 例.回合数) {
            回合开始(u.阵营, 回合);
        }
        // Runs before any further frame, so it sees the records as the last turn start left them.
        例.检查(u);
        ASSERT_TRUE(等动画());
    }
}

TEST_F(回合测试, ButterWearsOffOnTheOtherSidesTurnOnly) {
    真卡开战();
    单位& u = 静置({"普通僵尸", 7, 2});
    // Two butters around another entry: one turn start has to take both and leave the other alone.
    u.BUFF = {"黄油", "无法移动", "黄油"};
    u.攻击力 = 0;
    回合开始(2, 1);
    EXPECT_EQ(u.攻击力, 0) << "its own turn keeps the butter";
    回合开始(1, 2);
    // Losing the butter also gives back the attack that was set to 0 above.
    EXPECT_EQ(u.攻击力, 2);
    EXPECT_EQ(u.BUFF, std::vector<std::string>{"无法移动"});
    // Still 1 after two turn starts: only those of the unit's own side count.
    EXPECT_EQ(u.存活回合数, 1);
}

// ---- after an attack

struct 攻击例 {
    const char* 说明;
    站位 攻击者;
    std::optional<站位> 目标 = {}; // none: the hero ahead
    std::vector<站位> 其他 = {};
    bool 攻击者留下 = true;
    // When false, the target's health is not compared at all.
    bool 目标挨打 = false; // the target lost the attacker's attack
    // How many times each hero lost the attacker's attack.
    int 敌方本体挨打 = 0;
    int 我方本体挨打 = 0;
    std::vector<std::string> 手牌 = {};
};

// Rows name only the fields that differ from the defaults. 激光豆 deals its attack to the hero on top
// of its normal blow: with a unit as target the hero loses it once, and with the hero as target
// twice.
const 攻击例 k攻击例[] = {
    {.说明 = "the attacker of a 魅惑菇 joins the hand with its numbers",
     .攻击者 = {"铁桶僵尸", 7, 2},
     .目标 = 站位{"魅惑菇", 12, 1},
     .攻击者留下 = false,
     .目标挨打 = true,
     .手牌 = {"铁桶僵尸 3/5"}},
    {.说明 = "雪人僵尸 dies after its attack",
     .攻击者 = {"雪人僵尸", 12, 1},
     .目标 = 站位{"铁桶僵尸", 7, 2},
     .攻击者留下 = false,
     .目标挨打 = true},
    {.说明 = "激光豆 also hits the enemy hero",
     .攻击者 = {"激光豆", 12, 1},
     .目标 = 站位{"铁桶僵尸", 7, 2},
     .目标挨打 = true,
     .敌方本体挨打 = 1},
    {.说明 = "a computer 激光豆 hits the player's hero",
     .攻击者 = {"激光豆", 7, 2},
     .目标 = 站位{"铁桶僵尸", 12, 1},
     .目标挨打 = true,
     .我方本体挨打 = 1},
    {.说明 = "激光豆 at the hero hits it twice", .攻击者 = {"激光豆", 12, 1}, .敌方本体挨打 = 2},
    {.说明 = "风见幽香 sends away whoever attacks a 向日葵",
     .攻击者 = {"普通僵尸", 12, 1},
     .目标 = 站位{"向日葵", 7, 2},
     .其他 = {{"风见幽香", 0, 2}},
     .攻击者留下 = false},
    {.说明 = "a 向日葵 without 风见幽香 is just hit",
     .攻击者 = {"普通僵尸", 12, 1},
     .目标 = 站位{"双胞向日葵", 7, 2},
     .目标挨打 = true},
    {.说明 = "魔弹射手 hits its whole column and the hero",
     .攻击者 = {"魔弹射手", 12, 1},
     .目标 = 站位{"铁桶僵尸", 7, 2},
     .其他 = {{"铁桶僵尸", 2, 2}, {"铁桶僵尸", 3, 2}},
     .敌方本体挨打 = 1},
};

class 攻击后测试 : public 单位时机 {};

TEST_F(攻击后测试, AfterAttackEffectsFollowTheTable) {
    for (const 攻击例& 例 : k攻击例) {
        SCOPED_TRACE(例.说明);
        真卡开战();
        摆放(例.其他);
        单位* 靶 = 例.目标 ? &静置(*例.目标) : nullptr;
        单位& 攻 = 静置(例.攻击者);
        // Both names are C strings, so one side becomes a string_view to compare the text and not
        // the pointers. The numbers 3/5 are set by hand so that the card in the hand can be seen
        // to carry the unit's current values.
        if (例.攻击者.名 == std::string_view("铁桶僵尸")) {
            攻.攻击力 = 3, 攻.血量 = 5;
        }
        攻.存活回合数 = 1;
        // Taken after the override and before the blow, as the attacker may be gone by the time
        // the losses are worked out.
        const int 攻击力 = 攻.攻击力;
        if (靶) {
            攻.攻击时(靶, true);
        } else {
            // Without a target the unit gets a real order towards the cell ahead, which lies
            // empty, so the blow reaches the hero. No value coming back means that the order was
            // accepted.
            EXPECT_EQ(攻.执行命令(棋盘::前方格子(攻.位置, 攻.阵营)), std::nullopt);
        }
        ASSERT_TRUE(等动画(1800));
        // Compares the unit itself, so another unit standing on that cell would not count as the
        // attacker.
        EXPECT_EQ(格上单位(例.攻击者.格子) == &攻, 例.攻击者留下);
        if (例.目标挨打) {
            ASSERT_NE(格上单位(例.目标->格子), nullptr);
            EXPECT_EQ(格上单位(例.目标->格子)->血量, 印(例.目标->名).血量 - 攻击力);
        }
        EXPECT_EQ(牌本体::敌方本体血量, 30 - 例.敌方本体挨打 * 攻击力);
        EXPECT_EQ(背景::我方本体血量, 30 - 例.我方本体挨打 * 攻击力);
        EXPECT_EQ(手牌描述(), 例.手牌);
    }
}

TEST_F(攻击后测试, TheTwelfthPlagueDoctorAttackTurnsEveryDoctorOfTheDeckIntoWhiteNight) {
    struct 例 {
        int 已攻击;
        const char* 提示;
        std::vector<std::string> 构筑;
    };
    const 例 例们[] = {
        {10, "……还剩1个……", {"疫医", "普通僵尸", "疫医"}},
        {11, "……浸染罪孽之人，起身迎接我吧……", {"白夜", "普通僵尸", "白夜"}},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.已攻击);
        真卡开战();
        背景::构筑 = {"疫医", "普通僵尸", "疫医"};
        // The list holds one entry for each attack made so far. This attack adds one more: 10
        // becomes 11, with one to go, and 11 becomes the twelfth.
        背景::整局效果.assign(size_t(e.已攻击), "疫医");
        单位& 靶 = 静置({"铁桶僵尸", 7, 2});
        静置({"疫医", 12, 1}).攻击时(&靶, true);
        EXPECT_EQ(单位效果::计数(背景::整局效果, "疫医"), e.已攻击 + 1);
        ASSERT_FALSE(提示().empty());
        EXPECT_EQ(提示().back(), e.提示);
        // Only the doctors are replaced, each in its own place; the card between them stays.
        EXPECT_EQ(背景::构筑, e.构筑);
        ASSERT_TRUE(等动画(1200));
    }
}

// ---- surviving a hit, the hand and draw messages, hovering

using 攻血 = std::pair<int, int>;

struct 受击例 {
    const char* 名;
    // Attack and health after one and two hits of 1, from the printed numbers.
    std::function<std::array<攻血, 2>(卡牌数值)> 期望;
};

// The first hit on 读报僵尸 takes 1 health and then doubles both numbers: a printed 2/3 would become
// 4/4, and the second hit only makes it 4/3. 榴莲 loses 1 and gains 2 of each, a net +1 health per
// hit.
const 受击例 k受击例[] = {
    {"读报僵尸", // enraged once only
     [](卡牌数值 印) {
         const 攻血 暴怒{印.攻击力 * 2, (印.血量 - 1) * 2};
         return std::array{暴怒, 攻血{暴怒.first, 暴怒.second - 1}};
     }},
    {"榴莲",
     [](卡牌数值 印) {
         return std::array{攻血{印.攻击力 + 2, 印.血量 + 1}, 攻血{印.攻击力 + 4, 印.血量 + 2}};
     }},
    {"贪食茄巨兽",
     [](卡牌数值 印) {
         return std::array{攻血{印.攻击力 + 1, 印.血量 - 1}, 攻血{印.攻击力 + 2, 印.血量 - 2}};
     }},
    {"普通僵尸",
     [](卡牌数值 印) {
         return std::array{攻血{印.攻击力, 印.血量 - 1}, 攻血{印.攻击力, 印.血量 - 2}};
     }},
};

class 其他时机 : public 单位时机 {};

TEST_F(其他时机, SurvivingAHitFollowsTheTable) {
    for (const 受击例& 例 : k受击例) {
        SCOPED_TRACE(例.名);
        真卡开战();
        单位& u = 静置({例.名, 12, 1});
        for (const 攻血& 期望 : 例.期望(印(例.名))) {
            // The loss is written by hand and 受击 supplies only the reaction, so no attacker's
            // effects mix in.
            u.血量 -= 1;
            单位效果::受击(u);
            EXPECT_EQ(std::pair(u.攻击力, u.血量), 期望);
        }
        const bool 存活 = u.活着(); // a dead unit is gone once its animation ends
        ASSERT_TRUE(等动画(1200));
        if (存活) {
            EXPECT_EQ(u.所示血量(), u.血量) << "the labels catch up";
        }
    }
}

TEST_F(其他时机, GainingAndDrawingCardsWakeTheirUnits) {
    真卡开战();
    单位& 苔藓 = 静置({"追击苔藓", 17, 1});
    静置({"速抽骗子", 2, 2});
    // A control: the copy on the player's own side must take nothing from the player's hero.
    静置({"速抽骗子", 18, 1});
    发送(消息::龙吼);
    EXPECT_EQ(苔藓.剩余行动次数, 2);
    发送(消息::玩家抽到牌);
    EXPECT_EQ(背景::我方本体血量, 29) << "only the computer's 速抽骗子";
    ASSERT_TRUE(等动画());
}

TEST_F(其他时机, HoveringPunishesTheLooker) {
    struct 例 {
        const char* 名;
        int 血量;
        bool 离开;
        int 期望血量; // 0: it died
        int 期望我方本体 = 30;
    };
    // Hovering takes 穿刺乐园 from 10 to 6, and moving away brings it to 12; starting at 3, it does
    // not survive the hover. 幸灾乐祸 keeps its own health and takes 1 from the player's hero.
    const 例 例们[] = {
        {"穿刺乐园", 3, true, 0}, // and leaving the dying unit does not bring it back
        {"穿刺乐园", 10, false, 6},
        {"穿刺乐园", 10, true, 12},
        {"幸灾乐祸", 3, true, 3, 29},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(std::string(e.名) + " " + std::to_string(e.血量));
        真卡开战();
        单位& u = 静置({e.名, 7, 2});
        u.血量 = e.血量;
        ASSERT_TRUE(等动画()) << "edge-on during its entrance, nothing can hover it";
        移到(棋盘::格子中心(7).xy());
        if (e.离开) {
            移到(棋盘::格子中心(17).xy());
        }
        // A dead unit is read as 0, whatever number its record still holds.
        EXPECT_EQ(u.活着() ? u.血量 : 0, e.期望血量);
        EXPECT_EQ(背景::我方本体血量, e.期望我方本体);
        ASSERT_TRUE(等动画(1200));
    }
}

// ---- player-made cards

TEST_F(其他时机, APlayerMadeCardRunsTheLabelOfEachMoment) {
    真卡开战({}, "名字：影子\n费用：1\n攻击力：1\n血量：9\n技能：无\n亡语：亡\n回合开始：始\n"
                 "敌方回合开始：敌始\n攻击后：攻\n受击：受\n龙吼：吼");
    // Static, so that the handler below can use it without a capture; cleared because it outlives
    // a single run of the test.
    static std::vector<std::string> 运行;
    运行.clear();
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体*, 单位* 单) {
        EXPECT_NE(单, nullptr);
        运行.push_back(文本);
    };
    单位& 影 = 静置({"影子", 12, 1});
    单位& 靶 = 静置({"铁桶僵尸", 7, 2});
    静置({"歌唱机", 0, 2});
    回合开始(1, 1);
    回合开始(2, 1);
    影.攻击时(&靶, true);
    靶.攻击时(&影, false);
    发送(消息::龙吼);
    单位效果::击杀(影);
    // In order: both turn starts, its own attack, the blow it took, the roar, and its death, which
    // the 歌唱机 runs a second time.
    EXPECT_EQ(运行, (std::vector<std::string>{"始", "敌始", "攻", "受", "吼", "亡", "亡"}));
    ASSERT_TRUE(等动画(1200));
}

TEST_F(其他时机, ADeathrattleThatHitsItsOwnCellRunsOnce) {
    真卡开战({}, "名字：影子\n费用：1\n攻击力：1\n血量：1\n技能：无\n亡语：自伤");
    static int 次数;
    次数 = 0;
    战斗接口::执行DIY效果 = [](const std::string&, 牌克隆体*, 单位* 单) {
        ++次数;
        // The unit strikes its own cell while its deathrattle is still running. If the dying unit
        // answered that hit by dying again, the handler would be entered again and the count would
        // pass 1.
        MessageCenter::Broadcast(消息::单位受击, 单->位置);
    };
    单位效果::击杀(静置({"影子", 12, 1}));
    EXPECT_EQ(次数, 1);
    ASSERT_TRUE(等动画(1200));
}

} // namespace
