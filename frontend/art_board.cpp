// Pictures of the battle: the desk and its taped cells, the bell, the heroes, the cost sun, cursors,
// projectiles, the curtain and the keyword icons.
#include "frontend/art_catalog.h"
#include "frontend/art_emblem.h"
#include "frontend/art_motifs.h"

#include <cmath>

namespace 美术 {

namespace {
// A strip of masking tape across a corner.
void 胶带(画笔& 笔, 点 p, float 长, float 角) {
    遮罩& m = 笔.布.草稿();
    m.多边形(绕(矩形(p.x - 长 / 2, p.y - 长 * 0.16f, p.x + 长 / 2, p.y + 长 * 0.16f), p, 角));
    笔.布.涂(m, 色(0xF1E6BF, 0.75f), 质感::实色);
}

// One cell of the board: a sheet taped to the desk, tinted by whose half it is. 强 (色觉辅助) draws the
// front line's dashes in heavy graphite and shades the band between them in pencil, so that they do not
// depend on their red.
void 格子(画笔& 笔, 颜色 底, bool 前线, bool 强 = false) {
    const float w = 宽(笔), h = 高(笔);
    const 点 心{w / 2, h / 2};
    const 路径 纸形 = 绕(抖动(矩形(9, 10, w - 9, h - 10), 1, 笔.随, true), 心, 笔.随.区间(-0.025f, 0.025f));
    笔.影(纸形, 3, 0.25f);
    纸样 样;
    样.底 = 底;
    样.行距 = 20 * 笔.比例 * 1.4f;
    笔.纸(纸形, 样);
    if (前线) {
        for (const float y : {h * 0.3f, h * 0.7f}) {
            for (float x = 14; x < w - 14; x += 22) {
                笔.描({{x, y}, {x + 12, y}}, 强 ? 5.5f : 2.6f, 强 ? 石墨 : 色(0xB5473A, 0.8f));
            }
        }
        遮罩& 带 = 笔.布.草稿();
        带.多边形(矩形(12, h * 0.3f, w - 12, h * 0.7f));
        笔.布.涂(带, 强 ? 透明度(石墨, 0.4f) : 色(0xE8A08C, 0.18f), 质感::蜡笔, 9);
    }
    笔.描(纸形, 1.6f, 透明度(石墨, 0.6f), true);
    胶带(笔, {22, 18}, 40, -0.6f);
    胶带(笔, {w - 22, 18}, 40, 0.6f);
}

void 敌方格子(画笔& 笔, 字库&, std::string_view) {
    格子(笔, 色(0xEEDDD8), false);
}
void 前线格子(画笔& 笔, 字库&, std::string_view) {
    格子(笔, 色(0xF3E6D0), true);
}
void 前线格子强(画笔& 笔, 字库&, std::string_view) {
    格子(笔, 色(0xF3E6D0), true, true);
}
// The support line: a row of small pencilled hearts across the upper half of each sheet, above the cards
// that peek from the bottom of the screen. 强 leaves the hearts white inside a heavy outline, the opposite
// of the front line's shading.
void 支援线(画笔& 笔, bool 强) {
    格子(笔, 色(0xE6EED6), false);
    const float w = 宽(笔), h = 高(笔);
    for (const float x : {0.28f, 0.5f, 0.72f}) {
        const 路径 心 = 抖动(心形({w * x, h * 0.3f}, w * 0.1f), w * 0.005f, 笔.随, true);
        笔.填(心, 强 ? 纸色 : 色(0xE58C8C, 0.55f));
        笔.描(心, 强 ? 4.5f : 2.2f, 透明度(石墨, 强 ? 1 : 0.8f), true);
    }
}
void 支援线格子(画笔& 笔, 字库&, std::string_view) {
    支援线(笔, false);
}
void 支援线格子强(画笔& 笔, 字库&, std::string_view) {
    支援线(笔, true);
}

void 铃铛身(画笔& 笔) {
    const float w = 宽(笔), h = 高(笔);
    笔.画(圆角矩形(w * 0.12f, h * 0.72f, w * 0.88f, h * 0.86f, h * 0.04f), 色(0x7A5230), 3);
    路径 罩 = 弧({w / 2, h * 0.72f}, w * 0.34f, kPi, 2 * kPi);
    for (点& p : 罩) {
        p.y = h * 0.72f + (p.y - h * 0.72f) * 1.05f;
    }
    笔.画(罩, 色(0xEDBE4A), 3.5f);
    笔.描(弧({w / 2, h * 0.72f}, w * 0.25f, 1.15f * kPi, 1.4f * kPi), 6, 色(0xFFF6D0, 0.8f));
    笔.画(圆角矩形(w * 0.46f, h * 0.3f, w * 0.54f, h * 0.38f, 3), 色(0x5D6D7E), 2.6f);
}

// Ringing: the marks of its sound on both sides, for the turn in which it can be pressed.
void 铃铛(画笔& 笔, 字库&, std::string_view) {
    铃铛身(笔);
    const float w = 宽(笔), h = 高(笔);
    for (const float s : {-1.f, 1.f}) {
        for (int i = 0; i < 2; ++i) {
            const float r = w * (0.4f + 0.07f * float(i));
            笔.描(弧({w / 2, h * 0.5f}, r, s > 0 ? -0.35f : kPi + 0.05f, s > 0 ? -0.05f : kPi + 0.35f), 2.4f,
                  透明度(石墨, 0.6f));
        }
    }
}

// The other side's turn: no sound, pencil grey, sunk into its base, a padlock hung in front, so that it
// does not look pressable even without its colours.
void 静铃铛(画笔& 笔, 字库&, std::string_view) {
    铃铛身(笔);
    const float w = 宽(笔), h = 高(笔);
    笔.布.改色(0, 0, 笔.布.宽(), 笔.布.高(), [](颜色 c) {
        const float 灰 = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float v = 0.25f + 0.4f * 灰;
        return 颜色{v, v, v * 1.04f, c.a};
    });
    笔.画(圆角矩形(w * 0.1f, h * 0.66f, w * 0.9f, h * 0.76f, h * 0.03f), 色(0x4A4A4E), 3);
    const 点 锁{w * 0.5f, h * 0.56f};
    笔.描(弧(锁 - 点{0, h * 0.1f}, w * 0.11f, kPi, 2 * kPi), 7, 色(0x1A1A1E));
    笔.画(圆角矩形(锁.x - w * 0.19f, 锁.y - h * 0.1f, 锁.x + w * 0.19f, 锁.y + h * 0.15f, 4), 色(0x1A1A1E), 3,
          色(0xF4F1EA));
    笔.圆(锁 + 点{0, h * 0.02f}, w * 0.04f, 色(0xF4F1EA), 0);
}

// A light disc under a unit's number, ringed in the number's colour: dark digits read on it at any size.
void 数值底(画笔& 笔, bool 血量) {
    const float w = 宽(笔);
    const 点 c{w / 2, w / 2};
    笔.比例 = w / 100;
    const 路径 形 = 血量 ? 心形(c + 点{0, w * 0.05f}, w * 0.5f) : 圆形(c, w * 0.44f);
    笔.影(形, 2, 0.3f);
    笔.填(形, 色(0xFFF8EA), 质感::实色);
    遮罩& 带 = 笔.布.草稿();
    带.多边形(环形(形, 内缩(形, w * 0.08f)));
    笔.布.涂(带, 血量 ? 色(0xD8453F) : 色(0xE8782A), 质感::蜡笔, 3);
    笔.描(形, 2.4f, 石墨, true, 0.6f);
}
void 攻击力底(画笔& 笔, 字库&, std::string_view) {
    数值底(笔, false);
}
void 血量底(画笔& 笔, 字库&, std::string_view) {
    数值底(笔, true);
}

// The sheet an opponent's token lies on: grey-blue paper with a red pencil border, so that a glance tells
// the sides apart even on a board of zombies against zombies. A dark folded corner and a band of hatching
// inside the border say it without the colours too.
void 单位纸(画笔& 笔, bool 强) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = w / 180;
    const 路径 纸形 = 撕边(矩形(w * 0.03f, h * 0.03f, w * 0.97f, h * 0.97f), 3, 笔.随, 9);
    纸样 样;
    样.底 = 色(0xB9C6D8);
    样.行距 = 0;
    笔.纸(纸形, 样);
    笔.排线(纸形, 强 ? 14.f : 26.f, 0.9f, 色(0x2E3A4C, 强 ? 0.55f : 0.25f), 强 ? 2.6f : 1.6f);
    const 路径 框 = 环形(内缩(纸形, w * 0.03f), 内缩(纸形, w * 0.11f));
    笔.排线(框, 11, -0.8f, 色(0x1E2633, 0.8f), 3);
    笔.描(内缩(纸形, w * 0.03f), 4.5f, 色(0xC0392B), true, 1, true);
    const float 角 = w * 0.3f;
    笔.画({{w * 0.97f - 角, h * 0.03f}, {w * 0.97f, h * 0.03f}, {w * 0.97f, h * 0.03f + 角}}, 色(0x1E2633),
          3);
}
void 敌方单位纸(画笔& 笔, 字库&, std::string_view) {
    单位纸(笔, false);
}
void 敌方单位纸强(画笔& 笔, 字库&, std::string_view) {
    单位纸(笔, true);
}

void 本体(画笔& 笔, bool 我方) {
    const float w = 宽(笔), h = 高(笔);
    const 点 心{w / 2, h * 0.55f};
    const float r = w * 0.42f;
    const 路径 身 = 撕边(圆形(心, r), r * 0.06f, 笔.随, 2);
    笔.纸(身, 纸样{});
    笔.填(圆形(心, r * 0.8f), 我方 ? 色(0xF2C9A0) : 色(0x9B7FB8));
    if (我方) {
        for (int i = 0; i < 5; ++i) {
            const float a = kPi * (1.1f + 0.2f * float(i));
            笔.描({心 + 点{std::cos(a), std::sin(a)} * (r * 0.75f),
                   心 + 点{std::cos(a), std::sin(a)} * (r * 1.05f)},
                  2.2f, 色(0x8A5A2B));
        }
    } else {
        for (const float s : {-1.f, 1.f}) {
            笔.填({心 + 点{s * r * 0.45f, -r * 0.55f}, 心 + 点{s * r * 0.7f, -r * 1.05f},
                   心 + 点{s * r * 0.15f, -r * 0.7f}},
                  色(0x6E4F8E));
        }
    }
    for (const float s : {-1.f, 1.f}) {
        笔.点点(心 + 点{s * r * 0.3f, -r * 0.1f}, r * 0.1f);
    }
    笔.描(弧(心 + 点{0, 我方 ? r * 0.05f : r * 0.55f}, r * 0.35f, 我方 ? 0.2f * kPi : 1.2f * kPi,
             我方 ? 0.8f * kPi : 1.8f * kPi),
          2.4f);
    笔.描(身, 2.4f, 石墨, true);
}

void 我方本体(画笔& 笔, 字库&, std::string_view) {
    本体(笔, true);
}
void 敌方本体(画笔& 笔, 字库&, std::string_view) {
    本体(笔, false);
}

void 费用(画笔& 笔, 字库&, std::string_view) {
    画太阳章(笔, {宽(笔) / 2, 高(笔) / 2}, 宽(笔) * 0.4f);
}

// The shaft is stretched lengthwise to any distance: red crayon between two graphite edges, filling the
// picture's height so that the line keeps its full width on screen.
void 箭杆(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = h / 14;
    笔.填(矩形(0, h * 0.16f, w, h * 0.84f), 色(0xC0392B));
    for (const float y : {h * 0.17f, h * 0.83f}) {
        笔.描({{0, y}, {w, y}}, 2.6f, 石墨, false, 0.3f);
    }
}

// The head keeps its size at any distance; its tip touches the right edge, where the pointer is.
void 箭头(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = h / 40;
    const float 边 = 1.6f * 笔.比例;
    const 路径 尖{{边, 边}, {w - 边, h / 2}, {边, h - 边}, {w * 0.28f, h / 2}};
    笔.填(尖, 色(0xC0392B));
    笔.排线(尖, 5, 0.8f, 色(0x7B1F17, 0.35f), 1.2f);
    笔.描(尖, 2.6f, 石墨, true, 0.4f);
}

// The keyboard frame's corner: a paper-white margin under a heavy ink stroke drawn twice, so it reads on the
// dark cells and the pale paper alike, with a red crayon tick inside.
void 焦点角(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 40;
    const float 边 = w * 0.12f;
    const 路径 角{{边, 边}, {w - 边, 边}, {w - 边, w - 边}};
    笔.描(角, 17, 色(0xFFFBF0), false, 0.2f);
    笔.描(角, 8, 色(0x1B2233), false, 0.6f, true);
    const float 内 = 边 + 9 * 笔.比例;
    笔.描({{w * 0.4f, 内}, {w - 内, 内}, {w - 内, w * 0.6f}}, 2.6f, 色(0xC0392B), false, 0.4f);
}

void 指向(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    const 点 心{w / 2, w / 2};
    笔.比例 = w / 40;
    笔.描(圆形(心, w * 0.34f), 3, 色(0xC0392B), true, 0.4f);
    for (int i = 0; i < 4; ++i) {
        const 点 d{std::cos(kPi / 2 * float(i)), std::sin(kPi / 2 * float(i))};
        笔.描({心 + d * (w * 0.18f), 心 + d * (w * 0.48f)}, 3, 色(0xC0392B), false, 0.3f);
    }
}

void 打勾(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.圆({w / 2, w / 2}, w * 0.42f, 色(0xFFFDF3, 0.9f), 3);
    笔.描({{w * 0.25f, w * 0.52f}, {w * 0.43f, w * 0.7f}, {w * 0.78f, w * 0.3f}}, 9, 色(0x3D9B47));
}

// Stamped askew across the card's picture, big enough to read from across the table.
void 禁卡印(画笔& 笔, 字库& 字, std::string_view) {
    const float w = 宽(笔);
    画印章(笔, 字, "禁", {w / 2, w / 2}, w * 0.8f, -0.2f);
}

// A card that can be played now: a dark tab with a bold tick in the card's top corner.
void 可出标(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 60;
    笔.画(圆角矩形(w * 0.06f, w * 0.06f, w * 0.94f, w * 0.94f, w * 0.18f), 色(0x143A1B), 2.5f, 色(0xFFFDF3));
    笔.描({{w * 0.26f, w * 0.52f}, {w * 0.43f, w * 0.7f}, {w * 0.76f, w * 0.32f}}, 6, 色(0xFFFDF3));
}

// ▲ and ▼ for a number that changed: dark ink on a light rim, readable over any colour of digit.
void 升降标(画笔& 笔, bool 升) {
    const float w = 宽(笔);
    笔.比例 = w / 40;
    const float 上 = 升 ? w * 0.12f : w * 0.88f, 下 = 升 ? w * 0.88f : w * 0.12f;
    笔.画({{w * 0.5f, 上}, {w * 0.9f, 下}, {w * 0.1f, 下}}, 升 ? 色(0x1F5E2A) : 色(0x7A1010), 3,
          色(0xFFFDF3));
}
void 升标(画笔& 笔, 字库&, std::string_view) {
    升降标(笔, true);
}
void 降标(画笔& 笔, 字库&, std::string_view) {
    升降标(笔, false);
}

void 遮罩图(画笔& 笔, 字库&, std::string_view) {
    遮罩& m = 笔.布.草稿();
    m.多边形(矩形(0, 0, 宽(笔), 高(笔)));
    笔.布.涂(m, 色(0x1C1916), 质感::蜡笔, 4);
}

void 豌豆子弹(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.圆({w / 2, w / 2}, w * 0.4f, 色(0x7CC04B), 2);
    笔.点点({w * 0.38f, w * 0.36f}, w * 0.09f, 色(0xFFFFFF, 0.8f));
}

void 黄油子弹(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.画(圆角矩形(w * 0.1f, h * 0.15f, w * 0.9f, h * 0.85f, h * 0.15f), 色(0xF7DC6F), 2);
    笔.描({{w * 0.25f, h * 0.32f}, {w * 0.55f, h * 0.32f}}, 2, 色(0xFFFFFF, 0.85f));
}

void 卷心菜子弹(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 80;
    画卷心菜(笔, {w / 2, w / 2}, w * 0.5f, "");
}

void 西瓜子弹(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 80;
    const 点 c{w / 2, w / 2};
    笔.圆(c, w * 0.42f, 色(0x3E8E41), 3);
    for (const float x : {-0.2f, 0.f, 0.2f}) {
        笔.描(二次曲线(c + 点{x * w, -w * 0.38f}, c + 点{x * w * 2, 0}, c + 点{x * w, w * 0.38f}, 8), 3,
              色(0x1E5E22));
    }
}

void 土豆爆炸(画笔& 笔, 字库& 字, std::string_view) {
    const float w = 宽(笔);
    const 点 c{w / 2, w / 2};
    笔.画(撕边(星形(c, w * 0.48f, w * 0.3f, 12, 0.1f), w * 0.02f, 笔.随, 8), 色(0xE8572A), 4);
    笔.画(星形(c, w * 0.36f, w * 0.24f, 10, 0.4f), 色(0xF39C34), 3);
    笔.填(星形(c, w * 0.26f, w * 0.18f, 9, 0.2f), 色(0xF7D046));
    for (int i = 0; i < 10; ++i) {
        const float a = 笔.随.区间(0, 2 * kPi), r = 笔.随.区间(0.35f, 0.47f) * w;
        笔.点点(c + 点{std::cos(a) * r, std::sin(a) * r}, w * 笔.随.区间(0.01f, 0.025f), 色(0x7A5230));
    }
    遮罩& m = 笔.布.草稿();
    盖印(m, 字.渲染(字体::标题, "嘭！", int(w * 0.2f)), c, -0.12f);
    笔.布.涂(m, 色(0x7B241C), 质感::实色);
}

void 转场(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔), u = 全屏比(笔);
    笔.比例 = 1.5f * u;
    纸样 样;
    样.行距 = 42 * u;
    样.页边 = w * 0.12f;
    样.顶边 = 90 * u;
    笔.纸(矩形(0, 0, w, h), 样);
    for (float y = 70 * u; y < h; y += 110 * u) {
        笔.圆({w * 0.045f, y}, 16 * u, 色(0x3A3530), 2);
    }
}

