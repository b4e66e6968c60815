// 地图场景.
#include "frontend/run_map_scene.h"

#include "core/sound_names.h"
#include "engine/collider.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art_run_map.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"
#include "run/map_drawer.h"
#include "run/map_node.h"
#include "run/map_parent.h"

namespace {

// The map hangs under an anchor this much smaller than the world, so that the current row and the next
// one are both in view while the first row can still come down to the bottom of the screen.
constexpr float 地图缩放 = 0.55f;
constexpr float 锚点高度 = -5.95f;
// One wheel notch, coasting included, scrolls about one row (3 map units).
constexpr float 每格滚动 = 0.28f;

constexpr int 道路层次 = 5, 端点层次 = 10;

// The screen underneath stops showing and taking clicks: the map covers it until the curtain replaces
// both.
void 藏起下层场景(eng::World& 世界) {
    for (const auto& o : 世界.objects()) {
        if (!o->parent() && !o->kept_across_scenes() && !o->destroy_pending()) {
            o->set_active(false);
        }
    }
}

void 端点模板(eng::GameObject& o) {
    o.transform.local_scale = {0.6f, 0.6f, 1};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.order_in_layer = 端点层次;
    o.add<eng::BoxCollider>().size = {0.8f, 0.8f};
    auto& 叉 = o.world().create("划掉", &o);
    叉.transform.local_position = {0, 0, -0.01f};
    auto& 叉图 = 叉.add<eng::SpriteRenderer>();
    叉图.set_picture(图名::地图划掉);
    叉图.size = {1.1f, 1.1f};
    叉图.order_in_layer = 端点层次 + 1;
    叉.set_active(false);
    o.add<地图端点>();
}

// A pencil road, a little lighter than the outlines so the nodes stand out.
void 道路模板(eng::GameObject& o) {
    auto& 线 = o.add<eng::LineRenderer>();
    线.start_width = 线.end_width = 0.05f;
    线.start_color = 线.end_color = {0.23f, 0.23f, 0.23f, 0.7f};
    线.order_in_layer = 道路层次;
}

// "种子 123456" in the top-right corner, so two players can compare their runs.
eng::TextLabel& 放置种子角标(eng::World& 世界) {
    auto& o = 世界.create("种子角标", 世界.find("画布"));
    o.transform.local_position = {8.6f, 4.7f, 0};
    auto& 字 = o.add<eng::TextLabel>();
    字.font_size = 2.6f;
    字.align = eng::TextAlign::TopRight;
    字.color = {0.16f, 0.16f, 0.16f, 1};
    字.face = eng::FontFace::Body;
    return 字;
}

void 搭建地图(eng::World& 世界) {
    藏起下层场景(世界);
    放置场景基础(世界);
    auto& 纸 = 世界.create("地图纸").add<eng::SpriteRenderer>();
    纸.set_picture(图名::地图纸);
    纸.order_in_layer = -50;

    // The drawer starts before the parent, so the parent scrolls to a position the drawer has checked.
    auto& 锚 = 世界.create("地图");
    锚.transform.local_position = {0, 锚点高度, 0};
    锚.transform.local_scale = {地图缩放, 地图缩放, 1};
    auto& 绘 = 锚.add<地图绘制器>();
    auto& 父 = 世界.create("地图父对象", &锚);
    绘.地图父节点 = &父;
    绘.端点音效 = 音名::点击;
    父.add<地图父对象>().滚轮灵敏度 = 每格滚动;
    绘.种子文字 = &放置种子角标(世界);
    放置离开按钮(世界).离开整局 = true;
}

} // namespace

void 注册地图场景(eng::World& 世界) {
    世界.register_template("地图端点", 端点模板);
    世界.register_template("地图道路", 道路模板);
    世界.register_scene("地图", 搭建地图);
}
