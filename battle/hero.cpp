// 本体: starting health, the hero's entrance and hurt animation, and the offline results of a battle.
#include "battle/hero.h"

#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/pref_keys.h"
#include "engine/app.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Keeps both heroes' health on show and turns a fall to zero into the end of the battle. 设定起始血量
// sets the numbers before the heroes start; later changes arrive as 本体血量变化, which 本体受伤 logs,
// animates and passes to 判定胜负. Offline, 胜利 and 战败 freeze the board, fill a 战斗结果, update the run or
// level and hand over the next scene; online they only report. The freeze token at the head of the
// animation queue is the shared mark that a battle is already decided.
constexpr float 场上缩放 = 10;
constexpr float 字号 = 0.6f;

using 单位效果::含有;
using 单位效果::提示;

bool 无重复且有再生(const std::vector<std::string>& 卡组) {
    const std::set<std::string> 不同(卡组.begin(), 卡组.end());
    return 不同.size() == 卡组.size() && 不同.contains("再生");
}

// Each copy is worth 10, so three copies give 30. The doubling requires a build without repeats,
// so it can only apply to a single copy, which then gives 20.
int 芦荟加成(const std::vector<std::string>& 卡组) {
    return int(std::ranges::count(卡组, "星际芦荟")) * 10 * (无重复且有再生(卡组) ? 2 : 1);
}

int 离线敌方血量(eng::World& 世界) {
    const std::string boss = 背景::boss名.value_or("");
    if (boss == "变身茄子") {
        return 2 * 背景::我方本体血量;
    }
    if (boss == "沉默乐团" || boss == "黑森林") {
        return 50;
    }
    if (boss == "新手教程") {
        // Besides returning the computer's health, the tutorial resets the player's own, whatever
        // it was before.
        背景::我方本体血量 = 30;
        return 1;
    }
    if (boss == "魔弹射手") {
        return 30;
    }
    if (背景::关卡模式) {
        return 背景::进度 == 101 ? 20 : 背景::进度 == 105 ? 1000 : 40;
    }
    // Grows with the player's height and is cut to a whole number: at y = 10 and a draw of 2.75
    // the computer has 27.
    return int(背景::玩家位置.y * 世界.random().range(2.5f, 3.5f));
}

void 冻结棋盘() {
    // The token goes to the front because 已决出胜负 looks only there. While it stays, the queue is not
    // empty, so the bell's sequences do not reach the next turn. Phase 0 makes the bell ignore
    // presses as well.
    牌本体::动画队列.insert(牌本体::动画队列.begin(), 队列令牌::冻结);
    牌本体::回合阶段 = 0;
}

} // namespace

void 设定起始血量(eng::World& 世界) {
    if (战斗接口::联机中()) {
        背景::我方本体血量 = 30 + 芦荟加成(背景::构筑);
        const auto& 对方 = 战斗接口::状态.对方构筑;
        牌本体::敌方本体血量 = 30 + 芦荟加成(对方 ? 对方() : std::vector<std::string>{});
        return;
    }
    // The computer's health comes first because "变身茄子" doubles the player's health without the
    // bonus: 40 gives it 80, and the player then goes to 50 with a 星际芦荟. Offline the bonus does
    // not grow with the number of copies.
    牌本体::敌方本体血量 = 离线敌方血量(世界);
    if (含有(背景::构筑, "星际芦荟")) {
        背景::我方本体血量 += 无重复且有再生(背景::构筑) ? 20 : 10;
    }
}

// Where the entrance ends and where every hurt animation leaves the hero.
eng::Vec3 本体::静止位置(bool 玩家本体) {
    return 玩家本体 ? eng::Vec3{5.3f, -0.7f, 0} : eng::Vec3{5.3f, 4.3f, 0};
}

// The portrait is about 1.6 units across; its number hangs 1 unit below its centre.
bool 本体::指着(eng::Vec2 点, bool 玩家本体) {
    const eng::Vec3 心 = 静止位置(玩家本体);
    // The box reaches further down than up to take in the number. For the player's hero it spans x
    // 4.45 to 6.15 and y −2.05 to 0.15.
    return std::abs(点.x - 心.x) <= 0.85f && 点.y >= 心.y - 1.35f && 点.y <= 心.y + 0.85f;
}

