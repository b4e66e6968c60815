// The card-pick overlay with the real cards: discover options and the discovered card, queueing of
// overlays, choose-from-hand and the requesting cards' effects, the count-down, discards and the card
// exchange of 癫狂公爵西塔尔.
#include "tests/support/battle_fixture.h"

#include "hand/card_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Plays discover and choose-from-hand steps with the real card data, then checks the hand, the
// pile, the queue and the lines sent online. An overlay takes a queue token when opened and waits
// for its turn; only then does it show options or set 选择手牌要求, which tests wait for before they
// click. Picks happen a frame after the release and cards move over many frames, so helpers wait
// on conditions. The exchange tests build on the same steps, with the opponent's answer written
// into static state by hand.
class 选卡 : public 测试::战斗夹具 {
  protected:
    void 开战真卡(测试::开战选项 选项 = {}, const std::string& DIY块 = {}) {
        选项.资源目录 = std::string(PD_SOURCE_DIR) + "/assets";
        开战(选项, DIY块);
    }
    std::vector<卡组选卡*> 遮罩们() { return 世界().find_all<卡组选卡>(); }
    std::vector<牌克隆体*> 选项() { return 角色卡牌(世界(), 牌克隆体::发现选项); }
    std::vector<std::string> 名字(const std::vector<牌克隆体*>& 牌们) {
        std::vector<std::string> 名;
        for (const 牌克隆体* c : 牌们) {
            名.push_back(c->名字);
        }
        return 名;
    }
    // Until n options stand in their slots at full size.
    bool 等选项(size_t n) {
        // The count must match first, as all_of is true for an empty list. Options shrink with
        // their number: for n = 3 the full scale is 1 / sqrt(3), about 0.577, and 95% of it,
        // 0.548, is enough.
        return 等到([&] {
            const auto 当前 = 选项();
            return 当前.size() == n && std::ranges::all_of(当前, [n](const 牌克隆体* c) {
                       const auto& t = c->object().transform;
                       return t.local_position.z < -200 && t.local_scale.x > 0.95f / std::sqrt(float(n));
                   });
        });
    }
    bool 等关闭() {
        return 等到([&] { return 遮罩们().empty() && 棋盘静止(); }, 900);
    }
    // A choice is made in the frame after the release.
    void 点选(eng::Vec2 点) {
        点击(点);
        帧();
    }
    // Hover the hand card until it stands raised, then choose it.
    void 点手牌(const 牌克隆体& 牌) {
        移到(牌位置(牌));
        帧(30);
        // The card moves while it rises, so its position is read again for the click.
        点选(牌位置(牌));
    }
    // Opens a choose-from-hand for 要求 and waits until it is the player's turn to choose.
    void 开始选择(const std::string& 要求, int 选择项数 = 1) {
        打开选择手牌(世界(), 要求, 选择项数);
        // A fatal assertion leaves only this helper, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(等到([&] { return 牌本体::选择手牌要求 == 要求; }));
    }
};

