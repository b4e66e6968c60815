// Unit actions: which orders are legal and what they hit, the damage rules, the action count, dying,
// leaving into the hand, the identity change and the order gesture itself.
#include "tests/support/battle_fixture.h"

#include "battle/arrow.h"
#include "battle/unit_effects.h"
#include "engine/sprite.h"

#include <optional>

namespace {

class 单位行动 : public 测试::战斗夹具 {
  protected:
    // A player unit that has already lived a turn, so that it may reach the hero.
    单位& 老兵(const std::string& 名字, int 格子) {
        单位& u = 放置单位(名字, 格子, 1);
        u.存活回合数 = 1;
        return u;
    }
};

struct 旁人 {
    int 格子;
    int 阵营;
    std::vector<std::string> 词条 = {};
};

enum class 结果 { 无, 打单位, 打本体, 移动 };

struct 命令例 {
    const char* 说明;
    int 位置;
    int 目标;
    std::vector<旁人> 场上;
    结果 期望;
    std::vector<std::string> 词条 = {};
    std::vector<std::string> BUFF = {};
    int 存活回合数 = 1;
    const char* 名字 = "普通僵尸";
    const char* 提示 = nullptr;
};

const 命令例 k命令例[] = {
    {"empty cell ahead from the front line: the hero", 12, 7, {}, 结果::打本体},
    {"computer unit ahead", 12, 7, {{7, 2}}, 结果::打单位},
    {"a thrower never hits the cell right ahead, and says so",
     12,
     7,
     {{7, 2}},
     结果::无,
     {"投掷"},
     {},
     1,
     "普通僵尸",
     "具有【投掷】的单位不能攻击正前方的单位！"},
    {"a thrower hits further up its column", 12, 2, {{2, 2}}, 结果::打单位, {"投掷"}},
    {"a non-thrower cannot reach two rows up, and says so",
     12,
     2,
     {{2, 2}},
     结果::无,
     {},
     {},
     1,
     "普通僵尸",
     "单位只能攻击己方单位或正前方一格的敌人！"},
    {"a thrower reaches only its own column",
     12,
     1,
     {{1, 2}},
     结果::无,
     {"投掷"},
     {},
     1,
     "普通僵尸",
     "具有【投掷】的单位只能攻击同一纵列的敌人！"},
    {"an own unit anywhere", 17, 3, {{3, 1}}, 结果::打单位},
    {"the support line never reaches the hero: it moves", 17, 12, {}, 结果::移动},
    {"a step back down", 12, 17, {}, 结果::移动},
    {"sideways without 游击", 16, 15, {}, 结果::无, {}, {}, 1, "普通僵尸", "单位每次只能前后移动一格！"},
    {"游击 sideways", 16, 15, {}, 结果::移动, {"游击"}},
    {"游击 never wraps into the next row",
     15,
     14,
     {},
     结果::无,
     {"游击"},
     {},
     1,
     "普通僵尸",
     "单位每次只能前后左右移动一格！"},
    {"a diagonal is no move",
     17,
     11,
     {},
     结果::无,
     {"游击"},
     {},
     1,
     "普通僵尸",
     "单位每次只能前后左右移动一格！"},
    {"first turn: the hero is refused",
     12,
     7,
     {},
     结果::无,
     {},
     {},
     0,
     "普通僵尸",
     "不具有【闪击】的单位不可在第一回合攻击敌方本体！"},
    {"first turn: units are fine", 12, 7, {{7, 2}}, 结果::打单位, {}, {}, 0},
    {"first turn with 闪击: the hero", 12, 7, {}, 结果::打本体, {"闪击"}, {}, 0},
    {"无法攻击 on a unit",
     12,
     7,
     {{7, 2}},
     结果::无,
     {},
     {"无法攻击"},
     1,
     "普通僵尸",
     "此单位具有<u>无法攻击</u>！"},
    {"无法攻击 on the hero",
     12,
     7,
     {},
     结果::无,
     {},
     {"无法攻击"},
     1,
     "普通僵尸",
     "此单位具有<u>无法攻击</u>！"},
    {"无法移动", 17, 12, {}, 结果::无, {}, {"无法移动"}, 1, "普通僵尸", "此单位具有<u>无法移动</u>！"},
    {"我们可以改变一切 never reaches the hero",
     12,
     7,
     {},
     结果::无,
     {},
     {},
     1,
     "我们可以改变一切",
     "不具有【闪击】的单位不可在第一回合攻击敌方本体！"},
    {"我们可以改变一切 never hits the enemy",
     12,
     7,
     {{7, 2}},
     结果::无,
     {},
     {},
     1,
     "我们可以改变一切",
     "我们可以改变一切只能攻击己方单位！"},
    {"我们可以改变一切 hits its own side", 12, 17, {{17, 1}}, 结果::打单位, {}, {}, 1, "我们可以改变一切"},
    {"我们可以改变一切 moves", 12, 17, {}, 结果::移动, {}, {}, 1, "我们可以改变一切"},
};

TEST_F(单位行动, OrdersFollowTheTable) {
    for (const 命令例& 例 : k命令例) {
        SCOPED_TRACE(例.说明);
        开战();
        for (const 旁人& p : 例.场上) {
            放置单位("铁桶僵尸", p.格子, p.阵营).词条 = p.词条;
        }
        单位& u = 放置单位("普通僵尸", 例.位置, 1);
        u.名字 = 例.名字;
        u.词条 = 例.词条;
        u.BUFF = 例.BUFF;
        u.存活回合数 = 例.存活回合数;
        const auto 拒绝 = u.执行命令(例.目标);
        EXPECT_EQ(拒绝.value_or(""), 例.提示 ? 例.提示 : "");
        const 单位* 目标 = 格上单位(例.目标);
        const bool 打了单位 = 目标 && 目标 != &u && 目标->血量 < 7;
        EXPECT_EQ(打了单位, 例.期望 == 结果::打单位);
        EXPECT_EQ(牌本体::敌方本体血量 < 30, 例.期望 == 结果::打本体);
        EXPECT_EQ(u.位置 == 例.目标, 例.期望 == 结果::移动);
        EXPECT_EQ(u.剩余行动次数, 例.期望 == 结果::打单位 || 例.期望 == 结果::打本体 ? 0 : 1)
            << "moves are free";
        ASSERT_TRUE(等动画());
    }
}

TEST_F(单位行动, AHeroAttackIsInterceptedByAComputerBurrower) {
    开战();
    单位& 坚果 = 放置单位("坚果", 1, 2);
    单位& u = 老兵("普通僵尸", 12);
    EXPECT_EQ(u.执行命令(7), std::nullopt);
    EXPECT_EQ(坚果.位置, 7) << "it jumps in front of the attacker";
    EXPECT_EQ(坚果.血量, 3);
    EXPECT_EQ(牌本体::敌方本体血量, 30);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(7), &坚果);
}

