// Random battles: seeded battles with decks drawn at random from the card file, played by a random hand
// (clicks, drags, Space and the digit keys, the bell) while the board watcher looks at every frame. A
// battle fails on a frozen queue, a label that disagrees with its record, a dead unit on a cell, occupied
// cells out of step with the units, or a warning or error in the log; the sanitizers catch the rest.
//
// The suite plays fixed seeds, a few battles per case so that the cases run side by side.
// tools/random-battles.sh plays fresh seeds for longer through the environment:
//   PD_RANDOM_SEED     the first seed; case k plays the seeds from there + k × battles on
//   PD_RANDOM_BATTLES  battles per case
//   PD_RANDOM_FRAMES   frames per battle
// A failure names its seed: PD_RANDOM_SEED=that PD_RANDOM_BATTLES=1 with the same frames, on case 0, plays
// that battle again.
#include "tests/support/battle_fixture.h"
#include "tests/support/board_watch.h"

#include "battle/bell.h"
#include "battle/unit_effects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

namespace {

constexpr int 用例数 = 6;
const std::string 真资源 = std::string(PD_SOURCE_DIR) + "/assets";
const std::vector<std::string> boss们 = {"变身茄子", "沉默乐团", "黑森林", "魔弹射手"};
// Right of the board: over no cell at all.
constexpr eng::Vec2 场外{6.5f, 0};

// A whole number from the environment, or the suite's own value when it is not set.
uint64_t 环境数(const char* 名, uint64_t 缺省) {
    const char* 值 = std::getenv(名);
    if (!值 || !*值) {
        return 缺省;
    }
    char* 尾 = nullptr;
    const unsigned long long n = std::strtoull(值, &尾, 10);
    if (*尾 != '\0' || *值 == '-') {
        ADD_FAILURE() << 名 << " must be a whole number, not \"" << 值 << "\"";
        return 缺省;
    }
    return n;
}

class 随机对战 : public 测试::战斗夹具, public ::testing::WithParamInterface<int> {
  protected:
    int 随(int 低, int 高) { return std::uniform_int_distribution<int>(低, 高)(随_); }
    template <class T> T 任选(const std::vector<T>& 表) { return 表[size_t(随(0, int(表.size()) - 1))]; }
    eng::Vec2 随点() {
        return {std::uniform_real_distribution<float>(-8.8f, 8.8f)(随_),
                std::uniform_real_distribution<float>(-4.9f, 4.9f)(随_)};
    }
    static eng::Vec2 格心(int 格) { return 棋盘::格子中心(格).xy(); }
    // Read before the frames that follow: a reference held across them would keep a card that goes alive
    // after its children have gone.
    static eng::Vec2 所在(const eng::ObjectRef& 对象) { return 对象.lock()->transform.local_position.xy(); }
    eng::Vec2 随格() { return 格心(随(0, 19)); }

    // A level battle against a random deck too, a run battle against one of the built-in decks, or now and
    // then a run battle against a boss. In one battle of three the player's cost is topped up at each of its
    // turns, as the debug window would, so that many more cards reach the board.
    void 开一场(uint64_t 种子) {
        随_.seed(种子);
        富裕_ = 随(0, 2) == 0;
        const bool 关卡 = 种子 % 2 == 0;
        std::optional<std::string> boss;
        if (!关卡 && 随(0, 3) == 0) {
            boss = 任选(boss们);
        }
        开战({.卡组 = 随机卡组(牌名_),
              .敌方构筑 = 关卡 ? 随机卡组(单位牌名_) : std::vector<std::string>{},
              .boss名 = boss,
              .关卡模式 = 关卡,
              .地图行 = 随(3, 9),
              .铃铛 = true,
              .种子 = 种子,
              .资源目录 = 真资源});
        // Where a battle goes when it is over, and the dialogue two story spells open on top of it.
        for (const char* 之后 : {"开始界面", "自选卡", "新增卡牌", "对话场景", "局终"}) {
            世界().register_scene(之后, [](eng::World&) {});
        }
    }
    std::vector<std::string> 随机卡组(const std::vector<std::string>& 从中) {
        std::vector<std::string> 卡组;
        for (int i = 0; i < 20; ++i) {
            卡组.push_back(任选(从中));
        }
        return 卡组;
    }

    void 打一场(uint64_t 种子, long long 帧数) {
        // Named before it starts: a crash or a sanitizer report ends the run without the watcher's report.
        std::printf("random battle, seed %llu\n", static_cast<unsigned long long>(种子));
        std::fflush(stdout);
        测试::棋盘监察 监察("seed " + std::to_string(种子));
        long long 已过 = 0;
        每帧后 = [&] {
            监察.看(世界());
            ++已过;
        };
        开一场(种子);
        while (已过 < 帧数 && 世界().active_scene() == 战斗场景名 && 监察.问题().empty()) {
            一步();
        }
        每帧后 = nullptr;
        EXPECT_TRUE(监察.问题().empty()) << 监察.报告();
    }

    // One thing a restless player does. It mostly answers what waits for it first (a choice opened just
    // before the bell still waits in the other side's turn); in its own turn it plays cards and gives
    // orders, in the other side's turn it mostly watches, with a stray click now and then.
    void 一步() {
        if (随(0, 9) < 9 && 应答()) {
            return;
        }
        if (富裕_ && 牌本体::回合阶段 == 1 && 牌本体::我方费用 < 10) {
            牌本体::我方费用 = 10;
            发送(消息::费用变化);
        }
        if (牌本体::回合阶段 != 1) {
            if (随(0, 9) < 6) {
                帧(随(20, 60));
            } else {
                乱动();
            }
            return;
        }
        const int r = 随(0, 99);
        if (r < 30) {
            出牌();
        } else if (r < 65) {
            下令();
        } else if (r < 73) {
            数字键出牌();
        } else if (r < 80) {
            按铃();
        } else {
            乱动();
        }
        帧(随(0, 20));
    }