TEST_F(选卡, TakingTheMiddleOfThreeOptionsAddsItAtTheRightEndAndClosesTheOthers) {
    for (const bool 二次确认 : {false, true}) {
        SCOPED_TRACE(二次确认 ? "double confirmation on: an ordinary discover still takes at once" : "plain");
        开战真卡();
        背景::二次确认 = 二次确认;
        设牌库({"铁桶僵尸", "向日葵"});
        给手牌("普通僵尸");
        给手牌("路障僵尸");
        打开发现(世界(), {"豌豆射手", "悦灵", "大鸟"});
        ASSERT_TRUE(等选项(3));
        const auto 三项 = 选项();
        EXPECT_NEAR(三项[0]->object().transform.local_position.x, -4.667f, 0.01f);
        EXPECT_NEAR(三项[1]->object().transform.local_position.x, 0, 0.01f);
        EXPECT_NEAR(三项[2]->object().transform.local_position.x, 4.667f, 0.01f);
        EXPECT_EQ(三项[1]->object().transform.local_position.z, -203);
        EXPECT_EQ(三项[1]->ID, 3) << "an option knows how many stand beside it";
        EXPECT_EQ(三项[1]->SR->sorting_layer, "卡组选卡");

        点击(牌位置(*三项[1]));
        // The count has gone from 2 to 3 already at the pick, before the wait for the overlay to
        // close.
        EXPECT_EQ(牌本体::手牌数, 3);
        ASSERT_TRUE(等关闭());
        const auto 手 = 手牌();
        ASSERT_EQ(名字(手), (std::vector<std::string>{"普通僵尸", "路障僵尸", "悦灵"}));
        EXPECT_EQ(手[2]->我是第几张牌, 3);
        抬起手牌(8);
        EXPECT_EQ(手[2]->SR->sorting_layer, "kards") << "back with the raised hand";
        EXPECT_FLOAT_EQ(手[2]->object().transform.local_scale.x, 牌克隆体::手中缩放);
        EXPECT_TRUE(选项().empty());
        EXPECT_EQ(世界().find_all<牌克隆体>().size(), 3u) << "the options not taken are gone";
        EXPECT_EQ(背景::玩家卡组, (std::vector<std::string>{"铁桶僵尸", "向日葵"}))
            << "a new card, not a draw";
        EXPECT_TRUE(牌本体::动画队列.empty());
        发送(消息::手牌离开, 1);
        EXPECT_EQ(手[2]->我是第几张牌, 2) << "the discovered card lives in the hand like any other";
    }
}

TEST_F(选卡, OverlaysCreatedInOneFrameShowOneAfterTheOther) {
    开战真卡();
    给手牌("普通僵尸");
    卡组选卡* 甲 = 打开发现(世界(), {"向日葵", "大鸟"});
    卡组选卡* 乙 = 打开选择手牌(世界(), "大鸟");
    ASSERT_TRUE(等选项(2));
    ASSERT_EQ(牌本体::动画队列.size(), 2u);
    EXPECT_EQ(牌本体::动画队列[0], std::to_string(甲->ID) + "选择");
    EXPECT_EQ(牌本体::动画队列[1], std::to_string(乙->ID) + "选择");
    EXPECT_TRUE(乙->正在排队);
    // A waiting overlay is parked far to the side at x = 114514 and comes back to 0 on its turn.
    EXPECT_EQ(乙->object().transform.local_position.x, 114514);
    EXPECT_EQ(牌本体::选择手牌要求, 牌本体::无人选择手牌) << "the second has not begun";
    帧(60);
    EXPECT_TRUE(乙->正在排队) << "it waits as long as the first is open";

    点击(牌位置(*选项()[0]));
    ASSERT_TRUE(等到([&] { return 牌本体::选择手牌要求 == "大鸟"; }, 900));
    EXPECT_FALSE(乙->正在排队);
    EXPECT_EQ(乙->object().transform.local_position.x, 0);
    EXPECT_EQ(牌本体::动画队列, std::vector<std::string>{std::to_string(乙->ID) + "选择"});
    ASSERT_TRUE(等到([&] { return 手牌().size() == 2 && 手牌()[1]->操作; }));
    EXPECT_EQ(手牌()[1]->SR->sorting_layer, "卡组选卡")
        << "a discovered card still growing when the choice opens joins it";
}

// Each row: the requesting card, the hand, the pile, the chosen card, and what the choice leaves.
struct 选择例 {
    const char* 要求;
    std::vector<std::string> 手;
    std::vector<std::string> 牌库;
    size_t 选第几;
    int 先设费用; // 114514: leave the card's cost
    std::vector<std::string> 之后手牌;
    std::vector<std::string> 之后牌库;
    // The chosen card's cost from its cost before the choice; none when the card has left the hand.
    int (*之后费用)(int 之前);
};

int 原费(int 之前) {
    return 之前;
}
int 减二(int 之前) {
    return 之前 - 2;
}
int 归零(int) {
    return 0;
}
int 翻倍取正(int 之前) {
    return std::abs(之前 * 2);
}

