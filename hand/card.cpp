// 牌克隆体: creation (picture, numbers, jitter text, codex) and the role set-up, the factories, pointer
// hover and the per-frame dispatch by role.
#include "hand/card.h"

#include "battle/animation_queue.h"
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/picture_choice.h"
#include "battle/scene_sound.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card_text.h"
#include "hand/diy_chain.h"

#include <algorithm>

namespace {

// Each jittering character moves by up to this share of the label's em in x and y.
constexpr float k抖动幅度 = 0.08f;
// The sorting layers of the card-pick overlay and of the cards everywhere else.
constexpr const char* k选卡层 = "卡组选卡";
constexpr const char* k卡牌层 = "kards";
// The sunk hand lies on the units' layer at negative orders: beneath the units, above the cells.
constexpr const char* k沉下层 = "单位";

} // namespace

牌克隆体* 新建卡牌(eng::World& 世界, const std::string& 名字, int 阵营) {
    eng::GameObject* o = 世界.has_template(模板名::卡牌) ? 世界.instantiate(模板名::卡牌) : nullptr;
    牌克隆体* 牌 = o ? o->get<牌克隆体>() : nullptr;
    if (!牌) {
        eng::log_error("找不到手牌预制件");
        return nullptr;
    }
    牌->名字 = 名字;
    牌->阵营 = 阵营;
    牌->DIY连锁深度 = DIY连锁::记下新牌(世界);
    return 牌;
}

牌克隆体* 新手牌(eng::World& 世界, const std::string& 名字) {
    牌克隆体* 牌 = 新建卡牌(世界, 名字, 牌克隆体::手牌);
    if (牌) {
        牌本体::手牌数 += 1;
        牌->我是第几张牌 = 牌本体::手牌数;
    }
    return 牌;
}

std::vector<牌克隆体*> 角色卡牌(const eng::World& 世界, int 阵营) {
    std::vector<牌克隆体*> 牌;
    for (牌克隆体* c : 世界.find_all<牌克隆体>()) {
        if (c->阵营 == 阵营) {
            牌.push_back(c);
        }
    }
    std::ranges::stable_sort(牌, {}, [](const 牌克隆体* c) { return c->我是第几张牌; });
    return 牌;
}

bool 牌克隆体::是法术() const {
    return std::ranges::find(背景::法术, 名字) != 背景::法术.end();
}

// The creator has set name, role and numbers by now.
void 牌克隆体::start() {
    SR = object().get<eng::SpriteRenderer>();
    碰撞_ = object().get<eng::BoxCollider>();
    if (eng::GameObject* 画布 = object().child(0)) {
        textSR = 画布->get<eng::Canvas>();
    }
    音源 = 找音响(world());
    数字字号_ = 费用文字 ? 费用文字->font_size : 0;
    技能字号_ = 技能文字 ? 技能文字->font_size : 0;
    // A scrolling list's card looks its picture up once it is placed, and only when it shows.
    if (!是列表角色() || 阵营 == 商店 || 阵营 == 新增 || 阵营 == 初始预览) {
        选择图片();
    }
    填写数值();
    准备抖动();
    显示名字(false);
    显示打勾(false);
    登记图鉴(名字, 阵营);
    角色设置();
}

void 牌克隆体::选择图片() {
    if (SR) {
        图名 = 显示卡图(*SR, 名字, "手牌", &背景::获取DIY手牌图片, 自绘图);
    }
}

// Cards that the pile or a unit changed keep their numbers; 114514 and an empty text take the print.
void 牌克隆体::填写数值() {
    const 卡牌数值 印 = 背景::查卡牌数值(名字);
    if (费用 == 取印刷值) {
        费用 = 印.费用;
    }
    if (技能.empty()) {
        技能 = 背景::查技能(名字);
    }
    写名字();
    if (是法术()) {
        移除攻血标签();
    } else {
        攻击力 = 攻击力 == 取印刷值 ? 印.攻击力 : 攻击力;
        血量 = 血量 == 取印刷值 ? 印.血量 : 血量;
        if (攻击力文字) {
            攻击力文字->text = std::to_string(攻击力);
        }
        if (血量文字) {
            血量文字->text = std::to_string(血量);
        }
    }
    if (费用文字) {
        费用文字->text = std::to_string(背景::费用25倍 ? 费用 * 25LL : 费用);
    }
    对手着色();
}

