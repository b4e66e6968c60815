// 铃铛: battle setup, the entrance with the computer's deployment, ending turns, the computer's turn and
// the start of a player turn.
#include "battle/bell.h"

#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/hero.h"
#include "battle/magic_bullet.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// Drives the turn cycle through 回合阶段: 1 lets the player act, 2 makes this side wait, and 0, set
// once a battle is decided, stops both. The bell's start runs 布置对局 and then 入场, which deals the
// opening hand and opens the first turn. 结束回合 normally moves the phase to 2 and starts 回合结束.
// Offline that sequence plays the computer's cards and calls 我方回合开始; online it hands over, and the
// next turn comes through 对方回合结束. The sequences share the lists in 牌本体 and wait for its animation
// queue between steps.
constexpr int 开局手牌 = 5;
constexpr int 费用上限 = 12;
constexpr int 魔弹枪数 = 7;

using 单位效果::光能数;
using 单位效果::计数;

void 运行DIY回合标签(const eng::World& 世界, int 阵营, std::string_view 标签) {
    for (单位* u : 世界.find_all<单位>()) {
        if (u->活着() && u->阵营 == 阵营 && 是DIY卡牌(u->名字)) {
            战斗接口::运行DIY标签(u->名字, 标签, nullptr, u);
        }
    }
}

// While this holds, the computer plays no card in its turn, though the turn still runs its course.
// 开局部署 does not ask it. The first name must match exactly, the second may be part of a longer one.
bool 电脑停手(const eng::World& 世界) {
    return std::ranges::any_of(世界.find_all<单位>(), [](const 单位* u) {
        return u->活着() && u->阵营 == 单位::电脑方 &&
               (u->名字 == "黑森林的入口" || u->名字.find("终末鸟") != std::string::npos);
    });
}

// Health above 0 is what marks a unit here. Copies in the build stay copies, so a unit held twice
// is twice as likely to be picked. The fallback keeps the list from being empty, which would end
// the computer's play loops at once.
std::vector<std::string> 构筑中的随从() {
    std::vector<std::string> 随从;
    for (const auto& 名 : 背景::构筑) {
        if (背景::查卡牌数值(名).血量 > 0) {
            随从.push_back(名);
        }
    }
    return 随从.empty() ? std::vector<std::string>{"哑剧演员"} : 随从;
}

// The four lists are parallel: index i holds one card's name, cost, attack and health, so their
// lengths must stay equal.
void 新手教程牌库() {
    const 卡牌数值 印 = 背景::查卡牌数值("普通僵尸");
    背景::玩家卡组.assign(40, "普通僵尸");
    背景::玩家卡组费.assign(40, 印.费用);
    背景::玩家卡组攻.assign(40, 印.攻击力);
    背景::玩家卡组血.assign(40, 印.血量);
}

// The three bosses of a run come on stage with their entrance, when the build has one.
void 放置BOSS入场(eng::World& 世界, const std::string& boss) {
    if ((boss == "变身茄子" || boss == "沉默乐团" || boss == "黑森林") &&
        世界.has_template(模板名::BOSS入场)) {
        世界.instantiate(模板名::BOSS入场);
    }
}

// The computer's list by boss; the bosses that change the player's side do it here too.
void 布置电脑卡组(eng::World& 世界) {
    // The boss name is tested before 关卡模式, so a boss listed here keeps its own list in either
    // mode. A cleared list means that the computer plays no cards.
    const std::string boss = 背景::boss名.value_or("");
    放置BOSS入场(世界, boss);
    auto& 卡组 = 牌本体::敌方卡组;
    if (boss == "变身茄子") {
        卡组 = 构筑中的随从();
    } else if (boss == "沉默乐团") {
        卡组 = {std::string(沉默乐团乐章.front())};
    } else if (boss == "黑森林") {
        卡组.assign(黑森林卡组.begin(), 黑森林卡组.end());
    } else if (boss == "新手教程") {
        卡组.clear();
        新手教程牌库();
        战斗接口::放置新手教程(世界);
    } else if (boss == "魔弹射手") {
        卡组.clear();
    } else if (!背景::关卡模式) {
        const auto& 全部 = 背景::所有敌方卡组;
        卡组 = 全部[size_t(世界.random().range(0, int(全部.size())))];
    } else if (!战斗接口::联机中()) {
        卡组 = 背景::敌方构筑;
        if (背景::进度 == 110) {
            新手牌(世界, "爱丽丝");
            新手牌(世界, "有生命的卡牌");
        }
    }
}

