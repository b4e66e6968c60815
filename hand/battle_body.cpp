// 牌本体: the battle scene's start (cells, heroes, battle-long effects, the draw pile with innate cards on
// top, window layout), drawing, and the per-frame hand offset, keys, empty-board clicks and wheel scroll.
#include "hand/battle_body.h"

#include "battle/board.h"
#include "battle/board_cell.h"
#include "battle/hero.h"
#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/imgui_layer.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_dump.h"
#include "hand/card.h"
#include "hand/diy_chain.h"
#include "hand/hand_layout.h"
#include "hand/keyboard_focus.h"
#include "hand/token_audit.h"

#include <algorithm>
#include <cmath>

namespace {

void 洗牌(std::vector<std::string>& 牌, eng::Random& 随机) {
    for (int i = int(牌.size()) - 1; i > 0; --i) {
        std::swap(牌[size_t(i)], 牌[size_t(随机.range(0, i + 1))]);
    }
}

// The size the immediate-mode windows are laid out in (the output's pixels).
eng::Vec2 屏幕尺寸() {
    if (eng::App::exists() && eng::App::current().gui() && eng::App::current().gui()->initialised()) {
        const ImVec2 s = ImGui::GetIO().DisplaySize;
        if (s.x > 0 && s.y > 0) {
            return {s.x, s.y};
        }
    }
    return {1280, 720};
}

} // namespace

void 牌本体::start() {
    // The curtain allows the enlarged view when it opens a screen; a battle opened without one (from the
    // command line) must allow it as well.
    背景::展示卡牌 = true;
    每场 = {};
    战斗接口::对话进行中 = false;
    DIY连锁::重置();

    MessageCenter::Subscribe(消息::手牌离开, 消息处理(*this, &牌本体::移除手牌));
    MessageCenter::Subscribe(消息::抽牌, 消息处理(*this, &牌本体::抽牌));

    建造棋盘();
    if (战斗接口::联机中()) {
        敌方本体血量 = 30;
    }
    建造本体();
    if (背景::boss名 == "魔弹射手") {
        永久效果.push_back("魔弹射手");
    }
    建造牌库();
    if (world().has_template(模板名::显示信息)) {
        world().instantiate(模板名::显示信息);
    }
    布置窗口();
    if (eng::App::exists()) {
        eng::App::current().add_dump_section("战斗", [w = &world()] { return 战斗导出(*w); });
    }
}

// Online boards have no cells 0–4.
void 牌本体::建造棋盘() {
    for (int i = 战斗接口::联机中() ? 5 : 0; i < 20; ++i) {
        eng::GameObject* o = world().instantiate(模板名::地图);
        if (auto* 格 = o ? o->get<地图格子>() : nullptr) {
            格->地图 = i;
        }
    }
}

void 牌本体::建造本体() {
    for (const bool 玩家 : {true, false}) {
        eng::GameObject* o = world().instantiate(模板名::本体血量);
        if (auto* 英雄 = o ? o->get<本体>() : nullptr) {
            英雄->玩家本体 = 玩家;
        }
    }
}

// Innate cards always come first, each group in its own random order; the parallel lists carry the
// printed numbers so that later changes to a pile card reach the hand.
void 牌本体::建造牌库() {
    std::vector<std::string> 固有, 其余;
    for (const auto& 名 : 背景::构筑) {
        (背景::查技能(名).find("固有") != std::string::npos ? 固有 : 其余).push_back(名);
    }
    洗牌(其余, world().random());
    洗牌(固有, world().random());
    背景::玩家卡组 = 固有;
    背景::玩家卡组.insert(背景::玩家卡组.end(), 其余.begin(), 其余.end());
    背景::玩家卡组费.clear();
    背景::玩家卡组攻.clear();
    背景::玩家卡组血.clear();
    for (const auto& 名 : 背景::玩家卡组) {
        const 卡牌数值 印 = 背景::查卡牌数值(名);
        背景::玩家卡组费.push_back(印.费用);
        背景::玩家卡组攻.push_back(印.攻击力);
        背景::玩家卡组血.push_back(印.血量);
    }
}

