// The texts a screenshot shows: every drawn label's glyphs as a pixel box on the screen, and the pixels
// its ink covers, told apart by shooting the same frame again with every label hidden.
#pragma once

#include "tests/support/screenshot.h"

#include "engine/text_label.h"
#include "engine/world.h"

#include <algorithm>
#include <string>
#include <vector>

namespace 测试 {

struct 所见文字 {
    eng::TextLabel* 标签 = nullptr;
    像素区 框;      // the glyphs' ink, in screen pixels
    float 字高 = 0; // the tallest glyph's ink, in pixels
    像素区 盒;      // the label's own box on the screen, when it has one
    像素区 未裁框;  // the glyphs' ink before cutting to the screen
    std::string 文;
};

// How far 内 reaches outside 外, in pixels (0 when it lies inside).
inline int 出界(像素区 内, 像素区 外) {
    return std::max({外.x - 内.x, 外.y - 内.y, 内.x + 内.w - (外.x + 外.w), 内.y + 内.h - (外.y + 外.h), 0});
}

// Labels the frame draws with at least one glyph inside the screen.
inline std::vector<所见文字> 画出的文字(eng::World& 世界, int 宽, int 高) {
    std::vector<所见文字> 全;
    for (eng::TextLabel* t : 世界.find_all<eng::TextLabel>()) {
        if (!t->enabled || !t->object().active_in_hierarchy() || t->color.a < 0.5f) {
            continue;
        }
        const eng::Canvas* cv = eng::canvas_of(t->object());
        const eng::Mat4 m =
            世界.camera().view_matrix(cv && cv->screen_space) * t->object().transform.world_matrix();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, 字高 = 0;
        const auto& 字们 = t->characters();
        const size_t 显示 = t->max_visible_characters < 0
                                ? 字们.size()
                                : std::min(字们.size(), size_t(t->max_visible_characters));
        for (size_t i = 0; i < 显示; ++i) {
            const eng::CharQuad& q = 字们[i];
            if (q.code == 0 || q.code == U' ') {
                continue;
            }
            float 上 = 1e9f, 下 = -1e9f;
            for (const eng::Vec2 c : q.corners) {
                const eng::Vec2 p = m.apply({c.x + q.offset.x, c.y + q.offset.y, 0}).xy();
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
                上 = std::min(上, p.y), 下 = std::max(下, p.y);
            }
            字高 = std::max(字高, 下 - 上);
        }
        const int ax = std::max(0, int(x0) - 1), ay = std::max(0, int(y0) - 1);
        const int bx = std::min(宽, int(x1) + 2), by = std::min(高, int(y1) + 2);
        像素区 盒;
        if (t->rect.x > 0 && t->rect.y > 0) {
            float 左 = 1e9f, 上 = 1e9f, 右 = -1e9f, 下 = -1e9f;
            for (const float sx : {-0.5f, 0.5f}) {
                for (const float sy : {-0.5f, 0.5f}) {
                    const eng::Vec2 p = m.apply({t->rect.x * sx, t->rect.y * sy, 0}).xy();
                    左 = std::min(左, p.x), 右 = std::max(右, p.x), 上 = std::min(上, p.y),
                    下 = std::max(下, p.y);
                }
            }
            盒 = {int(左), int(上), int(右 - 左), int(下 - 上)};
        }
        if (bx - ax >= 2 && by - ay >= 2) {
            全.push_back({t,
                          {ax, ay, bx - ax, by - ay},
                          字高,
                          盒,
                          {int(x0), int(y0), int(x1 - x0), int(y1 - y0)},
                          t->text});
        }
    }
    return 全;
}

} // namespace 测试
