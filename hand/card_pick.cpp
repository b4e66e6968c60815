// 卡组选卡: queueing, the dimmer fade and the count-down of picks.
#include "hand/card_pick.h"

#include "battle/animation_queue.h"
#include "battle/scene_sound.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_list.h"

#include <algorithm>
#include <cmath>

namespace {

// Far off to the right: a queued overlay neither shows nor catches the pointer.
constexpr float k排队x = 114514;
constexpr float k显示透明度 = 0.5f;
constexpr float k遮罩透明度 = 0.8f;
constexpr eng::Vec2 k全屏{17.78f, 10};
// Below every card that is raised onto the overlay's layer.
constexpr int k遮罩层序 = -1000;
// The question stands at the top, above the options and the raised hand, below an enlarged card.
constexpr eng::Vec3 k问题位置{0, 4.25f, -300};
constexpr int k问题层序 = 300;
constexpr float k问题字号 = 4.4f;
constexpr eng::Vec2 k问题纸边{0.9f, 0.35f};

struct 问法 {
    std::string_view 要求;
    std::string_view 问题;
};
// What each requesting card does with the chosen card, said before the player chooses.
constexpr 问法 k选择手牌问法[] = {
    {"僵尸迅猛龙", "选择一张手牌：费用-2"},
    {"扶梯僵尸", "选择一张手牌：放回牌库顶"},
    {"变身茄子", "选择要复制的手牌"},
    {"悦灵", "选择一张手牌：牌库中的同名牌全部入手"},
    {"咬咬碑", "选择一张手牌：抽出比它贵和比它便宜的牌各一张"},
    {"大鸟", "选择一张手牌：费用变为0"},
    {"向日葵歌手", "选择要弃掉的手牌"},
    {"猴子走私者", "选择一张手牌：费用翻倍"},
    {"成对梨天堂", "选择要复制的手牌"},
};

} // namespace

std::string 选择手牌问题(std::string_view 要求, int 选择项数) {
    for (const 问法& 问 : k选择手牌问法) {
        if (问.要求 == 要求) {
            return std::string(问.问题);
        }
    }
    return "选择" + std::to_string(选择项数) + "张手牌";
}

卡组选卡* 新建卡组选卡(eng::World& 世界, int 类别) {
    eng::GameObject& o = 世界.create("卡组选卡");
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::遮罩);
    图.size = k全屏;
    图.sorting_layer = "卡组选卡";
    图.order_in_layer = k遮罩层序;
    图.color.a = 0;
    // The dimmer takes the clicks meant for the board and the hand while a choice is shown.
    o.add<eng::BoxCollider>().size = k全屏;
    auto& 选 = o.add<卡组选卡>();
    选.精灵渲染器 = &图;
    选.类别 = 类别;
    eng::GameObject& 问 = 世界.create("问题", &o);
    问.transform.local_position = k问题位置;
    auto& 纸 = 问.add<eng::SpriteRenderer>();
    纸.set_picture(图名::提示纸条);
    纸.sorting_layer = "卡组选卡";
    纸.order_in_layer = k问题层序;
    纸.enabled = false;
    auto& 字 = 世界.create("文字", &问).add<eng::TextLabel>();
    字.object().transform.local_position.z = -0.01f;
    字.font_size = k问题字号;
    字.align = eng::TextAlign::Center;
    字.face = eng::FontFace::Body;
    字.color = {0.16f, 0.14f, 0.12f, 0};
    字.sorting_layer = "卡组选卡";
    字.order_in_layer = k问题层序 + 1;
    选.问题纸条 = &纸;
    选.问题文字 = &字;
    return &选;
}

卡组选卡* 打开发现(eng::World& 世界, std::vector<std::string> 发现物, int 选择项数) {
    卡组选卡* 选 = 新建卡组选卡(世界, 卡组选卡::发现);
    选->发现物 = std::move(发现物);
    选->选择项数 = 选择项数;
    return 选;
}

卡组选卡* 打开选择手牌(eng::World& 世界, std::string 要求, int 选择项数) {
    卡组选卡* 选 = 新建卡组选卡(世界, 卡组选卡::选择手牌);
    选->要求 = std::move(要求);
    选->选择项数 = 选择项数;
    return 选;
}

// The creator has set the category and what to offer by now. The deck view's cards come with the card
// list views; here it is the dimmer that a click closes.
void 卡组选卡::start() {
    音源 = 找音响(world());
    if (类别 == 遮罩) {
        透明度 = k遮罩透明度;
    } else if (类别 == 发现 || 类别 == 选择手牌) {
        start_sequence(排队());
    }
}