void 本体::start() {
    音源 = 找音响(world());
    object().transform.local_position = 玩家本体 ? eng::Vec3{5.3f, -3, 0} : eng::Vec3{5.3f, 7, 0};
    object().transform.local_euler.z = 玩家本体 ? 30.f : -30.f;
    if (auto* 图 = object().get<eng::SpriteRenderer>()) {
        图->set_picture(玩家本体 ? 图名::我方本体 : 图名::敌方本体);
    }
    MessageCenter::Subscribe(消息::本体血量变化, 消息处理(*this, &本体::本体受伤));
    刷新显示();
    // The handle is kept so that 本体受伤 can stop the entrance; two sequences would otherwise move
    // the same transform.
    动画_ = start_sequence(出场());
}

void 本体::刷新显示() {
    if (血量文字) {
        血量文字->text = std::to_string(当前血量());
    }
}

eng::Sequence 本体::出场() {
    auto& t = object().transform;
    const eng::Vec3 终点 = 静止位置(玩家本体);
    // The tilt alone decides when the glide ends; place and angle are then set exactly.
    while (std::abs(缓动::角度差(t.local_euler.z, 0)) > 0.1f) {
        t.local_position = 缓动::趋近(t.local_position, 终点, 1 / 20.f);
        t.local_euler.z = 缓动::趋近角度(t.local_euler.z, 0, 1 / 20.f);
        co_await eng::NextFrame{};
    }
    t.local_position = 终点;
    t.local_euler.z = 0;
}

void 本体::本体受伤(const 消息数据& 数据) {
    // The label holds the last health shown, so a message without a change is dropped here, as is
    // one meant for the other hero.
    if (转布尔(数据) != 玩家本体 || !血量文字 || 血量文字->text == std::to_string(当前血量())) {
        return;
    }
    // Must run before the animation rewrites the label, which is the only record of the old
    // number.
    战报::本体血量(玩家本体, std::atoi(血量文字->text.c_str()), 当前血量());
    stop_sequence(动画_);
    动画_ = start_sequence(受伤动画());
    判定胜负();
}

eng::Sequence 本体::受伤动画() {
    音响随机播放(world(), 音源, 音效);
    // Read before 刷新显示 replaces it; a higher new value turns the number green, otherwise it is
    // red.
    const int 原 = std::atoi(血量文字->text.c_str());
    血量文字->color = 当前血量() > 原 ? eng::Color{0, 0.8f, 0, 1} : eng::Color{0.8f, 0, 0, 1};
    刷新显示();
    // A hurt that cuts the entrance short carries on the glide, or the hero would stay off its place.
    auto& t = object().transform;
    const eng::Vec3 终点 = 静止位置(玩家本体);
    t.local_scale = {25, 25, 25};
    血量文字->font_size = 字号 * 2.5f;
    while (std::abs(t.local_scale.x - 场上缩放) > 0.01f) {
        const float s = 缓动::趋近(t.local_scale.x, 场上缩放, 1 / 15.f);
        t.local_scale = {s, s, s};
        血量文字->font_size = 缓动::趋近(血量文字->font_size, 字号, 1 / 15.f);
        // Heads for 360 rather than 0 so that the hero makes a full turn; the angle is set back to
        // 0 afterwards.
        t.local_euler.z = 缓动::趋近(t.local_euler.z, 360, 1 / 15.f);
        t.local_position = 缓动::趋近(t.local_position, 终点, 1 / 15.f);
        co_await eng::NextFrame{};
    }
    t.local_position = 终点;
    t.local_scale = {场上缩放, 场上缩放, 场上缩放};
    血量文字->font_size = 字号;
    t.local_euler.z = 0;
}

void 本体::判定胜负() {
    const auto& 效果 = 牌本体::永久效果;
    // The computer's hero is tested first, so if both are at 0 and no 不死法老 entry applies, the
    // player wins. The digit before the name is the side protected.
    if (牌本体::敌方本体血量 <= 0 && !含有(效果, "2不死法老")) {
        胜利(world());
    } else if (背景::我方本体血量 <= 0 && !含有(效果, "1不死法老")) {
        战败(world());
    }
}

int 本体::当前血量() const {
    return 玩家本体 ? 背景::我方本体血量 : 牌本体::敌方本体血量;
}