// Two hero attacks in a row make the same burrower jump twice before its first jump is over: both jumps
// play, one after the other, and it stands on its last cell at its size.
TEST_F(单位行动, ABurrowerJumpingTwiceInARowEndsOnItsLastCell) {
    开战();
    单位& 坚果 = 放置单位("坚果", 1, 2);
    单位& 甲 = 老兵("普通僵尸", 12);
    单位& 乙 = 老兵("普通僵尸", 13);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(甲.执行命令(7), std::nullopt);
    帧(3);
    EXPECT_EQ(乙.执行命令(8), std::nullopt);
    EXPECT_EQ(坚果.位置, 8);
    ASSERT_TRUE(等动画(1200)) << 坚果.个体动画队列.front();
    EXPECT_EQ(坚果.object().transform.local_position, 棋盘::格子中心(8));
    EXPECT_FLOAT_EQ(坚果.object().transform.local_scale.x, 单位::场上缩放);
}

// The 小鸟's deathrattle strikes down the 太空牛仔 that killed it, before the cowboy's after-attack step
// would carry it one cell right: a dead unit takes no cell.
TEST_F(单位行动, ADeadUnitIsNeverMovedOntoACell) {
    开战();
    放置单位("小鸟", 8, 2).血量 = 1; // not in the fixture's card file
    单位& 牛仔 = 老兵("太空牛仔", 13);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(牛仔.执行命令(8), std::nullopt);
    EXPECT_EQ(牛仔.阵营, 单位::死亡阵营);
    EXPECT_EQ(牛仔.位置, 13);
    EXPECT_TRUE(牌本体::牌桌.empty());
    ASSERT_TRUE(等到([&] { return 世界().find_all<单位>().empty(); }, 1200));
    EXPECT_TRUE(牌本体::牌桌.empty());
}

