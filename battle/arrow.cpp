// 箭头: the order arrow, and the long press on a unit that ends in the showcase or in an arrow.
#include "battle/arrow.h"

#include "battle/board.h"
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

constexpr float 弧度 = 57.29578f;
constexpr int 长按帧数 = 60;

bool 指针在格子上(const eng::World& 世界) {
    const eng::BoxCollider* 顶 = 世界.collider_at(世界.pointer_world());
    return 顶 && 顶->object().tag == "格子";
}

// A targeting cursor waiting for its target holds a token ending in "指向".
bool 有待定指向() {
    return std::ranges::any_of(牌本体::动画队列, [](const std::string& t) { return t.ends_with("指向"); });
}

} // namespace

箭头& 放置箭头(eng::World& 世界, int 格子) {
    eng::GameObject& o = 世界.create("箭头");
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::箭头);
    图.sorting_layer = "UI";
    // The picture's left half is empty: scaled by distance × 3.7 it reaches from the unit to the pointer.
    图.size = {2 / 3.7f, 0.3f / 12};
    auto& 箭 = o.add<箭头>();
    箭.位置 = 格子;
    箭.精灵渲染器 = &图;
    箭.音源 = 找音响(世界);
    箭.点击音效 = 音名::点击;
    return 箭;
}

void 箭头::start() {
    音响播放(音源, 点击音效, 0.3f);
    object().transform.local_position = 棋盘::格子中心(位置);
    出生时刻_ = world().time().time;
}

void 箭头::update() {
    auto& t = object().transform;
    const eng::Vec2 指针 = world().pointer_world();
    const eng::Vec2 d = 指针 - t.local_position.xy();
    const float 距离 = std::sqrt(d.x * d.x + d.y * d.y);
    t.local_euler.z = std::atan2(d.y, d.x) * 弧度;
    t.local_scale = {距离 * 3.7f, 12, 1};
    if (精灵渲染器) {
        精灵渲染器->color.a = 指针在格子上(world()) ? 1 : 0.5f;
    }
    // The release that ended a quick click is not the release of the arrow.
    if (world().input().button_up(0) && world().time().time != 出生时刻_) {
        音响播放(音源, 点击音效, 0.3f);
        MessageCenter::Broadcast(消息::箭头松开, 位置);
        object().destroy();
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
    if (牌本体::回合阶段 == 1 && 操作 && 剩余行动次数 > 0 && 阵营 == 1 && !有待定指向()) {
        放置箭头(world(), 位置);
    }
}
