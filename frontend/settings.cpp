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
#include <iterator>

namespace {
enum class 选项作用 { 开关, 字号, 调速, 删除存档, DIY卡牌, 更新日志, 新手教程 };

// A row of kind 开关 must have both 标志 and 键, because 显示 and 执行 use the flag without a null check.
// The size and speed rows have a key but no flag; the plain actions need neither.
struct 选项定义 {
    const char* 标签;
    选项作用 作用;
    bool* 标志 = nullptr;
    const char* 键 = nullptr;
};
// By 位置, from the bottom of the list up: the settings together, then what opens another screen.
const 选项定义 k选项[] = {
    {"更大的词条图标：", 选项作用::开关, &背景::更大词条图标, 偏好键::更大的词条图标},
    {"卡牌异画：", 选项作用::开关, &背景::异画, 偏好键::卡牌异画},
    {"费用为25的倍数：", 选项作用::开关, &背景::费用25倍, 偏好键::费用为25的倍数},
    {"手牌二次确认：", 选项作用::开关, &背景::二次确认, 偏好键::手牌二次确认},
    {"大号文字：", 选项作用::字号, nullptr, 偏好键::大号文字},
    {"减少晃动：", 选项作用::开关, &背景::减少晃动, 偏好键::减少晃动},
    {"动画速度：", 选项作用::调速, nullptr, 偏好键::动画速度},
    {"色觉辅助：", 选项作用::开关, &背景::色觉辅助, 偏好键::色觉辅助},
    {"删除存档", 选项作用::删除存档},
    {"DIY卡牌", 选项作用::DIY卡牌},
    {"更新日志与代办事项", 选项作用::更新日志},
    {"新手教程", 选项作用::新手教程},
};
// Taken from the table, so a new row there also gets an option in the list.
constexpr int 选项数 = int(std::size(k选项));
// An option that is off dims its plate, yet no further than its dark text still reads at 4.5:1 on it.
constexpr eng::Color 关时底色{0.75f, 0.75f, 0.75f, 1};

int 当前速度() {
    return eng::App::exists() ? eng::App::current().speed() : 1;
}

void 保存偏好() {
    if (eng::App::exists()) {
        eng::App::current().prefs().save();
    }
}
} // namespace

// Whichever option starts first creates the one scroll manager, and the rest find it. Row 3 sits
// at height 0: with a spacing of 1.35, 位置 0 stands at -4.05 and 位置 11 at 10.8.
void 设置选项::start() {
    if (!world().find("设置滑动管理")) {
        world().create("设置滑动管理").add<设置滑动管理>();
    }
    object().transform.local_position = {0, (位置 - 3) * 行间距, 0};
    显示();
}

void 设置选项::显示() {
    // 位置 is used as an index without a check, so it must stay below 选项数.
    const 选项定义& d = k选项[位置];
    if (d.作用 == 选项作用::开关) {
        变化(d.标签, *d.标志);
    } else if (d.作用 == 选项作用::字号) {
        变化字号(背景::大号文字);
    } else if (d.作用 == 选项作用::调速) {
        变化速度(当前速度());
    } else if (文字) {
        文字->text = d.标签;
    }
}

void 设置选项::update() {
    auto& t = object().transform;
    t.local_position = {0, (位置 - 3) * 行间距 + 设置偏移, 0};
    const bool 在上 = world().pointer_target() == &object();
    // The plate aims for 7 while pressed, 11 under the pointer and 10 at rest, and covers a
    // fifteenth of the remaining distance on each update.
    const float 目标 = 在上 && 按住_ ? 7.f : 在上 ? 11.f : 10.f;
    t.local_scale.x = 趋近(t.local_scale.x, 目标, 1.f / 15);
    t.local_scale.y = 趋近(t.local_scale.y, 目标, 1.f / 15);
    // Looks at the button itself, so a release away from the plate also ends the pressed state.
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
    // Compares squares to avoid a root: 0.0225 is 0.15 squared. Moving 0.1 both ways gives 0.02
    // and still counts as a press; moving 0.2 along one axis gives 0.04 and counts as a drag.
    if (dx * dx + dy * dy > 0.0225f) {
        return; // a drag of the list, not a press of the option
    }
    播放音效(world(), 音效);
    执行();
}

// Changes the live value first, then writes it to the preferences and saves. Without a running App
// the switches and the text size still change but are not stored.
void 设置选项::执行() {
    const 选项定义& d = k选项[位置];
    switch (d.作用) {
    case 选项作用::开关:
        *d.标志 = !*d.标志;
        if (eng::App::exists()) {
            eng::App::current().prefs().set_int(d.键, *d.标志 ? 1 : 0);
        }
        保存偏好();
        break;
    case 选项作用::字号:
        // Steps through the levels and wraps from the last one back to 0, which is off.
        背景::大号文字 = (背景::大号文字 + 1) % 背景::大号文字级数;
        if (eng::App::exists()) {
            eng::App::current().prefs().set_int(d.键, 背景::大号文字);
        }
        保存偏好();
        break;
    case 选项作用::调速:
        if (eng::App::exists()) {
            auto& app = eng::App::current();
            // Runs from 1 to kMaxSpeed and then back to 1, so the speed is never set to 0 here.
            // The value stored next is read back from the app.
            app.set_speed(app.speed() % eng::kMaxSpeed + 1);
            app.prefs().set_int(d.键, app.speed());
        }
        保存偏好();
        break;
    case 选项作用::删除存档:
        删除存档();
        break;
    case 选项作用::DIY卡牌:
        转场到(world(), "DIY卡牌");
        break;
    case 选项作用::更新日志:
        // The panel exists only where its template was registered, as 搭建设置界面 arranges; elsewhere
        // the press opens nothing.
        if (world().has_template("更新日志与代办事项")) {
            world().instantiate("更新日志与代办事项");
        }
        break;
    case 选项作用::新手教程:
        // Set before the change of scene, so the battle finds the tutorial's name when it opens.
        背景::boss名 = "新手教程";
        转场到(world(), "战斗");
        break;
    }
    // Redraws from the stored state after each action, so label and tint cannot drift from the
    // value they show.
    显示();
}