TEST_F(单位行动, PoisonMintTakesAHeroToZero) {
    开战();
    牌本体::永久效果 = {"疾毒薄荷"};
    老兵("普通僵尸", 12).执行命令(7);
    EXPECT_EQ(牌本体::敌方本体血量, 0);
}

struct 伤害例 {
    const char* 说明;
    std::vector<std::string> 词条;
    std::vector<std::pair<const char*, int>> 友军; // name and cell of the attacker's side
    int 期望血量;                                  // of a 7-health target hit by attack 2
    std::vector<std::string> 永久效果 = {};
    int 期望敌方本体 = 30;
};

const 伤害例 k伤害例[] = {
    {"plain", {}, {}, 5},
    {"致命", {"致命"}, {}, 0},
    {"致命 beats 投掷", {"致命", "投掷"}, {{"绿宝石伞", 15}}, 0},
    {"投掷 alone", {"投掷"}, {}, 5},
    {"卷心菜保护伞 in the column", {"投掷"}, {{"卷心菜保护伞", 17}}, 3},
    {"卷心菜保护伞 elsewhere", {"投掷"}, {{"卷心菜保护伞", 16}}, 5},
    {"two 保护伞 still double once", {"投掷"}, {{"卷心菜保护伞", 17}, {"卷心菜保护伞", 2 + 5}}, 3},
    {"保护伞 and two 绿宝石伞: ×8", {"投掷"}, {{"卷心菜保护伞", 17}, {"绿宝石伞", 15}, {"绿宝石伞", 19}}, -9},
    {"红宝石伞 overflow reaches the hero",
     {"投掷"},
     {{"卷心菜保护伞", 17}, {"绿宝石伞", 15}, {"绿宝石伞", 19}},
     -9,
     {"1红宝石伞"},
     21},
    {"the other side's 红宝石伞 does nothing",
     {"投掷"},
     {{"卷心菜保护伞", 17}, {"绿宝石伞", 15}, {"绿宝石伞", 19}},
     -9,
     {"2红宝石伞"}},
    {"红宝石伞 only for throwers", {}, {}, 5, {"1红宝石伞"}},
    {"绿宝石伞 without 投掷 does nothing", {}, {{"绿宝石伞", 15}}, 5},
};

TEST_F(单位行动, DamageFollowsTheTable) {
    for (const 伤害例& 例 : k伤害例) {
        SCOPED_TRACE(例.说明);
        开战();
        牌本体::永久效果 = 例.永久效果;
        单位& 靶 = 放置单位("铁桶僵尸", 2, 2);
        for (const auto& [名, 格] : 例.友军) {
            放置单位("坚果", 格, 1).名字 = 名;
        }
        单位& u = 老兵("普通僵尸", 12);
        u.词条 = 例.词条;
        u.攻击时(&靶, true);
        EXPECT_EQ(靶.血量, 例.期望血量);
        EXPECT_EQ(牌本体::敌方本体血量, 例.期望敌方本体);
        ASSERT_TRUE(等动画());
    }
}

TEST_F(单位行动, CornPultButtersItsTarget) {
    开战();
    单位& 靶 = 放置单位("铁桶僵尸", 7, 2);
    单位& u = 老兵("普通僵尸", 12);
    u.名字 = "玉米投手";
    u.攻击时(&靶, false);
    EXPECT_EQ(靶.BUFF, std::vector<std::string>{"黄油"});
    EXPECT_EQ(靶.攻击力, 1);
    EXPECT_EQ(u.剩余行动次数, 1) << "an attack that does not rest keeps the action";
}

