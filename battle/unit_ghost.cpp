// 单位: the mirrored looks of the online opponent's units. The opponent's game runs the rules; this board
// only shows where its units went and whom they struck.
#include "battle/unit.h"

#include "battle/battle_log.h"
#include "battle/board.h"
#include "battle/hero.h"
#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace {

float 幽灵距离(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

void 单位::幽灵移动视觉(int 新位置) {
    位置 = 新位置;
    start_sequence(幽灵滑行());
}

eng::Sequence 单位::幽灵滑行() {
    音响播放(音源, 音效[0]);
    设排序(10, 10);
    auto& t = object().transform;
    // Read every frame: a later snapshot may move the unit again before it has arrived.
    while (幽灵距离(t.local_position, 棋盘::格子中心(位置)) > 0.005f) {
        t.local_position = 缓动::趋近(t.local_position, 棋盘::格子中心(位置), 0.1f);
        co_await eng::NextFrame{};
    }
    t.local_position = 棋盘::格子中心(位置);
    设排序(0, 0);
}

void 单位::幽灵攻击视觉(int 本地目标, bool 远程) {
    if (幽灵攻击中 || !活着()) {
        return;
    }
    const bool 打本体 = 本地目标 == 本体目标;
    const auto 全部 = world().find_all<单位>();
    const auto 目标 =
        std::ranges::find_if(全部, [&](const 单位* u) { return u->位置 == 本地目标 && u->活着(); });
    if (!打本体 && 目标 == 全部.end()) {
        return;
    }
    // The damage comes with the snapshot: the log names the blow only.
    if (打本体) {
        战报::攻击本体(*this);
    } else {
        战报::攻击(*this, **目标);
    }
    幽灵攻击中 = true;
    start_sequence(幽灵攻击(打本体 ? 本体::静止位置(阵营 != 玩家方) : 棋盘::格子中心(本地目标), 远程));
}

eng::Sequence 单位::幽灵攻击(eng::Vec3 瞄准点, bool 远程) {
    设排序(10, 10);
    co_await 攻击转向(瞄准点);
    // Named first: g++ 12 destroys a conditional's temporary twice under co_await.
    eng::Sequence 出手 = 远程 ? 发射(瞄准点) : 近战(瞄准点);
    co_await 出手;
    auto& t = object().transform;
    while (幽灵距离(t.local_position, 棋盘::格子中心(位置)) > 0.001f ||
           std::abs(缓动::角度差(t.local_euler.z, 0)) > 0.1f) {
        t.local_position = 缓动::趋近(t.local_position, 棋盘::格子中心(位置), 0.1f);
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 0, 0.1f);
        co_await eng::NextFrame{};
    }
    t.local_position = 棋盘::格子中心(位置);
    t.local_euler.z = 0;
    设排序(0, 0);
    幽灵攻击中 = false;
}
