// 键盘焦点: the walk, the frame and the keys that act where it stands.
#include "hand/keyboard_focus.h"

#include "battle/arrow.h"
#include "battle/bell.h"
#include "battle/board.h"
#include "battle/board_cell.h"
#include "battle/hero.h"
#include "battle/outside_links.h"
#include "battle/targeting_cursor.h"
#include "battle/tooltip_text.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/picture_names.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A box in canvas units (the screen-space layer the frame draws in): its corners upper right, upper left,
// lower left, lower right, and how far it is turned, in degrees.
struct 框 {
    std::array<eng::Vec2, 4> 角;
    float 转角 = 0;
    eng::Vec2 心() const { return (角[0] + 角[2]) * 0.5f; }
};

constexpr float 角大小 = 0.6f;
constexpr float 外扩 = 0.1f;

eng::Vec2 世界到画布(const eng::World& 世界, eng::Vec2 p) {
    return 世界.camera().screen_to_canvas(世界.camera().world_to_screen(p));
}

// A hero has no collider: its box is the one a released order is tested against.
std::optional<框> 目标框(const eng::World& 世界, const eng::GameObject& o) {
    if (const auto* 英雄 = o.get<本体>()) {
        const eng::Vec3 心 = 本体::静止位置(英雄->玩家本体);
        const auto 点 = [&](float x, float y) { return 世界到画布(世界, {心.x + x, 心.y + y}); };
        return 框{{点(0.85f, 0.85f), 点(-0.85f, 0.85f), 点(-0.85f, -1.35f), 点(0.85f, -1.35f)}};
    }
    const auto* c = o.get<eng::BoxCollider>();
    if (!c) {
        return std::nullopt;
    }
    const eng::Mat4 m = o.transform.world_matrix();
    const bool 画布内 = 世界.collider_canvas(*c) && 世界.collider_canvas(*c)->screen_space;
    const auto 角 = [&](float sx, float sy) {
        const eng::Vec3 p = m.apply({c->offset.x + sx * c->size.x / 2, c->offset.y + sy * c->size.y / 2, 0});
        return 画布内 ? p.xy() : 世界到画布(世界, p.xy());
    };
    框 b{{角(1, 1), 角(-1, 1), 角(-1, -1), 角(1, -1)}};
    const eng::Vec2 边 = b.角[0] - b.角[1];
    b.转角 = std::atan2(边.y, 边.x) * 57.29578f;
    return b;
}

int 等级(const eng::GameObject& o) {
    int r = 0;
    for (const auto& c : o.components()) {
        r = std::max(r, c->enabled ? c->focus_rank() : 0);
    }
    return r;
}

// Top to bottom, then left to right, as a page is read; the hand, whose cards rise and tilt under the
// frame, comes last in its own order.
void 按阅读排(const eng::World& 世界, std::vector<eng::GameObject*>& 表) {
    const auto 键 = [&世界](const eng::GameObject* o) {
        const auto* 牌 = o->get<牌克隆体>();
        if (牌 && 牌->阵营 == 牌克隆体::手牌 && !牌->在选卡层) {
            return std::pair{1e9f, float(牌->我是第几张牌)};
        }
        const eng::Vec2 c = 目标框(世界, *o)->心();
        return std::pair{-std::round(c.y * 4), c.x};
    };
    std::ranges::stable_sort(表, [&](auto* a, auto* b) { return 键(a) < 键(b); });
}

eng::GameObject* 格子对象(const eng::World& 世界, int 格) {
    for (地图格子* g : 世界.find_all<地图格子>()) {
        if (g->地图 == 格) {
            return &g->object();
        }
    }
    return nullptr;
}

// A card picked up by its key is held without the button: only the card itself tells.
牌克隆体* 拿着的牌(const eng::World& 世界) {
    for (牌克隆体* 牌 : 角色卡牌(世界, 牌克隆体::手牌)) {
        if (牌->被点击 && 牌->操作) {
            return 牌;
        }
    }
    return nullptr;
}

} // namespace

void 键盘焦点::启动(eng::World& 世界) {
    世界.keep_one<键盘焦点>("键盘焦点");
}

