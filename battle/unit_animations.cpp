// 单位: the animations of a unit's actions: attack (projectile or lunge), move, burrow, the number update
// with hurt and death, grey-out and refresh, leaving and the transformation. Each holds its queue tokens
// from the moment it is started, so the board plays one thing at a time.
#include "battle/unit.h"

#include "battle/animation_queue.h"
#include "battle/board.h"
#include "battle/hero.h"
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/visibility.h"
#include "core/message_ids.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float 弧度 = 180 / std::numbers::pi_v<float>;
// World units a melee attacker draws back before it lunges.
constexpr float k后撤距离 = 0.3f;

bool 是远程(std::string_view 名) {
    static constexpr std::string_view 远程名[] = {"玉米投手", "卷心菜投手", "西瓜投手", "狙击豌豆",
                                                  "豌豆迫击炮"};
    return 名.find("射手") != std::string_view::npos || std::ranges::find(远程名, 名) != std::end(远程名);
}

std::string 子弹图(std::string_view 名) {
    if (名 == "玉米投手") {
        return "子弹/黄油子弹";
    }
    if (名 == "卷心菜投手") {
        return "子弹/卷心菜子弹";
    }
    if (名 == "西瓜投手") {
        return "子弹/西瓜子弹";
    }
    return "子弹/豌豆子弹";
}

void 设缩放(eng::Transform& t, float s) {
    t.local_scale = {s, s, s};
}

float 距离(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// One frame of the transformation: the card turns about y while its scale pulses once.
void 翻转一步(eng::Transform& t, float& p, float 目标角) {
    p = 缓动::趋近(p, std::numbers::pi_v<float>, 1 / 15.f);
    设缩放(t, 单位::场上缩放 - std::sin(2 * std::numbers::pi_v<float> - p) / 5);
    t.local_euler.y = 缓动::趋近(t.local_euler.y, 目标角, 1 / 15.f);
}

bool 有音效(eng::World& 世界, const std::string& 名) {
    return 世界.resources().sound(名) != nullptr;
}

} // namespace

eng::Sequence 单位::攻击(int 敌人, std::string 敌人名) {
    const std::string 个体令牌 = 队列令牌::编号令牌("攻击");
    const std::string 战场令牌 = 队列令牌::战场令牌(ID, "攻击");
    个体动画队列.push_back(个体令牌);
    牌本体::动画队列.push_back(战场令牌);
    const 落击 击 = 敌人 == 本体目标 ? 落击{消息::本体血量变化, 阵营 == 电脑方} : 落击{消息::单位数值更新, 敌人};
    未落击_.push_back(击);
    // Before the wait: what the attack triggers (a charmed attacker leaving, a snowman dying) queues
    // behind the attack itself.
    攻击后(敌人名);
    co_await 队列令牌::等到队首(个体动画队列, 个体令牌, 牌本体::动画队列, 战场令牌);
    const bool 打本体 = 敌人 == 本体目标;
    const bool 目标还在 = 打本体 || std::ranges::any_of(world().find_all<单位>(),
                                                        [&](const 单位* u) { return u->位置 == 敌人; });
    if (目标还在) {
        设排序(10, 10);
        const eng::Vec3 瞄准点 = 打本体 ? 本体::静止位置(阵营 != 玩家方) : 棋盘::格子中心(敌人);
        co_await 攻击转向(瞄准点);
        if (战斗接口::联机中()) {
            战斗接口::发联机消息("T|" + 队列令牌::ID文字(ID) + "|" + std::to_string(敌人) + "|" +
                                 (是远程(名字) ? "1" : "0"));
        }
        // Named first: g++ 12 destroys a conditional's temporary twice under co_await.
        eng::Sequence 出手 = 是远程(名字) ? 发射(瞄准点) : 近战(瞄准点);
        co_await 出手;
    }
    落下(击);
    auto& t = object().transform;
    const eng::Vec3 家 = 棋盘::格子中心(位置);
    while (距离(t.local_position, 家) > 0.001f || std::abs(缓动::角度差(t.local_euler.z, 0)) > 0.1f) {
        t.local_position = 缓动::趋近(t.local_position, 家, 0.1f);
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 0, 0.1f);
        co_await eng::NextFrame{};
    }
    t.local_position = 家;
    t.local_euler.z = 0;
    设排序(0, 0);
    if (阵营 == 玩家方 && 剩余行动次数 < 1) {
        start_sequence(萎掉了());
    }
    队列令牌::移除(个体动画队列, 个体令牌);
    队列令牌::移除(牌本体::动画队列, 战场令牌);
}

