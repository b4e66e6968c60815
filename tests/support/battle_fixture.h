// 战斗夹具: the battle test harness. It boots the game headless against the fixture card file
// (tests/support/fixtures/assets) on a fresh data folder, opens "战斗" with a given deck, and lets a test
// place units, give cards to the hand, send messages, press / drag / release at world points and run
// frames until the board is at rest. Every battle-wide static starts from its process-start value.
//
//   class 我的测试 : public 测试::战斗夹具 {};
//   TEST_F(我的测试, 例子) {
//       开战({.卡组 = {"普通僵尸", "路障僵尸"}});
//       单位& u = 放置单位("普通僵尸", 12, 2);
//       牌克隆体& 牌 = 给手牌("路障僵尸");
//       拖放({牌位置(牌), {0, 0}, 棋盘::格子中心(17).xy()});
//       ASSERT_TRUE(等动画());
//   }
#pragma once

#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/targeting_cursor.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "core/message_ids.h"
#include "effects/effect_executor.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/hand_layout.h"
#include "tests/core/core_support.h"
#include "tests/support/battle_statics.h"
#include "tests/support/subscription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace 测试 {

inline std::string 战斗夹具资源() {
    return std::string(PD_SOURCE_DIR) + "/tests/support/fixtures/assets";
}

// A seed that belongs to a name (64-bit FNV-1a of its bytes): a sweep over a list seeds each entry the same
// way whatever stands before it in the list.
constexpr uint64_t 名字种子(std::string_view 名字) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : 名字) {
        h = (h ^ uint8_t(c)) * 0x100000001b3ull;
    }
    return h;
}

// What the turn flow's battle setup would have left; the defaults give the player a turn with cost.
struct 开战选项 {
    std::vector<std::string> 卡组 = {};     // 构筑, the deck list the draw pile is built from
    std::vector<std::string> 敌方构筑 = {}; // the computer's deck of a level battle
    int 回合阶段 = 1;
    int 回合数 = 1;
    int 我方费用 = 10;
    int 我方本体血量 = 30;
    int 敌方本体血量 = 30;
    int 联机模式 = 0;
    std::optional<std::string> boss名 = {};
    bool 关卡模式 = true;
    int 地图行 = 0;    // 玩家位置.y of a run battle
    bool 美术 = false; // register the generated pictures (screenshots); off keeps tests fast
    // The bell's own setup, entrance and deployment instead of the values above (回合阶段 … 我方费用).
    bool 铃铛 = false;
    bool 色觉辅助 = false;
    uint64_t 种子 = 1;
    std::string 资源目录 = 战斗夹具资源();
};

class 战斗夹具 : public ::testing::Test {
  protected:
    static constexpr const char* 等待场景 = "夹具等待";

    void SetUp() override { 提示记录().clear(); }
    void TearDown() override {
        游戏.reset();
        重置战斗静态();
    }

    // Boots the game, loads the fixture cards (and the DIY blocks), then opens the battle with 卡组 as
    // the deck list. When it returns, the battle body has started: cells, heroes and the draw pile exist.
    void 开战(开战选项 选项 = {}, const std::string& DIY块 = {}) {
        游戏.reset();
        重置战斗静态();
        目录 = std::make_unique<TempDir>();
        if (!DIY块.empty()) {
            eng::Preferences 偏好(目录->path);
            偏好.set_string("DIY卡牌", DIY块);
            偏好.save();
        }
        游戏 = std::make_unique<无头游戏>(目录->path, 选项.资源目录);
        世界().random().seed(选项.种子);
        if (选项.美术) {
            注册美术资源(世界().resources(), 按数据库查卡面, 目录->path);
        }
        注册战斗场景(世界());
        if (!选项.铃铛) {
            世界().register_template(模板名::铃铛, [](eng::GameObject&) {});
        }
        世界().register_scene(等待场景, [](eng::World&) {});
        注册启动场景(世界(), 等待场景);
        世界().load_scene(启动场景名);
        帧();
        背景::构筑 = 选项.卡组;
        背景::敌方构筑 = 选项.敌方构筑;
        背景::我方本体血量 = 选项.我方本体血量;
        牌本体::敌方本体血量 = 选项.敌方本体血量;
        战斗接口::联机模式 = 选项.联机模式;
        背景::boss名 = 选项.boss名;
        背景::关卡模式 = 选项.关卡模式;
        背景::玩家位置.y = float(选项.地图行);
        背景::色觉辅助 = 选项.色觉辅助;
        世界().load_scene(战斗场景名);
        帧();
        if (选项.铃铛) {
            return;
        }
        牌本体::回合阶段 = 选项.回合阶段;
        牌本体::回合数 = 选项.回合数;
        牌本体::我方费用 = 选项.我方费用;
    }