void 牌本体::布置窗口() {
    const eng::Vec2 屏 = 屏幕尺寸();
    作弊.布置(屏);
    const float 高 = std::min(7 * 38.f + 120, 屏.y - 40);
    消息窗口矩形 = {(屏.x - 360) / 2, (屏.y - 高) / 2, 360, 高};
}

void 牌本体::抽牌(const 消息数据& 数据) {
    for (int i = 转整数(数据); i > 0; --i) {
        if (背景::玩家卡组.empty()) {
            MessageCenter::Broadcast(消息::提示文字, std::string("你已无牌可抽！"));
        } else {
            抽指定牌(0);
        }
    }
}

void 牌本体::抽指定牌(int a) {
    if (a < 0 || size_t(a) >= 背景::玩家卡组.size()) {
        return;
    }
    // A pile whose number lists fell out of step shows the printed numbers rather than crash.
    const auto 数 = [a](const std::vector<int>& 列) {
        return size_t(a) < 列.size() ? 列[size_t(a)] : 牌克隆体::取印刷值;
    };
    if (牌克隆体* 牌 = 新手牌(world(), 背景::玩家卡组[size_t(a)])) {
        牌->费用 = 数(背景::玩家卡组费);
        牌->攻击力 = 数(背景::玩家卡组攻);
        牌->血量 = 数(背景::玩家卡组血);
    }
    背景::卡组移除(a);
    MessageCenter::Broadcast(消息::玩家抽到牌);
}

void 牌本体::移除手牌(const 消息数据&) {
    手牌数 -= 1;
}

void 牌本体::update() {
    审计动画队列();
    auto& 输入 = world().input();
    if (选牌 == 拿着牌 && (!输入.button_held(0) || 输入.focus_gained())) {
        选牌 = 0;
    }
    const bool 空格 = 输入.key_held(eng::Key::Space) && !消息窗口;
    手牌已藏起 = 空格 || 选牌 == 拿着牌 || 收起手牌 || 指向选择中;
    坐标 = float(std::sin(world().time().time) / 5 - (手牌已藏起 ? 2.5 : 0));
    更新手牌沉下();
    if (空格 != 上次空格_) {
        上次空格_ = 空格;
        战斗接口::发联机消息(空格 ? "S|1" : "S|0");
    }
    处理按键();
    作弊.处理指针(输入);
    更新飘字();
    联机回合计时();
    if (战斗接口::联机中() && 战斗接口::状态.联机每帧) {
        战斗接口::状态.联机每帧(world());
    }
    鼠标在作弊窗口内 = 指针在窗口内() || 弹窗打开中;
    if (输入.button_down(0) && !鼠标在作弊窗口内 && !战斗接口::对话进行中) {
        点击空处();
        提示入场中单位();
    }
    滚动手牌();
    输入.set_composition_enabled(!消息窗口);
}

// Once a frame, after the last frame's animations have stepped and their owners' clean-ups have run.
void 牌本体::审计动画队列() {
#ifndef NDEBUG
    auto 无主 = 令牌审计::无主令牌(world(), 动画队列);
    for (const std::string& t : 无主) {
        if (std::ranges::find(已报无主令牌_, t) == 已报无主令牌_.end()) {
            eng::log_error("动画队列中的令牌已无主：" + t);
        }
    }
    已报无主令牌_ = std::move(无主);
#endif
}

void 牌本体::on_destroy() {
    world().input().set_composition_enabled(true);
}

void 牌本体::处理按键() {
    const auto& 输入 = world().input();
    if (输入.key_down(eng::Key::F12)) {
        作弊.显示窗口 = !作弊.显示窗口;
    }
    if (输入.key_down(eng::Key::B) && !消息窗口 && !战斗接口::对话进行中) {
        消息窗口 = true;
    } else if (输入.key_down(eng::Key::Escape) && 消息窗口) {
        消息窗口 = false;
    }
}