void 键盘焦点::start() {
    auto& 画布 = object().add<eng::Canvas>();
    画布.sorting_layer = "UI";
    画布.order = 1000;
    for (size_t i = 0; i < 角_.size(); ++i) {
        auto& 件 = world().create("焦点角", &object()).add<eng::SpriteRenderer>();
        件.set_picture(图名::焦点角);
        件.size = {角大小, 角大小};
        件.sorting_layer = "UI";
        件.object().transform.local_euler.z = 90.f * float(i);
        件.enabled = false;
        角_[i] = &件;
    }
}

键盘焦点::方式 键盘焦点::当前方式() const {
    if (!world().find_all<指向>().empty()) {
        return 方式::指向;
    }
    if (!world().find_all<箭头>().empty()) {
        return 方式::下令;
    }
    return 拿着的牌(world()) ? 方式::出牌 : 方式::浏览;
}

bool 键盘焦点::在手牌上(const eng::World& 世界) {
    const auto 焦点 = 世界.find_all<键盘焦点>();
    const auto* 牌 =
        焦点.empty() || !焦点.front()->显示中() ? nullptr : 焦点.front()->目标()->get<牌克隆体>();
    return 牌 && 牌->阵营 == 牌克隆体::手牌;
}

// Not while the enlarged view stands over everything.
bool 键盘焦点::显示中() const {
    return world().input().aimed() && 背景::展示卡牌 && 目标() && 目标()->active_in_hierarchy() &&
           !目标()->destroy_pending();
}

void 键盘焦点::update() {
    const auto& 输入 = world().input();
    // A conversation takes Enter for its lines; typed text is no command.
    if (牌本体::正在打字() || 战斗接口::对话进行中) {
        return;
    }
    if (放大时的键()) {
        画框();
        return;
    }
    const 方式 m = 当前方式();
    const bool 退格 = 输入.key_held(eng::Key::LeftShift) || 输入.key_held(eng::Key::RightShift);
    const std::pair<eng::Key, eng::Vec2> 方向键[] = {{eng::Key::Left, {-1, 0}},
                                                     {eng::Key::Right, {1, 0}},
                                                     {eng::Key::Up, {0, 1}},
                                                     {eng::Key::Down, {0, -1}}};
    if (输入.key_down(eng::Key::Tab)) {
        走(退格 ? -1 : 1);
    }
    for (const auto& [键, 向] : 方向键) {
        if (输入.key_down(键)) {
            朝(向);
        }
    }
    // A card, an order or a target just taken up moves the frame onto the nearest place it can go.
    if (const auto 表 = 候选(); 显示中() && std::ranges::find(表, 目标()) == 表.end()) {
        朝({0, 0});
    }
    if (显示中() && 输入.key_down(eng::Key::Return)) {
        确认(m);
    }
    if (输入.key_down(eng::Key::Escape)) {
        退回(m);
    }
    if (输入.key_down(eng::Key::I) && 显示中()) {
        打开提示();
    }
    if (输入.key_down(eng::Key::V) && 显示中() && 背景::展示卡牌) {
        放大();
    }
    if (输入.key_down(eng::Key::E) && m == 方式::浏览) {
        敲铃();
    }
    瞄准();
    画框();
}

// The enlarged view stands over everything: V or Escape folds it away, and that press reaches nothing else
// (a held card, an order, the quick-message window). Meanwhile the frame waits, hidden.
bool 键盘焦点::放大时的键() {
    const auto 放大 = 角色卡牌(world(), 牌克隆体::放大查看);
    if (放大.empty()) {
        return false;
    }
    auto& 输入 = world().input();
    if (输入.key_down(eng::Key::V) || 输入.key_down(eng::Key::Escape)) {
        放大.front()->收起放大();
        输入.take_key(eng::Key::V);
        输入.take_key(eng::Key::Escape);
    }
    return true;
}

std::vector<eng::GameObject*> 键盘焦点::候选() const {
    const 方式 m = 当前方式();
    std::vector<eng::GameObject*> 表;
    if (m != 方式::浏览) {
        表 = 战斗候选(m);
    } else {
        int 最高 = 0;
        std::vector<std::pair<int, eng::GameObject*>> 全部;
        for (const eng::Component* c : world().find_all<eng::Component>()) {
            eng::GameObject* o = &c->object();
            const int r = c->enabled ? c->focus_rank() : 0;
            if (r > 0 && 目标框(world(), *o) && (全部.empty() || 全部.back().second != o)) {
                全部.emplace_back(等级(*o), o);
                最高 = std::max(最高, 全部.back().first);
            }
        }
        for (const auto& [r, o] : 全部) {
            if (r == 最高) {
                表.push_back(o);
            }
        }
    }
    按阅读排(world(), 表);
    return 表;
}