void 查看按钮(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    const 点 c{w * 0.45f, w * 0.45f};
    笔.比例 = w / 40;
    笔.圆({w / 2, w / 2}, w * 0.47f, 纸色, 2);
    笔.描({c + 点{w * 0.15f, w * 0.15f}, c + 点{w * 0.33f, w * 0.33f}}, 4.5f);
    笔.圆(c, w * 0.2f, 色(0xCFE8F5), 3);
}

// How much of the rows from y0 to y1 (of the design's pixels) the dark seams between the boards cover:
// 3 px at the top of every 250.
float 板缝(float y0, float y1) {
    float 盖 = 0;
    for (float 缝 = std::floor(y0 / 250) * 250; 缝 < y1; 缝 += 250) {
        盖 += std::max(0.f, std::min(y1, 缝 + 3) - std::max(y0, 缝));
    }
    return 盖 / (y1 - y0);
}

void 桌面(画笔& 笔, 字库&, std::string_view) {
    画布& 布 = 笔.布;
    const float w = 宽(笔), h = 高(笔), u = 全屏比(笔);
    // Long streaks along the boards and a fine grain, straight onto the canvas: nothing lies under the
    // wood, so no mask is needed.
    平滑噪声 纹(布.宽(), 75 * u, 3.75f * u, 笔.种子()), 细(布.宽(), 3 * u, 0.375f * u, 笔.种子() + 1);
    for (int y = 0; y < 布.高(); ++y) {
        纹.到行(y);
        细.到行(y);
        const float 板 = 1 - 0.22f * 板缝(float(y) / u, float(y + 1) / u);
        for (int x = 0; x < 布.宽(); ++x) {
            const float k = (0.88f + 0.14f * 纹.取(x) + 0.04f * 细.取(x)) * 板;
            布.叠(x, y, 颜色{0.62f * k, 0.45f * k, 0.30f * k, 1}, 1);
        }
    }
    // A pencil and crumbs of eraser left on the desk.
    const 点 笔尖{w * 0.93f, h * 0.2f};
    笔.比例 = 2 * u;
    const float 半宽 = 20 * u;
    笔.画(绕(矩形(笔尖.x - 半宽, 笔尖.y, 笔尖.x + 半宽, 笔尖.y + 360 * u), 笔尖, 0.25f), 色(0xF2C230), 3);
    笔.画(绕({笔尖 + 点{-半宽, 0}, 笔尖 + 点{半宽, 0}, 笔尖 + 点{0, -46 * u}}, 笔尖, 0.25f), 色(0xF1D9B5), 2);
    for (int i = 0; i < 12; ++i) {
        笔.点点({w * 笔.随.区间(0.05f, 0.2f), h * 笔.随.区间(0.7f, 0.95f)}, 笔.随.区间(2, 5) * u,
                色(0xE8B4B8));
    }
}