void 单位::落下(const 落击& 击) {
    if (const auto it = std::ranges::find(未落击_, 击); it != 未落击_.end()) {
        未落击_.erase(it);
    }
    MessageCenter::Broadcast(击.消息, 击.数据);
}

// The damage was dealt when the attack was given; the target shows it, or dies, only when the blow lands. A
// unit that goes first (its death can play before an attack queued behind it) lands its blows as it goes.
void 单位::落下未完攻击() {
    for (const 落击& 击 : std::exchange(未落击_, {})) {
        MessageCenter::Broadcast(击.消息, 击.数据);
    }
}

// A player's picture looks up the board and the computer's looks down.
eng::Sequence 单位::攻击转向(eng::Vec3 瞄准点) {
    auto& t = object().transform;
    const eng::Vec3 d = 瞄准点 - t.local_position;
    const float 朝向 = std::atan2(d.y, d.x) * 弧度 + (阵营 == 电脑方 ? 90.f : -90.f);
    while (std::abs(缓动::角度差(t.local_euler.z, 朝向)) > 0.1f) {
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 朝向, 0.1f);
        co_await eng::NextFrame{};
    }
}

eng::Sequence 单位::发射(eng::Vec3 瞄准点) {
    const std::string 图 = 子弹图(名字);
    eng::GameObject& 弹 = world().create("子弹");
    const eng::Vec3 起点 = object().transform.local_position;
    弹.transform.local_position = 起点;
    auto& 弹图 = 弹.add<eng::SpriteRenderer>();
    弹图.set_picture(图);
    弹图.sorting_layer = "单位";
    弹图.order_in_layer = 20;
    设缩放(弹.transform, 0.01f);
    while (std::abs(弹.transform.local_scale.x - 1) > 0.01f) {
        设缩放(弹.transform, 缓动::趋近(弹.transform.local_scale.x, 1, 1 / 20.f));
        co_await eng::NextFrame{};
    }
    const double 出发 = world().time().time;
    const float 路程 = 距离(起点, 瞄准点);
    for (;;) {
        const float 进度 = std::min(1.0f, float((world().time().time - 出发) / 0.5));
        const float p = 进度 * 进度;
        弹.transform.local_position = 起点 + (瞄准点 - 起点) * p;
        弹.transform.local_euler.z = p * 路程 * 90;
        if (进度 >= 1) {
            break;
        }
        co_await eng::NextFrame{};
    }
    单位独有音效("攻击");
    弹.destroy();
    eng::GameObject& 碎 = world().create("子弹碎片");
    碎.transform.local_position = 瞄准点;
    auto& 爆 = 碎.add<eng::ParticleBurst>();
    爆.picture = 弹图.picture;
    爆.count = world().random().range(6, 9);
    爆.lifetime = 1;
    爆.sorting_layer = "单位";
    爆.order_in_layer = 11;
    爆.play();
    const double 碎起 = world().time().time;
    while (world().time().time - 碎起 < 1) {
        auto& t = object().transform;
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 0, 0.1f);
        co_await eng::NextFrame{};
    }
    碎.destroy();
}

// A short draw-back, then the lunge: what the eye follows goes at the target, never toward the unit's own
// side.
eng::Sequence 单位::近战(eng::Vec3 瞄准点) {
    auto& t = object().transform;
    const eng::Vec3 起点 = t.local_position;
    const float 全程 = 距离(起点, 瞄准点);
    const float 后撤 = 全程 > 0 ? std::min(k后撤距离, 全程 / 3) / 全程 : 0;
    const eng::Vec3 后撤点 = 起点 + (起点 - 瞄准点) * 后撤;
    co_await 缓动::衰减等待([&] { t.local_position = 缓动::趋近(t.local_position, 后撤点, 0.1f); });
    音响播放(音源, 音效[2]);
    const eng::Vec3 冲起 = t.local_position;
    for (int i = 1; i <= 10; ++i) {
        t.local_position = 冲起 + (瞄准点 - 冲起) * (float(i) / 10);
        co_await eng::NextFrame{};
    }
    单位独有音效("攻击");
}

eng::Sequence 单位::移动() {
    const std::string 个体令牌 = 队列令牌::编号令牌("移动");
    const std::string 战场令牌 = 队列令牌::战场令牌(ID, "移动");
    个体动画队列.push_back(个体令牌);
    牌本体::动画队列.push_back(战场令牌);
    co_await 队列令牌::等到队首(个体动画队列, 个体令牌, 牌本体::动画队列, 战场令牌);
    音响播放(音源, 音效[0]);
    设排序(10, 10);
    auto& t = object().transform;
    const eng::Vec3 终点 = 棋盘::格子中心(位置);
    while (距离(t.local_position, 终点) > 0.005f) {
        t.local_position = 缓动::趋近(t.local_position, 终点, 0.1f);
        co_await eng::NextFrame{};
    }
    t.local_position = 终点;
    设排序(0, 0);
    队列令牌::移除(个体动画队列, 个体令牌);
    队列令牌::移除(牌本体::动画队列, 战场令牌);
}