TEST_F(选卡, EachRequestingCardChangesTheChosenCardItsOwnWay) {
    constexpr int 不变 = 114514;
    // Added cards land at the right end of the hand: 成对梨天堂 turns three cards into five with two
    // copies of the choice, and 咬咬碑 fetches two from the pile, whose remaining cards keep their
    // order. 扶梯僵尸 puts the choice at the front of the pile. 变身茄子 has two rows because it copies
    // 铁桶僵尸 but adds nothing for 矿工僵尸.
    const 选择例 例[] = {
        {"僵尸迅猛龙", {"铁桶僵尸", "向日葵"}, {}, 0, 不变, {"铁桶僵尸", "向日葵"}, {}, 减二},
        {"大鸟", {"铁桶僵尸", "向日葵"}, {}, 0, 不变, {"铁桶僵尸", "向日葵"}, {}, 归零},
        {"猴子走私者", {"铁桶僵尸"}, {}, 0, -3, {"铁桶僵尸"}, {}, 翻倍取正},
        {"猴子走私者", {"铁桶僵尸"}, {}, 0, 不变, {"铁桶僵尸"}, {}, 翻倍取正},
        {"扶梯僵尸",
         {"铁桶僵尸", "向日葵"},
         {"普通僵尸"},
         0,
         不变,
         {"向日葵"},
         {"铁桶僵尸", "普通僵尸"},
         nullptr},
        {"向日葵歌手", {"铁桶僵尸", "向日葵"}, {}, 1, 不变, {"铁桶僵尸"}, {}, nullptr},
        {"变身茄子", {"铁桶僵尸"}, {}, 0, 不变, {"铁桶僵尸", "铁桶僵尸"}, {}, 原费},
        {"变身茄子", {"矿工僵尸"}, {}, 0, 不变, {"矿工僵尸"}, {}, 原费},
        {"咬咬碑",
         {"路障僵尸"},
         {"路障僵尸", "向日葵", "铁桶僵尸", "普通僵尸", "大鸟"},
         0,
         不变,
         {"路障僵尸", "铁桶僵尸", "向日葵"},
         {"路障僵尸", "普通僵尸", "大鸟"},
         原费},
        {"成对梨天堂",
         {"向日葵", "铁桶僵尸", "向日葵"},
         {},
         2,
         不变,
         {"向日葵", "铁桶僵尸", "向日葵", "向日葵", "向日葵"},
         {},
         原费},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(std::string(e.要求) + " on " + e.手[e.选第几]);
        开战真卡();
        设牌库(e.牌库);
        for (const auto& 名 : e.手) {
            给手牌(名);
        }
        牌克隆体& 选 = *手牌()[e.选第几];
        // Some choices destroy the chosen card, so a ref is kept to ask whether it still lives
        // before 选 is read again.
        const eng::ObjectRef 选中 = 选.object().ref();
        if (e.先设费用 != 不变) {
            选.费用 = e.先设费用;
        }
        // Read after the cost may have been set, so the row with -3 doubles it to -6 and expects
        // 6.
        const int 之前 = 选.费用;
        ASSERT_NO_FATAL_FAILURE(开始选择(e.要求));
        EXPECT_EQ(选.SR->sorting_layer, "卡组选卡");
        点手牌(选);
        ASSERT_TRUE(等关闭());
        EXPECT_EQ(名字(手牌()), e.之后手牌);
        EXPECT_EQ(背景::玩家卡组, e.之后牌库);
        EXPECT_EQ(牌本体::选择手牌要求, 牌本体::无人选择手牌);
        抬起手牌(8);
        for (const 牌克隆体* c : 手牌()) {
            EXPECT_TRUE(c->操作);
            EXPECT_EQ(c->SR->sorting_layer, "kards") << "back with the raised hand";
        }
        // Fatal on a mismatch, since the lines below read through 选, which dangles once the object
        // is gone.
        ASSERT_EQ(eng::alive(选中), e.之后费用 != nullptr) << "a choice that left the hand is gone by now";
        if (e.之后费用) {
            EXPECT_EQ(选.费用, e.之后费用(之前));
            EXPECT_EQ(选.费用文字->text, std::to_string(e.之后费用(之前)));
        }
        if (std::string(e.要求) == "向日葵歌手") {
            EXPECT_EQ(牌本体::永久效果.front(), "向日葵歌手向日葵");
        }
    }
}

