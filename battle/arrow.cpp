// 箭头: the order arrow, and the long press on a unit that ends in the showcase or in an arrow.
#include "battle/arrow.h"

#include "battle/board.h"
#include "battle/hero.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float 每弧度度数 = 57.29578f;
constexpr int 长按帧数 = 60;
// World units: about 11 px of shaft and a 45 × 36 px head at 1280 × 720.
constexpr float 杆宽 = 0.16f;
constexpr float 头长 = 0.62f;
constexpr float 头宽 = 0.5f;
// The shaft ends under the head's notched back, so no gap shows between them.
constexpr float 杆入头 = 0.7f;

// The arrow shows in full over what it can be released on: a cell, or the enemy hero.
bool 指针在目标上(const eng::World& 世界) {
    const eng::BoxCollider* 顶 = 世界.collider_at(世界.pointer_world());
    return (顶 && 顶->object().tag == "格子") || 本体::指着(世界.pointer_world(), false);
}

// A targeting cursor waiting for its target holds a token ending in "指向".
bool 有待定指向() {
    return std::ranges::any_of(牌本体::动画队列, [](const std::string& t) { return t.ends_with("指向"); });
}

eng::SpriteRenderer& 箭头部件(eng::GameObject& 箭, const char* 名, const char* 图, int 次序) {
    auto& 件 = 箭.world().create(名, &箭).add<eng::SpriteRenderer>();
    件.set_picture(图);
    件.sorting_layer = "UI";
    件.order_in_layer = 次序;
    return 件;
}

} // namespace

箭头& 放置箭头(eng::World& 世界, int 格子) {
    eng::GameObject& o = 世界.create("箭头");
    auto& 箭 = o.add<箭头>();
    箭.位置 = 格子;
    箭.精灵渲染器 = &箭头部件(o, "箭杆", 图名::箭杆, 0);
    箭.箭尖 = &箭头部件(o, "箭尖", 图名::箭头, 1);
    箭.音源 = 找音响(世界);
    箭.点击音效 = 音名::点击;
    // Laid out at once: the frame it appears in is drawn before its first update.
    o.transform.local_position = 棋盘::格子中心(格子);
    箭.指向(世界.pointer_world());
    return 箭;
}

void 箭头::start() {
    音响播放(音源, 点击音效, 0.3f);
    出生时刻_ = world().time().time;
}

void 箭头::update() {
    指向(world().pointer_world());
    const float 透明 = 指针在目标上(world()) ? 1 : 0.5f;
    for (eng::SpriteRenderer* 件 : {精灵渲染器, 箭尖}) {
        if (件) {
            件->color.a = 透明;
        }
    }
    // The release that ended a quick click is not the release of the arrow.
    if (world().input().button_up(0) && world().time().time != 出生时刻_) {
        松开();
    }
}

void 箭头::松开() {
    if (object().destroy_pending()) {
        return;
    }
    音响播放(音源, 点击音效, 0.3f);
    MessageCenter::Broadcast(消息::箭头松开, 位置);
    object().destroy();
}

// The arrow turns toward the pointer along its x; the head keeps its size and only shrinks when the
// pointer comes closer than one head length, so nothing ever reaches behind the unit or past the pointer.
void 箭头::指向(eng::Vec2 指针) {
    auto& t = object().transform;
    const eng::Vec2 d = 指针 - t.local_position.xy();
    const float 距离 = std::max(std::hypot(d.x, d.y), 0.01f);
    t.local_euler.z = std::atan2(d.y, d.x) * 每弧度度数;
    const float 长 = std::min(头长, 距离);
    if (箭尖) {
        箭尖->size = {长, 头宽 * 长 / 头长};
        箭尖->object().transform.local_position = {距离 - 长 / 2, 0, 0};
    }
    if (精灵渲染器) {
        const float 杆长 = 距离 - 长 * 杆入头;
        精灵渲染器->size = {杆长, 杆宽};
        精灵渲染器->object().transform.local_position = {杆长 / 2, 0, 0};
    }
}

void 单位::on_pointer_down() {
    if (!战斗接口::对话进行中 && !牌本体::鼠标在作弊窗口内) {
        start_sequence(长按());
    }
}

eng::Sequence 单位::长按() {
    for (int i = 0; i < 长按帧数 && 碰到鼠标() && world().input().button_held(0); ++i) {
        co_await eng::NextFrame{};
    }
    if (碰到鼠标() && world().input().button_held(0) && 背景::展示卡牌) {
        展示();
        co_return;
    }
    if (牌本体::回合阶段 == 1 && 操作 && 剩余行动次数 > 0 && 阵营 == 单位::玩家方 && !有待定指向()) {
        放置箭头(world(), 位置);
    }
}
