// 新手教程.
#include "frontend/tutorial.h"

#include "battle/unit.h"
#include "engine/world.h"
#include "frontend/toast.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>

namespace {
// Plays the tutorial as a table of steps, each pairing an optional toast with the condition that
// ends it. start() launches one sequence that walks the table in order: it shows the toast, then
// suspends in 等待 until the step's condition holds. The conditions are polled from the battle's
// shared static state, so the player acts through the normal battle code. One step also brings in
// the enemy card before its toast appears.
enum class 等法 { 秒数, 有新单位, 到达前线, 下一回合, 棋盘静止, 目标倒下, 结束 };

struct 步骤 {
    const char* 提示; // null: no toast
    等法 等;
    double 秒 = 0;
};

const 步骤 k脚本[] = {
    {nullptr, 等法::秒数, 2},
    {"你小时候画过这些东西，对吧。现在它们活了。", 等法::秒数, 5},
    {"屏幕下方的是你画的牌，如果太挡视线，按住[Space]可以暂时收起它们。", 等法::秒数, 5},
    {"看到下方的心形横列了吗？那是你的<b>支援线</b>。放一张牌上去试试。", 等法::有新单位},
    {"现在，试着把它往前推一格，把它移到<b>前线</b>。", 等法::到达前线},
    {"前线再往前，就是对方的支援线了，你暂时还不能越界。", 等法::秒数, 5},
    {"你的单位每回合移动次数不限，而敌人的每回合只能移动一次。这条特权，仅你享有。", 等法::秒数, 6},
    {"看，这是一张敌方单位。放心，它不会杀了你……至少现在不会。", 等法::秒数, 5},
    {"屏幕左边的太阳是你拥有的费用。你已经没有费用了。", 等法::秒数, 5},
    {"点一下铃铛，结束这个回合，看看这位敌人会做什么吧。", 等法::下一回合},
    {nullptr, 等法::棋盘静止},
    {"单位每回合可以攻击一次，攻击后就不能行动了。", 等法::秒数, 5},
    {"把箭头拖到敌人身上就行。单位只能攻击到己方单位或者前方一格的敌人。", 等法::秒数, 5},
    {"试着在有敌人的这条纵列放一张单位，杀了这个敌人。", 等法::目标倒下},
    {"它一直在抽搐，看上去死的很痛苦……你真狠心。", 等法::秒数, 5},
    {"如果单位已经到达前线，且前方一格不被单位挡住，就可以攻击敌方本体。", 等法::秒数, 5},
    {"双方本体的血量在屏幕右侧，上面的是敌人的，下面的是你的。", 等法::秒数, 5},
    {"如果你没保管好你的血量，清零了的话……嗯。", 等法::秒数, 5},
    {"我要说的就这么多了，攻击我，结束这场教程吧。", 等法::结束},
};
// Zero-based index into k脚本 of the line that presents the enemy unit; adding or removing an
// earlier line must shift it.
constexpr int 放敌人步骤 = 7;
} // namespace

void 新手教程::start() {
    start_sequence(脚本());
}

eng::Sequence 新手教程::脚本() {
    for (当前步骤 = 0; 当前步骤 < int(std::size(k脚本)); ++当前步骤) {
        if (当前步骤 == 放敌人步骤) {
            放敌人();
        }
        // An instruction that waits for the player stays until its step is done.
        const 等法 等 = k脚本[当前步骤].等;
        const bool 保持 = 等 != 等法::秒数 && 等 != 等法::棋盘静止;
        if (const char* 提示 = k脚本[当前步骤].提示) {
            讲述(world(), 提示, 保持);
        }
        co_await 等待(当前步骤);
        // The closing step waits for nothing, so its toast is left up when the script ends.
        if (保持 && 等 != 等法::结束) {
            收回讲述(world());
        }
    }
}

eng::Sequence 新手教程::等待(int 步骤) {
    const auto& 牌桌 = 牌本体::牌桌;
    switch (k脚本[步骤].等) {
    case 等法::秒数:
        co_await eng::Seconds{k脚本[步骤].秒};
        break;
    case 等法::有新单位:
        // The baseline is taken as the step begins: with 2 entries on the table, the wait ends at
        // 3.
        旧数量 = int(牌桌.size());
        co_await eng::Until{[this] { return int(牌本体::牌桌.size()) > 旧数量; }};
        break;
    case 等法::到达前线:
        co_await eng::Until{[] {
            return std::any_of(牌本体::牌桌.begin(), 牌本体::牌桌.end(),
                               [](int c) { return c >= 10 && c <= 14; });
        }};
        break;
    case 等法::下一回合:
        旧回合数 = 牌本体::回合数;
        co_await eng::Until{[this] { return 牌本体::回合数 > 旧回合数; }};
        break;
    case 等法::棋盘静止:
        co_await eng::Until{[] { return 牌本体::动画队列.empty(); }};
        break;
    // Tracks the first computer unit found through a reference that is locked again on each check,
    // since the unit may be destroyed meanwhile. With no such unit, the condition already holds
    // and the script moves on.
    case 等法::目标倒下: {
        目标 = {};
        for (auto* u : world().find_all<单位>()) {
            if (u->阵营 == 单位::电脑方) {
                目标 = u->object().ref();
                break;
            }
        }
        co_await eng::Until{[this] {
            auto o = 目标.lock();
            auto* u = o ? o->get<单位>() : nullptr;
            return !u || o->destroy_pending() || u->血量 <= 0;
        }};
        break;
    }
    case 等法::结束:
        break;
    }
}

void 新手教程::放敌人() {
    eng::GameObject* o = world().instantiate(牌);
    if (auto* 卡 = o ? o->get<牌克隆体>() : nullptr) {
        卡->阵营 = 牌克隆体::人机出牌;
        卡->名字 = "普通僵尸";
        卡->费用 = 1;
    }
}

void 放置新手教程(eng::World& 世界) {
    世界.create("新手教程").add<新手教程>();
}
