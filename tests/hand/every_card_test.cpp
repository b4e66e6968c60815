// Every card of the real card file played from the hand in a bell-run battle, with whatever it opens
// answered the way a player would, then one computer turn: the board must come to rest each time and then
// agree with itself, and no warning or error may reach the log.
#include "tests/support/battle_fixture.h"

#include "battle/animation_queue.h"
#include "battle/bell.h"
#include "battle/targeting_cursor.h"
#include "battle/unit_effects.h"
#include "engine/log.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Two of each: draws, discards and pile effects all find cards.
const std::vector<std::string> 牌库 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "向日葵",   "豌豆射手",
                                       "坚果",     "三倍体",   "众筹复生", "读报僵尸", "橄榄球僵尸"};

// Right of the board: over no cell at all.
constexpr eng::Vec2 场外{6.5f, 0};
constexpr int 落点 = 18;

class 每张牌 : public 测试::战斗夹具 {
  protected:
    // Where the cursor is aimed: the first enemy unit, the first own unit, nothing.
    enum 方向 { 敌方, 己方, 空放 };

    void SetUp() override {
        测试::战斗夹具::SetUp();
        日志 = eng::add_log_sink([this](eng::LogLevel 级别, std::string_view 行) {
            if (级别 != eng::LogLevel::Info) {
                日志行.emplace_back(行);
            }
        });
    }
    void TearDown() override {
        eng::remove_log_sink(日志);
        测试::战斗夹具::TearDown();
    }

    static std::vector<std::string> 所有牌(bool 法术) {
        std::vector<std::string> 名;
        for (const auto& n : 背景::名字列表) {
            if ((std::ranges::find(背景::法术, n) != 背景::法术.end()) == 法术) {
                名.push_back(n);
            }
        }
        return 名;
    }

    // A run battle started by the bell itself (so the computer has a deck and deploys), then two units a
    // side and plenty of cost.
    void 布阵(uint64_t 种子) {
        std::vector<std::string> 卡组;
        for (const auto& n : 牌库) {
            卡组.insert(卡组.end(), 2, n);
        }
        开战({.卡组 = 卡组,
              .关卡模式 = false,
              .地图行 = 5,
              .铃铛 = true,
              .种子 = 种子,
              .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
        for (const char* 之后 : {"开始界面", "自选卡", "新增卡牌", "局终"}) {
            世界().register_scene(之后, [](eng::World&) {});
        }
        ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 400));
        ASSERT_TRUE(等动画(300));
        放置单位("普通僵尸", 12, 1);
        放置单位("路障僵尸", 16, 1);
        int 敌数 = int(单位效果::本方活单位(世界(), 2).size());
        for (int 格 : {7, 2, 6, 1}) {
            if (敌数 < 2 && !棋盘::已占用(格)) {
                放置单位(敌数 == 0 ? "普通僵尸" : "路障僵尸", 格, 2);
                ++敌数;
            }
        }
        ASSERT_TRUE(等动画(300));
        牌本体::我方费用 = 30;
    }

    // Cards whose interesting path needs a particular board.
    static void 前置(const std::string& 名) {
        if (名 == "不死法老") {
            背景::我方本体血量 = 1; // the pharaoh then spares the hero instead of ending the battle
        }
    }

    void 打出(牌克隆体& 牌) {
        拖出手牌(牌, 牌.是法术() ? eng::Vec2{0, 1} : 棋盘::格子中心(落点).xy(), 20, 8);
        移到(场外);
    }

    // ---- what a play may open, once it is the player's turn to answer it
    bool 等选手牌() const { return 牌本体::选择手牌要求 != 牌本体::无人选择手牌; }
    // A won or lost battle freezes its queue for good and leaves the scene.
    static bool 已分胜负() {
        return std::ranges::find(牌本体::动画队列, 队列令牌::冻结) != 牌本体::动画队列.end();
    }
    bool 离开战斗() {
        return 等到([this] { return 世界().active_scene() != 战斗场景名; }, 300);
    }

    // The first valid unit of the aimed-at side; without one, twice on empty space, the confirmed empty
    // cast.
    void 点指向(指向& 标) {
        开过指向 = true;
        const eng::ObjectRef 引用 = 标.object().ref();
        std::vector<int> 格们;
        for (const 单位* u : 单位效果::活单位(世界())) {
            if (指向::合规目标(*u, 标.法术) && (瞄准 == 敌方   ? u->阵营 == 2
                                                : 瞄准 == 己方 ? u->阵营 == 1
                                                               : false)) {
                格们.push_back(u->位置);
            }
        }
        for (int 格 : 格们) {
            if (!eng::alive(引用) || !标.离场动画) {
                return;
            }
            点击(棋盘::格子中心(格).xy());
            帧(2);
        }
        for (int i = 0; i < 2 && eng::alive(引用) && 标.离场动画; ++i) {
            点击(场外);
        }
    }
    void 选手牌() {
        给手牌("普通僵尸");
        const auto 手 = 手牌();
        ASSERT_FALSE(手.empty());
        牌克隆体& 选 = *手.front();
        移到(牌位置(选));
        帧(20);
        点击(牌位置(选));
        帧();
        移到(场外);
    }