void 敌方手牌(画笔& 笔, 字库& 字, std::string_view 名) {
    笔.比例 = 1;
    画卡背(笔, 字, 名);
}

void 纸片(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    笔.比例 = w / 80;
    const 路径 片 =
        撕边(绕(矩形(w * 0.12f, w * 0.2f, w * 0.88f, w * 0.8f), {w / 2, w / 2}, -0.2f), w * 0.05f, 笔.随, 4);
    纸样 样;
    样.行距 = w * 0.18f;
    样.线宽 = 1.6f;
    笔.纸(片, 样);
    笔.描(片, 2.4f, 石墨, true, 0.4f);
}

void 底色(画笔& 笔, 字库&, std::string_view) {
    遮罩& m = 笔.布.草稿();
    m.多边形(矩形(0, 0, 宽(笔), 高(笔)));
    笔.布.涂(m, 色(0xFFFFFF), 质感::实色);
}

struct 词色 {
    std::string_view 词;
    uint32_t 色;
};
// Keywords of attack in red and orange, of movement in blue, of cards in violet, of time in gold.
constexpr 词色 k词色[] = {
    {"闪击", 0xE8572A},     {"钻地龙", 0x8A5A2B},   {"光能", 0xE5A823},     {"狂热", 0xD0312D},
    {"致命", 0x3B3B3B},     {"游击", 0x2F80ED},     {"固有", 0x6C5B7B},     {"奇巧", 0x8E44AD},
    {"独一无二", 0xC8A04A}, {"投掷", 0x27AE60},     {"双重打击", 0xE67E22}, {"打出", 0x16A085},
    {"亡语", 0x5D6D7E},     {"回合开始", 0xF2B134}, {"抽取", 0x7D5BA6},     {"受击", 0xC0392B},
    {"暴怒", 0xA93226},     {"龙吼", 0x1E8449},     {"流放", 0x2E86C1},     {"召唤", 0x7B68EE},
    {"离场", 0x85929E},     {"变形", 0x9B59B6},     {"魅惑", 0xE74C8B},     {"发现", 0x3498DB},
    {"复制", 0x5DADE2},     {"前线", 0xB5473A},     {"黄油", 0xE9C44A},
};
} // namespace