TEST_F(选卡, YueLingMovesEveryCopyFromThePileIntoTheHand) {
    开战真卡();
    设牌库({"向日葵", "铁桶僵尸", "向日葵", "普通僵尸", "向日葵"});
    给手牌("向日葵");
    ASSERT_NO_FATAL_FAILURE(开始选择("悦灵"));
    点手牌(*手牌()[0]);
    ASSERT_TRUE(等关闭());
    EXPECT_EQ(名字(手牌()), (std::vector<std::string>(4, "向日葵")));
    EXPECT_EQ(背景::玩家卡组, (std::vector<std::string>{"铁桶僵尸", "普通僵尸"}));
    // Costs sit in a second list matched by index; an entry left behind would shift the costs of
    // the cards after it.
    EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{印("铁桶僵尸").费用, 印("普通僵尸").费用}))
        << "the parallel lists follow";
    EXPECT_EQ(牌本体::手牌数, 4);
}

TEST_F(选卡, PairedPearOnItselfRefusesButTheStepStillEnds) {
    开战真卡();
    给手牌("成对梨天堂");
    给手牌("向日葵");
    ASSERT_NO_FATAL_FAILURE(开始选择("成对梨天堂"));
    点手牌(*手牌()[0]);
    ASSERT_TRUE(等关闭());
    EXPECT_NE(std::ranges::find(提示(), "不可以复制自己！"), 提示().end());
    EXPECT_EQ(名字(手牌()), (std::vector<std::string>{"成对梨天堂", "向日葵"}));
    EXPECT_EQ(牌本体::选择手牌要求, 牌本体::无人选择手牌);
}

TEST_F(选卡, ARequirementWithoutARuleKeepsTheStepOpen) {
    开战真卡();
    牌克隆体& 牌 = 给手牌("向日葵");
    ASSERT_NO_FATAL_FAILURE(开始选择("普通僵尸"));
    点手牌(牌);
    帧(120);
    EXPECT_EQ(遮罩们().size(), 1u);
    EXPECT_EQ(牌本体::选择手牌要求, "普通僵尸");
    EXPECT_TRUE(牌.操作);
    EXPECT_FALSE(牌.被点击) << "a card on the overlay is chosen, never picked up";
}

TEST_F(选卡, APlayerMadeRequirementRunsItsChooseLabelWithTheChosenCard) {
    开战真卡({}, "名字：挑选者\n费用：1\n攻击力：0\n血量：0\n技能：无\n选择手牌：抽1张牌");
    // Static, so the lambda can use it without a capture and the hook stays valid after the test;
    // cleared because it survives a repeated run.
    static std::vector<std::string> 运行;
    运行.clear();
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体* 牌, 单位*) {
        运行.push_back(文本 + "@" + (牌 ? 牌->名字 : "-"));
    };
    给手牌("向日葵");
    ASSERT_NO_FATAL_FAILURE(开始选择("挑选者"));
    点手牌(*手牌()[0]);
    ASSERT_TRUE(等关闭());
    EXPECT_EQ(运行, std::vector<std::string>{"抽1张牌@向日葵"});
}

TEST_F(选卡, ChoosingFromAnEmptyHandToastsAndReleasesTheQueueAtOnce) {
    开战真卡();
    打开选择手牌(世界(), "猴子走私者");
    卡组选卡* 之后 = 打开发现(世界(), {"向日葵"});
    ASSERT_TRUE(等选项(1)) << "the overlay behind it gets its turn";
    EXPECT_EQ(遮罩们(), std::vector<卡组选卡*>{之后});
    EXPECT_EQ(提示(), std::vector<std::string>{"选择1张手牌……"});
    EXPECT_EQ(牌本体::选择手牌要求, 牌本体::无人选择手牌);
    EXPECT_EQ(牌本体::动画队列, std::vector<std::string>{std::to_string(之后->ID) + "选择"});
}

