// 标题界面 and 标题按钮.
#include "frontend/title_screen.h"

#include "core/background.h"
#include "core/message_ids.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/camera.h"
#include "frontend/scene_basics.h"
#include "online/online_state.h"

#include <cmath>

namespace {
// The title screen's buttons share one component and are told apart by a numeric type, which
// selects label, place and target scene. Releasing a scene button broadcasts its type; each
// subscribed button then shrinks away while the title glides out, and the button whose own type
// matches loads the scene. A null label means the text is computed, a null scene that the exit
// sequence loads nothing.
struct 按钮去向 {
    int 类型;
    const char* 标签;
    const char* 场景;
};
// Types 101 and 201 act on press and never leave the screen.
constexpr 按钮去向 k去向[] = {
    {0, nullptr, "自选卡"}, {-1, "试炼", "初始卡组"}, {-2, "图鉴", "图鉴"},   {-3, "联机", "自选卡"},
    {-4, "设置", "设置"},   {-5, "记录", "记录"},     {101, "开始", nullptr}, {201, "新建", nullptr},
};

const 按钮去向* 去向(int 类型) {
    for (auto& g : k去向) {
        if (g.类型 == 类型) {
            return &g;
        }
    }
    return nullptr;
}

} // namespace

// Type 0 shows the progress as hundreds and remainder, so 203 reads "2-3"; a type missing from the
// table gets an empty label.
std::string 标题按钮::标签(float 类型, int 进度) {
    if (int(类型) == 0) {
        return std::to_string(进度 / 100) + "-" + std::to_string(进度 % 100);
    }
    const 按钮去向* g = 去向(int(类型));
    return g && g->标签 ? g->标签 : "";
}

// The run record sits apart in the lower right, under the main column's last button.
float 标题按钮::横坐标(float 类型) {
    return 类型 == -5 ? 6.2f : 0;
}

// Types 0 to -4 step down by 1.1, from 0.3 to -4.1. Type -5 is pinned to that last height, level
// with -4 but shifted sideways.
float 标题按钮::纵坐标(float 类型) {
    if (类型 == -5) {
        return -4.1f;
    }
    if (类型 == 101) {
        return 3.5f;
    }
    if (类型 == 201) {
        return -4;
    }
    return 类型 * 1.1f + 0.3f;
}

void 标题按钮::设类型(float 类型) {
    按钮类型 = 类型;
    auto& o = object();
    o.transform.local_position = {横坐标(类型), 纵坐标(类型), 0};
    o.transform.local_scale = {5, 5, 1};
    if (!文字) {
        文字 = o.get_in_children<eng::TextLabel>();
    }
    if (文字) {
        文字->text = 标签(类型, 背景::进度);
    }
}

void 标题按钮::start() {
    联机::断开并重置();
    MessageCenter::Subscribe(消息::标题按钮松开, 消息处理(*this, &标题按钮::出场动画));
}

// Once 被点击 is set, the exit sequence must be the only writer of the scale, so the hover and press
// easing stops here.
void 标题按钮::update() {
    if (被点击) {
        return;
    }
    auto& s = object().transform.local_scale;
    const float 目标 = 按住_ ? 3.f : world().pointer_target() == &object() ? 7.f : 5.f;
    s.x = 趋近(s.x, 目标, 1.f / 15);
    s.y = 趋近(s.y, 目标, 1.f / 15);
}

void 标题按钮::on_pointer_down() {
    按住_ = true;
    播放音效(world(), 音效);
    const int 类型 = int(按钮类型);
    if (类型 == 101) {
        // An empty card pool keeps the player here with a toast; otherwise the map loads
        // additively, on top of this scene.
        if (背景::小卡池.empty()) {
            MessageCenter::Broadcast(消息::提示文字, std::string("至少要有一张卡牌！"));
        } else {
            world().load_scene("地图", eng::LoadMode::Additive);
        }
    } else if (类型 == 201) {
        // The DIY card editor's name box opens under the top text layer.
        if (world().has_template("编辑卡牌效果")) {
            world().instantiate("编辑卡牌效果", world().find("置顶文字"));
        }
    } else {
        被点击 = true;
    }
}

void 标题按钮::on_pointer_up() {
    按住_ = false;
    const int 类型 = int(按钮类型);
    if (类型 == 101 || 类型 == 201) {
        return;
    }
    被点击 = true;
    MessageCenter::Broadcast(消息::标题按钮松开, 按钮类型);
}

void 标题按钮::出场动画(const 消息数据& 类型) {
    被点击 = true;
    start_sequence(出场(转整数(类型)));
}

eng::Sequence 标题按钮::出场(int 类型) {
    auto& s = object().transform.local_scale;
    // The height loses a tenth per frame until it is below 0.01, about 59 frames from scale 5,
    // while the width eases towards 9.
    while (std::floor(s.y * 100) > 0) {
        s.x = 趋近(s.x, 9, 0.1f);
        s.y -= s.y / 10;
        co_await eng::NextFrame{};
    }
    // Every button plays the exit, but only the released one goes on, so the scene changes once.
    if (类型 != int(按钮类型)) {
        co_return;
    }
    // Types -3 and 0 lead to the same scene; entering online mode first is what sets them apart.
    if (类型 == -3) {
        联机::进入联机();
    }
    if (const 按钮去向* g = 去向(类型); g && g->场景) {
        前往场景(world(), g->场景);
    }
}

void 标题界面::awake() {
    MessageCenter::Subscribe(消息::标题按钮松开, 消息处理(*this, &标题界面::出场动画));
    for (int 类型 : {0, -1, -2, -3, -4, -5}) {
        if (auto* 按钮 = world().instantiate("标题按钮")) {
            按钮->get<标题按钮>()->设类型(float(类型));
        }
    }
    滑动_ = start_sequence(滑向(2.5f, 1.f / 15));
}

void 标题界面::出场动画(const 消息数据&) {
    // Both glides write the same height, so the endless entrance one must stop first.
    stop_sequence(滑动_);
    滑动_ = start_sequence(滑向(7, 0.1f));
}

// Never ends by itself: the title keeps settling until the exit glide replaces it.
eng::Sequence 标题界面::滑向(float 目标, float 分数) {
    for (;;) {
        auto& p = object().transform.local_position;
        p.y = 趋近(p.y, 目标, 分数);
        co_await eng::NextFrame{};
    }
}

void 标题按钮模板(eng::GameObject& o) {
    auto 底板 = 放置标签底板(o, 图名::标题按钮, {0.4f, 0.16f}, 0.9f, eng::FontFace::Title, "UI");
    o.add<标题按钮>().文字 = &底板.标签;
}

void 搭建开始界面(eng::World& 世界) {
    放置场景基础(世界);
    // Registered before the title component is added, because its awake instantiates this template
    // for the buttons.
    世界.register_template("标题按钮", 标题按钮模板);
    auto& 标题 = 世界.create("标题界面");
    标题.transform.local_position = {0, 7, 0};
    auto& 图 = 标题.add<eng::SpriteRenderer>();
    图.set_picture(图名::标题);
    标题.add<标题界面>();
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}