void 设置选项::删除存档() {
    const double 现在 = world().time().time;
    // A press at second 10 only asks; one at 12 deletes, while one at 13 or later asks again and
    // restarts the wait. The initial -999 makes the first press ask.
    if (现在 - 首次删除点击时刻_ >= 删除确认秒数) {
        首次删除点击时刻_ = 现在;
        MessageCenter::Broadcast(消息::提示文字, std::string("再次点击以确认删除存档！"));
        return;
    }
    // Forgets the first press, so a third quick press asks again instead of deleting.
    首次删除点击时刻_ = -999;
    if (eng::App::exists()) {
        eng::App::current().prefs().set_string(偏好键::存档, "");
    }
    背景::删除所有DIY数据();
    // Saves once, after the stored run and the player-made cards have both been cleared.
    保存偏好();
    MessageCenter::Broadcast(消息::提示文字, std::string("已删除！"));
}

void 设置选项::变化(const std::string& 文本, bool 值) {
    if (文字) {
        文字->text = 文本 + (值 ? "开" : "关");
    }
    if (精灵渲染器) {
        精灵渲染器->color = 值 ? eng::Color{1, 1, 1, 1} : 关时底色;
    }
}

// Off and the first step show as a switch does; the second step names itself.
void 设置选项::变化字号(int 级) {
    // Sets both label and tint; level 2 then replaces only the text and keeps the lit plate.
    变化(k选项[位置].标签, 级 > 0);
    if (级 == 2 && 文字) {
        文字->text = std::string(k选项[位置].标签) + "特大";
    }
}

// The plate is white once the game runs faster than drawn.
void 设置选项::变化速度(int 速度) {
    if (文字) {
        文字->text = std::string(k选项[位置].标签) + std::to_string(速度) + "×";
    }
    if (精灵渲染器) {
        精灵渲染器->color = 速度 > 1 ? eng::Color{1, 1, 1, 1} : 关时底色;
    }
}

// Offset and speed are static and outlive the screen, so without this reset a reopened list would
// start where it was last left.
void 设置滑动管理::awake() {
    设置选项::设置偏移 = 0;
    设置选项::设置流速 = 0;
}

void 设置滑动管理::update() {
    float& 偏移 = 设置选项::设置偏移;
    float& 流速 = 设置选项::设置流速;
    const auto& in = world().input();
    const float w = in.wheel();
    // Kept above zero because the speeds below are divided by it, and a frame may take no time.
    const float dt = std::max(float(world().time().delta), 1e-6f);
    const float y = world().pointer_world().y;
    if (w != 0) {
        偏移 += -4 * w;
        流速 += -4 * w / dt;
    } else if (!in.button_held(0)) {
        // The power of dt makes the slowdown independent of the frame rate: after one second 0.3%
        // of the speed is left, however many frames it took. Speeds under 0.05 are stopped
        // outright.
        流速 *= std::pow(0.003f, dt);
        if (std::fabs(流速) < 0.05f) {
            流速 = 0;
        }
        偏移 += 流速 * dt;
    } else if (in.button_down(0)) {
        流速 = 0;
        // The first frame of a press only sets the reference height. Later frames measure from the
        // previous one, so the list follows the pointer without a jump.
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
    // The row of the topmost option, counted from the one at height 0: 12 options give 8, the
    // place of 位置 11.
    const int k = n < 2 ? -3 : n - 4;
    // The lowest offset still brings the top option to 0.95 below the upper edge. With 12 options
    // and a camera size of 5 that is 5 - 0.95 - 10.8 = -6.75. A list that fits gets 0 and cannot
    // scroll.
    const float 下限 = std::min(world().camera().size - 0.95f - 设置选项::行间距 * k, 0.f);
    if (偏移 < 下限) {
        偏移 = 下限;
        // The speed is dropped at either end, so the glide does not keep pushing against the
        // limit.
        流速 = 0;
    } else if (偏移 > 0) {
        偏移 = 0;
        流速 = 0;
    }
}

void 设置::start() {
    for (int i = 0; i < 选项数; ++i) {
        if (auto* o = world().instantiate("设置选项")) {
            // Has to be set before the option's start runs, which chooses its height and label by
            // it.
            o->get<设置选项>()->位置 = i;
        }
    }
    放置离开按钮(world());
    // This object only builds the list and is not needed once the options exist.
    object().destroy();
}

namespace {
void 设置选项模板(eng::GameObject& o) {
    // Equals the resting size that 设置选项::update aims for, so the plates do not grow or shrink when
    // the screen opens.
    o.transform.local_scale = {10, 10, 1};
    auto 底板 = 放置标签底板(o, 图名::设置选项, {0.6f, 0.1f}, 0.45f);
    auto& 选项 = o.add<设置选项>();
    选项.文字 = &底板.标签;
    选项.精灵渲染器 = &底板.图;
}
} // namespace

void 搭建设置界面(eng::World& 世界) {
    放置场景基础(世界);
    // Registered before the 设置 object is created, because its start instantiates the options by
    // this name.
    世界.register_template("设置选项", 设置选项模板);
    注册更新日志模板(世界);
    世界.create("设置").add<设置>();
}