eng::PicturePtr 画词条图标(const std::string& 图名, std::string_view 词, 字库& 字) {
    画布 布(k词条尺寸.宽, k词条尺寸.高);
    画笔 笔(布, 名字哈希(图名), 0.45f);
    uint32_t 底 = 0x7F8C8D;
    for (const 词色& e : k词色) {
        if (e.词 == 词) {
            底 = e.色;
        }
    }
    笔.圆({50, 50}, 44, 纸色, 3);
    遮罩& m = 布.草稿();
    m.圆({50, 50}, 36);
    布.涂(m, 色(底), 质感::蜡笔, 2);
    遮罩& 字面 = 布.草稿();
    盖印(字面, 字.渲染(字体::标题, 首字(词), 58), {50, 52});
    布.涂(字面, 色(0xFFFBF0), 质感::实色);
    return 布.成图(图名);
}

std::vector<图条目> 战斗图条目() {
    return {
        {图名::敌方格子, 1.8f, 2.5f, 1, 敌方格子},
        {图名::前线格子, 1.8f, 2.5f, 1, 前线格子},
        {图名::支援线格子, 1.8f, 2.5f, 1, 支援线格子},
        {图名::前线格子强, 1.8f, 2.5f, 1, 前线格子强},
        {图名::支援线格子强, 1.8f, 2.5f, 1, 支援线格子强},
        {图名::铃铛, 1.5f, 1.5f, 1, 铃铛},
        {图名::静铃铛, 1.5f, 1.5f, 1, 静铃铛},
        {图名::攻击力底, 1.5f, 1.5f, 0.4f, 攻击力底},
        {图名::血量底, 1.5f, 1.5f, 0.4f, 血量底},
        {图名::敌方单位纸, 4.2f, 5.6f, 0.4f, 敌方单位纸},
        {图名::敌方单位纸强, 4.2f, 5.6f, 0.4f, 敌方单位纸强},
        {图名::我方本体, 0.19f, 0.19f, 10, 我方本体},
        {图名::敌方本体, 0.19f, 0.19f, 10, 敌方本体},
        {图名::费用, 1.4f, 1.4f, 1, 费用},
        {图名::箭杆, 3, 0.16f, 2, 箭杆},
        {图名::箭头, 0.62f, 0.5f, 4, 箭头},
        {图名::指向, 0.16f, 0.16f, 10, 指向},
        {图名::打勾, 1, 1, 0.6f, 打勾},
        {图名::禁卡印, 2.4f, 2.4f, 0.6f, 禁卡印},
        {图名::焦点角, 0.64f, 0.64f, 1, 焦点角},
        {图名::可出标, 0.8f, 0.8f, 0.75f, 可出标},
        {图名::升标, 0.4f, 0.4f, 1, 升标},
        {图名::降标, 0.4f, 0.4f, 1, 降标},
        {图名::遮罩, 17.78f, 10, 1, 遮罩图},
        {"子弹/豌豆子弹", 0.3f, 0.3f, 1, 豌豆子弹},
        {"子弹/黄油子弹", 0.34f, 0.28f, 1, 黄油子弹},
        {"子弹/卷心菜子弹", 0.42f, 0.42f, 1, 卷心菜子弹},
        {"子弹/西瓜子弹", 0.5f, 0.5f, 1, 西瓜子弹},
        {"土豆爆炸！", 2.2f, 2.2f, 1, 土豆爆炸},
        {图名::转场, 17.78f, 10, 1, 转场, 0.5f},
        {图名::查看按钮, 0.3f, 0.3f, 5, 查看按钮},
        {图名::桌面, 17.78f, 10, 1, 桌面, 0.5f},
        {图名::敌方手牌, 4.5f, 6.25f, 0.6f, 敌方手牌},
        {图名::纸片, 0.64f, 0.64f, 0.5f, 纸片},
        {图名::底色, 0.64f, 0.64f, 1, 底色},
    };
}

} // namespace 美术