// Each row: picks the step asks for, how many cards get chosen, and whether it is still open after.
TEST_F(选卡, TheCountDownNeedsEveryPickAndRefusesANonPositiveCount) {
    // Only a positive count is counted down. With 2, the second pick closes the step; with 0 or -1
    // the picks still take effect, yet the count stays as it is and an error is logged.
    const struct {
        int 选择项数;
        bool 仍开着;
        bool 报错;
    } 例[] = {{2, false, false}, {0, true, true}, {-1, true, true}};
    for (const auto& e : 例) {
        SCOPED_TRACE("选择项数 " + std::to_string(e.选择项数));
        开战真卡();
        给手牌("铁桶僵尸");
        给手牌("路障僵尸");
        ASSERT_NO_FATAL_FAILURE(开始选择("大鸟", e.选择项数));
        EXPECT_EQ(提示().back(), "选择" + std::to_string(e.选择项数) + "张手牌……");
        测试::日志记录 日志;
        点手牌(*手牌()[0]);
        EXPECT_FALSE(手牌()[0]->操作) << "chosen once, it cannot be chosen again";
        帧(30);
        ASSERT_EQ(遮罩们().size(), 1u) << "one pick is not enough";
        点手牌(*手牌()[1]);
        // Staying open can only be shown by the wait running out, so that case gets the shorter
        // limit of 120.
        EXPECT_EQ(等到([&] { return 遮罩们().empty(); }, e.仍开着 ? 120 : 900), !e.仍开着);
        EXPECT_EQ(日志.含有(eng::LogLevel::Error, "选择项数不能为0或负数——爱来自Tarnmoth"), e.报错);
        EXPECT_EQ(手牌()[1]->费用, 0);
        if (e.仍开着) {
            EXPECT_FLOAT_EQ(遮罩们()[0]->透明度, 0.5f) << "left unchanged";
            EXPECT_EQ(遮罩们()[0]->选择项数, e.选择项数);
        }
    }
}

// Each row: the hand, the indexes discarded in one frame, what is left.
TEST_F(选卡, DiscardsSentInOneFrameAddressTheHandAsItWasBeforeAnyOfThem) {
    const std::vector<std::string> 五张 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "向日葵", "大鸟"};
    const struct {
        std::vector<int> 弃;
        std::vector<std::string> 剩;
    } 例[] = {
        {{2, 4}, {"普通僵尸", "铁桶僵尸", "大鸟"}},
        {{1, 2, 3, 4, 5}, {}},
        {{5, 9, 0}, {"普通僵尸", "路障僵尸", "铁桶僵尸", "向日葵"}},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(testing::PrintToString(e.弃));
        开战真卡();
        for (const auto& 名 : 五张) {
            给手牌(名);
        }
        // No frame runs between the messages. With {2, 4}, renumbering after the first would leave
        // four cards and make 4 hit 大鸟; the numbers as they stood hit 向日葵. In the last row 9 and 0
        // match no card and are ignored.
        for (const int i : e.弃) {
            发送(消息::弃置手牌, i);
        }
        ASSERT_TRUE(等动画());
        EXPECT_EQ(名字(手牌()), e.剩);
        EXPECT_EQ(牌本体::手牌数, int(e.剩.size()));
        for (size_t i = 0; i < 手牌().size(); ++i) {
            EXPECT_EQ(手牌()[i]->我是第几张牌, int(i) + 1);
        }
        EXPECT_EQ(世界().find_all<牌克隆体>().size(), e.剩.size()) << "the discarded cards slid away";
    }
}

