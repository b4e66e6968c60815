// 敌方手牌.
#include "online/enemy_hand_card.h"

#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "online/online_state.h"

#include <cmath>

// Eases a card towards its place in the fan each frame, using the shared match state, until 飞出屏幕
// switches it for good to rising off the top and destroying itself.
void 敌方手牌::start() {
    渲染 = object().get<eng::SpriteRenderer>();
    音源 = 找音响(world());
    音响播放(音源, 音效[0]);
}

void 敌方手牌::update() {
    if (飞出中) {
        飞出一步();
    } else if (联机::状态.对局.对方手牌数 > 0) {
        // A count above zero is required because 排列 divides by it.
        排列(联机::状态.对局.对方手牌数);
    }
}

namespace {
// The fan rests with only its cards' lower edges showing along the top of the screen: at the bottom of its
// bob no card reaches the centres of row 0 or the opponent's hero's number. Its tilt is opened this far.
constexpr float k静止高度 = 6.2f;
constexpr float k扇形比例 = 0.4f;
// A folded hand keeps a sliver of its edges in sight, so that it does not read as an empty hand.
constexpr float k收起上移 = 0.5f;
} // namespace

void 敌方手牌::排列(int 张数) {
    const auto& 局 = 联机::状态.对局;
    const float n = float(张数);
    const float i = float(我是第几张牌);
    const float 偏 = n - 2 * i + 1;
    float y = k静止高度 + float(std::sin(world().time().time)) / 5;
    y -= 局.对方悬停索引 == 我是第几张牌 ? 1.5f : 0;
    y += 局.对方收起 ? k收起上移 : 0;
    auto& t = object().transform;
    t.local_position = 缓动::趋近(t.local_position, {偏 * -7 / n, y, -i}, 0.1f);
    t.local_euler = 缓动::趋近角度(t.local_euler, {0, 0, 偏 * -30 / n * k扇形比例}, 0.1f);
    if (渲染) {
        渲染->order_in_layer = (我是第几张牌 - 张数) * 2 - 2;
    }
}

void 敌方手牌::飞出一步() {
    auto& t = object().transform;
    // The target lies beyond the limit of 10 tested below, so the easing really crosses it.
    t.local_position = 缓动::趋近(t.local_position, {t.local_position.x, 10.5f, t.local_position.z}, 0.1f);
    if (t.local_position.y >= 10) {
        object().destroy();
    }
}