    eng::World& 世界() { return 游戏->世界(); }
    eng::App& 应用() { return *游戏->app; }
    void 帧(int n = 1) {
        for (int i = 0; i < n; ++i) {
            游戏->帧();
            if (每帧后) {
                每帧后();
            }
        }
    }
    // Runs after every frame, for a watcher that must see each one.
    std::function<void()> 每帧后;

    // Runs frames until the predicate holds; false when it still fails after 上限 frames.
    bool 等到(const std::function<bool()>& 条件, int 上限 = 600) {
        for (int i = 0; i < 上限; ++i) {
            if (条件()) {
                return true;
            }
            帧();
        }
        return 条件();
    }
    // Until the battle-wide queue and every unit's own queue are empty, and no card is still flying.
    bool 等动画(int 上限 = 600) {
        return 等到([this] { return 棋盘静止(); }, 上限);
    }
    bool 棋盘静止() {
        if (!牌本体::动画队列.empty()) {
            return false;
        }
        for (const 单位* u : 世界().find_all<单位>()) {
            if (!u->个体动画队列.empty()) {
                return false;
            }
        }
        for (const 牌克隆体* c : 世界().find_all<牌克隆体>()) {
            if (c->阵营 != 牌克隆体::手牌 || !c->操作) {
                return false;
            }
        }
        return true;
    }

    // A unit with its printed numbers, as a card would create it; its creation runs in the frame this
    // runs. The cell joins 牌桌.
    单位& 放置单位(const std::string& 名字, int 格子, int 阵营 = 1) {
        const 卡牌数值 印 = 背景::查卡牌数值(名字);
        牌本体::牌桌.push_back(格子);
        单位* u = 生成单位(世界(), {名字, 格子, 阵营, 印.费用, 印.攻击力, 印.血量, float(++背景::ID数)});
        EXPECT_NE(u, nullptr);
        帧();
        return *u;
    }
    // A new card at the right end of the hand; it has joined the hand when this returns.
    牌克隆体& 给手牌(const std::string& 名字) {
        牌克隆体* 牌 = 新手牌(世界(), 名字);
        EXPECT_NE(牌, nullptr);
        帧();
        return *牌;
    }
    void 发送(int 消息号, const 消息数据& 数据 = {}) { MessageCenter::Broadcast(消息号, 数据); }
    // The draw pile, top first, with the printed numbers.
    static void 设牌库(const std::vector<std::string>& 牌名) {
        背景::玩家卡组.clear(), 背景::玩家卡组费.clear(), 背景::玩家卡组攻.clear(), 背景::玩家卡组血.clear();
        for (const auto& 名 : 牌名) {
            背景::卡组插入(名, int(背景::玩家卡组.size()));
        }
    }
    // The printed numbers of the loaded card file: what a test expects of a card that a balance change may
    // alter.
    static 卡牌数值 印(std::string_view 名字) { return 背景::查卡牌数值(名字); }

