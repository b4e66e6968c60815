// 选关: the panel slides down into place and offers four rooms; 选关按钮 draws its room and answers the
// press.
#include "frontend/room_choice.h"

#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/camera.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"

#include <cmath>

namespace {

// The panel's children are laid out in fractions of the screen: ten world units to the panel's one.
constexpr float k面板比例 = 10;
constexpr float k图标边长 = 0.2f;

// Null when the object has no parent or the parent carries no 选关; on_pointer_down then ignores the
// press.
选关* 所在面板(const eng::GameObject& o) {
    return o.parent() ? o.parent()->get<选关>() : nullptr;
}

} // namespace

// ---- the panel

void 选关::start() {
    音源_ = 音响(world());
    object().transform.local_scale = {k面板比例, k面板比例, 1};
    // The run's deck button keeps its own place on the screen, outside the panel's scale.
    if (world().has_template(卡组)) {
        world().instantiate(卡组);
    }
    for (int 位 = 1; 位 <= 4; ++位) {
        // Made as children of the panel, so they slide in with it and find it again through
        // parent(). 位置 left at 0 would put a button in the middle of the panel.
        if (eng::GameObject* o = world().instantiate(按钮, &object())) {
            if (auto* 钮 = o->get<选关按钮>()) {
                钮->位置 = 位;
            }
        }
    }
    object().transform.local_position = {0, 入场高度, -100};
    start_sequence(入场());
}

// The panel comes down until it is within a hundredth of its place, then stands exactly there.
eng::Sequence 选关::入场() {
    if (音源_ && !音效.empty()) {
        音源_->play_one_shot(音效);
    }
    auto& p = object().transform.local_position;
    // The loop ends once the gap is under 0.01. It starts at 8 - 0.5 = 7.5 and each frame keeps
    // 19/20 of it, which takes about 130 frames. The approach alone would only creep closer, hence
    // the exact assignment after the loop.
    while (std::floor(std::abs(p.y - 停留高度) * 100) > 0) {
        p.y = 趋近(p.y, 停留高度, 1.f / 20);
        co_await eng::NextFrame{};
    }
    p = {0, 停留高度, -100};
}

// ---- one room

std::string_view 选关按钮::房间名(int k) {
    // Walks the table, taking each room's share off k until k falls inside one. For k = 12: 12 - 1
    // = 11 passes 商店, 11 - 10 = 1 passes 战斗, and 1 < 3 gives 新增卡牌.
    for (const 房间& 间 : 房间表) {
        if (k < 间.份数) {
            return 间.名;
        }
        k -= 间.份数;
    }
    // Reached only when k is at least the sum of the shares, so an oversized draw still names a
    // room.
    return 房间表.back().名;
}

int 选关按钮::类别of(std::string_view 名) {
    for (size_t i = 0; i < 房间表.size(); ++i) {
        if (房间表[i].名 == 名) {
            // The number is the table position plus one, so reordering 房间表 renumbers the kinds.
            return int(i) + 1;
        }
    }
    return 0;
}

// Offsets are in panel units, tenfold in the world: button 1 ends up 1.2 left of the panel's
// centre and 1.4 above it.
eng::Vec3 选关按钮::布局(int 位置) {
    switch (位置) {
    case 1:
        return {-0.12f, 0.14f, 0};
    case 2:
        return {0.12f, 0.14f, 0};
    case 3:
        return {-0.12f, -0.14f, 0};
    case 4:
        return {0.12f, -0.14f, 0};
    default:
        return {};
    }
}

void 选关按钮::start() {
    音源_ = 音响(world());
    // Each button draws independently, so one panel can offer the same room more than once.
    文字 = std::string(房间名(world().random().range(0, 总份数)));
    类别 = 类别of(文字);
    if (标签) {
        标签->text = 文字;
    }
    if (eng::GameObject* 图标 = object().find_child("图标")) {
        if (auto* 图 = 图标->get<eng::SpriteRenderer>()) {
            // The room's name is also its picture name here and its scene name in on_pointer_down,
            // so renaming a table entry affects all three.
            图->set_picture(文字);
            图->size = {k图标边长, k图标边长};
        }
    }
    object().transform.local_position = 布局(位置);
}

void 选关按钮::update() {
    const bool 在上 = world().pointer_target() == &object();
    // Pressed wins over hovered, so the chosen button stays shrunk while the pointer rests on it.
    const float 目标 = 已按下 ? 0.8f : 在上 ? 0.95f : 1;
    auto& s = object().transform.local_scale;
    s.x = 趋近(s.x, 目标, 1.f / 15);
    s.y = 趋近(s.y, 目标, 1.f / 15);
    s.z = 趋近(s.z, 目标, 1.f / 15);
}

void 选关按钮::on_pointer_down() {
    选关* 面板 = 所在面板(object());
    // The flag belongs to the panel, not the button, so one press shuts off all four.
    if (!面板 || 面板->已点击) {
        return;
    }
    面板->已点击 = true;
    已按下 = true;
    if (音源_ && !音效.empty()) {
        音源_->play_one_shot(音效);
    }
    转场到(world(), 文字);
}

// ---- the scene

namespace {

void 选关按钮模板(eng::GameObject& o) {
    // Slightly smaller than the 0.24 by 0.28 spacing in 布局, so neighbouring buttons do not
    // overlap.
    o.add<eng::BoxCollider>().size = {0.22f, 0.26f};
    auto& 图标 = o.world().create("图标", &o);
    图标.transform.local_position = {0, 0.02f, 0};
    auto& 图 = 图标.add<eng::SpriteRenderer>();
    图.sorting_layer = "UI";
    auto& 字物 = o.world().create("文字", &o);
    字物.transform.local_position = {0, -0.1f, -0.001f};
    auto& 字 = 字物.add<eng::TextLabel>();
    字.font_size = 0.35f;
    字.align = eng::TextAlign::Center;
    字.color = k纸上墨色;
    字.sorting_layer = "UI";
    字.order_in_layer = 1;
    auto& 钮 = o.add<选关按钮>();
    钮.音效 = 音名::点击;
    钮.标签 = &字;
}

void 搭建选关(eng::World& 世界) {
    放置场景基础(世界);
    auto& 桌 = 世界.create("桌面").add<eng::SpriteRenderer>();
    桌.set_picture(图名::桌面);
    桌.order_in_layer = -100;
    auto& 面板 = 世界.create("选关");
    auto& 底 = 世界.create("底板", &面板);
    底.transform.local_position = {0, 0.02f, 0.001f};
    auto& 纸 = 底.add<eng::SpriteRenderer>();
    纸.set_picture(图名::提示框);
    纸.size = {0.5f, 0.66f};
    纸.sorting_layer = "UI";
    纸.order_in_layer = -1;
    auto& 题物 = 世界.create("标题", &面板);
    题物.transform.local_position = {0, 0.29f, -0.001f};
    auto& 题 = 题物.add<eng::TextLabel>();
    题.text = "选择下一个房间";
    题.font_size = 0.45f;
    题.align = eng::TextAlign::Center;
    题.color = k纸上墨色;
    题.sorting_layer = "UI";
    面板.add<选关>().音效 = 音名::翻页;
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

} // namespace

void 注册选关场景(eng::World& 世界) {
    世界.register_template("选关按钮", 选关按钮模板);
    世界.register_scene(选关::场景名, 搭建选关);
}