// Online, a computer card shows where its numbers differ from the print: dearer or stronger in one
// colour, cheaper or weaker in the other.
void 牌克隆体::对手着色() {
    if (阵营 != 人机出牌 || !战斗接口::联机中()) {
        return;
    }
    const 卡牌数值 印 = 背景::查卡牌数值(名字);
    const auto 着色 = [](eng::TextLabel* 标签, int 值, int 印刷, eng::Color 高, eng::Color 低) {
        if (标签 && 值 != 印刷) {
            标签->color = 值 > 印刷 ? 高 : 低;
        }
    };
    着色(费用文字, 费用, 印.费用, 卡牌色::深红, 卡牌色::深绿);
    着色(攻击力文字, 攻击力, 印.攻击力, 卡牌色::深绿, 卡牌色::深红);
    着色(血量文字, 血量, 印.血量, 卡牌色::深绿, 卡牌色::深红);
}

// Marks the characters between the first "<抖动>" and the first "</抖动>" of the skill text.
void 牌克隆体::准备抖动() {
    const std::string 显示 = 去掉抖动标记(技能);
    if (技能文字) {
        技能文字->text = 显示;
    }
    抖动原文_ = 显示;
    const size_t 开 = 技能.find(抖动开);
    有抖动文字 = 开 != std::string::npos;
    是否抖动字符.assign(size_t(可见字数(显示)), false);
    if (!有抖动文字) {
        return;
    }
    const size_t 关 = 技能.find(抖动关);
    const size_t 内起 = 开 + 抖动开.size();
    const size_t 内长 = 关 == std::string::npos ? std::string::npos : 关 < 内起 ? 0 : 关 - 内起;
    const int 起 = 可见字数(去掉抖动标记(技能.substr(0, 开)));
    const int 长 = 可见字数(去掉抖动标记(技能.substr(内起, 内长)));
    for (int i = 起; i < 起 + 长 && i < int(是否抖动字符.size()); ++i) {
        是否抖动字符[size_t(i)] = true;
    }
}

// Every frame a marked character sits at a fresh random offset from its place, the same for its corners.
void 牌克隆体::抖动() {
    if (!有抖动文字 || !技能文字 || 技能文字->text != 抖动原文_) {
        return;
    }
    const float 幅 = 技能文字->effective_font_size() / 10 * k抖动幅度;
    auto& 随机 = world().random();
    for (eng::CharQuad& 字 : 技能文字->characters_mut()) {
        if (字.index >= 0 && size_t(字.index) < 是否抖动字符.size() && 是否抖动字符[size_t(字.index)]) {
            字.offset = {随机.range(-幅, 幅), 随机.range(-幅, 幅)};
        }
    }
}

// Spells show no attack or health: the labels "Canvas/攻" and "Canvas/血" go.
void 牌克隆体::移除攻血标签() {
    for (eng::TextLabel** 标签 : {&攻击力文字, &血量文字}) {
        if (*标签) {
            (*标签)->object().destroy();
            *标签 = nullptr;
        }
    }
}

void 牌克隆体::登记图鉴(const std::string& 牌名, int 阵营) {
    // The opponent's cards are not this player's finds, and their names come from the peer.
    if (阵营 == 图鉴 || 阵营 == 联机单位 || 阵营 == 联机展示 || !eng::App::exists()) {
        return;
    }
    auto& 偏好 = eng::App::current().prefs();
    const std::string 旧 = 偏好.get_string(偏好键::图鉴, "");
    const auto 已收录 = 分割(旧, "&");
    if (std::ranges::find(已收录, 牌名) != 已收录.end()) {
        return;
    }
    偏好.set_string(偏好键::图鉴, 牌名 + "&" + 旧);
    偏好.save();
}

// Roles of the list screens and of the choices set themselves up with those screens.
void 牌克隆体::角色设置() {
    if (阵营 == 手牌) {
        ID = 队列令牌::新编号();
        抽取();
        音响播放(音源, 音效[0]);
    } else if (阵营 == 人机出牌) {
        人机放置();
    } else if (阵营 == 送走 || 阵营 == 回手) {
        操作 = false;
        start_sequence(回手动画());
    } else if (阵营 == 发现选项) {
        发现设置();
    } else if (阵营 == 放大查看) {
        放大设置();
    } else if (是列表角色()) {
        列表设置();
    } else if (阵营 > 召唤牌 && 阵营 < 召唤牌 + 1000) {
        召唤放置();
    } else if (阵营 == 联机单位) {
        联机放置();
    } else if (阵营 == 联机展示) {
        联机展示设置();
    }
}