namespace {

bool 已决出胜负() {
    return 队列令牌::在队首(牌本体::动画队列, 队列令牌::冻结);
}

战斗结果::种类 本场情形(const std::string& boss) {
    using 种 = 战斗结果::种类;
    // The order matters: the tutorial outranks level mode, and level mode outranks the remaining
    // bosses. An empty name is an ordinary battle of a run.
    if (boss == "新手教程") {
        return 种::教程;
    }
    if (背景::关卡模式) {
        return 种::关卡;
    }
    if (boss.empty() || boss == "魔弹射手") {
        return 种::试炼;
    }
    return boss == "变身茄子" || boss == "沉默乐团" || boss == "黑森林" ? 种::通关 : 种::其他;
}

战斗结果 开始记录(bool 胜) {
    const std::string boss = 背景::boss名.value_or("");
    战斗结果 结果;
    结果.胜利 = 胜;
    结果.情形 = 本场情形(boss);
    结果.关卡 = 背景::进度;
    结果.本体血量 = 背景::我方本体血量;
    return 结果;
}

bool 有存档() {
    return eng::App::exists() && !eng::App::current().prefs().get_string(偏好键::存档).empty();
}

} // namespace

// A battle is decided once: a hero struck again while the banner holds the board changes nothing more.
void 战败(eng::World& 世界) {
    if (战斗接口::联机中()) {
        战斗接口::报告联机胜负(false);
        return;
    }
    if (已决出胜负()) {
        return;
    }
    // Taken before the boss name is cleared and the run is reset, since it copies the boss's kind,
    // the progress and the health.
    战斗结果 结果 = 开始记录(false);
    const std::string 终结 =
        背景::boss名.value_or("第 " + std::to_string(int(背景::玩家位置.y)) + " 层的战斗");
    背景::boss名.reset();
    冻结棋盘();
    提示("游戏终于结束了……");
    using 种 = 战斗结果::种类;
    std::string 场景 = "开始界面";
    if (结果.情形 == 种::关卡 || 结果.情形 == 种::教程) {
        // A stored run waits untouched while a level or the tutorial is played.
        if (结果.情形 == 种::关卡) {
            背景::记录关卡结果(背景::进度, false);
        }
        背景::重置整局();
    } else {
        // Asked before the run is ended, so that the answer describes the save as it stood until
        // then.
        结果.存档已清除 = 有存档();
        场景 = 背景::结束整局(局记录::战败, 终结, 世界.time().time);
    }
    战斗接口::结束战斗(世界, 结果, 场景);
}

void 胜利(eng::World& 世界) {
    if (战斗接口::联机中()) {
        战斗接口::报告联机胜负(true);
        return;
    }
    if (已决出胜负()) {
        return;
    }
    冻结棋盘();
    战斗结果 结果 = 开始记录(true);
    const std::string boss = 背景::boss名.value_or("");
    std::string 场景 = "开始界面";
    using 种 = 战斗结果::种类;
    if (结果.情形 == 种::教程) {
        // The tutorial is practice, not a level: the level the player stands at stays theirs to play.
        提示("教程完成！");
    } else if (结果.情形 == 种::关卡) {
        // The result belongs to the level just played, so it is recorded before the progress moves
        // on. 结果.关卡 was also filled with the old number.
        背景::记录关卡结果(背景::进度, true);
        背景::进度 += 1;
        auto& 偏好 = eng::App::current().prefs();
        偏好.set_int(偏好键::进度, 背景::进度);
        偏好.save();
        背景::重置整局();
        场景 = "自选卡";
    } else if (结果.情形 == 种::试炼) {
        if (boss == "魔弹射手") {
            背景::构筑.push_back("魔弹射手");
            结果.获得卡牌.push_back("魔弹射手");
        }
        // Damage beyond zero becomes paper: a hero left at −4 gives 4, one left at exactly 0 gives
        // none.
        const int 超杀 = std::max(0, -牌本体::敌方本体血量);
        背景::纸片 += 超杀;
        结果.纸片获得 = 超杀;
        结果.纸片现有 = 背景::纸片;
        背景::本局.胜场 += 1;
        提示("你获得了" + std::to_string(超杀) + "片<sprite name=\"纸片\">，你现在共有" +
             std::to_string(背景::纸片) + "片……");
        场景 = "新增卡牌";
    } else if (结果.情形 == 种::通关) {
        提示("你已经通关了这个游戏目前的全部内容！游戏目前处于极早期阶段，二层还在更新中……");
        背景::本局.胜场 += 1;
        结果.存档已清除 = 有存档();
        场景 = 背景::结束整局(局记录::胜利, boss, 世界.time().time);
    }
    // 布置对局 chooses its setup by this name, so it must not carry over into the next battle.
    背景::boss名.reset();
    战斗接口::结束战斗(世界, 结果, 场景);
}