bool 牌本体::正在打字() {
    if (消息窗口) {
        return true;
    }
    const eng::ImGuiLayer* 层 = eng::App::exists() ? eng::App::current().gui() : nullptr;
    return 层 && 层->wants_text_input();
}

bool 牌本体::指针在窗口内() const {
    const eng::Vec2 p = world().input().pointer_screen();
    return 作弊.包含(p) || (消息窗口 && 消息窗口矩形.包含(p));
}

// The hand stays down through the other side's turn and while the board plays something, so that what
// happens on the support line is never hidden; the pointer must come down to the strip again to raise it.
// The keyboard's frame raises it while it stands on a hand card, and only then.
void 牌本体::更新手牌沉下() {
    const float y = world().pointer_world().y;
    const bool 可抬 = 回合阶段 == 1 && 动画队列.empty();
    const bool 键盘 = world().input().aimed();
    const bool 离开 = 键盘 ? !键盘焦点::在手牌上(world()) : y > 手牌布局::抬起区顶 && !指针在手牌上();
    if (!可抬 || 离开) {
        手牌抬起 = false;
    } else if (键盘 || y < 手牌布局::带顶) {
        手牌抬起 = true;
    }
    手牌沉下 = !手牌抬起 && !有牌拿着() && 选择手牌要求 == 无人选择手牌;
}

// A card picked with its digit key is held without the button, so 选牌 does not tell.
bool 牌本体::有牌拿着() const {
    const auto 手 = 角色卡牌(world(), 牌克隆体::手牌);
    return 选牌 == 拿着牌 || std::ranges::any_of(手, [](const 牌克隆体* c) { return c->被点击; });
}

bool 牌本体::指针在手牌上() const {
    const eng::BoxCollider* 顶 = world().collider_at(world().pointer_world());
    const auto* 牌 = 顶 ? 顶->object().get<牌克隆体>() : nullptr;
    return 牌 && 牌->阵营 == 牌克隆体::手牌;
}

// A press that hits nothing but board cells folds or unfolds the hand.
void 牌本体::点击空处() {
    const auto 命中 = world().colliders_at(world().pointer_world());
    if (!std::ranges::all_of(命中, [](const eng::BoxCollider* c) { return c->object().tag == "格子"; })) {
        return;
    }
    收起手牌 = !收起手牌;
    for (牌克隆体* 牌 : 角色卡牌(world(), 牌克隆体::手牌)) {
        牌->显示打勾(false);
    }
}

// A unit takes no order before its entrance is over, and the card that is still landing on it catches the
// press first anyway: the player who pressed on it is told why nothing happens. A press on a card that
// still takes input (a hand card lying over the cell) is not meant for the unit.
void 牌本体::提示入场中单位() {
    const int 格 = 棋盘::目标格子(world());
    const eng::BoxCollider* 顶 = world().collider_at(world().pointer_world());
    const auto* 牌 = 顶 ? 顶->object().get<牌克隆体>() : nullptr;
    if (格 < 0 || (牌 && 牌->操作)) {
        return;
    }
    for (const 单位* u : world().find_all<单位>()) {
        if (u->位置 == 格 && u->阵营 == 1 &&
            std::ranges::find(u->个体动画队列, "入场") != u->个体动画队列.end()) {
            MessageCenter::Broadcast(消息::提示文字, std::string(入场中提示));
            return;
        }
    }
}

void 牌本体::滚动手牌() {
    const float 滚 = world().input().wheel();
    if (world().pointer_world().y >= -0.5f || std::fabs(滚) <= 0.001f) {
        return;
    }
    const float 上限 = 手牌布局::滚动上限(手牌数);
    牌克隆体::手牌滚动X = std::clamp(牌克隆体::手牌滚动X + 滚 * 10, -上限, 上限);
}