// A deck of single copies with 再生 gets every other unique card twice.
void 再生加印(eng::World& 世界) {
    const auto& 构筑 = 背景::构筑;
    const std::set<std::string> 不同(构筑.begin(), 构筑.end());
    // The set drops repeated names, so equal sizes prove that the build holds single copies only.
    if (不同.size() != 构筑.size() || !不同.contains("再生")) {
        return;
    }
    for (const auto& 名 : 构筑) {
        if (名 != "再生" && 背景::查技能(名).find("独一无二") != std::string::npos) {
            背景::卡组随机插入(名, 世界.random());
        }
    }
}

// An entry is the side digit, "荷叶" and the unit's name; each gives that side two of the unit.
void 召唤荷叶(eng::World& 世界) {
    auto& 效果 = 牌本体::永久效果;
    constexpr std::string_view 荷叶 = "荷叶";
    // Goes from the back because handled entries are erased: an erase shifts only indices already
    // visited.
    for (size_t i = 效果.size(); i-- > 0;) {
        const std::string e = 效果[i];
        const size_t f = e.find(荷叶);
        // An entry needs a leading digit and a name after the marker. "2荷叶坚果" has the marker at
        // byte 1, so the name cut out is "坚果" and side 2 gets two of them.
        if (f == std::string::npos || f == 0 || f + 荷叶.size() >= e.size() || e[0] < '0' || e[0] > '9') {
            continue;
        }
        const std::string 名 = e.substr(f + 荷叶.size());
        for (int k = 0; k < 2; ++k) {
            新建卡牌(世界, 名, 牌克隆体::召唤牌 + (e[0] - '0'));
        }
        效果.erase(效果.begin() + std::ptrdiff_t(i));
    }
}

eng::Until 棋盘静止() {
    return 队列令牌::等到清空(牌本体::动画队列);
}

} // namespace

void 布置对局(eng::World& 世界) {
    using B = 牌本体;
    背景::ID数 = 战斗接口::联机模式 == 2 ? 49999 : 0;
    B::我方费用 = 1;
    B::回合数 = 1;
    B::回合阶段 = 2;
    // Outside level mode the first cost grows with the player's height: at y = 50 and a draw of
    // 0.07 the product 3.5 is cut to 3, giving 4.
    B::敌方费用 = 背景::关卡模式 ? 1 : int(背景::玩家位置.y * 世界.random().range(0.05f, 0.1f)) + 1;
    布置电脑卡组(世界);
    再生加印(世界);
    // Before the heroes' own start, which shows these values.
    设定起始血量(世界);
}

int 电脑回合费用(const eng::World& 世界) {
    const int 回合 = 牌本体::回合数;
    // In the default rounding mode nearbyint takes halves to the even number: at factor 1.5, turn
    // 3 gives 4.5 and so 4, while turn 5 gives 7.5 and so 8. The light is added after the cap, so
    // the result can exceed 12.
    const int 基础 = 背景::关卡模式 ? int(std::nearbyint((背景::进度 == 111 ? 2.0 : 1.5) * 回合))
                                    : 回合 * int(std::nearbyint(背景::玩家位置.y / 10 + 1));
    return std::min(基础, 费用上限) + 光能数(世界, 2);
}

int 我方回合费用(const eng::World& 世界) {
    // Only the turn number is capped. On turn 14 with one 促销豆 and no light the cost is 12 + 2 =
    // 14.
    return std::min(牌本体::回合数, 费用上限) + 2 * 计数(牌本体::永久效果, "促销豆") + 光能数(世界, 1);
}

void 铃铛::start() {
    音源 = 找音响(world());
    布置对局(world());
    start_sequence(入场());
}

void 铃铛::on_pointer_down() {
    if (!牌本体::鼠标在作弊窗口内) {
        结束回合();
    }
}