TEST_F(单位行动, AFrenzyKillKeepsTheActionAMissDoesNot) {
    开战();
    单位& 弱 = 放置单位("普通僵尸", 7, 2);
    单位& 强 = 放置单位("铁桶僵尸", 11, 2);
    单位& u = 老兵("路障僵尸", 12);
    u.词条 = {"狂热"};
    u.攻击时(&弱, true);
    EXPECT_EQ(u.剩余行动次数, 1);
    ASSERT_TRUE(等动画());
    u.攻击时(&强, true);
    EXPECT_EQ(u.剩余行动次数, 0);
}

TEST_F(单位行动, AKilledUnitLeavesTheBoardAndTheAttackerGreysOut) {
    开战();
    单位& 靶 = 放置单位("普通僵尸", 7, 2);
    单位& u = 老兵("路障僵尸", 12);
    u.执行命令(7);
    EXPECT_EQ(靶.阵营, 单位::死亡阵营) << "bookkeeping happens at once";
    EXPECT_FALSE(棋盘::已占用(7));
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "普通僵尸"), 0);
    ASSERT_TRUE(等动画(1200));
    EXPECT_EQ(世界().find_all<单位>().size(), 1u) << "the dead unit is gone after its animation";
    ASSERT_NE(u.SR, nullptr);
    EXPECT_FLOAT_EQ(u.SR->color.r, 0.7f) << "out of actions";
    EXPECT_EQ(u.object().transform.local_position, 棋盘::格子中心(12)) << "back home";
}

// Both run for the shared 66-frame decay: the attacker backs off frame by frame until its lunge, the
// survivor eases back from its tilt and swell frame by frame.
TEST_F(单位行动, TheMeleeBackOffAndTheHurtEaseBackLastSixtySixFrames) {
    开战();
    单位& 靶 = 放置单位("铁桶僵尸", 7, 2);
    单位& u = 老兵("普通僵尸", 12);
    ASSERT_TRUE(等动画());
    const float 靶y = 棋盘::格子中心(7).y;
    const auto 离靶 = [&] { return std::abs(u.object().transform.local_position.y - 靶y); };
    const auto 靶缩放 = [&] { return 靶.object().transform.local_scale.x; };
    u.执行命令(7);
    int 后撤帧 = 0, 受伤帧 = 0;
    bool 已冲锋 = false;
    for (int i = 0; i < 600 && !棋盘静止(); ++i) {
        const float 之前距离 = 离靶(), 之前缩放 = 靶缩放();
        帧();
        已冲锋 = 已冲锋 || 离靶() < 之前距离;
        后撤帧 += !已冲锋 && 离靶() > 之前距离;
        受伤帧 += 靶缩放() != 之前缩放;
    }
    ASSERT_TRUE(棋盘静止());
    EXPECT_EQ(靶.所示血量(), 5);
    EXPECT_EQ(后撤帧, 66);
    EXPECT_EQ(受伤帧, 66);
}

// The turn can start while the attacker of the player's last action still greys out (a quick bell), and a
// unit can spend its last action while its refresh flash still runs. Either way both animations end, the
// colour matches the actions and the unit's queue is free for what comes next.
TEST_F(单位行动, GreyOutAndRefreshFlashNeverHoldEachOtherUp) {
    struct 例 {
        const char* 说明;
        bool 先灰后亮;
        float 终色;
    };
    for (const 例 e : {例{"the turn starts during the grey-out", true, 1.f},
                       例{"the last action is spent during the flash", false, 0.7f}}) {
        SCOPED_TRACE(e.说明);
        开战();
        放置单位("铁桶僵尸", 7, 2);
        单位& u = 老兵("普通僵尸", 12);
        ASSERT_TRUE(等动画());
        if (e.先灰后亮) {
            u.执行命令(7);
            ASSERT_TRUE(等到([&] { return u.个体动画队列 == std::vector<std::string>{"萎掉了"}; }, 600));
            帧(3);
            发送(消息::回合开始);
        } else {
            u.SR->color = {0.7f, 0.7f, 0.7f, 1};
            u.start_sequence(u.肾宝片());
            帧(3);
            u.剩余行动次数 = 0;
            u.start_sequence(u.萎掉了());
        }
        ASSERT_TRUE(等到([&] { return u.个体动画队列.empty(); }, 300)) << u.个体动画队列.front();
        帧(60);
        EXPECT_FLOAT_EQ(u.SR->color.r, e.终色);
        u.血量 = 1;
        发送(消息::单位数值更新, 12);
        帧(2);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(u.所示血量(), 1) << "the unit's later animations still play";
    }
}

