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
#include "online/match_digest.h"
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
// Battle lines kept for a battle that has not started; a peer sending more before it starts is not playing.
constexpr size_t k早到上限 = 256;
constexpr long long k记录早到丢弃 = 10;
// Quick messages of the peer shown in one second of game time.
constexpr size_t k每秒快捷消息 = 2;
constexpr size_t k差异记录条数 = 8;
constexpr long long k记录不一致 = 10;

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

// Sent before this side's first snapshot and at each "E" taken over: the snapshots after it were built
// knowing every hand-over of the peer it counts.
void 告知接手() {
    局().已告知接手 = true;
    战斗接口::发联机消息("K|" + std::to_string(局().对方交出数));
}

void 发出快照(std::string 行) {
    if (!局().已告知接手) {
        告知接手();
    }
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

// False for a snapshot the peer built before it took over the turn this side handed over. A peer that
// counts its hand-overs ("K|") is judged by that count; one that never sent it by its turn number, which
// a card that sets the turn number back fools.
bool 对方已接手(const 联机快照::快照& 快) {
    auto& 交出时 = 局().交出时对方回合;
    const bool 已接手 =
        局().对方已接手数 >= 0 ? 局().对方已接手数 >= 局().我方交出数 : !(交出时 && 快.回合数 == *交出时);
    if (!已接手) {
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
    if (std::exchange(局().整体快照, false)) {
        eng::log_info("联机校验：收到对方的完整状态，整体应用");
        局().对方回合数 = 结果.值().回合数;
        联机快照::应用(世界, 结果.值(), true);
    } else if (对方已接手(结果.值())) {
        联机快照::应用(世界, 结果.值());
    }
}

void 收接手(std::string_view 行) {
    const auto n = 解析整数(正文(行));
    // No more hand-overs than this side made: a larger count would make every stale snapshot look new.
    if (n && *n >= 0 && *n <= 局().我方交出数) {
        局().对方已接手数 = std::max(局().对方已接手数, *n);
    } else {
        eng::log_warning("联机：接手计数无效：" + std::string(正文(行).substr(0, 40)));
    }
}

// "V|count|digest|account": the peer's account of the board it hands over. A mismatch is logged with both
// digests and the cells that differ, and the peer is asked for its whole state.
void 收校验(const eng::World& 世界, std::string_view 行) {
    const std::string_view 文 = 正文(行);
    const size_t 一 = 文.find('|'), 二 = 一 == std::string_view::npos ? 一 : 文.find('|', 一 + 1);
    const auto 次 = 二 == std::string_view::npos ? std::nullopt : 解析整数(文.substr(0, 一));
    if (!次 || 牌本体::回合阶段 != 2) {
        return;
    }
    const std::string_view 对方文本 = 文.substr(二 + 1);
    const std::string 我方文本 = 联机校验::接收方文本(世界);
    if (我方文本 == 对方文本) {
        return;
    }
    if (++联机::状态.校验不一致 <= k记录不一致) {
        std::string 记 = "联机校验不一致：第" + std::to_string(*次) + "次交接，我方 " +
                         联机校验::摘要(我方文本) + "，对方 " + 联机校验::摘要(对方文本) + "，差异：";
        const auto 差 = 联机校验::差异(我方文本, 对方文本);
        for (size_t i = 0; i < 差.size() && i < k差异记录条数; ++i) {
            记 += (i ? " " : "") + 差[i].substr(0, 120);
        }
        eng::log_warning(记);
    }
    // One request a hand-over, however often the peer repeats its account.
    if (局().请求修复交出数 != *次) {
        局().请求修复交出数 = int(*次);
        局().待修复 = true;
        战斗接口::发联机消息("VR|" + std::to_string(*次));
    }
}

// The peer found the board of this side's last hand-over different: "VF|" and the whole state, once per
// hand-over.
void 收修复请求(eng::World& 世界, std::string_view 行) {
    const auto 次 = 解析整数(行.substr(3));
    if (!次 || *次 != 局().我方交出数 || 局().已修复交出数 == *次) {
        return;
    }
    局().已修复交出数 = *次;
    战斗接口::发联机消息("VF|");
    发出快照(联机快照::构建(世界));
}

void 收校验行(eng::World& 世界, std::string_view 行) {
    if (行.starts_with("VR|")) {
        收修复请求(世界, 行);
    } else if (行 == "VF|") {
        // Only the repair this side asked for: unasked, a whole state would let the peer set the board at
        // will.
        局().整体快照 = std::exchange(局().待修复, false);
    } else if (行.starts_with("V|")) {
        收校验(世界, 行);
    }
}

void 收出牌(eng::World& 世界, std::string_view 行) {
    const std::string_view 文 = 正文(行);
    const size_t 竖 = 文.rfind('|');
    // The slot is what follows the last bar: "C|名|3" gives 名 and slot 3. Without a readable number
    // the whole text is the name, slot 1 is used for the animation and nothing is queued for
    // deletion.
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

// At most 2 a second of game time: the rest are counted and dropped.
bool 快捷消息有余额(double 现在) {
    auto& 时刻 = 局().快捷消息时刻;
    while (!时刻.empty() && 现在 - 时刻.front() >= 1) {
        时刻.pop_front();
    }
    if (时刻.size() >= k每秒快捷消息) {
        if (++联机::状态.快捷消息丢弃 == 1) {
            eng::log_warning("联机：对方的快捷消息太快，多出的不显示");
        }
        return false;
    }
    时刻.push_back(现在);
    return true;
}

// Drawn as plain text, so any markup shows as typed; its length is bounded, and so are the new characters
// it may add to the font atlas over the match (each addition rebuilds the atlas).
void 收快捷消息(const eng::World& 世界, std::string_view 行) {
    if (!快捷消息有余额(世界.time().time)) {
        return;
    }
    const std::string 文 = eng::valid_utf8(正文(行));
    size_t i = 0;
    for (int n = 0; i < 文.size() && n < k快捷消息字数; ++n) {
        eng::next_code_point(文, i);
    }
    牌本体::显示对方飘字(文.substr(0, i), 局().对方新字形余量);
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
            ++局().对方交出数;
            告知接手();
            收回合结束(世界);
        }
        return true;
    case 'K':
        收接手(行);
        return true;
    case 'V':
        if (可行) {
            收校验行(世界, 行);
        }
        return true;
    case 'M':
        收快捷消息(世界, 行);
        return true;
    default:
        return false;
    }
}

bool 是战斗类(char 类) {
    return std::string_view("NCGTEMKV").find(类) != std::string_view::npos;
}

// Between the joiner's ready and the battle's load the host's first snapshot and "E" can arrive: kept in
// order for the battle, never for a battle that is not coming.
void 留待开战(const std::string& 行) {
    auto& s = 联机::状态;
    if (!s.准备流程已启动) {
        return;
    }
    if (局().早到行.size() < k早到上限) {
        局().早到行.push_back(行);
    } else if (++s.早到丢弃行数 <= k记录早到丢弃) {
        eng::log_warning("联机：战斗开始前收到的行太多，丢弃：" + 行.substr(0, 40));
    }
}

void 取出早到行(eng::World& 世界) {
    for (const std::string& 行 : std::exchange(局().早到行, {})) {
        处理战斗行(世界, 行);
    }
}

void 登记离场(float ID, int 类型) {
    if (eng::App::exists()) {
        局().离场名单[单位编号::整数(ID)] = {类型, eng::App::current().world().time().time};
    }
}

void 登记待战吼(单位& u) {
    局().待战吼单位.push_back(u.object().ref());
}

// After the hand-over's snapshot, before its "E".
void 发出校验(const eng::World& 世界) {
    if (战斗接口::联机中() && 双方都在()) {
        const std::string 文本 = 联机校验::发送方文本(世界);
        战斗接口::发联机消息("V|" + std::to_string(局().我方交出数) + "|" + 联机校验::摘要(文本) + "|" +
                             文本);
    }
}

void 回合节点(eng::World& 世界, 联机时机 时机) {
    switch (时机) {
    case 联机时机::回合结束:
        ++局().我方交出数;
        局().进入等待时刻 = 世界.time().time;
        局().交出时对方回合 = 局().对方回合数;
        break;
    case 联机时机::交接:
        立即发送快照(世界);
        发出校验(世界);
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
    eng::World* 世界 = 战斗世界();
    if (!世界) {
        留待开战(行);
        return true;
    }
    取出早到行(*世界);
    return 处理战斗行(*世界, 行);
}

void 立即发送快照(eng::World& 世界) {
    if (战斗接口::联机中() && 双方都在()) {
        发出快照(联机快照::构建(世界));
    }
}

void 发送终局快照() {
    if (eng::World* 世界 = 战斗世界(); 世界 && 战斗接口::联机中() && !局().对战已结束) {
        发出快照(联机快照::构建(*世界));
    }
}

void 定时发送快照(eng::World& 世界) {
    取出早到行(世界);
    if (局().对方称胜 && 背景::我方本体血量 <= 0) {
        联机::收到结果(true);
    }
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

void 续连后对账() {
    if (eng::World* 世界 = 战斗世界(); 世界 && 牌本体::回合阶段 == 1 && !局().对战已结束) {
        立即发送快照(*世界);
        发出校验(*世界);
    }
}

void 结算待战吼() {
    // The list is emptied before the first battlecry runs, so a unit registered during one waits
    // for the next call instead of changing the list being walked.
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
