// 单位: creation in its nine steps, the entrance, pictures and sounds, number display, the showcase and
// hover hooks, keyword resync and the clean-up of a destroyed unit's queue tokens.
#include "battle/unit.h"

#include "battle/animation_queue.h"
#include "battle/board.h"
#include "battle/default_keywords.h"
#include "battle/keyword_icon.h"
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/picture_choice.h"
#include "battle/scene_sound.h"
#include "battle/template_names.h"
#include "battle/tooltip_text.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void 显示数字(eng::TextLabel* 标签, bool 显示) {
    if (标签) {
        标签->object().set_active(显示);
    }
}

int 所示数值(const eng::TextLabel* 标签, int 缺省) {
    return 标签 ? 解析整数(标签->text).value_or(缺省) : 缺省;
}

void 写数值(eng::TextLabel* 标签, int 值) {
    if (标签) {
        标签->text = std::to_string(值);
    }
}

// Above the card's printed value green, below red.
void 对比着色(eng::TextLabel* 标签, int 值, int 印刷值) {
    if (标签 && 值 != 印刷值) {
        标签->color = 值 > 印刷值 ? 数值色::深绿 : 数值色::深红;
    }
}

// Cards that punish looking at them.
const 单位规则::条目 k悬停进入表[] = {
    {"幸灾乐祸", [](单位&) { 单位效果::本体掉血(单位::玩家方, 1); }},
    {"穿刺乐园",
     [](单位& u) {
         u.攻击力 -= 4;
         u.血量 -= 4;
         单位效果::受击(u);
     }},
};

const 单位规则::条目 k悬停离开表[] = {
    {"穿刺乐园",
     [](单位& u) {
         u.攻击力 += 6;
         u.血量 += 6;
         单位效果::刷新(u);
     }},
};

} // namespace

bool 是DIY卡牌(std::string_view 名) {
    return std::ranges::find(背景::DIY卡牌, 名) != 背景::DIY卡牌.end();
}

std::vector<std::string> DIY词条(std::string_view 卡名) {
    return 分割去空(背景::获取卡牌属性(卡名, "词条"), "、");
}

单位* 生成单位(eng::World& 世界, const 单位参数& 参数) {
    eng::GameObject* o = 世界.instantiate(模板名::单位);
    单位* u = o ? o->get<单位>() : nullptr;
    if (!u) {
        eng::log_error("无法创建单位：单位模板不可用");
        return nullptr;
    }
    u->名字 = 参数.名字;
    u->位置 = 参数.位置;
    u->阵营 = 参数.阵营;
    u->费用 = 参数.费用;
    u->攻击力 = 参数.攻击力;
    u->血量 = u->创建血量 = 参数.血量;
    u->ID = 参数.ID;
    return u;
}

// The creator has set the record's fields by now; the order of the steps is what the rules rely on.
void 单位::start() {
    SR = object().get<eng::SpriteRenderer>();
    if (eng::GameObject* 数值层 = object().child(0)) {
        textSR = 数值层->get<eng::Canvas>();
    }
    音源 = 找音响(world());
    if (SR) {
        设可见(*SR, false);
    }
    显示数字(攻击力文字, false);
    显示数字(血量文字, false);
    object().transform.local_position = 棋盘::格子中心(位置);
    写数值(攻击力文字, 攻击力);
    写数值(血量文字, 血量);
    数字字号_ = 攻击力文字 ? 攻击力文字->font_size : 0;
    应用对手数值颜色();

    订阅消息();

    const auto 默认 = 出场默认词条(名字);
    词条.insert(词条.end(), 默认.begin(), 默认.end());
    if (名字 == "双重射手") {
        剩余行动次数 += 1;
    }
    if (是DIY卡牌(名字)) {
        词条 = DIY词条(名字);
    }
    if (联机词条覆盖 && !联机词条覆盖->empty()) {
        词条 = *联机词条覆盖;
    }
    创建词条图标();
    if (血量 <= 0 && 创建血量 > 0) {
        入场前已阵亡();
        return;
    }
    if (阵营 == 7 || 阵营 == 8) {
        入场前已离场();
        return;
    }
    start_sequence(入场());
    身份名_ = 名字;
    if (!幽灵 && !静默出场) {
        战吼();
    }
    // Only now, so that the unit's own battlecry and auras do not count it.
    牌本体::场上单位.push_back(名字);
    身份名_ = 名字;
    已登场_ = true;
}