// A unit that is dying or leaving is off the board: an identity change in the meantime (a 国王僵尸 at
// the turn start, a 跨纬度僵尸 played) leaves its numbers alone, so the dead one still dies and the
// returning one keeps what it had.
TEST_F(单位行动, AnIdentityChangeLeavesUnitsOffTheBoardAsTheyAre) {
    开战();
    单位& 死 = 放置单位("普通僵尸", 7, 2);
    单位& 回 = 放置单位("路障僵尸", 3, 2);
    ASSERT_TRUE(等动画());
    const eng::ObjectRef 死者 = 死.object().ref();
    回.血量 = 1, 回.阵营 = 8;
    发送(消息::标记单位离场);
    死.血量 = 0;
    发送(消息::单位受击, 7);
    发送(消息::单位数值更新, 7);
    帧(10);
    ASSERT_EQ(死.个体动画队列, std::vector<std::string>{"数值更新"}) << "the hurt shake is running";
    发送(消息::单位变形);
    EXPECT_EQ(死.血量, 0);
    ASSERT_TRUE(等到([&] { return !eng::alive(死者) && 手牌().size() == 1 && 棋盘静止(); }, 1200))
        << "the dead unit never left its cell";
    EXPECT_EQ(手牌().front()->血量, 1);
}

// A 小鸟 killed by an attack strikes down the attacker ahead of it with its deathrattle. When the attacker
// was still shaking off an earlier hit, its death plays before its attack: it lands the blow as it goes, so
// the 小鸟 still shows its death and leaves.
TEST_F(单位行动, AnAttackerThatDiesBeforeItsBlowLandsItAsItGoes) {
    开战();
    单位& 鸟 = 放置单位("小鸟", 10, 1);
    单位& 敌 = 放置单位("铁桶僵尸", 5, 2);
    ASSERT_TRUE(等动画());
    const eng::ObjectRef 鸟对象 = 鸟.object().ref();
    鸟.血量 = 1;
    敌.血量 -= 1;
    发送(消息::单位数值更新, 5);
    帧(3);
    ASSERT_EQ(敌.个体动画队列, std::vector<std::string>{"数值更新"}) << "the attacker is shaking";
    敌.攻击时(&鸟, true);
    EXPECT_EQ(鸟.阵营, 单位::死亡阵营);
    EXPECT_EQ(敌.阵营, 单位::死亡阵营) << "the bird's deathrattle struck it down";
    ASSERT_TRUE(等到([&] { return !eng::alive(鸟对象) && 世界().find_all<单位>().empty(); }, 1200))
        << "the bird never left its cell";
    EXPECT_TRUE(牌本体::动画队列.empty());
}

// The same for a blow at the hero: the hero shows its loss and the battle is decided.
TEST_F(单位行动, AHeroBlowOfAnAttackerThatDiesFirstStillDecidesTheBattle) {
    开战({.敌方本体血量 = 2});
    世界().register_scene("自选卡", [](eng::World&) {});
    单位& u = 老兵("普通僵尸", 12);
    ASSERT_TRUE(等动画());
    u.血量 -= 1;
    发送(消息::单位数值更新, 12);
    帧(3);
    ASSERT_EQ(u.执行命令(7), std::nullopt);
    EXPECT_EQ(牌本体::敌方本体血量, 0);
    单位效果::击杀(u);
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 0; }, 1200)) << "the battle went on with a dead hero";
    EXPECT_EQ(牌本体::动画队列.front(), 队列令牌::冻结);
}