TEST_F(选卡, AClockworkCardCastsItsSpellWhenDiscarded) {
    // Both cards carry the same spell; only 机关 has 奇巧 in its skill text, and only it casts. The
    // two definitions form one string, parted by a comma.
    开战真卡({}, "名字：机关\n费用：1\n攻击力：0\n血量：0\n技能：奇巧。抽1张牌。\n法术：抽1张牌,"
                 "名字：平常\n费用：1\n攻击力：0\n血量：0\n技能：抽1张牌。\n法术：抽1张牌");
    static std::vector<std::string> 施放;
    施放.clear();
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体* 牌, 单位*) {
        施放.push_back(牌->名字 + ":" + 文本 + ":" + std::to_string(牌->阵营));
    };
    给手牌("平常");
    牌克隆体& 机关 = 给手牌("机关");
    发送(消息::弃置手牌, 1);
    发送(消息::弃置手牌, 2);
    // Checked before another frame is run: the cast happens while the message is handled, and the
    // recorded 阵营 of 1 shows it comes before the change to 离开.
    EXPECT_EQ(施放, std::vector<std::string>{"机关:抽1张牌:1"}) << "cast while still a hand card";
    EXPECT_EQ(机关.阵营, 牌克隆体::离开);
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(手牌().empty());
}

TEST_F(选卡, DoubleConfirmationInAnExchangePickTicksBeforeItTakes) {
    开战真卡();
    背景::二次确认 = true;
    // Set by hand to put the pick into exchange mode without an exchange behind it; an ordinary
    // discover takes at the first click even with double confirmation on.
    牌本体::西塔尔选牌中 = true;
    打开发现(世界(), {"向日葵", "大鸟", "铁桶僵尸"});
    ASSERT_TRUE(等选项(3));
    const auto 三项 = 选项();
    const auto 勾着 = [&] {
        std::vector<bool> 勾;
        for (const 牌克隆体* c : 三项) {
            勾.push_back(c->打勾->enabled);
        }
        return 勾;
    };
    点选(牌位置(*三项[0]));
    EXPECT_EQ(勾着(), (std::vector<bool>{true, false, false}));
    点选(牌位置(*三项[2]));
    EXPECT_EQ(勾着(), (std::vector<bool>{false, false, true})) << "the tick moves";
    EXPECT_FALSE(牌本体::西塔尔选中名.has_value());
    点选(牌位置(*三项[2]));
    // A second click on the ticked card takes it, and the result is left as a name and an index
    // counting from 0 rather than as a card in the hand.
    EXPECT_EQ(牌本体::西塔尔选中名, "铁桶僵尸");
    EXPECT_EQ(牌本体::西塔尔选中索引, 2);
    ASSERT_TRUE(等关闭());
    EXPECT_TRUE(手牌().empty()) << "an exchange pick only reports the card";
    EXPECT_TRUE(世界().find_all<牌克隆体>().empty());
}

// Records the exchange's online lines, which start with Q, and drops the rest, since other actions
// such as hovering send lines that would upset the exact comparisons. The list is static, so 开联机
// empties it at each start; a test may start several battles.
class 西塔尔 : public 选卡 {
  protected:
    static inline std::vector<std::string> 发出;
    void 开联机() {
        开战真卡({.联机模式 = 1});
        发出.clear();
        战斗接口::联机发送 = [](const std::string& 文本) {
            if (文本.starts_with("Q")) {
                发出.push_back(文本);
            }
        };
    }
};