牌克隆体* 牌克隆体::获取手牌(const std::string& 牌名) {
    牌克隆体* 牌 = 新手牌(world(), 牌名);
    if (牌) {
        牌->object().transform.local_position = object().transform.local_position;
        牌->object().transform.local_euler = object().transform.local_euler;
    }
    return 牌;
}

void 牌克隆体::召唤(const std::string& 牌名, int 角色) {
    if (牌克隆体* 牌 = 新建卡牌(world(), 牌名, 角色)) {
        牌->object().transform.local_position = object().transform.local_position;
    }
}

bool 牌克隆体::碰到鼠标() const {
    return 棋盘::指针最上层是(object());
}

int 牌克隆体::目标格子() const {
    return 棋盘::目标格子(world());
}

void 牌克隆体::update() {
    if (牌本体::弹窗打开中) {
        return;
    }
    抖动();
    if (按需取图) {
        按可见取图();
    }
    if (阵营 == 手牌) {
        手牌每帧();
    } else if (阵营 == 发现选项) {
        发现每帧();
    } else if (是列表角色()) {
        列表每帧();
    }
    留住静止处();
    if (world().input().button_down(1) && 背景::展示卡牌 && 碰到鼠标()) {
        新建卡牌(world(), 名字, 放大查看);
    }
}

// The enlarged view explains itself beside it from the start (放大设置), so hovering it adds nothing.
void 牌克隆体::on_pointer_enter() {
    显示名字(true);
    stop_sequence(协程);
    if (阵营 != 放大查看) {
        协程 = start_sequence(悬浮提示计时());
    }
}

void 牌克隆体::on_pointer_exit() {
    if (阵营 != 放大查看 && 阵营 != 发现选项 && !是列表角色()) {
        显示名字(false);
    }
    stop_sequence(协程);
    MessageCenter::Broadcast(消息::关闭悬停提示);
}

eng::Sequence 牌克隆体::悬浮提示计时() {
    co_await eng::Seconds{1};
    if (碰到鼠标()) {
        战斗接口::显示悬浮提示(world(), 技能);
    }
}

void 牌克隆体::写名字() {
    for (eng::TextLabel* 标签 : {名字文字, 名签文字}) {
        if (标签) {
            标签->text = 名字;
        }
    }
}

void 牌克隆体::显示名字(bool 显示) {
    if (名字文字) {
        名字文字->object().set_active(显示);
    }
}

void 牌克隆体::设排序(int 图序, int 字序) {
    // The DIY picture shares the face's order and stands just in front of it, under the text.
    for (eng::SpriteRenderer* 面 : {SR, 自绘图}) {
        if (面) {
            面->order_in_layer = 图序;
        }
    }
    if (textSR) {
        textSR->order = 字序;
    }
    for (eng::SpriteRenderer* 盖 : {打勾, 禁卡印}) {
        if (盖) {
            盖->order_in_layer = 图序 + 2;
        }
    }
}

// A unit on the support line shows its numbers over the peeking cards, and each peeking card names itself
// along its upper edge.
void 牌克隆体::沉下外观() {
    const bool 沉 = 牌本体::手牌沉下 && !被点击;
    if (!在选卡层) {
        设排序层(沉 ? k沉下层 : k卡牌层);
    }
    if (名签文字) {
        名签文字->object().set_active(沉);
    }
}

void 牌克隆体::设在选卡层(bool 在) {
    在选卡层 = 在;
    设排序层(在 ? k选卡层 : k卡牌层);
}

void 牌克隆体::设排序层(const char* 层) {
    for (eng::Renderer* r : {static_cast<eng::Renderer*>(SR), static_cast<eng::Renderer*>(打勾),
                             static_cast<eng::Renderer*>(禁卡印), static_cast<eng::Renderer*>(自绘图)}) {
        if (r) {
            r->sorting_layer = 层;
        }
    }
    if (textSR) {
        textSR->sorting_layer = 层;
    }
}

void 牌克隆体::显示打勾(bool 显示) {
    if (打勾) {
        设可见(*打勾, 显示);
    }
}