    // ---- the pointer and keys, in world units; each call runs one frame
    void 移到(eng::Vec2 点) {
        世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(点)));
        帧();
    }
    void 按下(eng::Vec2 点) {
        世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(点)));
        世界().input().push(eng::InputEvent::press(0));
        帧();
    }
    void 松开() {
        世界().input().push(eng::InputEvent::release(0));
        帧();
    }
    void 点击(eng::Vec2 点) {
        按下(点);
        松开();
    }
    // Press at the first point, glide through the others (每段 frames from one to the next), release at
    // the last.
    void 拖放(const std::vector<eng::Vec2>& 路径, int 每段 = 15) {
        按下(路径.front());
        for (size_t k = 1; k < 路径.size(); ++k) {
            for (int i = 1; i <= 每段; ++i) {
                移到(路径[k - 1] + (路径[k] - 路径[k - 1]) * (float(i) / float(每段)));
            }
        }
        松开();
    }
    // The pointer comes down to the bottom strip, where the sunk hand peeks, and stays until the hand has
    // risen.
    void 抬起手牌(float x = 0) {
        移到({x, 手牌布局::带顶 - 0.6f});
        帧(40);
    }
    // Pointed at where it peeks from the sunk hand and hovered until it stands raised, pulled straight up
    // out of the hand (a sideways pull inside the strip would scroll it), over the target, and let go.
    void 拖出手牌(牌克隆体& 牌, eng::Vec2 目标, int 悬停帧 = 40, int 每段 = 15) {
        移到(露出处(牌));
        帧(悬停帧);
        const eng::Vec2 起 = 牌位置(牌);
        拖放({起, {起.x, 0.5f}, 目标}, 每段);
    }
    void 按键(eng::Key 键) {
        世界().input().push(eng::InputEvent::key_press(键));
        帧();
        世界().input().push(eng::InputEvent::key_release(键));
        帧();
    }
    void 滚轮(float 量) {
        世界().input().push(eng::InputEvent::scroll(量));
        帧();
    }

    // ---- reading the battle
    std::vector<牌克隆体*> 手牌() { return 角色卡牌(世界(), 牌克隆体::手牌); }
    单位* 格上单位(int 格子) {
        for (单位* u : 世界().find_all<单位>()) {
            if (u->位置 == 格子 && u->阵营 != 114514) {
                return u;
            }
        }
        return nullptr;
    }
    static eng::Vec2 牌位置(const 牌克隆体& 牌) { return 牌.object().transform.local_position.xy(); }
    // A point on the part of a card that peeks from the sunk hand, in the strip that raises it.
    static eng::Vec2 露出处(const 牌克隆体& 牌) { return {牌位置(牌).x, 手牌布局::带顶 - 0.6f}; }
    // The cursor has queued (it has an id), its turn has come and it is not yet confirmed.
    static bool 轮到(const 指向& 标) { return 标.ID != 0 && !标.正在排队 && 标.离场动画; }
    // The targeting cursor whose turn it is and that still waits for the player; null when none.
    指向* 待点指向() {
        for (指向* 标 : 世界().find_all<指向>()) {
            if (轮到(*标)) {
                return 标;
            }
        }
        return nullptr;
    }
    // The options of an open discover once they have flown into their places; empty before.
    std::vector<牌克隆体*> 就位选项() {
        auto 选项 = 角色卡牌(世界(), 牌克隆体::发现选项);
        const float n = float(选项.size());
        const bool 就位 = std::ranges::all_of(选项, [n](const 牌克隆体* c) {
            const auto& t = c->object().transform;
            return t.local_position.z < -200 && t.local_scale.x > 0.95f / std::sqrt(n);
        });
        return 就位 ? 选项 : std::vector<牌克隆体*>{};
    }
    // Every toast since the test began, in order.
    const std::vector<std::string>& 提示() const { return 提示记录(); }

    std::unique_ptr<TempDir> 目录;
    std::unique_ptr<无头游戏> 游戏;

  private:
    订阅 提示订阅{消息::提示文字, 消息处理(&记下提示)};
    static std::vector<std::string>& 提示记录() {
        static std::vector<std::string> 记录;
        return 记录;
    }
    static void 记下提示(const 消息数据& 数据) { 提示记录().push_back(转文字(数据)); }
};

} // namespace 测试