TEST_F(西塔尔, AnExchangeTradesTheTwoPickedCards) {
    开联机();
    给手牌("普通僵尸");
    给手牌("癫狂公爵西塔尔");
    牌克隆体& 路障 = 给手牌("路障僵尸");
    路障.费用 = 4;
    牌本体::西塔尔入队();
    帧();
    EXPECT_EQ(发出, std::vector<std::string>{"Q|"});
    帧(30);
    EXPECT_TRUE(选项().empty()) << "nothing to pick before the opponent answers";
    // One entry per card: name, cost, attack and health as text. 二 is not read as a number, so
    // that card falls back to its printed cost while 5 and 9 are used.
    牌本体::西塔尔对方手牌 =
        std::vector<std::array<std::string, 4>>{{"铁桶僵尸", "3", "2", "7"}, {"向日葵", "二", "5", "9"}};
    ASSERT_TRUE(等选项(2));
    EXPECT_TRUE(牌本体::西塔尔选牌中);
    点击(牌位置(*选项()[1]));
    // Both rounds offer two cards, so the count alone could be met by opponent's options that are
    // still there; the first name tells the rounds apart.
    ASSERT_TRUE(等到([&] { return !选项().empty() && 选项()[0]->名字 == "普通僵尸"; }, 900));
    ASSERT_TRUE(等选项(2));
    EXPECT_EQ(名字(选项()), (std::vector<std::string>{"普通僵尸", "路障僵尸"}))
        << "never the exchanging card";
    点击(牌位置(*选项()[1]));
    ASSERT_TRUE(等关闭());
    const 卡牌数值 路障印 = 印("路障僵尸");
    // The first line asks for the opponent's hand. The second names the taken card after its
    // index, counted from 0, then the card given with its current cost, 4 as set above, its attack
    // and its health.
    EXPECT_EQ(发出,
              (std::vector<std::string>{"Q|", "Q2|1|向日葵|路障僵尸@4@" + std::to_string(路障印.攻击力) +
                                                  "@" + std::to_string(路障印.血量)}));
    EXPECT_FALSE(牌本体::西塔尔选牌中);
    EXPECT_FALSE(牌本体::西塔尔运行中);
    const auto 手 = 手牌();
    ASSERT_EQ(名字(手), (std::vector<std::string>{"普通僵尸", "癫狂公爵西塔尔", "向日葵"}));
    EXPECT_EQ(手[2]->我是第几张牌, 3);
    EXPECT_EQ(手[2]->费用, 印("向日葵").费用) << "a malformed number shows the printed one";
    EXPECT_EQ(手[2]->攻击力, 5);
    EXPECT_EQ(手[2]->血量, 9);
}

TEST_F(西塔尔, QueuedExchangesAskOneAfterAnother) {
    开联机();
    牌本体::西塔尔入队();
    牌本体::西塔尔入队();
    帧(10);
    EXPECT_EQ(发出, std::vector<std::string>{"Q|"}) << "the second waits for the first to end";
    EXPECT_EQ(牌本体::西塔尔待执行次数, 1);
    // An empty hand as the answer ends the exchange with nothing to pick, so the next one starts
    // within the two frames.
    牌本体::西塔尔对方手牌.emplace();
    帧(2);
    EXPECT_EQ(发出, (std::vector<std::string>{"Q|", "Q|"}));
    EXPECT_TRUE(牌本体::西塔尔运行中);
    牌本体::西塔尔对方手牌.emplace();
    帧(2);
    EXPECT_FALSE(牌本体::西塔尔运行中);
    EXPECT_EQ(牌本体::西塔尔待执行次数, 0);
}

TEST_F(西塔尔, AnExchangeWithNothingToTradeEndsWithItsToast) {
    // With no cards on the other side the exchange ends after the request. With only the
    // exchanging card in the own hand, the opponent's cards are still offered first, and then -1
    // with no name goes out instead of a trade.
    const struct {
        std::vector<std::array<std::string, 4>> 对方;
        std::vector<std::string> 我方;
        const char* 提示;
        std::vector<std::string> 发出;
    } 例[] = {
        {{}, {"普通僵尸"}, "对方没有手牌，无法交换。", {"Q|"}},
        {{{"铁桶僵尸", "3", "2", "7"}}, {"癫狂公爵西塔尔"}, "你没有手牌可交换。", {"Q|", "Q2|-1|"}},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.提示);
        开联机();
        for (const auto& 名 : e.我方) {
            给手牌(名);
        }
        牌本体::西塔尔入队();
        牌本体::西塔尔对方手牌 = e.对方;
        帧(2);
        if (!e.对方.empty()) {
            ASSERT_TRUE(等选项(1));
            点击(牌位置(*选项()[0]));
        }
        ASSERT_TRUE(等到([] { return !牌本体::西塔尔运行中; }, 900));
        EXPECT_EQ(提示().back(), e.提示);
        EXPECT_EQ(发出, e.发出);
        EXPECT_EQ(名字(手牌()), e.我方);
    }
}

} // namespace
