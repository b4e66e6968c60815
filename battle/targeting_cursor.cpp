// 指向: queueing, following the pointer, the press and the closing of the targeting cursor.
#include "battle/targeting_cursor.h"

#include "battle/animation_queue.h"
#include "battle/board.h"
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float 缓动分数 = 1.f / 15;
constexpr float 点击音量 = 0.3f;

指向& 新建指向(eng::World& 世界) {
    eng::GameObject& o = 世界.create("指向");
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::指向);
    // The top layer: the cursor stays visible over units, hand cards and overlays alike.
    图.sorting_layer = "UI";
    // At its resting scale of 10 the cursor is a little narrower than a cell.
    图.size = {0.16f, 0.16f};
    o.transform.local_scale = {指向::平常缩放, 指向::平常缩放, 1};
    auto& 标 = o.add<指向>();
    标.精灵渲染器 = &图;
    标.音源 = 找音响(世界);
    标.点击音效 = 音名::点击;
    return 标;
}

bool 缩没了(float 缩放) {
    return std::nearbyint(缩放 * 1000) == 0;
}

} // namespace

指向* 打开指向(eng::World& 世界, const std::string& 法术名) {
    指向& 标 = 新建指向(世界);
    标.法术 = 法术名;
    return &标;
}

指向* 打开单位选择(eng::World& 世界, int 位置) {
    指向& 标 = 新建指向(世界);
    标.位置 = 位置;
    return &标;
}

eng::Vec3 指向::在指针处() const {
    const eng::Vec2 p = world().pointer_world();
    return {p.x, p.y, 0};
}

std::string 指向::令牌() const {
    return 队列令牌::战场令牌(float(ID), "指向");
}

void 指向::start() {
    音响播放(音源, 点击音效, 点击音量);
    牌本体::指向选择中 = true;
    ID = 队列令牌::新编号();
    牌本体::动画队列.push_back(令牌());
    正在排队 = true;
    // A waiting cursor stays out of sight: only the one whose turn it is follows the pointer.
    if (精灵渲染器) {
        精灵渲染器->enabled = false;
    }
    start_sequence(排队());
}

eng::Sequence 指向::排队() {
    co_await 队列令牌::等到队首(牌本体::动画队列, 令牌());
    正在排队 = false;
    object().transform.local_position = 在指针处();
    if (精灵渲染器) {
        精灵渲染器->enabled = true;
    }
}

void 指向::update() {
    if (!离场动画 || 正在排队) {
        return;
    }
    单位* 目标 = 指针下单位();
    跟随(目标);
    if (world().input().button_down(0) && !牌本体::鼠标在作弊窗口内 && !战斗接口::对话进行中) {
        按下(目标);
    }
}

void 指向::确认所指() {
    if (离场动画 && !正在排队) {
        按下(指针下单位());
    }
}

单位* 指向::指针下单位() const {
    const int 格 = 棋盘::目标格子(world());
    return 格 < 0 ? nullptr : 单位效果::格上活单位(world(), 格);
}

void 指向::跟随(const 单位* 目标) {
    auto& t = object().transform;
    t.local_position = 在指针处();
    const float 目标缩放 = 目标 && 合规目标(*目标, 法术) ? 瞄准缩放 : 平常缩放;
    const float s = 缓动::趋近(t.local_scale.x, 目标缩放, 缓动分数);
    t.local_scale = {s, s, 1};
}

void 指向::按下(单位* 目标) {
    if (目标 && !合规目标(*目标, 法术)) {
        MessageCenter::Broadcast(消息::提示文字, std::string(无效目标提示));
        音响播放(音源, 点击音效, 点击音量);
        return;
    }
    if (!目标 && !已提示空放) {
        已提示空放 = true;
        MessageCenter::Broadcast(消息::提示文字, std::string(空放提示));
        音响播放(音源, 点击音效, 点击音量);
        return;
    }
    确认();
}

void 指向::确认() {
    离场动画 = false;
    音响播放(音源, 点击音效, 点击音量);
    if (法术 == 单位选择) {
        MessageCenter::Broadcast(消息::单位选择确认, 位置);
    } else {
        指向法术();
    }
    start_sequence(关闭());
}

bool 指向::合规目标(const 单位& 目标, const std::string& 法术名) {
    const auto 表 = 指向效果表();
    const auto 行 = std::ranges::find(表, std::string_view(法术名), &指向效果行::法术);
    const bool 只限己方 = 行 != 表.end() && 行->只限己方;
    return !只限己方 || 目标.阵营 == 单位::玩家方;
}

void 指向::指向法术() {
    单位* 目标 = 指针下单位();
    if (目标 && !施加指向效果(法术, *目标)) {
        eng::log_warning("指向的法术没有单位效果：" + 法术);
    }
}

eng::Sequence 指向::关闭() {
    auto& t = object().transform;
    while (!缩没了(t.local_scale.x) && !缩没了(t.local_scale.y)) {
        t.local_scale = {t.local_scale.x * (1 - 缓动分数), t.local_scale.y * (1 - 缓动分数), 1};
        co_await eng::NextFrame{};
    }
    队列令牌::移除(牌本体::动画队列, 令牌());
    object().destroy();
}

void 指向::on_destroy() {
    // A cursor that goes with its scene before it closed must not leave its token holding the queue.
    if (ID != 0) {
        队列令牌::移除(牌本体::动画队列, 令牌());
    }
    if (world().find_all<指向>().empty()) {
        牌本体::指向选择中 = false;
    }
}