// Only the places the held card, the order or the cursor can be released on; where the rules then refuse,
// they say why just as they do for the mouse.
std::vector<eng::GameObject*> 键盘焦点::战斗候选(方式 m) const {
    std::vector<eng::GameObject*> 表;
    const auto 加格 = [&](int 格) {
        if (eng::GameObject* o = 格子对象(world(), 格)) {
            表.push_back(o);
        }
    };
    if (m == 方式::出牌) {
        const bool 法术牌 = 拿着的牌(world())->是法术();
        for (int 格 = 法术牌 ? 0 : 15; 格 < 棋盘::格子数; ++格) {
            if (法术牌 || !棋盘::已占用(格)) {
                加格(格);
            }
        }
    } else if (m == 方式::指向) {
        const 指向* 标 = world().find_all<指向>().front();
        for (const 单位* u : 单位效果::活单位(world())) {
            if (指向::合规目标(*u, 标->法术)) {
                加格(u->位置);
            }
        }
    } else if (m == 方式::下令) {
        const int 从 = world().find_all<箭头>().front()->位置;
        for (int 格 = 0; 格 < 棋盘::格子数; ++格) {
            const bool 一步 =
                std::abs(格 - 从) == 5 || (std::abs(格 - 从) == 1 && 棋盘::行(格) == 棋盘::行(从));
            if (格 != 从 && (一步 || 棋盘::已占用(格))) {
                加格(格);
            }
        }
        for (本体* 英雄 : world().find_all<本体>()) {
            if (!英雄->玩家本体) {
                表.push_back(&英雄->object());
            }
        }
    }
    return 表;
}

void 键盘焦点::走(int 步) {
    const auto 表 = 候选();
    if (表.empty()) {
        return;
    }
    const auto it = std::ranges::find(表, 目标());
    if (it == 表.end() || !world().input().aimed()) {
        目标_ = (it == 表.end() ? 表.front() : *it)->ref();
        return;
    }
    const int n = int(表.size());
    目标_ = 表[size_t(((it - 表.begin()) + 步 + n) % n)]->ref();
}

// The nearest candidate that way, sideways distance counting double; a zero direction takes the nearest,
// one above counting nearer (an order starts on the cell ahead).
void 键盘焦点::朝(eng::Vec2 方向) {
    const auto 表 = 候选();
    if (表.empty()) {
        return;
    }
    const std::optional<框> 现 = 目标() ? 目标框(world(), *目标()) : std::nullopt;
    if (!现 || !world().input().aimed()) {
        走(0);
        return;
    }
    eng::GameObject* 最佳 = nullptr;
    float 最短 = 1e9f;
    for (eng::GameObject* o : 表) {
        const eng::Vec2 d = 目标框(world(), *o)->心() - 现->心();
        const float 沿 = d.x * 方向.x + d.y * 方向.y;
        const float 侧 = std::abs(d.x * 方向.y - d.y * 方向.x);
        const bool 无向 = 方向.x == 0 && 方向.y == 0;
        if (o == 目标() || (!无向 && 沿 <= 0.05f)) {
            continue;
        }
        const float 分 = 无向 ? std::hypot(d.x, d.y) - 0.5f * d.y : 沿 + 2 * 侧;
        if (分 < 最短) {
            最短 = 分;
            最佳 = o;
        }
    }
    if (最佳) {
        目标_ = 最佳->ref();
    }
}

// Enter: with the double confirmation, a first Enter only ticks a card as a first press does; a hand card is
// picked up as its digit key does; any other card takes the click that ends a press
// (a press's timing, long press and drag are the mouse's own); the order arrow and the cursor are released
// where the frame aims; anything else takes the click the mouse would give it. A held card hears Enter
// itself.
void 键盘焦点::确认(方式 m) {
    eng::GameObject* o = 目标();
    if (m == 方式::下令) {
        world().find_all<箭头>().front()->松开();
    } else if (m == 方式::指向) {
        world().find_all<指向>().front()->确认所指();
    } else if (m == 方式::浏览) {
        auto* 牌 = o->get<牌克隆体>();
        if (牌 && 牌->先打勾()) {
            return;
        }
        if (牌 && 牌->阵营 == 牌克隆体::手牌 && !牌->在选卡层) {
            牌->键盘拿起();
        } else if (牌) {
            牌->点击();
        } else {
            world().click_pointer_target();
        }
    }
}