    // Answers cursors and overlays until the board rests; false when it never does.
    bool 应答到静止() {
        for (int 步 = 0; 步 < 20; ++步) {
            const bool 有事 = 等到(
                [this] {
                    return 棋盘静止() || 已分胜负() || 待点指向() || !就位选项().empty() || 等选手牌();
                },
                900);
            if (!有事) {
                return false;
            }
            if (已分胜负()) {
                return 离开战斗();
            }
            if (指向* 标 = 待点指向()) {
                点指向(*标);
            } else if (const auto 选项 = 就位选项(); !选项.empty()) {
                点击(牌位置(*选项.front()));
                帧();
                移到(场外);
            } else if (等选手牌()) {
                选手牌();
            } else if (帧(2), 棋盘静止()) {
                return true; // a label update queues itself only a frame after its message
            }
        }
        return false;
    }

    // The computer's whole turn and the start of the next player turn.
    bool 过一回合() {
        auto 铃 = 世界().find_all<铃铛>();
        if (铃.empty()) {
            return false;
        }
        const int 下一回合 = 牌本体::回合数 + 1;
        铃.front()->结束回合();
        return 等到([=] { return 已分胜负() || (牌本体::回合数 == 下一回合 && 牌本体::回合阶段 == 1); },
                    1500) &&
               应答到静止();
    }

    // A resting board agrees with itself: the cells in 牌桌 are the cells of the units, the labels show
    // the numbers, and the hand is numbered 1…n.
    void 检查一致() {
        std::vector<int> 单位格;
        for (const 单位* u : 世界().find_all<单位>()) {
            if (u->阵营 == 1 || u->阵营 == 2) {
                单位格.push_back(u->位置);
                EXPECT_GT(u->血量, 0) << u->名字 << " at " << u->位置;
                EXPECT_EQ(u->所示攻击力(), u->攻击力) << u->名字 << " at " << u->位置;
                EXPECT_EQ(u->所示血量(), u->血量) << u->名字 << " at " << u->位置;
            }
        }
        auto 牌桌 = 牌本体::牌桌;
        std::ranges::sort(牌桌);
        std::ranges::sort(单位格);
        EXPECT_EQ(牌桌, 单位格);
        std::vector<int> 序号;
        for (const 牌克隆体* c : 手牌()) {
            序号.push_back(c->我是第几张牌);
        }
        std::ranges::sort(序号);
        std::vector<int> 应有(static_cast<size_t>(牌本体::手牌数));
        std::iota(应有.begin(), 应有.end(), 1);
        EXPECT_EQ(序号, 应有);
    }

    void 试牌(const std::string& 名, uint64_t 种子, 方向 向 = 敌方) {
        SCOPED_TRACE(名 + (向 == 敌方 ? "" : 向 == 己方 ? " on an own unit" : " on empty space"));
        瞄准 = 向, 开过指向 = false;
        日志行.clear();
        ASSERT_NO_FATAL_FAILURE(布阵(种子));
        前置(名);
        牌克隆体& 牌 = 给手牌(名);
        if (!已分胜负()) {
            打出(牌);
            EXPECT_TRUE(!牌.操作 || 已分胜负()) << "not played: " << (提示().empty() ? "" : 提示().back());
        }
        ASSERT_TRUE(应答到静止()) << "the board never came to rest";
        if (!已分胜负()) {
            检查一致();
            ASSERT_TRUE(过一回合()) << "the computer's turn never came to rest";
        }
        if (!已分胜负()) {
            检查一致();
        }
        EXPECT_TRUE(日志行.empty()) << 日志行.front();
    }

    // A card that aims the cursor is played again at the player's own side and at empty space.
    void 试遍(const std::string& 名, uint64_t 种子) {
        试牌(名, 种子);
        if (开过指向) {
            试牌(名, 种子, 己方);
            试牌(名, 种子, 空放);
        }
    }

    void 试一半(bool 法术, int 半);

    方向 瞄准 = 敌方;
    bool 开过指向 = false;
    int 日志 = 0;
    std::vector<std::string> 日志行;
};

// Every other card of one kind in file order (the targeted spells sit close together, so alternating
// keeps the halves even), each in its own battle; the seed comes from the card's name, so that random
// effects and the computer's deck vary over the sweep and a card added to the file changes no other
// card's path.
void 每张牌::试一半(bool 法术, int 半) {
    开战({.资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    const auto 名们 = 所有牌(法术);
    for (size_t i = size_t(半); i < 名们.size(); i += 2) {
        试遍(名们[i], 测试::名字种子(名们[i]));
    }
}

TEST_F(每张牌, UnitCardsAtEvenPlacesPlayOntoTheSupportLine) {
    试一半(false, 0);
}

TEST_F(每张牌, UnitCardsAtOddPlacesPlayOntoTheSupportLine) {
    试一半(false, 1);
}

TEST_F(每张牌, SpellCardsAtEvenPlacesPlayOntoTheBoard) {
    试一半(true, 0);
}

TEST_F(每张牌, SpellCardsAtOddPlacesPlayOntoTheBoard) {
    试一半(true, 1);
}

} // namespace
