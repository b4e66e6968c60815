// 查看按钮.
#include "frontend/view_button.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"
#include "hand/battle_body.h"
#include "online/online_state.h"

#include <cmath>

std::string 查看按钮::读数() {
    std::string 文 = "纸片：" + std::to_string(背景::纸片) + "<br>牌库剩余：" +
                     std::to_string(背景::玩家卡组.size()) + "<br>回合数：" + std::to_string(牌本体::回合数) +
                     "<br>手牌数：" + std::to_string(牌本体::手牌数);
    if (战斗接口::联机中()) {
        文 += 联机读数();
    }
    return 文;
}

std::string 查看按钮::联机读数() {
    const auto& 局 = 联机::状态.对局;
    const std::string 回合 =
        牌本体::回合阶段 == 2
            ? "对方回合中……"
            : "你的回合（烧绳剩余：" + std::to_string(int(std::ceil(牌本体::回合剩余时间))) + "秒）";
    return "<br>—— 对方 ——<br>费用：" + std::to_string(局.对方费用) + "<br>手牌：" +
           std::to_string(局.对方手牌数) + "<br>牌库剩余牌数：" + std::to_string(局.对方卡组数) + "<br>" +
           回合;
}

// The read-out stays hidden until the pointer enters, and the button starts at no size so that
// update can grow it into view.
void 查看按钮::start() {
    if (文字) {
        文字->object().set_active(false);
    }
    object().transform.local_scale = {0, 0, 1};
}

void 查看按钮::update() {
    auto& s = object().transform.local_scale;
    // Only x is tested, because y starts equal and takes the same steps. Once x passes 4.999 the
    // rounded value is 5000 and the scale is set to exactly 5.
    if (std::ceil(s.x * 1000) < 5000) {
        s.x = 趋近(s.x, 5, 1.f / 15);
        s.y = 趋近(s.y, 5, 1.f / 15);
    } else {
        s = {5, 5, 1};
    }
    // Rebuilt each frame while hovered, so the figures follow the battle without the pointer
    // having to leave and return.
    if (显示中_ && 文字) {
        文字->text = 读数();
    }
}

void 查看按钮::on_pointer_enter() {
    显示中_ = true;
    if (文字) {
        文字->text = 读数();
        文字->object().set_active(true);
    }
}

void 查看按钮::on_pointer_exit() {
    显示中_ = false;
    if (文字) {
        文字->object().set_active(false);
    }
}

void 查看按钮::on_pointer_down() {
    // With a popup open a press makes no sound and does not count towards surrender.
    if (牌本体::弹窗打开中) {
        return;
    }
    播放音效(world(), 音效);
    const double 现在 = world().time().time;
    // The starting value -999 keeps the first press from confirming: at time 1 the difference is
    // 1000. After a press at 10, one at 12 surrenders, while one at 13 is no longer under 3 and
    // counts as a new first press.
    if (现在 - 首次点击时刻 < 投降确认秒数) {
        首次点击时刻 = -999;
        // The health is set before the broadcast, so a receiver that reads it finds 0.
        背景::我方本体血量 = 0;
        MessageCenter::Broadcast(消息::本体血量变化, true);
        return;
    }
    首次点击时刻 = 现在;
    MessageCenter::Broadcast(消息::提示文字, std::string("3秒内再次点击查看按钮即确认投降！"));
}

void 放置查看按钮(eng::World& 世界) {
    auto& o = 世界.create("查看按钮");
    // Above the hand's strip and the raised hand's reach: in the strip, pointing at it raised the hand over
    // it, and a reach for the leftmost sunk card could land on it (two clicks give up the battle).
    o.transform.local_position = {-7.6f, -1.8f, 0};
    auto 底板 = 放置标签底板(o, 图名::查看按钮, {0.16f, 0.16f}, 0.5f, eng::FontFace::Body, "UI");
    // The read-out sits right of the button, between the bell's row and the hand's strip, above the battle
    // log's button.
    auto& 读 = 底板.标签.object();
    读.transform.local_position = {0.62f, -0.1f, -0.01f};
    底板.标签.rect = {0.92f, 0.5f};
    底板.标签.font_size = 0.5f;
    底板.标签.align = eng::TextAlign::Left;
    底板.标签.order_in_layer = 13;
    auto& 底 = 世界.create("读数底", &读);
    底.transform.local_position = {0, 0, 0.005f};
    auto& 板 = 底.add<eng::SpriteRenderer>();
    板.set_picture(图名::提示框);
    板.size = {1, 0.56f};
    板.sorting_layer = "UI";
    板.order_in_layer = 12;
    o.add<查看按钮>().文字 = &底板.标签;
}
