// 场景基础: "音响", "画布", "置顶文字" and the toast display.
#include "frontend/scene_basics.h"

#include "core/deferred_toast.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/toast.h"
#include "run/run_seed.h"

namespace {
// Does nothing when the object already exists, so a repeated call makes no second canvas, and an
// existing one keeps its order.
void 画布层(eng::World& 世界, const char* 名字, int 层次) {
    if (世界.find(名字)) {
        return;
    }
    世界.create(名字).add<eng::Canvas>().order = 层次;
}
} // namespace

void 放置场景基础(eng::World& 世界) {
    if (!世界.find("音响")) {
        世界.create("音响").add<eng::AudioSource>();
    }
    画布层(世界, "画布", 0);
    // The higher order puts this canvas above "画布", at 0.
    画布层(世界, "置顶文字", 10);
    放置显示文字(世界);
}

void 前往场景(eng::World& 世界, const std::string& 场景) {
    if (世界.has_scene(场景)) {
        // The seed code is told of the scene before it loads. An unregistered scene skips this
        // step and goes to the title, with the toast requested after that load.
        局种子::进入场景(世界, 场景);
        世界.load_scene(场景);
        return;
    }
    eng::log_warning("场景尚未提供：" + 场景);
    世界.load_scene("开始界面");
    延后提示(世界, 未完成场景提示);
}

eng::AudioSource* 音响(eng::World& 世界) {
    eng::GameObject* o = 世界.find("音响");
    return o ? o->get<eng::AudioSource>() : nullptr;
}

// Silently does nothing in a scene without the shared source, so callers need not check.
void 播放音效(eng::World& 世界, const std::string& 音效, float 音量) {
    if (auto* 源 = 音响(世界)) {
        源->play_one_shot(音效, 音量);
    }
}

标签底板 放置标签底板(eng::GameObject& o, const char* 图片, eng::Vec2 备用尺寸, float 字号,
                      eng::FontFace 字体, const char* 层) {
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图片);
    图.sorting_layer = 层;
    const eng::Vec2 尺寸 = 图.world_size();
    // The picture's width decides: zero means no usable size, and the collider takes 备用尺寸 so that
    // the plate can still be pressed.
    o.add<eng::BoxCollider>().size = 尺寸.x > 0 ? 尺寸 : 备用尺寸;
    auto& 字 = o.world().create("文字", &o);
    字.transform.local_position = {0, 0, -0.01f};
    auto& 标签 = 字.add<eng::TextLabel>();
    标签.font_size = 字号;
    标签.align = eng::TextAlign::Center;
    标签.face = 字体;
    标签.color = {0.23f, 0.23f, 0.23f, 1};
    标签.sorting_layer = 层;
    标签.order_in_layer = 1;
    return {图, 标签};
}