// A unit struck down while it transforms: the new face already shows the health it died with when its
// number update gets its turn, and it must still die.
TEST_F(单位行动, AUnitThatDiesWhileItTransformsStillDies) {
    开战();
    单位& u = 放置单位("普通僵尸", 7, 2);
    ASSERT_TRUE(等动画());
    const eng::ObjectRef 对象 = u.object().ref();
    单位效果::变形(u, "路障僵尸");
    帧(2);
    ASSERT_TRUE(u.个体动画队列.front().starts_with("变形"));
    单位效果::击杀(u);
    ASSERT_TRUE(等到([&] { return !eng::alive(对象); }, 1200)) << "the dead unit stayed on its cell";
    EXPECT_TRUE(棋盘静止());
}

TEST_F(单位行动, ASurvivorShowsItsNewHealth) {
    开战();
    单位& 靶 = 放置单位("铁桶僵尸", 7, 2);
    老兵("普通僵尸", 12).执行命令(7);
    ASSERT_TRUE(等动画(1200));
    EXPECT_EQ(靶.所示血量(), 5);
    EXPECT_EQ(靶.血量文字->color, 数值色::深红);
}

TEST_F(单位行动, AReturningComputerUnitBecomesAHandCardWithItsNumbers) {
    开战();
    单位& u = 放置单位("路障僵尸", 3, 2);
    u.攻击力 = 5, u.血量 = 1, u.费用 = 0, u.阵营 = 8;
    单位& 送 = 放置单位("普通僵尸", 4, 2);
    送.阵营 = 7;
    发送(消息::标记单位离场);
    EXPECT_FALSE(棋盘::已占用(3));
    EXPECT_FALSE(棋盘::已占用(4));
    ASSERT_TRUE(等到([&] { return 世界().find_all<单位>().empty() && 棋盘静止(); }, 1200));
    const auto 手 = 手牌();
    ASSERT_EQ(手.size(), 1u) << "the side-7 unit is tossed away";
    EXPECT_EQ(手[0]->名字, "路障僵尸");
    EXPECT_EQ(手[0]->攻击力, 5);
    EXPECT_EQ(手[0]->血量, 1);
    EXPECT_EQ(手[0]->费用, 0);
}

TEST_F(单位行动, IdentityChangeResetsPrintedNumbersOnEveryUnit) {
    开战();
    单位& 伤 = 放置单位("铁桶僵尸", 7, 2);
    伤.血量 = 1;
    单位& 变 = 放置单位("普通僵尸", 12, 1);
    ASSERT_TRUE(等动画()) << "the entrance has chosen the picture";
    变.名字 = "路障僵尸";
    发送(消息::单位变形);
    EXPECT_EQ(伤.血量, 7);
    EXPECT_EQ(变.血量, 4);
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "路障僵尸"), 1);
    EXPECT_EQ(std::ranges::count(牌本体::场上单位, "普通僵尸"), 0);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(变.所示血量(), 4);
    EXPECT_EQ(变.图名, "路障僵尸单位");
}

TEST_F(单位行动, TheElectricShieldZombieBuffsItsSideOnTheFrontLine) {
    开战();
    单位& 友 = 放置单位("普通僵尸", 19, 1);
    单位& 盾 = 放置单位("普通僵尸", 17, 1);
    盾.名字 = "电磁盾僵尸";
    盾.执行命令(12);
    EXPECT_EQ(友.攻击力, 3);
    EXPECT_EQ(盾.剩余行动次数, 0);
    ASSERT_TRUE(等动画());
}

TEST_F(单位行动, DragFromAUnitToACellGivesTheOrder) {
    开战();
    老兵("普通僵尸", 12);
    帧(2);
    拖放({棋盘::格子中心(12).xy(), 棋盘::格子中心(7).xy()});
    帧();
    EXPECT_EQ(牌本体::敌方本体血量, 28);
    EXPECT_TRUE(世界().find_all<箭头>().empty());
}