// Escape takes an order back, the frame back on the unit; a held card puts itself back.
void 键盘焦点::退回(方式 m) {
    if (m == 方式::下令) {
        箭头* 箭 = world().find_all<箭头>().front();
        if (eng::GameObject* 格 = 格子对象(world(), 箭->位置)) {
            目标_ = 格->ref();
        }
        箭->object().destroy();
    }
}

// E presses the bell only where Enter on it could: an overlay above the board shuts it out as it does
// the mouse.
void 键盘焦点::敲铃() {
    const auto 铃 = world().find_all<铃铛>();
    const auto 表 = 候选();
    if (!铃.empty() && std::ranges::find(表, &铃.front()->object()) != 表.end()) {
        铃.front()->结束回合();
    }
}

// The unit the frame holds: on its cell, or the unit itself.
单位* 键盘焦点::所指单位() const {
    eng::GameObject* o = 目标();
    const auto* 格 = o->get<地图格子>();
    return 格 ? 单位效果::格上活单位(world(), 格->地图) : o->get<单位>();
}

void 键盘焦点::打开提示() const {
    if (const auto* 牌 = 目标()->get<牌克隆体>()) {
        战斗接口::显示悬浮提示(world(), 牌->技能);
    } else if (const 单位* u = 所指单位()) {
        战斗接口::显示悬浮提示(world(), 单位信息文字(*u));
    }
}

void 键盘焦点::放大() const {
    if (const auto* 牌 = 目标()->get<牌克隆体>()) {
        新建卡牌(world(), 牌->名字, 牌克隆体::放大查看);
    } else if (单位* u = 所指单位()) {
        u->展示();
    }
}

// The pointer stands on the middle of what the frame holds; the real pointer's move or press takes over.
void 键盘焦点::瞄准() {
    auto& 输入 = world().input();
    const bool 有键 = 输入.key_down(eng::Key::Tab) || 输入.key_down(eng::Key::Left) ||
                      输入.key_down(eng::Key::Right) || 输入.key_down(eng::Key::Up) ||
                      输入.key_down(eng::Key::Down);
    if (!目标() || (!有键 && !输入.aimed())) {
        return;
    }
    const auto b = 目标框(world(), *目标());
    if (b) {
        输入.set_aim(world().camera().canvas_to_screen(b->心()));
    }
}

// Each corner's point sits just outside the box's corner, its two strokes along the box's edges, turned
// with a tilted card.
void 键盘焦点::画框() {
    const auto b = 显示中() ? 目标框(world(), *目标()) : std::nullopt;
    const eng::Vec2 向外[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const float 弧 = b ? b->转角 / 57.29578f : 0;
    const auto 转 = [&](eng::Vec2 v) {
        return eng::Vec2{v.x * std::cos(弧) - v.y * std::sin(弧), v.x * std::sin(弧) + v.y * std::cos(弧)};
    };
    for (size_t i = 0; i < 角_.size(); ++i) {
        if (!角_[i]) {
            continue;
        }
        角_[i]->enabled = b.has_value();
        if (b) {
            const eng::Vec2 p = b->角[i] + 转(向外[i] * (外扩 - 角大小 / 2));
            auto& t = 角_[i]->object().transform;
            t.local_position = {p.x, p.y, 0};
            t.local_euler.z = b->转角 + 90.f * float(i);
        }
    }
}

nlohmann::json 键盘焦点::导出() const {
    if (!显示中()) {
        return nullptr;
    }
    static constexpr const char* 方式名[] = {"浏览", "出牌", "下令", "指向"};
    nlohmann::json d{{"方式", 方式名[int(当前方式())]}, {"对象", 目标()->name}};
    if (const auto* 字 = 目标()->get_in_children<eng::TextLabel>(); 字 && !字->text.empty()) {
        d["文字"] = 字->text;
    }
    if (const auto* 格 = 目标()->get<地图格子>()) {
        d["格子"] = 格->地图;
    }
    if (const auto* 牌 = 目标()->get<牌克隆体>()) {
        d["牌"] = 牌->名字;
    }
    if (const auto* 英雄 = 目标()->get<本体>()) {
        d["本体"] = 英雄->玩家本体 ? "我方" : "敌方";
    }
    return d;
}
