// 联机对局: the receipt of each in-battle message, the snapshot sending and the turn hand-over.
#include "online/match_protocol.h"

#include "battle/bell.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_id.h"
#include "core/background.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "online/enemy_hand_manager.h"
#include "online/match_exchange.h"
#include "online/match_snapshot.h"
#include "online/online_state.h"
#include "online/played_card_flip.h"

#include <string_view>
#include <utility>

namespace 联机对局 {

namespace {

constexpr double k快照间隔 = 0.2;
constexpr size_t k最多待删槽 = 64;
constexpr int k快捷消息字数 = 100;

联机::对局状态& 局() {
    return 联机::状态.对局;
}

// The battle's world, or null outside the battle scene.
eng::World* 战斗世界() {
    if (!eng::App::exists()) {
        return nullptr;
    }
    eng::World& w = eng::App::current().world();
    return w.find_all<牌本体>().empty() ? nullptr : &w;
}

void 发出快照(std::string 行) {
    局().我方已告知 = 联机快照::收集本地单位ID(行);
    局().上次发送快照 = 行;
    战斗接口::发联机消息(行);
}

bool 双方都在() {
    return 背景::我方本体血量 > 0 && 牌本体::敌方本体血量 > 0;
}

// The part after the kind's "X|".
std::string_view 正文(std::string_view 行) {
    return 行.size() > 2 ? 行.substr(2) : std::string_view{};
}

// False for a snapshot the peer built before it took over the turn this side handed over.
bool 对方已接手(const 联机快照::快照& 快) {
    auto& 交出时 = 局().交出时对方回合;
    if (交出时 && 快.回合数 == *交出时) {
        return false;
    }
    交出时.reset();
    局().对方回合数 = 快.回合数;
    return true;
}

void 收快照(eng::World& 世界, std::string_view 行) {
    const auto 结果 = 联机快照::解析(行);
    if (!结果.成功()) {
        eng::log_warning("应用快照出错：" + 结果.错误().消息);
        return;
    }
    if (对方已接手(结果.值())) {
        联机快照::应用(世界, 结果.值());
    }
}

void 收出牌(eng::World& 世界, std::string_view 行) {
    const std::string_view 文 = 正文(行);
    const size_t 竖 = 文.rfind('|');
    const auto 槽 = 竖 == std::string_view::npos ? std::nullopt : 解析整数(文.substr(竖 + 1));
    if (!槽) {
        创建出牌动画(世界, std::string(文), 1);
        return;
    }
    if (局().出牌删除队列.size() < k最多待删槽) {
        局().出牌删除队列.push_back(*槽);
    }
    创建出牌动画(世界, std::string(文.substr(0, 竖)), *槽);
}

void 收悬停(std::string_view 行) {
    const auto 部 = 分割(正文(行), "|");
    const auto 槽 = 部.size() == 2 ? 解析整数(部[0]) : std::nullopt;
    if (!槽) {
        return;
    }
    if (部[1] == "1") {
        局().对方悬停索引 = *槽;
    } else if (部[1] == "0" && 局().对方悬停索引 == *槽) {
        局().对方悬停索引 = 0;
    }
}

// Drawn as plain text, so any markup shows as typed; only its length is bounded.
void 收快捷消息(std::string_view 行) {
    const std::string 文 = eng::valid_utf8(正文(行));
    size_t i = 0;
    for (int n = 0; i < 文.size() && n < k快捷消息字数; ++n) {
        eng::next_code_point(文, i);
    }
    牌本体::显示飘字(文.substr(0, i), true);
}

void 收入牌库(eng::World& 世界, std::string_view 行) {
    const std::string 名(正文(行));
    if (背景::卡牌索引(名) < 0) {
        eng::log_warning("对方塞入牌库的卡牌未知：" + 名);
        return;
    }
    背景::卡组插入(名, 世界.random().range(0, int(背景::玩家卡组.size()) + 1));
}

void 收攻击(const eng::World& 世界, std::string_view 行) {
    const auto 部 = 分割(正文(行), "|");
    if (部.size() != 3) {
        return;
    }
    const auto id = 解析整数(部[0]);
    const auto 目标 = 解析整数(部[1]);
    if (!id || !目标 || (*目标 != 单位::本体目标 && (*目标 < 0 || *目标 > 19))) {
        return;
    }
    单位* u = 联机快照::找单位(世界, *id);
    if (u && u->活着()) {
        u->幽灵攻击视觉(*目标 == 单位::本体目标 ? *目标 : 联机快照::映射位置(*目标), 部[2] == "1");
    }
}

void 收回合结束(eng::World& 世界) {
    for (铃铛* 铃 : 世界.find_all<铃铛>()) {
        铃->对方回合结束();
    }
}

// The kinds that need the battle scene and a match still running.
bool 处理战斗行(eng::World& 世界, std::string_view 行) {
    const bool 可行 = !局().对战已结束;
    switch (行[0]) {
    case 'N':
        if (可行) {
            收快照(世界, 行);
        }
        return true;
    case 'C':
        if (可行 && 行.size() >= 3) {
            收出牌(世界, 行);
        }
        return true;
    case 'G':
        if (可行 && 行.size() >= 3) {
            收入牌库(世界, 行);
        }
        return true;
    case 'T':
        if (可行 && 行.size() >= 3) {
            收攻击(世界, 行);
        }
        return true;
    case 'E':
        if (可行) {
            收回合结束(世界);
        }
        return true;
    case 'M':
        收快捷消息(行);
        return true;
    default:
        return false;
    }
}

bool 是战斗类(char 类) {
    return std::string_view("NCGTEM").find(类) != std::string_view::npos;
}

void 登记离场(float ID, int 类型) {
    if (eng::App::exists()) {
        局().离场名单[单位编号::整数(ID)] = {类型, eng::App::current().world().time().time};
    }
}

void 登记待战吼(单位& u) {
    局().待战吼单位.push_back(u.object().ref());
}

void 回合节点(eng::World& 世界, 联机时机 时机) {
    switch (时机) {
    case 联机时机::回合结束:
        局().进入等待时刻 = 世界.time().time;
        局().交出时对方回合 = 局().对方回合数;
        break;
    case 联机时机::交接:
        立即发送快照(世界);
        战斗接口::发联机消息("E");
        break;
    case 联机时机::额外回合:
        立即发送快照(世界);
        break;
    case 联机时机::回合开始:
        结算待战吼();
        break;
    }
}

} // namespace

bool 处理对局行(const std::string& 行) {
    if (行.empty()) {
        return false;
    }
    if (行[0] == 'Q') {
        return 联机交换::处理(战斗世界(), 行);
    }
    if (行[0] == 'H') {
        收悬停(行);
        return true;
    }
    if (行[0] == 'S') {
        局().对方收起 = 正文(行) == "1";
        return true;
    }
    if (!是战斗类(行[0])) {
        return false;
    }
    if (eng::World* 世界 = 战斗世界()) {
        return 处理战斗行(*世界, 行);
    }
    return true;
}

void 立即发送快照(eng::World& 世界) {
    if (战斗接口::联机中() && 双方都在()) {
        发出快照(联机快照::构建(世界));
    }
}

void 定时发送快照(eng::World& 世界) {
    const double 现在 = 世界.time().time;
    if (现在 - 局().上次发送时刻 <= k快照间隔 || 局().对战已结束 || !双方都在()) {
        return;
    }
    局().上次发送时刻 = 现在;
    std::string 行 = 联机快照::构建(世界);
    if (行 != 局().上次发送快照) {
        发出快照(std::move(行));
    }
}

void 结算待战吼() {
    for (const eng::ObjectRef& r : std::exchange(局().待战吼单位, {})) {
        const auto o = r.lock();
        单位* u = o ? o->get<单位>() : nullptr;
        if (u && u->血量 > 0 && u->阵营 == 单位::玩家方 && !u->幽灵) {
            u->战吼();
        }
    }
}

void 注册联机对局(eng::World& 世界) {
    联机::状态.对局消息钩子 = 处理对局行;
    战斗接口::状态.联机每帧 = 定时发送快照;
    战斗接口::状态.联机回合 = 回合节点;
    战斗接口::状态.登记离场 = 登记离场;
    战斗接口::状态.登记待战吼 = 登记待战吼;
    战斗接口::状态.对方构筑 = [] { return 联机::对方构筑; };
    注册敌方手牌模板(世界);
}

} // namespace 联机对局