// Released on the enemy hero's portrait or its number, an order is the hero attack through the empty cell
// ahead when the rules allow it, and otherwise a toast says why. The lunge goes at the hero: the unit draws
// back a little, then reaches the portrait.
TEST_F(单位行动, AnOrderDroppedOnTheEnemyHeroAttacksItOrSaysWhyNot) {
    const eng::Vec2 本体心{5.3f, 4.3f};
    const struct {
        const char* 说明;
        int 格子;
        std::vector<旁人> 场上;
        eng::Vec2 落点;
        int 存活回合数;
        const char* 提示; // null: the hero is attacked
    } 例[] = {
        {"front line, the cell ahead empty", 12, {}, 本体心, 1, nullptr},
        {"dropped on the hero's number", 14, {}, {5.3f, 3.3f}, 1, nullptr},
        {"the support line", 17, {}, 本体心, 1, "单位要先走到前线，才能攻击敌方本体！"},
        {"the cell ahead taken", 12, {{7, 2}}, 本体心, 1, "前方一格有单位挡着，不能攻击敌方本体！"},
        {"the cell ahead taken by an own unit",
         12,
         {{7, 1}},
         本体心,
         1,
         "前方一格有单位挡着，不能攻击敌方本体！"},
        {"its first turn", 12, {}, 本体心, 0, "不具有【闪击】的单位不可在第一回合攻击敌方本体！"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.说明);
        开战();
        for (const 旁人& p : e.场上) {
            放置单位("铁桶僵尸", p.格子, p.阵营);
        }
        单位& u = 放置单位("普通僵尸", e.格子, 1);
        u.存活回合数 = e.存活回合数;
        ASSERT_TRUE(等动画());
        const auto 离本体 = [&] {
            const eng::Vec3 p = u.object().transform.local_position;
            return std::hypot(p.x - 本体心.x, p.y - 本体心.y);
        };
        const float 起初 = 离本体();
        float 最近 = 起初, 最远 = 起初;
        每帧后 = [&] { 最近 = std::min(最近, 离本体()), 最远 = std::max(最远, 离本体()); };
        const size_t 已有提示 = 提示().size();
        拖放({棋盘::格子中心(e.格子).xy(), e.落点});
        ASSERT_TRUE(等动画());
        每帧后 = nullptr;
        EXPECT_EQ(牌本体::敌方本体血量, e.提示 ? 30 : 28);
        EXPECT_EQ(u.位置, e.格子);
        if (e.提示) {
            ASSERT_EQ(提示().size(), 已有提示 + 1) << "a refused order is never silent";
            EXPECT_EQ(提示().back(), e.提示);
            EXPECT_EQ(u.剩余行动次数, 1);
        } else {
            EXPECT_EQ(提示().size(), 已有提示);
            EXPECT_LT(最近, 0.05f) << "the lunge reaches the hero";
            EXPECT_LT(最远 - 起初, 0.31f) << "it draws back no more than a little";
        }
    }
}

TEST_F(单位行动, AQuickClickLeavesTheArrowForTheSecondClick) {
    开战();
    老兵("普通僵尸", 17);
    帧(2);
    点击(棋盘::格子中心(17).xy());
    帧(2);
    ASSERT_EQ(世界().find_all<箭头>().size(), 1u);
    点击(棋盘::格子中心(12).xy());
    帧();
    EXPECT_NE(格上单位(12), nullptr);
    EXPECT_TRUE(世界().find_all<箭头>().empty());
}

// Where the arrow's drawn quads lie along the line from the unit to the pointer, in world units, and how
// wide the shaft is on the 1280 × 720 screen.
struct 箭形 {
    float 最近 = 1e9f, 最远 = -1e9f, 最偏 = 0;
    float 杆宽像素 = 0;
    eng::Vec2 头尺寸{};
};