// Numbered like an attack: a burrower intercepting twice before its first jump is over has two jumps queued,
// and under one plain token both would run at once, one shrinking what the other grows, for good.
eng::Sequence 单位::钻地动画() {
    const std::string 令牌 = 队列令牌::编号令牌("钻地龙");
    个体动画队列.push_back(令牌);
    co_await 队列令牌::等到队首(个体动画队列, 令牌);
    音响播放(音源, 音效[0]);
    auto& t = object().transform;
    while (std::round(t.local_scale.x * 100) > 0) {
        设缩放(t, 缓动::趋近(t.local_scale.x, 0, 0.2f));
        co_await eng::NextFrame{};
    }
    t.local_position = 棋盘::格子中心(位置);
    while (std::round(t.local_scale.x * 100) < 场上缩放 * 100) {
        设缩放(t, 缓动::趋近(t.local_scale.x, 场上缩放, 0.2f));
        co_await eng::NextFrame{};
    }
    设缩放(t, 场上缩放);
    队列令牌::移除(个体动画队列, 令牌);
}

// A dead unit always ends in its death, whatever its labels show by then: a transformation, or a rise shown
// after a random wait, may already have written the numbers it died with.
eng::Sequence 单位::数值更新() {
    if (所示血量() == 血量 && 所示攻击力() == 攻击力 && 阵营 != 死亡阵营) {
        co_return;
    }
    co_await eng::NextFrame{};
    个体动画队列.push_back("数值更新");
    co_await 队列令牌::等到队首(个体动画队列, "数值更新");
    const int 示血 = 所示血量();
    if (血量 < 示血) {
        co_await 受伤抖动();
        if (血量 <= 0) {
            co_await 死亡动画();
            co_return;
        }
    } else if (血量 > 示血) {
        co_await eng::Seconds{world().random().range(0.f, 0.75f)};
        显示血量(血量);
        start_sequence(单位贴膜(血量文字));
    }
    if (攻击力 != 所示攻击力()) {
        co_await eng::Seconds{world().random().range(0.f, 0.75f)};
        显示攻击力(攻击力);
        start_sequence(单位贴膜(攻击力文字));
    }
    if (阵营 == 死亡阵营) {
        co_await 死亡动画();
        co_return;
    }
    应用对手数值颜色();
    队列令牌::移除(个体动画队列, "数值更新");
}

eng::Sequence 单位::受伤抖动() {
    if (有音效(world(), 名字 + "受击")) {
        单位独有音效("受击");
    } else {
        音响播放(音源, 音效[1], 0.4f);
    }
    显示血量(血量);
    auto& t = object().transform;
    t.local_euler.z = float(world().random().range(-30, 31));
    设缩放(t, 场上缩放 + 0.4f + world().random().range(-0.2f, 0.2f));
    if (eng::GameObject* 粒子 = object().find_child("Particle System")) {
        if (auto* 爆 = 粒子->get<eng::ParticleBurst>()) {
            爆->play();
        }
    }
    co_await 缓动::衰减等待([&] {
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 0, 0.1f);
        设缩放(t, 缓动::趋近(t.local_scale.x, 场上缩放, 0.1f));
    });
}