std::string 卡组选卡::所问() const {
    if (!问题.empty()) {
        return 问题;
    }
    if (类别 == 选择手牌) {
        return 选择手牌问题(要求, 选择项数);
    }
    return 选择项数 == 1 ? "选择一张牌" : "选择" + std::to_string(选择项数) + "张牌";
}

// On a strip as wide as the question.
void 卡组选卡::显示问题() {
    if (!问题文字 || !问题纸条) {
        return;
    }
    问题文字->text = 所问();
    float 宽 = 0;
    for (const eng::CharQuad& q : 问题文字->characters()) {
        宽 = std::max({宽, std::abs(q.corners[0].x), std::abs(q.corners[1].x)});
    }
    问题纸条->size = {2 * (宽 + k问题纸边.x), 问题文字->preferred_height() + 2 * k问题纸边.y};
    问题纸条->enabled = true;
}

void 卡组选卡::设问题(std::string 文字) {
    问题 = std::move(文字);
    显示问题();
}

std::string 卡组选卡::令牌() const {
    return std::to_string(ID) + "选择";
}

// Waits off screen until every earlier board animation and overlay has finished.
eng::Sequence 卡组选卡::排队() {
    ID = 队列令牌::新编号();
    牌本体::动画队列.push_back(令牌());
    正在排队 = true;
    透明度 = 0;
    auto& t = object().transform;
    t.local_position.x = k排队x;
    co_await 队列令牌::等到队首(牌本体::动画队列, 令牌());
    t.local_position.x = 0;
    透明度 = k显示透明度;
    正在排队 = false;
    显示问题();
    if (类别 == 发现) {
        展示发现();
    } else {
        展示选择手牌();
    }
}

void 卡组选卡::展示发现() {
    MessageCenter::Subscribe(消息::发现选项已选, 消息处理(*this, &卡组选卡::关闭发现));
    const int n = int(发现物.size());
    if (n == 0) {
        eng::log_warning("发现：没有可选的牌，直接关闭");
        关闭();
        return;
    }
    for (int i = 1; i <= n; ++i) {
        if (牌克隆体* 选项 = 新建卡牌(world(), 发现物[size_t(i - 1)], 牌克隆体::发现选项)) {
            选项->我是第几张牌 = i;
            选项->ID = n;
        }
    }
}

// With an empty hand the request still shows its toast, then the overlay gives the queue back at once.
void 卡组选卡::展示选择手牌() {
    const bool 有手牌 = 牌本体::手牌数 > 0;
    if (有手牌) {
        牌本体::选择手牌要求 = 要求;
    }
    object().transform.local_position = {};
    MessageCenter::Subscribe(消息::手牌已选一张, 消息处理(*this, &卡组选卡::关闭发现));
    MessageCenter::Broadcast(消息::手牌选择开始);
    MessageCenter::Broadcast(消息::提示文字, "选择" + std::to_string(选择项数) + "张手牌……");
    if (!有手牌) {
        关闭();
    }
}

void 卡组选卡::关闭发现(const 消息数据&) {
    if (选择项数 == 1) {
        透明度 = 0;
        牌本体::选择手牌要求 = 牌本体::无人选择手牌;
    } else if (选择项数 < 1) {
        eng::log_error("选择项数不能为0或负数——爱来自Tarnmoth");
    } else {
        选择项数 -= 1;
    }
}

void 卡组选卡::update() {
    if (!精灵渲染器 || object().destroy_pending()) {
        return;
    }
    float& a = 精灵渲染器->color.a;
    a += (透明度 - a) / 15;
    // The question comes and goes with the dimmer, at full strength while the dimmer is at half.
    const float 问a = std::min(1.f, a / k显示透明度);
    for (eng::Color* c : {问题文字 ? &问题文字->color : nullptr, 问题纸条 ? &问题纸条->color : nullptr}) {
        if (c) {
            c->a = 问a;
        }
    }
    if (std::floor(a * 1000) == 0 && !正在排队) {
        关闭();
    }
}

void 卡组选卡::关闭() {
    MessageCenter::Broadcast(消息::手牌选择结束);
    释放令牌();
    object().destroy();
}

// The token is unique, so releasing it twice is harmless.
void 卡组选卡::释放令牌() {
    if (类别 == 发现 || 类别 == 选择手牌) {
        队列令牌::移除(牌本体::动画队列, 令牌());
    }
}

// An overlay that goes with its scene must not hold the queue.
void 卡组选卡::on_destroy() {
    释放令牌();
    // The deck view's rows far from the screen have no card to go with the screen.
    if (类别 == 查看卡组) {
        列表视图::放下远行(牌克隆体::卡组查看);
    }
}

void 卡组选卡::on_pointer_click() {
    if (类别 == 查看卡组) {
        MessageCenter::Broadcast(消息::关闭卡组查看);
        透明度 = 0;
    }
}