// A unit starts in the frame after its creator made it, so an effect in between can reach it before it has
// subscribed (the battlecry of a unit that started before it, a turn start rung by a click at the head of
// the frame) and it never hears the message meant for it. Struck down, it dies now, without entering.
void 单位::入场前已阵亡() {
    牌本体::场上单位.push_back(名字); // the death takes its own entry out again
    死亡结算();
    个体动画队列.push_back("数值更新");
    start_sequence(死亡动画());
}

// Marked to leave (a 终末鸟's judgement), it leaves now, without entering.
void 单位::入场前已离场() {
    牌本体::场上单位.push_back(名字); // leaving takes its own entry out again
    纯离场动画();
}

void 单位::订阅消息() {
    using 处理 = void (单位::*)(const 消息数据&);
    const std::pair<int, 处理> 表[] = {
        {消息::箭头松开, &单位::行动},       {消息::单位数值更新, &单位::受击},
        {消息::单位受击, &单位::受击效果},   {消息::回合开始, &单位::回合开始},
        {消息::敌人行动, &单位::敌人行动},   {消息::单位选择确认, &单位::选择单位},
        {消息::钻地龙跳跃, &单位::钻地龙},   {消息::标记单位离场, &单位::魅惑离场},
        {消息::单位变形, &单位::变形},       {消息::龙吼, &单位::龙吼},
        {消息::玩家抽到牌, &单位::敌方抽牌},
    };
    for (const auto& [id, 方法] : 表) {
        MessageCenter::Subscribe(id, 消息处理(*this, 方法));
    }
}

void 单位::创建词条图标() {
    eng::GameObject* 层 = object().child(0);
    for (size_t i = 0; i < 词条.size(); ++i) {
        eng::GameObject* o = world().instantiate(模板名::词条图标, 层);
        if (auto* 图标 = o ? o->get<词条图标>() : nullptr) {
            图标->词条数 = int(i);
            图标->哪个图标 = 词条[i];
        }
    }
}

std::vector<std::string> 单位::计算默认词条(std::string_view 名) {
    return 是DIY卡牌(名) ? DIY词条(名) : 重算默认词条(名);
}

void 单位::同步词条(const std::optional<std::vector<std::string>>& 新词条) {
    if (!新词条) {
        return;
    }
    const auto 目标 = 新词条->empty() ? 计算默认词条(名字) : *新词条;
    if (目标 == 词条) {
        return;
    }
    if (eng::GameObject* 层 = object().child(0)) {
        for (eng::GameObject* 子 : 层->children()) {
            if (子->get<词条图标>()) {
                子->destroy();
            }
        }
    }
    词条 = 目标;
    创建词条图标();
}

void 单位::选择图片() {
    if (SR) {
        图名 = 显示卡图(*SR, 名字, "单位", &背景::获取DIY单位图片, 自绘图);
    }
}

eng::Sequence 单位::入场() {
    个体动画队列.push_back("入场");
    co_await 队列令牌::等到队首(个体动画队列, "入场");
    设排序(1, 1);
    co_await 缓动::衰减等待();
    选择图片();
    if (SR) {
        设可见(*SR, true);
    }
    显示数字(攻击力文字, true);
    显示数字(血量文字, true);
    if (eng::GameObject* 粒子 = object().find_child("Particle System")) {
        if (auto* 爆 = 粒子->get<eng::ParticleBurst>()) {
            爆->play();
        }
    }
    单位独有音效("打出");
    auto& t = object().transform;
    for (;;) {
        const float s = 缓动::趋近(t.local_scale.x, 场上缩放, 1 / 15.f);
        t.local_scale = {s, s, s};
        t.local_euler.y = 缓动::趋近(t.local_euler.y, 0, 1 / 15.f);
        if (std::floor(t.local_euler.y) <= 0) {
            break;
        }
        co_await eng::NextFrame{};
    }
    t.local_euler = {};
    t.local_scale = {场上缩放, 场上缩放, 场上缩放};
    设排序(0, 0);
    队列令牌::移除(个体动画队列, "入场");
}

