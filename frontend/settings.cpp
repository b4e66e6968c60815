// 设置, 设置选项, 设置滑动管理.
#include "frontend/settings.h"

#include "frontend/changelog_panel.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int 选项数 = 8;

struct 开关 {
    const char* 标签;
    bool* 标志;
    const char* 键;
};
const 开关 k开关[4] = {
    {"更大的词条图标：", &背景::更大词条图标, 偏好键::更大的词条图标},
    {"卡牌异画：", &背景::异画, 偏好键::卡牌异画},
    {"费用为25的倍数：", &背景::费用25倍, 偏好键::费用为25的倍数},
    {"手牌二次确认：", &背景::二次确认, 偏好键::手牌二次确认},
};
const char* const k动作标签[4] = {"删除存档", "DIY卡牌", "更新日志与代办事项", "新手教程"};

void 保存偏好() {
    if (eng::App::exists()) {
        eng::App::current().prefs().save();
    }
}
} // namespace

void 设置选项::start() {
    if (!world().find("设置滑动管理")) {
        world().create("设置滑动管理").add<设置滑动管理>();
    }
    object().transform.local_position = {0, (位置 - 3) * 行间距, 0};
    if (位置 < 4) {
        变化(k开关[位置].标签, *k开关[位置].标志);
    } else if (文字) {
        文字->text = k动作标签[位置 - 4];
    }
}

void 设置选项::update() {
    auto& t = object().transform;
    t.local_position = {0, (位置 - 3) * 行间距 + 设置偏移, 0};
    const bool 在上 = world().pointer_target() == &object();
    const float 目标 = 在上 && 按住_ ? 7.f : 在上 ? 11.f : 10.f;
    t.local_scale.x = 趋近(t.local_scale.x, 目标, 1.f / 15);
    t.local_scale.y = 趋近(t.local_scale.y, 目标, 1.f / 15);
    if (!world().input().button_held(0)) {
        按住_ = false;
    }
}

void 设置选项::on_pointer_down() {
    按住_ = true;
    const eng::Vec2 p = world().pointer_world();
    按下世界位置 = {p.x, p.y, 0};
}

void 设置选项::on_pointer_click() {
    const eng::Vec2 p = world().pointer_world();
    const float dx = p.x - 按下世界位置.x, dy = p.y - 按下世界位置.y;
    if (dx * dx + dy * dy > 0.0225f) {
        return; // a drag of the list, not a press of the option
    }
    播放音效(world(), 音效);
    执行();
}

void 设置选项::执行() {
    if (位置 < 4) {
        const 开关& k = k开关[位置];
        *k.标志 = !*k.标志;
        变化(k.标签, *k.标志);
        if (eng::App::exists()) {
            eng::App::current().prefs().set_int(k.键, *k.标志 ? 1 : 0);
        }
        保存偏好();
        return;
    }
    switch (位置) {
    case 4:
        删除存档();
        break;
    case 5:
        转场到(world(), "DIY卡牌");
        break;
    case 6:
        if (world().has_template("更新日志与代办事项")) {
            world().instantiate("更新日志与代办事项");
        }
        break;
    default:
        背景::boss名 = "新手教程";
        转场到(world(), "战斗");
        break;
    }
}

void 设置选项::删除存档() {
    const double 现在 = world().time().time;
    if (现在 - 首次删除点击时刻_ >= 删除确认秒数) {
        首次删除点击时刻_ = 现在;
        MessageCenter::Broadcast(消息::提示文字, std::string("再次点击以确认删除存档！"));
        return;
    }
    首次删除点击时刻_ = -999;
    if (eng::App::exists()) {
        eng::App::current().prefs().set_string(偏好键::存档, "");
    }
    背景::删除所有DIY数据();
    保存偏好();
    MessageCenter::Broadcast(消息::提示文字, std::string("已删除！"));
}

void 设置选项::变化(const std::string& 文本, bool 值) {
    if (文字) {
        文字->text = 文本 + (值 ? "True" : "False");
    }
    if (精灵渲染器) {
        精灵渲染器->color = 值 ? eng::Color{1, 1, 1, 1} : eng::Color{0.5f, 0.5f, 0.5f, 1};
    }
}

void 设置滑动管理::awake() {
    设置选项::设置偏移 = 0;
    设置选项::设置流速 = 0;
}

void 设置滑动管理::update() {
    float& 偏移 = 设置选项::设置偏移;
    float& 流速 = 设置选项::设置流速;
    const auto& in = world().input();
    const float w = in.wheel();
    const float dt = std::max(float(world().time().delta), 1e-6f);
    const float y = world().pointer_world().y;
    if (w != 0) {
        偏移 += -4 * w;
        流速 += -4 * w / dt;
    } else if (!in.button_held(0)) {
        流速 *= std::pow(0.003f, dt);
        if (std::fabs(流速) < 0.05f) {
            流速 = 0;
        }
        偏移 += 流速 * dt;
    } else if (in.button_down(0)) {
        流速 = 0;
        起始Y = y;
    } else {
        const float p = 起始Y;
        起始Y = y;
        if (std::fabs(p - y) > 0.00001f) {
            偏移 -= p - y;
            流速 = -(p - y) / dt;
        }
    }
    const int n = int(world().find_all<设置选项>().size());
    const int k = n < 2 ? -3 : n - 4;
    const float 下限 = std::min(world().camera().size - 0.95f - 设置选项::行间距 * k, 0.f);
    if (偏移 < 下限) {
        偏移 = 下限;
        流速 = 0;
    } else if (偏移 > 0) {
        偏移 = 0;
        流速 = 0;
    }
}

void 设置::start() {
    for (int i = 0; i < 选项数; ++i) {
        if (auto* o = world().instantiate("设置选项")) {
            o->get<设置选项>()->位置 = i;
        }
    }
    放置离开按钮(world());
    object().destroy();
}

namespace {
void 设置选项模板(eng::GameObject& o) {
    o.transform.local_scale = {10, 10, 1};
    auto 底板 = 放置标签底板(o, 图名::设置选项, {0.6f, 0.1f}, 0.45f);
    auto& 选项 = o.add<设置选项>();
    选项.文字 = &底板.标签;
    选项.精灵渲染器 = &底板.图;
}
} // namespace

void 搭建设置界面(eng::World& 世界) {
    放置场景基础(世界);
    世界.register_template("设置选项", 设置选项模板);
    注册更新日志模板(世界);
    世界.create("设置").add<设置>();
}