箭形 量箭(const 箭头& 箭, eng::Vec2 起, eng::Vec2 止, const eng::Camera& 相机) {
    const eng::Vec2 d = 止 - 起;
    const float 长 = std::hypot(d.x, d.y);
    const eng::Vec2 向{d.x / 长, d.y / 长}, 横{-向.y, 向.x};
    箭形 形;
    for (const eng::SpriteRenderer* 件 : {箭.精灵渲染器, 箭.箭尖}) {
        const eng::Vec2 半 = 件->world_size() * 0.5f;
        const eng::Mat4 m = 件->object().transform.world_matrix();
        for (const eng::Vec2 角 : {eng::Vec2{-半.x, -半.y}, {半.x, -半.y}, {半.x, 半.y}, {-半.x, 半.y}}) {
            const eng::Vec2 p = m.apply({角.x, 角.y, 0}).xy() - 起;
            形.最近 = std::min(形.最近, p.x * 向.x + p.y * 向.y);
            形.最远 = std::max(形.最远, p.x * 向.x + p.y * 向.y);
            形.最偏 = std::max(形.最偏, std::abs(p.x * 横.x + p.y * 横.y));
        }
    }
    const eng::Vec2 杆半 = 箭.精灵渲染器->world_size() * 0.5f;
    const eng::Mat4 杆 = 箭.精灵渲染器->object().transform.world_matrix();
    const eng::Vec2 上 = 相机.world_to_screen(杆.apply({0, 杆半.y, 0}).xy());
    const eng::Vec2 下 = 相机.world_to_screen(杆.apply({0, -杆半.y, 0}).xy());
    形.杆宽像素 = std::hypot(上.x - 下.x, 上.y - 下.y);
    形.头尺寸 = 箭.箭尖->world_size();
    return 形;
}

TEST_F(单位行动, TheArrowRunsFromTheUnitToThePointerOnly) {
    开战();
    老兵("普通僵尸", 17);
    帧(2);
    const eng::Vec2 起 = 棋盘::格子中心(17).xy();
    struct 例 {
        const char* 说明;
        eng::Vec2 指针;
        bool 满头; // far enough for the head at its own size
    };
    const 例 表[] = {
        {"up the column to an enemy", 棋盘::格子中心(2).xy(), true},
        {"to the side", 起 + eng::Vec2{3, 0.4f}, true},
        {"down and back, toward the hand", 起 + eng::Vec2{-2, -1.2f}, true},
        {"closer than a head's length", 起 + eng::Vec2{0.15f, 0.2f}, false},
    };
    std::optional<eng::Vec2> 满头尺寸;
    for (const 例& e : 表) {
        SCOPED_TRACE(e.说明);
        点击(起);
        移到(e.指针);
        const auto 箭们 = 世界().find_all<箭头>();
        ASSERT_EQ(箭们.size(), 1u);
        const 箭形 形 = 量箭(*箭们.front(), 起, e.指针, 世界().camera());
        const float 距离 = std::hypot(e.指针.x - 起.x, e.指针.y - 起.y);
        EXPECT_NEAR(形.最近, 0, 1e-3f) << "it starts at the unit and nothing lies behind it";
        EXPECT_NEAR(形.最远, 距离, 1e-3f) << "the tip is on the pointer";
        EXPECT_LT(形.最偏, 0.5f) << "a narrow arrow, not a stretched picture";
        EXPECT_GE(形.杆宽像素, 6);
        if (e.满头) {
            满头尺寸 = 满头尺寸.value_or(形.头尺寸);
            EXPECT_EQ(形.头尺寸, *满头尺寸) << "the head keeps its size at any distance";
        }
        箭们.front()->object().destroy();
        帧();
    }
}

TEST_F(单位行动, NoArrowOutsideThePlayersTurnOrForTheComputer) {
    开战({.回合阶段 = 2});
    老兵("普通僵尸", 17);
    放置单位("普通僵尸", 2, 2);
    帧(2);
    点击(棋盘::格子中心(17).xy());
    点击(棋盘::格子中心(2).xy());
    帧(2);
    EXPECT_TRUE(世界().find_all<箭头>().empty());
}

} // namespace
