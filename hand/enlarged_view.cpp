// 牌克隆体 as the enlarged view of a card (role 100): it unfolds from a flat line in the middle of the
// screen and folds away on any press, which nothing behind it takes, or on the keyboard's V or Escape. Only
// one exists at a time (背景::展示卡牌).
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_list.h"

#include <cmath>

namespace {

// Over the whole view and above every button, so that the press that folds the card away reaches nothing
// behind it. A child of the card, it goes with it.
void 加遮罩(eng::GameObject& 卡) {
    eng::GameObject& o = 卡.world().create("遮罩", &卡);
    auto& 图 = o.add<eng::SpriteRenderer>(); // no picture: it only lifts the collider above the UI layer
    图.sorting_layer = "UI";
    图.order_in_layer = 30000;
    o.add<eng::BoxCollider>().size = {1000, 1000};
}

} // namespace

void 牌克隆体::放大设置() {
    音响播放(音源, 音效[1]);
    auto& t = object().transform;
    t.local_euler = {};
    t.local_scale = {2, 0, 0};
    t.local_position = {0, 0, -400};
    背景::展示卡牌 = false;
    const eng::Color 黑{0, 0, 0, 1};
    // In the hand the name shows only under the pointer; the enlarged card is there to be read whole.
    显示名字(true);
    for (eng::TextLabel* 标签 : {名字文字, 费用文字, 技能文字, 攻击力文字, 血量文字}) {
        if (标签) {
            标签->color = 黑;
        }
    }
    if (技能文字) {
        技能文字->auto_size = true;
    }
    设在选卡层(true);
    设排序(400, 401);
    加遮罩(object());
    object().keep_across_scenes();
    // In the codex the trivia note stands beside the card; elsewhere a long press on a phone has no hover
    // to explain the card, so the view brings its explanation along.
    if (world().active_scene() == "图鉴" && 列表视图::状态.打开趣闻) {
        列表视图::状态.打开趣闻(world(), 名字);
    } else {
        战斗接口::显示悬浮提示(world(), 技能, &object());
    }
    start_sequence(放大动画());
}

eng::Sequence 牌克隆体::放大动画() {
    auto& t = object().transform;
    const auto& 输入 = world().input();
    // Not the press that opened it.
    for (bool 开头 = true; 开头 || !(输入.button_down(0) || 输入.button_down(1) || 要收起_); 开头 = false) {
        t.local_scale.x += (1 - t.local_scale.x) / 10;
        t.local_scale.y += (1 - t.local_scale.y) / 10;
        co_await eng::NextFrame{};
    }
    音响播放(音源, 音效[1]);
    while (std::floor(t.local_scale.y * 1000) > 0) {
        t.local_scale.x += (2 - t.local_scale.x) / 5;
        t.local_scale.y -= t.local_scale.y / 5;
        co_await eng::NextFrame{};
    }
    背景::展示卡牌 = true;
    object().destroy();
}