eng::Sequence 铃铛::入场() {
    auto& t = object().transform;
    t.local_position = {-12, 0, 0};
    // It slides in from the left, so the x grows toward −7.5.
    while (std::ceil(t.local_position.x * 100) + 50 < -700) {
        t.local_position.x += (-7.5f - t.local_position.x) / 20;
        co_await eng::NextFrame{};
    }
    t.local_position = {-7.5f, 0, 0};
    if (!战斗接口::联机中()) {
        co_await 开局部署();
    }
    co_await 棋盘静止();
    const bool 后手 = 战斗接口::联机模式 == 2;
    // The side that goes second stays in phase 2 and is dealt one card fewer.
    牌本体::回合阶段 = 后手 ? 2 : 1;
    战报::回合开始(!后手);
    MessageCenter::Broadcast(消息::费用变化);
    MessageCenter::Broadcast(消息::回合开始);
    MessageCenter::Broadcast(消息::抽牌, 后手 ? 开局手牌 - 1 : 开局手牌);
    // Set only after the opening hand is dealt; from here on 对方回合结束 starts the turn itself. A turn
    // handed over earlier is taken up now, and exchange clears the flag so that it starts once.
    入场完毕_ = true;
    if (std::exchange(回合已交来_, false)) {
        我方回合开始();
    }
}

void 铃铛::对方回合结束() {
    // 布置对局 already set phase 2, so a message that arrives during the entrance passes this test and
    // is remembered below.
    if (牌本体::回合阶段 != 2) {
        return;
    }
    if (入场完毕_) {
        我方回合开始();
    } else {
        回合已交来_ = true;
    }
}

bool 铃铛::电脑试出一张() {
    const auto& 卡组 = 牌本体::敌方卡组;
    // Callers must make sure the list is not empty, or there is no valid index to draw.
    const std::string 名 = 卡组[size_t(world().random().range(0, int(卡组.size())))];
    const int 费 = 背景::查卡牌数值(名).费用;
    const bool 重复独一 = std::ranges::find(牌本体::场上单位, 名) != 牌本体::场上单位.end() &&
                          背景::查技能(名).find("独一无二") != std::string::npos;
    if (费 > 牌本体::敌方费用 || 重复独一) {
        return false;
    }
    if (牌克隆体* 牌 = 新建卡牌(world(), 名, 牌克隆体::人机出牌)) {
        牌->费用 = 费;
    }
    牌本体::敌方费用 -= 费;
    return true;
}

// Every attempt, taken or not, first survives a one-in-nine stop draw.
eng::Sequence 铃铛::开局部署() {
    // A refused card costs nothing and is retried in the same frame. When no card in the list is
    // affordable, this draw is what ends the loop.
    while (world().random().range(1, 10) != 1) {
        if (牌本体::敌方费用 <= 0 || 牌本体::敌方卡组.empty()) {
            break;
        }
        if (电脑试出一张()) {
            co_await eng::NextFrame{};
        }
    }
}

// The first attempt survives a one-in-nine stop draw, every later one a one-in-five.
eng::Sequence 铃铛::电脑出牌() {
    for (int r = world().random().range(1, 10); r != 1; r = world().random().range(1, 6)) {
        if (牌本体::敌方费用 <= 0 || 牌本体::敌方卡组.empty()) {
            break;
        }
        if (电脑试出一张()) {
            co_await eng::NextFrame{};
        }
    }
}

void 铃铛::结束回合() {
    if (牌本体::回合阶段 != 1) {
        return;
    }
    auto& 效果 = 牌本体::永久效果;
    // Each press uses up one entry, so two entries give two extra turns. The phase stays 1 and the
    // computer does not act.
    if (const auto it = std::ranges::find(效果, "T公司"); it != 效果.end()) {
        效果.erase(it);
        音响播放(音源, 音效[0]);
        start_sequence(额外回合());
        return;
    }
    // Leaving phase 1 before anything else makes a second press during the sequence do nothing.
    牌本体::回合阶段 = 2;
    战报::回合开始(false);
    战斗接口::联机回合节点(world(), 联机时机::回合结束);
    if (!战斗接口::联机中()) {
        MessageCenter::Broadcast(消息::敌人行动);
    }
    音响播放(音源, 音效[0]);
    start_sequence(回合结束());
}

eng::Sequence 铃铛::回合结束() {
    运行DIY回合标签(world(), 1, "回合结束");
    if (战斗接口::联机中()) {
        // The opponent's end of turn starts ours.
        co_await 棋盘静止();
        co_await eng::NextFrame{};
        战斗接口::联机回合节点(world(), 联机时机::交接);
        co_return;
    }
    // Must come before 我方回合开始 raises 回合数, because the cost is based on the turn that just ended.
    牌本体::敌方费用 = 电脑回合费用(world());
    MessageCenter::Broadcast(消息::回合开始);
    if (std::ranges::find(牌本体::永久效果, "魔弹射手") != 牌本体::永久效果.end()) {
        co_await 魔弹一枪();
    }
    auto& t = object().transform;
    while (std::ceil(t.local_euler.y) < 180) {
        t.local_euler.y += (180 - t.local_euler.y) / 10;
        co_await eng::NextFrame{};
    }
    t.local_euler = {};
    // The queue is checked again one frame after it empties, so an action queued in that frame
    // also finishes before the computer plays.
    do {
        co_await 棋盘静止();
        co_await eng::NextFrame{};
    } while (!牌本体::动画队列.empty());
    if (!电脑停手(world())) {
        co_await 电脑出牌();
    }
    do {
        co_await 棋盘静止();
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
    } while (!牌本体::动画队列.empty());
    我方回合开始();
}

