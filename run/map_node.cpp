// 地图端点.
#include "run/map_node.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "engine/world.h"

#include <cmath>

namespace {

bool 同一格(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    // The squared distance is compared, so points within 0.00001 count as one cell. This absorbs
    // rounding when positions travel as text.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

float 趋近值(float 值, float 目标) {
    return 值 + (目标 - 值) / 15;
}

void 缩放趋近(eng::Transform& t, float 目标) {
    t.local_scale.x = 趋近值(t.local_scale.x, 目标);
    t.local_scale.y = 趋近值(t.local_scale.y, 目标);
}

} // namespace

// Six fields, start then end, each x, y, z. 刷新数据 splits them in this order, so both must change
// together.
std::string 地图端点::道路消息(eng::Vec3 起, eng::Vec3 止) {
    return 连接(
        {小数文字(起.x), 小数文字(起.y), 小数文字(起.z), 小数文字(止.x), 小数文字(止.y), 小数文字(止.z)},
        ",");
}

void 地图端点::awake() {
    SR = object().get<eng::SpriteRenderer>();
    MessageCenter::Subscribe(消息::地图路径可达, 消息处理(*this, &地图端点::刷新数据));
}

void 地图端点::start() {
    start_sequence(出场());
}

eng::Sequence 地图端点::出场() {
    // update looks for the player's node only from its second call on, so the wait gives the roads
    // time to be announced before 可到达 is read.
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
    if (可到达) {
        co_return;
    }
    if (SR) {
        SR->color = 灰色;
    }
    auto& s = object().transform.local_scale;
    // The approach never quite reaches 1, so the loop ends above 0.999 and the scale is then set
    // exactly.
    while (std::ceil(s.x * 1000) < 1000) {
        缩放趋近(object().transform, 1);
        co_await eng::NextFrame{};
    }
    s = {1, 1, s.z};
}

void 地图端点::update() {
    // A frame late, so that every node of the map listens before the first road is announced.
    if (检查已排程_) {
        检查位置();
    }
    检查已排程_ = true;
    if (!可到达 || 已点击) {
        return;
    }
    const bool 悬停 = world().pointer_target() == &object();
    const float t = float(world().time().time);
    // A reachable node pulses between 0.75 and 1.25 about every 3.1 seconds, and grows towards 1.5
    // under the pointer.
    缩放趋近(object().transform, 悬停 ? 1.5f : 1 + 0.25f * std::sin(2 * t));
}

// Runs its body once per node, guarded by 已加载. The player's node at column 2, row 3 with roads -1
// and 0 announces (1, 4) and (2, 4), and the nodes there open themselves.
void 地图端点::检查位置() {
    if (已加载 || !同一格(理论位置, 背景::玩家位置)) {
        return;
    }
    可到达 = false;
    标记已到达();
    已加载 = true;
    for (int d : 道路方向) {
        const eng::Vec3 止{理论位置.x + float(d), 理论位置.y + 1, 理论位置.z};
        MessageCenter::Broadcast(消息::地图路径可达, 道路消息(理论位置, 止));
    }
}

void 地图端点::标记已到达() {
    已到达 = true;
    if (SR) {
        SR->color = 灰色;
    }
    // The pencil cross over a visited node, when the node's look has one.
    if (eng::GameObject* 叉 = object().find_child("划掉")) {
        叉->set_active(true);
    }
}

void 地图端点::刷新数据(const 消息数据& 数据) {
    const auto 数 = 分割(转文字(数据), ",");
    if (数.size() != 6) {
        return;
    }
    float v[6];
    for (size_t i = 0; i < 6; ++i) {
        v[i] = 解析小数(数[i]).value_or(0);
    }
    const eng::Vec3 起{v[0], v[1], v[2]}, 止{v[3], v[4], v[5]};
    if (同一格(起, 理论位置)) {
        return;
    }
    // Any node of the last row leads to the boss, whatever its roads.
    if (同一格(止, 理论位置) || (boss && 起.y == 理论位置.y - 1)) {
        可到达 = true;
        if (SR) {
            SR->color = {1, 1, 1, 1};
        }
    }
}

void 地图端点::on_pointer_down() {
    if (world().find("转场") || !可到达 || 已点击) {
        return;
    }
    可到达 = false;
    标记已到达();
    背景::玩家位置 = 理论位置;
    // The path stores row first, then column.
    背景::本局.路径.push_back({int(理论位置.y), int(理论位置.x)});
    if (auto* 音 = world().find("音响"); 音 && !音效.empty()) {
        if (auto* 源 = 音->get<eng::AudioSource>()) {
            源->play_one_shot(音效);
        }
    }
    if (boss) {
        背景::boss名 = boss名;
    }
    for (地图端点* 点 : world().find_all<地图端点>()) {
        // Once the player's position has changed, 检查位置 can open the next nodes while the
        // transition still runs; this flag keeps them from being pressed.
        点->已点击 = true;
    }
    战斗接口::转场到(world(), 房间类型);
}
