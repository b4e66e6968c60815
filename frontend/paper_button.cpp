// 纸条按钮.
#include "frontend/paper_button.h"

#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"

// Grows the slip towards 1.1 times 大小 under the pointer, so 4.4 for the default 4, and runs its
// callback on release. A release is dropped while a "转场" object exists or when no callback was
// given.
void 纸条按钮::update() {
    const float 目标 = world().pointer_target() == &object() ? 大小 * 1.1f : 大小;
    auto& s = object().transform.local_scale;
    s.x = 趋近(s.x, 目标, 1.f / 15);
    s.y = 趋近(s.y, 目标, 1.f / 15);
}

void 纸条按钮::on_pointer_up() {
    if (world().find("转场") || !按下) {
        return;
    }
    播放音效(world(), 音名::点击);
    按下(*this);
}

纸条按钮& 放置纸条按钮(eng::World& 世界, const std::string& 文字, eng::Vec3 位置,
                       std::function<void(纸条按钮&)> 按下, float 大小) {
    auto& o = 世界.create("纸条按钮");
    o.transform.local_position = 位置;
    o.transform.local_scale = {大小, 大小, 1};
    auto 底板 = 放置标签底板(o, 图名::标题按钮, {0.5f, 0.17f}, 0.7f, eng::FontFace::Body, "UI");
    底板.标签.text = 文字;
    底板.标签.rect = {0.48f, 0.15f};
    底板.标签.auto_size = true;
    底板.标签.max_size = 0.7f;
    底板.标签.min_size = 0.2f;
    auto& 钮 = o.add<纸条按钮>();
    钮.按下 = std::move(按下);
    // The callback receives the button itself, so this pointer lets it reach the text afterwards.
    钮.标签 = &底板.标签;
    钮.大小 = 大小;
    return 钮;
}
