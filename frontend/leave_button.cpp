// 离开按钮.
#include "frontend/leave_button.h"

#include "core/background.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"
#include "hand/battle_body.h"

#include <algorithm>

// Eases the button to scale 12 under the pointer and back to 10, and on release picks where to go.
// 离开整局 is tested first, so a run is closed and the title shown whatever the scene; otherwise 回到标题
// chooses between the title and loading the map additively. 已点击 is set on the first accepted
// release and is not cleared here, so one button leaves once.
bool 离开按钮::回到标题(const std::string& 当前场景) {
    static constexpr const char* k回标题[] = {"图鉴", "自选卡", "设置", "初始卡组", "DIY卡牌", "记录"};
    return std::find(std::begin(k回标题), std::end(k回标题), 当前场景) != std::end(k回标题);
}

void 离开按钮::update() {
    const float 目标 = world().pointer_target() == &object() ? 12.f : 10.f;
    auto& s = object().transform.local_scale;
    s.x = 趋近(s.x, 目标, 1.f / 15);
    s.y = 趋近(s.y, 目标, 1.f / 15);
}

void 离开按钮::on_pointer_up() {
    if (牌本体::弹窗打开中 || 已点击) {
        return;
    }
    已点击 = true;
    播放音效(world(), 音效);
    if (离开整局) {
        背景::离开整局(world().time().time);
        转场到(world(), "开始界面");
    } else if (回到标题(world().active_scene())) {
        转场到(world(), "开始界面");
    } else {
        world().load_scene("地图", eng::LoadMode::Additive);
    }
}

离开按钮& 放置离开按钮(eng::World& 世界) {
    auto& o = 世界.create("离开按钮");
    o.transform.local_position = {-7.7f, 4.1f, 0};
    o.transform.local_scale = {10, 10, 1};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::离开按钮);
    图.sorting_layer = "UI";
    const eng::Vec2 尺寸 = 图.world_size();
    // A picture without width gets a 0.1 square, so the collider is not left with zero width.
    o.add<eng::BoxCollider>().size = 尺寸.x > 0 ? 尺寸 : eng::Vec2{0.1f, 0.1f};
    return o.add<离开按钮>();
}
