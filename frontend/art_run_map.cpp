// The run map's pictures (art_run_map.h).
#include "frontend/art_run_map.h"
#include "frontend/art_catalog.h"
#include "frontend/art_motifs.h"

#include <cmath>

namespace 美术 {

namespace {

void 手写(画笔& 笔, 字库& 字, std::string_view 文, 点 心, float 字高, 颜色 c, float 角) {
    遮罩& m = 笔.布.草稿();
    盖印(m, 字.渲染(字体::楷体, 文, int(字高)), 心, 角);
    笔.布.涂(m, c, 质感::铅笔, float(笔.种子() % 97));
}

// An eight-pointed star with the north marked, the way a map is signed in its corner.
void 罗盘(画笔& 笔, 字库& 字, 点 心, float 尺) {
    笔.描(圆形(心, 尺), 2, 透明度(石墨, 0.7f), true);
    笔.画(星形(心, 尺 * 0.95f, 尺 * 0.22f, 4), 色(0xE8C77A), 2);
    笔.描(星形(心, 尺 * 0.6f, 尺 * 0.18f, 4, -kPi / 4), 1.6f, 透明度(石墨, 0.8f), true);
    手写(笔, 字, "北", 心 + 点{0, -尺 * 1.35f}, 尺 * 0.5f, 石墨, 0);
}

// Little waves along a coast.
void 波浪(画笔& 笔, 点 起, float 长) {
    路径 浪;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24;
        浪.push_back({起.x + 长 * t, 起.y + std::sin(t * kPi * 6) * 长 * 0.05f});
    }
    笔.描(浪, 2, 色(0x5B8DD9, 0.7f));
}

void 小树(画笔& 笔, 点 心, float 尺) {
    笔.描({心 + 点{0, 尺 * 0.4f}, 心 + 点{0, 尺 * 0.9f}}, 2, 色(0x7A5230));
    笔.画({心 + 点{0, -尺 * 0.6f}, 心 + 点{尺 * 0.45f, 尺 * 0.45f}, 心 + 点{-尺 * 0.45f, 尺 * 0.45f}},
          色(0x8DBF6A), 2);
}

// The notebook page, and on it the treasure map: a tea-stained sheet with torn edges down the middle,
// where the nodes stand, with a compass, waves and trees doodled around it.
void 本子页(画笔& 笔) {
    const float w = 宽(笔), h = 高(笔), u = 全屏比(笔);
    笔.比例 = 2 * u;
    纸样 本子;
    本子.行距 = 40 * u;
    本子.页边 = 150 * u;
    本子.线宽 = 2.4f * u * 2;
    笔.纸(矩形(0, 0, w, h), 本子);
}

// A plain page of the notebook, for the screens written on it (a run's summary, the run record).
void 笔记纸(画笔& 笔, 字库&, std::string_view) {
    本子页(笔);
}

void 地图纸(画笔& 笔, 字库& 字, std::string_view) {
    const float w = 宽(笔), h = 高(笔), u = 全屏比(笔);
    本子页(笔);

    const float 半宽 = 470 * u;
    const 路径 图形 = 撕边(矩形(w / 2 - 半宽, 24 * u, w / 2 + 半宽, h - 24 * u), 10 * u, 笔.随, 14 * u);
    笔.影(图形, 8 * u, 0.22f);
    纸样 羊皮;
    羊皮.底 = 色(0xEBD9AE);
    羊皮.行距 = 0;
    羊皮.纤维 = 2;
    笔.纸(图形, 羊皮);
    笔.排线(内缩(图形, 6 * u), 26 * u, 0.8f, 色(0xB08850, 0.12f), 3 * u);
    笔.描(图形, 3, 色(0x8A6A3A), true, 1, true);

    罗盘(笔, 字, {w * 0.86f, h * 0.26f}, 70 * u);
    手写(笔, 字, "藏宝图", {w * 0.14f, h * 0.23f}, 64 * u, 色(0x8E2B2B), -0.06f);
    for (int i = 0; i < 4; ++i) {
        波浪(笔, {w * 0.05f + float(i % 2) * 30 * u, h * (0.45f + 0.11f * float(i))}, 170 * u);
    }
    for (int i = 0; i < 5; ++i) {
        小树(笔, {w * (0.8f + 0.04f * float(i % 3)), h * (0.55f + 0.08f * float(i))}, 34 * u);
    }
    // The old pirate's cross where the treasure lies, small and in red crayon at the end of a dotted trail
    // through the trees, so it reads as part of the doodle and not as a button.
    const 点 宝{w * 0.9f, h * 0.88f};
    for (int i = 0; i < 5; ++i) {
        const 点 p{w * (0.84f + 0.012f * float(i)), h * (0.6f + 0.055f * float(i))};
        笔.描({p, p + 点{6 * u, 9 * u}}, 2, 色(0xC0392B, 0.6f));
    }
    笔.描({宝 + 点{-11 * u, -11 * u}, 宝 + 点{11 * u, 11 * u}}, 3, 色(0xC0392B, 0.8f));
    笔.描({宝 + 点{11 * u, -11 * u}, 宝 + 点{-11 * u, 11 * u}}, 3, 色(0xC0392B, 0.8f));
}

// Two pencil strokes across a visited node, gone over a little unevenly.
void 划掉(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 80;
    笔.描({{w * 0.1f, w * 0.14f}, {w * 0.9f, w * 0.86f}}, 7, 透明度(石墨, 0.9f), false, 1, true);
    笔.描({{w * 0.88f, w * 0.1f}, {w * 0.12f, w * 0.9f}}, 7, 透明度(石墨, 0.9f), false, 1, true);
}

} // namespace

std::vector<图条目> 地图图条目() {
    return {
        {图名::地图纸, 17.78f, 10, 1, 地图纸, 0.5f},
        {图名::笔记纸, 17.78f, 10, 1, 笔记纸, 0.5f},
        {图名::地图划掉, 1.1f, 1.1f, 1, 划掉},
    };
}

} // namespace 美术