void 单位::单位独有音效(std::string_view 时机) {
    音响播放(音源, 名字 + std::string(时机));
}

void 单位::应用对手数值颜色() {
    if (!战斗接口::联机中() || 阵营 != 电脑方) {
        return;
    }
    const int i = 背景::卡牌索引(名字);
    if (i < 0) {
        return;
    }
    对比着色(攻击力文字, 攻击力, 背景::攻击力列表[size_t(i)]);
    对比着色(血量文字, 血量, 背景::血量列表[size_t(i)]);
}

void 单位::显示血量(int 新血量) {
    const int 原 = 所示数值(血量文字, 新血量);
    if (血量文字 && 新血量 != 原) {
        血量文字->color = 新血量 < 原 ? 数值色::深红 : 数值色::深绿;
    }
    写数值(血量文字, 新血量);
}

void 单位::显示攻击力(int 新攻击力) {
    const int 原 = 所示数值(攻击力文字, 新攻击力);
    if (攻击力文字) {
        攻击力文字->color = 新攻击力 >= 原 ? 数值色::深绿 : 数值色::深红;
    }
    写数值(攻击力文字, 新攻击力);
}

// Every pop returns to the labels' resting size, so two pops at once never leave a label enlarged.
eng::Sequence 单位::单位贴膜(eng::TextLabel* 标签) {
    if (!标签) {
        co_return;
    }
    const std::string 弹出[] = {音效[3], 音效[4]};
    音响随机播放(world(), 音源, 弹出, 3);
    标签->font_size = 数字字号_ * 2;
    while (std::floor(标签->font_size * 100) > 数字字号_ * 100) {
        标签->font_size = 缓动::趋近(标签->font_size, 数字字号_, 1 / 20.f);
        co_await eng::NextFrame{};
    }
    标签->font_size = 数字字号_;
}

int 单位::所示血量() const {
    return 所示数值(血量文字, 血量);
}

int 单位::所示攻击力() const {
    return 所示数值(攻击力文字, 攻击力);
}

void 单位::设排序(int 图序, int 字序) {
    for (eng::SpriteRenderer* 面 : {SR, 自绘图}) {
        if (面) {
            面->order_in_layer = 图序;
        }
    }
    if (textSR) {
        textSR->order = 字序;
    }
}

void 单位::update() {
    if (world().input().button_down(1) && 背景::展示卡牌 && 碰到鼠标()) {
        展示();
    }
}

void 单位::展示() {
    新建卡牌(world(), 名字, 牌克隆体::放大查看);
}

bool 单位::碰到鼠标() const {
    return 棋盘::指针最上层是(object());
}

void 单位::on_pointer_enter() {
    if (活着() && !幽灵) {
        单位规则::按名执行(k悬停进入表, *this);
    }
    stop_sequence(协程);
    协程 = start_sequence(悬浮提示弹窗());
}

void 单位::on_pointer_exit() {
    if (活着() && !幽灵) {
        单位规则::按名执行(k悬停离开表, *this);
    }
    stop_sequence(协程);
    提示开着_ = false;
    MessageCenter::Broadcast(消息::关闭悬停提示);
}

eng::Sequence 单位::悬浮提示弹窗() {
    co_await eng::Seconds{1};
    if (碰到鼠标() && 在场()) {
        提示开着_ = true;
        战斗接口::显示悬浮提示(world(), 单位信息文字(*this));
    }
}

void 单位::收起悬浮提示() {
    stop_sequence(协程);
    if (std::exchange(提示开着_, false)) {
        MessageCenter::Broadcast(消息::关闭悬停提示);
    }
}

void 单位::on_destroy() {
    队列令牌::移除单位令牌(牌本体::动画队列, ID);
}

std::span<const 单位规则::条目> 单位规则::悬停进入() {
    return k悬停进入表;
}

std::span<const 单位规则::条目> 单位规则::悬停离开() {
    return k悬停离开表;
}