eng::Sequence 铃铛::魔弹一枪() {
    绘制魔弹曲线(world());
    音响播放(音源, 音效[1], 1.5f);
    MessageCenter::Broadcast(消息::震屏, 10);
    for (单位* u : world().find_all<单位>()) {
        if (u->活着() && u->阵营 == 单位::玩家方 && 单位碰到魔弹曲线(*u)) {
            u->血量 = 0;
            MessageCenter::Broadcast(消息::单位受击, u->位置);
            MessageCenter::Broadcast(消息::单位数值更新, u->位置);
        }
    }
    co_await 淡出魔弹曲线(world(), 0.8f);
}

// Seven shots and the player's hero falls; before that each turn announces the next curve.
void 铃铛::魔弹倒数() {
    auto& 效果 = 牌本体::永久效果;
    const int g = int(std::ranges::count(效果, "魔弹射手"));
    if (g == 0) {
        return;
    }
    // The entries themselves are the counter. With one entry the text says 6 shots are left and a
    // second is added; at seven the hero falls instead.
    if (g >= 魔弹枪数) {
        背景::我方本体血量 = 0;
        MessageCenter::Broadcast(消息::本体血量变化, true);
        return;
    }
    const std::string 下一枪 = 决定魔弹曲线类型(world().random());
    MessageCenter::Broadcast(消息::提示文字,
                             "还剩" + std::to_string(魔弹枪数 - g) + "枪，下一枪是“" + 下一枪 + "”……");
    效果.push_back("魔弹射手");
}

eng::Sequence 铃铛::额外回合() {
    co_await 棋盘静止();
    co_await eng::NextFrame{};
    战斗接口::联机回合节点(world(), 联机时机::额外回合);
    我方回合开始();
}

namespace {

// The gatekeeper turns the draw into a choice among three pile cards (repeats allowed), and the pile pays
// one random card for it; the chosen card is a new one.
void 虫洞抽牌(eng::World& 世界) {
    auto& 牌库 = 背景::玩家卡组;
    std::vector<std::string> 发现物;
    for (int i = 0; i < 3; ++i) {
        发现物.push_back(世界.random().pick(牌库));
    }
    打开发现(世界, std::move(发现物));
    背景::卡组移除(世界.random().range(0, int(牌库.size())));
}

void 回合开始抽牌(eng::World& 世界) {
    if (单位效果::含有(牌本体::永久效果, "最后一波！")) {
        return;
    }
    // With an empty pile there is nothing to choose from, so the ordinary draw message is sent
    // instead.
    if (单位效果::含有(牌本体::永久效果, "虫洞守门员") && !背景::玩家卡组.empty()) {
        虫洞抽牌(世界);
    } else {
        MessageCenter::Broadcast(消息::抽牌, 1);
    }
}

} // namespace

void 铃铛::我方回合开始() {
    using B = 牌本体;
    运行DIY回合标签(world(), 2, "敌方回合结束");
    B::回合数 += 1;
    // Comes after the turn number is raised and before the 促销豆 entries are erased, since it counts
    // both.
    B::我方费用 = 我方回合费用(world());
    std::erase_if(B::永久效果, [](const std::string& e) { return e == "促销豆" || e == "蛋糕炸弹"; });
    // Only a waiting side becomes active. An extra turn is already in phase 1, and the 0 of a
    // decided battle is kept.
    if (B::回合阶段 == 2) {
        B::回合阶段 = 1;
    }
    B::回合剩余时间 = 60;
    B::已报秒数 = 99;
    战报::回合开始(true);
    战斗接口::联机回合节点(world(), 联机时机::回合开始);
    MessageCenter::Broadcast(消息::回合开始);
    MessageCenter::Broadcast(消息::费用变化);
    回合开始抽牌(world());
    召唤荷叶(world());
    魔弹倒数();
}
