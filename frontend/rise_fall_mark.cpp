// 升降标记: green-dominant ink is a better number, red-dominant a worse one, the resting ink neither.
#include "frontend/rise_fall_mark.h"

#include "core/picture_names.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

#include <string>

namespace {
constexpr float k偏色 = 0.25f; // how far one channel must lead the other for a tint
}

void 升降标记::update() {
    if (!数 || !标) {
        return;
    }
    const eng::Color c = 数->color;
    const bool 绿 = c.g - c.r > k偏色, 红 = c.r - c.g > k偏色;
    标->enabled = 数->enabled && (绿 || 红);
    if (!标->enabled) {
        return;
    }
    const char* 该用 = 绿 != 红为升 ? 图名::升标 : 图名::降标;
    if (标->picture_name() != 该用) {
        标->set_picture(该用);
    }
}