eng::Sequence 单位::死亡动画() {
    单位独有音效("亡语");
    auto& t = object().transform;
    if (名字 == "土豆地雷") {
        eng::GameObject& 爆 = world().create("土豆爆炸贴图");
        爆.transform.local_position = t.local_position + eng::Vec3{0, 0, -0.5f};
        auto& 图 = 爆.add<eng::SpriteRenderer>();
        图.set_picture("土豆爆炸！");
        图.sorting_layer = "单位";
        图.order_in_layer = 10;
        if (SR) {
            设可见(*SR, false);
        }
        if (textSR) {
            textSR->object().set_active(false);
        }
        设缩放(爆.transform, 2);
        while (std::round((爆.transform.local_scale.x - 1) * 1000) > 0) {
            设缩放(爆.transform, 缓动::趋近(爆.transform.local_scale.x, 1, 0.1f));
            co_await eng::NextFrame{};
        }
        co_await eng::Seconds{2};
        const double 起 = world().time().time;
        for (float 过 = 0; 过 < 0.5f; 过 = float(world().time().time - 起)) {
            图.color.a = 1 - 2 * 过;
            co_await eng::NextFrame{};
        }
        爆.destroy();
    } else {
        const eng::Vec3 原位 = t.local_position;
        while (std::round(t.local_scale.x * 100) > 0) {
            设缩放(t, t.local_scale.x * (1 - 1 / 20.f));
            if (SR) {
                SR->color.r *= 1 - 1 / 20.f, SR->color.g *= 1 - 1 / 20.f, SR->color.b *= 1 - 1 / 20.f;
            }
            auto& r = world().random();
            t.local_position = 原位 + eng::Vec3{r.range(-0.05f, 0.05f), r.range(-0.05f, 0.05f), 0};
            co_await eng::NextFrame{};
        }
    }
    落下未完攻击();
    队列令牌::移除单位令牌(牌本体::动画队列, ID);
    object().destroy();
}

// The colour follows the actions: a grey-out gives way once the unit has actions again and the refresh
// flash once it has none. Run together, each would pull the colour back from the other's target for good,
// and the grey-out would keep its token at the head of the unit's queue.
eng::Sequence 单位::萎掉了() {
    个体动画队列.push_back("萎掉了");
    co_await 队列令牌::等到队首(个体动画队列, "萎掉了");
    while (剩余行动次数 < 1 && SR && SR->color.r > 0.7f) {
        const float v = 缓动::趋近(SR->color.r, 0.7f, 0.1f);
        SR->color = {v, v, v, SR->color.a};
        if (std::round(v * 100) <= 70) {
            break;
        }
        co_await eng::NextFrame{};
    }
    if (SR && 剩余行动次数 < 1) {
        SR->color = {0.7f, 0.7f, 0.7f, SR->color.a};
    }
    队列令牌::移除(个体动画队列, "萎掉了");
}

eng::Sequence 单位::肾宝片() {
    while (剩余行动次数 > 0 && SR && std::round(SR->color.r * 100) < 100) {
        const float v = 缓动::趋近(SR->color.r, 1, 0.1f);
        SR->color = {v, v, v, SR->color.a};
        co_await eng::NextFrame{};
    }
    if (SR && 剩余行动次数 > 0) {
        SR->color = {1, 1, 1, SR->color.a};
    }
}

eng::Sequence 单位::离场() {
    const std::string 战场令牌 = 队列令牌::战场令牌(ID, "离场");
    牌本体::动画队列.push_back(战场令牌);
    个体动画队列.push_back("离场");
    co_await 队列令牌::等到队首(个体动画队列, "离场", 牌本体::动画队列, 战场令牌);
    设排序(9, 10);
    auto& t = object().transform;
    while (t.local_euler.y < 90) {
        设缩放(t, 缓动::趋近(t.local_scale.x, 0.6f, 1 / 15.f));
        t.local_euler.y = 缓动::趋近(t.local_euler.y, 179, 1 / 15.f);
        co_await eng::NextFrame{};
    }
    const bool 回手 = 阵营 == 待回手;
    if (牌克隆体* 牌 = 新建卡牌(world(), 名字, 回手 ? 牌克隆体::回手 : 牌克隆体::送走)) {
        牌->object().transform.local_position = t.local_position;
        牌->object().transform.local_euler = t.local_euler;
        if (回手) {
            牌->费用 = 费用;
            牌->攻击力 = 攻击力;
            牌->血量 = 血量;
        }
    }
    落下未完攻击();
    队列令牌::移除单位令牌(牌本体::动画队列, ID);
    object().destroy();
}

eng::Sequence 单位::变形动画() {
    const std::string 令牌 = 队列令牌::编号令牌("变形");
    个体动画队列.push_back(令牌);
    co_await 队列令牌::等到队首(个体动画队列, 令牌);
    设排序(9, 10);
    auto& t = object().transform;
    float p = 0;
    while (t.local_euler.y < 90) {
        翻转一步(t, p, 180);
        co_await eng::NextFrame{};
    }
    单位独有音效("打出");
    选择图片();
    // The far half of the turn shows the new face the right way round.
    t.local_euler.y -= 180;
    显示攻击力(攻击力);
    显示血量(血量);
    while (std::ceil(t.local_euler.y) < 0) {
        翻转一步(t, p, 0);
        co_await eng::NextFrame{};
    }
    t.local_euler = {};
    设缩放(t, 场上缩放);
    设排序(0, 0);
    队列令牌::移除(个体动画队列, 令牌);
}