    void 乱动() {
        const int r = 随(0, 9);
        if (r < 4) {
            点击(随点());
        } else if (r < 6) {
            拖放({随点(), 随点()}, 随(3, 10));
        } else if (r < 8) {
            按住空格();
        } else if (r < 9) {
            数字键出牌();
        } else {
            按铃();
        }
    }

    bool 应答() {
        if (const auto 选项 = 就位选项(); !选项.empty()) {
            点击(牌位置(*任选(选项)));
        } else if (牌本体::选择手牌要求 != 牌本体::无人选择手牌 && !手牌().empty()) {
            const eng::ObjectRef 牌 = 任选(手牌())->object().ref();
            移到(所在(牌));
            帧(20);
            if (eng::alive(牌)) {
                点击(所在(牌));
            }
        } else if (待点指向()) {
            const auto 活的 = 单位效果::活单位(世界());
            点击(!活的.empty() && 随(0, 2) > 0 ? 格心(任选(活的)->位置) : 随点());
        } else {
            return false;
        }
        帧();
        移到(场外);
        return true;
    }

    // Hover a hand card until it stands raised, then pull it onto a cell: a unit mostly onto the support
    // line, a spell anywhere on the board.
    void 出牌() {
        const auto 手 = 手牌();
        if (手.empty()) {
            return;
        }
        const eng::ObjectRef 牌 = 任选(手)->object().ref();
        移到(所在(牌));
        帧(随(12, 24));
        if (!eng::alive(牌)) {
            return;
        }
        const bool 法术 = 牌.lock()->get<牌克隆体>()->是法术();
        const eng::Vec2 起 = 所在(牌);
        const eng::Vec2 终 = 法术 || 随(0, 9) == 0 ? 随格() : 格心(随(15, 19));
        拖放({起, {起.x, 0.5f}, 终}, 随(4, 10));
        移到(场外);
    }

    void 数字键出牌() {
        按键(eng::Key(int(eng::Key::Num1) + 随(0, 8)));
        移到(随格());
        帧(随(5, 20));
        点击(随(0, 3) > 0 ? 格心(随(15, 19)) : 随格());
    }

    // Click one of the player's units, then a cell near it or anywhere; or drag from one to the other. The
    // hand covers the support line, so a player mostly holds Space meanwhile.
    void 下令() {
        auto 己方 = 单位效果::本方活单位(世界(), 1);
        if (随(0, 9) < 8) {
            std::erase_if(己方, [](const 单位* u) { return u->剩余行动次数 < 1; });
        }
        if (己方.empty()) {
            点击(随格());
            return;
        }
        const int 从 = 任选(己方)->位置;
        const int 选 = 随(0, 9);
        const int 到 = 选 < 5 ? 从 - 5 : 选 < 7 ? 从 + (随(0, 1) ? 1 : -1) : 选 < 8 ? 从 + 5 : 随(0, 19);
        const eng::Vec2 目标 = 到 >= 0 && 到 < 20 ? 格心(到) : 随点();
        const bool 藏手牌 = 随(0, 9) < 8;
        if (藏手牌) {
            世界().input().push(eng::InputEvent::key_press(eng::Key::Space));
            帧(随(12, 30));
        }
        if (随(0, 3) == 0) {
            拖放({格心(从), 目标}, 随(3, 10));
        } else {
            点击(格心(从));
            帧(随(1, 8));
            点击(目标);
        }
        if (藏手牌) {
            帧(随(0, 10));
            世界().input().push(eng::InputEvent::key_release(eng::Key::Space));
            帧();
        }
    }

    void 按铃() {
        const auto 铃 = 世界().find_all<铃铛>();
        点击(铃.empty() ? 随点() : 铃.front()->object().transform.position().xy());
    }

    void 按住空格() {
        世界().input().push(eng::InputEvent::key_press(eng::Key::Space));
        帧(随(5, 30));
        if (随(0, 1)) {
            点击(随点());
        }
        世界().input().push(eng::InputEvent::key_release(eng::Key::Space));
        帧();
    }

    std::mt19937_64 随_;
    bool 富裕_ = false;
    std::vector<std::string> 牌名_, 单位牌名_;
};

TEST_P(随机对战, SeededBattlesPlayOutWithoutFault) {
    const uint64_t 首种子 = 环境数("PD_RANDOM_SEED", 1500);
    const uint64_t 场数 = 环境数("PD_RANDOM_BATTLES", 5);
    const uint64_t 帧数 = 环境数("PD_RANDOM_FRAMES", 2500);
    开战({.资源目录 = 真资源}); // the card file, to draw the decks from
    牌名_ = 背景::名字列表;
    // The computer places every card it buys as a unit: the levels give it no spells.
    std::ranges::copy_if(牌名_, std::back_inserter(单位牌名_),
                         [](const std::string& 名) { return 背景::查卡牌数值(名).血量 > 0; });
    ASSERT_FALSE(单位牌名_.empty());
    for (uint64_t i = 0; i < 场数; ++i) {
        打一场(首种子 + uint64_t(GetParam()) * 场数 + i, (long long)帧数);
    }
}

INSTANTIATE_TEST_SUITE_P(固定种子, 随机对战, ::testing::Range(0, 用例数));

} // namespace
