// The zombie doodle and what zombies wear on their heads (see art_motifs.h).
#include "frontend/art_motifs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace 美术 {

namespace {
// Decorations are placed in multiples of rx and ry from the centre, so they follow the head's
// size. y grows downward, so a negative offset lifts.
struct 头 {
    点 c;
    float rx, ry;
};

void 叉(画笔& 笔, 点 c, float r) {
    笔.描({c + 点{-r, -r}, c + 点{r, r}}, 2.6f);
    笔.描({c + 点{r, -r}, c + 点{-r, r}}, 2.6f);
}

// Skin goes first because the stitches, eyes and mouth lie on it. The draws from 笔.随 depend on
// their order: adding one here changes what later draws give for the same name.
void 脑袋(画笔& 笔, const 头& h, 颜色 皮, std::string_view 名) {
    笔.画(抖动(椭圆形(h.c, h.rx, h.ry), h.rx * 0.05f, 笔.随, true), 皮, 3);
    // Stitches across the forehead.
    const 点 a = h.c + 点{-h.rx * 0.75f, -h.ry * 0.45f}, b = h.c + 点{-h.rx * 0.1f, -h.ry * 0.7f};
    笔.描({a, b}, 1.8f);
    for (int i = 1; i < 4; ++i) {
        const 点 p = a + (b - a) * (float(i) / 4.f);
        笔.描({p + 点{-h.rx * 0.04f, -h.ry * 0.08f}, p + 点{h.rx * 0.04f, h.ry * 0.08f}}, 1.6f);
    }
    const 点 左眼 = h.c + 点{-h.rx * 0.38f, -h.ry * 0.05f}, 右眼 = h.c + 点{h.rx * 0.38f, -h.ry * 0.05f};
    if (含(名, "粉丝")) {
        for (const 点 e : {左眼, 右眼}) {
            笔.画(心形(e, h.rx * 0.2f), 色(0xE74C6F), 1.6f);
        }
    } else {
        叉(笔, 左眼, h.rx * 0.14f);
        // This toss is made only for names without 粉丝; it decides between a second cross and an
        // open eye whose pupil sits slightly to the right.
        if (笔.随.掷(0.5f)) {
            叉(笔, 右眼, h.rx * 0.14f);
        } else {
            笔.圆(右眼, h.rx * 0.17f, 色(0xFFFDF5), 2);
            笔.点点(右眼 + 点{h.rx * 0.04f, 0}, h.rx * 0.07f);
        }
    }
    const float y = h.c.y + h.ry * 0.45f;
    路径 嘴;
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8.f;
        // Three half waves over nine points: the mouth dips, rises and dips again, and is back at
        // y at both ends.
        嘴.push_back({h.c.x - h.rx * 0.4f + t * h.rx * 0.8f, y + std::sin(t * 3 * kPi) * h.ry * 0.05f});
    }
    笔.描(嘴, 2.4f);
    笔.画(矩形(h.c.x + h.rx * 0.05f, y, h.c.x + h.rx * 0.2f, y + h.ry * 0.12f), 色(0xFFFDF0), 1.4f);
}

using 饰物画法 = void (*)(画笔& 笔, const 头& h, std::string_view 名);

// The words of a name that dress a zombie one way; a name takes the first row with one of its words.
struct 饰物 {
    // The list only refers to its words. In the tables below, brace-initialised at namespace
    // scope, the backing arrays last as long as the table; a copy kept from a temporary 饰物 would
    // dangle.
    std::initializer_list<std::string_view> 词;
    饰物画法 画;
};

// Draws at most one decoration per table, and nothing when no word is found. A word may stand
// anywhere in the name.
template <size_t N> void 戴上(画笔& 笔, const 头& h, std::string_view 名, const 饰物 (&表)[N]) {
    for (const 饰物& 行 : 表) {
        if (std::ranges::any_of(行.词, [名](std::string_view 词) { return 含(名, 词); })) {
            行.画(笔, h, 名);
            return;
        }
    }
}

点 头顶(const 头& h) {
    // 0.8 instead of 1 keeps the anchor inside the head, so that hats overlap it and do not float.
    return h.c + 点{0, -h.ry * 0.8f};
}

点 下巴(const 头& h) {
    return h.c + 点{0, h.ry * 0.95f};
}

// ---- behind the head: hair, fur, headdresses, poles, wings

void 爆炸头(画笔& 笔, const 头& h, std::string_view) {
    for (int i = 0; i < 9; ++i) {
        // With y pointing down, 0.9π to 2.1π runs over the top of the head: i = 4 is at 1.5π,
        // straight above, and both ends lie a little below the centre.
        const float a = kPi * (0.9f + 1.2f * float(i) / 8.f);
        笔.圆(h.c + 点{std::cos(a) * h.rx * 0.95f, std::sin(a) * h.ry * 0.9f}, h.rx * 0.4f, 色(0x2B2B2B), 2);
    }
}

void 雪人毛(画笔& 笔, const 头& h, std::string_view) {
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * float(i) / 12.f;
        笔.圆(h.c + 点{std::cos(a) * h.rx * 1.0f, std::sin(a) * h.ry * 1.0f}, h.rx * 0.3f, 色(0xF7F9FC), 2);
    }
}

void 法老头巾(画笔& 笔, const 头& h, std::string_view) {
    笔.画({h.c + 点{-h.rx * 1.2f, h.ry * 1.05f}, h.c + 点{-h.rx * 0.9f, -h.ry * 0.8f},
           h.c + 点{h.rx * 0.9f, -h.ry * 0.8f}, h.c + 点{h.rx * 1.2f, h.ry * 1.05f}},
          色(0x3B6FB6), 3);
    for (int i = 1; i < 5; ++i) {
        const float y = h.c.y - h.ry * 0.8f + float(i) * h.ry * 0.37f;
        // Each stripe is 0.37 ry lower and 0.06 rx wider on either side than the last. That is the
        // slope of the cloth, 0.3 rx over 1.85 ry, so the ends stay on its edges.
        笔.描({{h.c.x - h.rx * (0.9f + 0.06f * float(i)), y}, {h.c.x + h.rx * (0.9f + 0.06f * float(i)), y}},
              3, 色(0xE9C44A));
    }
}

void 撑杆(画笔& 笔, const 头& h, std::string_view) {
    // Runs from lower left to upper right; the body and head painted later cover its middle.
    笔.描({h.c + 点{-h.rx * 1.5f, h.ry * 1.3f}, h.c + 点{h.rx * 1.5f, -h.ry * 1.4f}}, 4, 色(0x9C6B3C));
}

void 翅膀(画笔& 笔, const 头& h, std::string_view) {
    for (const float s : {-1.f, 1.f}) {
        路径 翼 = 弧(h.c + 点{s * h.rx * 1.2f, -h.ry * 0.2f}, h.rx * 0.6f, s > 0 ? -kPi * 0.9f : -kPi * 0.1f,
                     s > 0 ? kPi * 0.3f : kPi * 1.3f);
        // Ending at the head's centre hides the root of the wing, since the head is painted over
        // it.
        翼.push_back(h.c);
        笔.画(翼, 色(0xE8EEF5), 2.4f);
    }
}

void 旗帜(画笔& 笔, const 头& h, std::string_view) {
    const float x = h.c.x + h.rx * 1.05f;
    笔.描({{x, h.c.y + h.ry * 1.2f}, {x, h.c.y - h.ry * 1.4f}}, 3.5f, 色(0x7A5230));
    笔.画(抖动(矩形(x, h.c.y - h.ry * 1.4f, x + h.rx * 0.9f, h.c.y - h.ry * 0.75f), 2, 笔.随, true),
          色(0xC0392B), 2.4f);
    画脑子(笔, {x + h.rx * 0.45f, h.c.y - h.ry * 1.07f}, h.rx * 0.22f, "");
}

const 饰物 k后饰[] = {
    {{"舞王"}, 爆炸头}, {{"雪人"}, 雪人毛}, {{"法老"}, 法老头巾},
    {{"撑杆"}, 撑杆},   {{"飞贼"}, 翅膀},   {{"旗帜"}, 旗帜},
};

// ---- on the head: hats and helmets

路径 帽檐(const 头& h, float 宽, float y) {
    // 宽 is a multiple of rx, but y is a distance in pixels from the head's centre, which the
    // caller has already scaled.
    return 圆角矩形(h.c.x - h.rx * 宽, h.c.y + y - h.ry * 0.08f, h.c.x + h.rx * 宽, h.c.y + y + h.ry * 0.08f,
                    h.ry * 0.06f);
}

// A dome over the top of the head, from its brow line up.
路径 头盔(const 头& h, float 放大, float 眉) {
    路径 p = 弧(h.c, h.rx * 放大, kPi, 2 * kPi);
    for (点& q : p) {
        // Stretches the half circle to the head's ellipse, so rx must not be zero.
        q.y = h.c.y + (q.y - h.c.y) * (h.ry / h.rx) * 1.02f;
    }
    for (点& q : p) {
        // Pulls points below the brow line up to it, which gives a flat lower edge. This has to
        // follow the stretch because 眉 is in final pixels: with ry = 66 and a brow of -0.15 ry,
        // the ends rise 9.9 above the centre.
        q.y = std::min(q.y, h.c.y + 眉);
    }
    return p;
}

void 路障(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    笔.画(
        {顶 + 点{-h.rx * 0.55f, h.ry * 0.1f}, 顶 + 点{0, -h.ry * 0.95f}, 顶 + 点{h.rx * 0.55f, h.ry * 0.1f}},
        色(0xF08A24), 3);
    // The cone reaches 0.55 * 0.6 / 1.05 = 0.314 rx to either side at this height, so a stripe of
    // 0.3 stays inside it.
    笔.描({顶 + 点{-h.rx * 0.3f, -h.ry * 0.35f}, 顶 + 点{h.rx * 0.3f, -h.ry * 0.35f}}, 5, 色(0xFFF4E0));
    笔.画(帽檐(h, 0.75f, -h.ry * 0.7f), 色(0xF08A24), 2.4f);
}

void 铁桶(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    笔.画({顶 + 点{-h.rx * 0.7f, h.ry * 0.25f}, 顶 + 点{-h.rx * 0.55f, -h.ry * 0.6f},
           顶 + 点{h.rx * 0.55f, -h.ry * 0.6f}, 顶 + 点{h.rx * 0.7f, h.ry * 0.25f}},
          色(0xA9B0B7), 3);
    for (const float y : {-0.35f, 0.f}) {
        笔.描({顶 + 点{-h.rx * 0.64f, h.ry * y}, 顶 + 点{h.rx * 0.64f, h.ry * y}}, 1.6f);
    }
}

void 球盔(画笔& 笔, const 头& h, std::string_view 名) {
    const 点 顶 = 头顶(h);
    // 橄榄球 and 赛车 share one row of the table and differ only in this colour.
    const 颜色 盔色 = 含(名, "赛车") ? 色(0x2F80ED) : 色(0xC0392B);
    笔.画(头盔(h, 1.08f, -h.ry * 0.15f), 盔色, 3);
    笔.描({顶 + 点{0, -h.ry * 0.25f}, h.c + 点{0, -h.ry * 0.15f}}, 5, 色(0xFFFFFF, 0.9f));
}

void 骑士盔(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    笔.画(头盔(h, 1.05f, -h.ry * 0.1f), 色(0xB8C0C8), 3);
    笔.画(椭圆形(顶 + 点{h.rx * 0.2f, -h.ry * 0.3f}, h.rx * 0.35f, h.ry * 0.18f, -0.5f), 色(0xD0312D), 2.4f);
}

void 王冠(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    笔.画({顶 + 点{-h.rx * 0.5f, h.ry * 0.1f}, 顶 + 点{-h.rx * 0.55f, -h.ry * 0.45f},
           顶 + 点{-h.rx * 0.25f, -h.ry * 0.15f}, 顶 + 点{0, -h.ry * 0.55f},
           顶 + 点{h.rx * 0.25f, -h.ry * 0.15f}, 顶 + 点{h.rx * 0.55f, -h.ry * 0.45f},
           顶 + 点{h.rx * 0.5f, h.ry * 0.1f}},
          色(0xF2C94C), 3);
    笔.点点(顶 + 点{0, -h.ry * 0.05f}, h.rx * 0.07f, 色(0xD0312D));
}

void 矿灯盔(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    笔.画(头盔(h, 1.0f, -h.ry * 0.25f), 色(0xF2C94C), 3);
    笔.圆(顶 + 点{0, h.ry * 0.1f}, h.rx * 0.15f, 色(0xFFF6C8), 2.4f);
}

void 宽檐帽(画笔& 笔, const 头& h, std::string_view 名) {
    const 颜色 帽 = 含(名, "牛仔") ? 色(0x9C6B3C) : 色(0xD9C9A0);
    笔.画(帽檐(h, 1.15f, -h.ry * 0.55f), 帽, 2.6f);
    // The lower edge lies on the middle line of the brim, which is painted first so that this part
    // covers it.
    笔.画(圆角矩形(h.c.x - h.rx * 0.55f, h.c.y - h.ry * 1.15f, h.c.x + h.rx * 0.55f, h.c.y - h.ry * 0.55f,
                   h.rx * 0.2f),
          帽, 3);
}

void 触手(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    for (int i = 0; i < 5; ++i) {
        const float x = h.c.x - h.rx * 0.7f + float(i) * h.rx * 0.35f;
        // Both ends share one x while the control points pull left and then right, which bends
        // each tentacle into an S.
        笔.描(三次曲线({x, 顶.y + h.ry * 0.3f}, {x - h.rx * 0.2f, 顶.y - h.ry * 0.1f},
                       {x + h.rx * 0.2f, 顶.y - h.ry * 0.3f}, {x, 顶.y - h.ry * 0.5f}),
              6, 色(0x9B59B6));
    }
}

void 宇航盔(画笔& 笔, const 头& h, std::string_view) {
    // For 尺 = 100 the radius is 75 against the head's ry of 66, so the ring clears the head.
    笔.描(圆形(h.c, h.rx * 1.25f), 3, 石墨, true);
    笔.描(弧(h.c, h.rx * 1.05f, 1.2f * kPi, 1.45f * kPi), 3, 色(0xFFFFFF, 0.9f));
}

void 小丑头(画笔& 笔, const 头& h, std::string_view) {
    for (const float s : {-1.f, 1.f}) {
        笔.圆(h.c + 点{s * h.rx * 0.95f, -h.ry * 0.5f}, h.rx * 0.3f, 色(0xE67E22), 2);
    }
    笔.圆(h.c + 点{0, h.ry * 0.18f}, h.rx * 0.16f, 色(0xE53935), 2.2f);
}

void 小角(画笔& 笔, const 头& h, std::string_view) {
    const 点 顶 = 头顶(h);
    for (const float s : {-1.f, 1.f}) {
        笔.画({顶 + 点{s * h.rx * 0.2f, h.ry * 0.1f}, 顶 + 点{s * h.rx * 0.55f, -h.ry * 0.35f},
               顶 + 点{s * h.rx * 0.5f, h.ry * 0.15f}},
              色(0xD0312D), 2);
    }
}

// Row order decides between words: a name with both 铁桶 and 小鬼 gets the bucket and no horns, though
// 画僵尸 still shrinks it.
const 饰物 k头饰[] = {
    {{"路障"}, 路障},
    {{"铁桶"}, 铁桶},
    {{"橄榄球", "赛车"}, 球盔},
    {{"骑士", "幻影"}, 骑士盔},
    {{"国王", "蜂后"}, 王冠},
    {{"矿工"}, 矿灯盔},
    {{"牛仔", "探险家"}, 宽檐帽},
    {{"八爪鱼"}, 触手},
    {{"月球", "太空", "纬度"}, 宇航盔},
    {{"小丑"}, 小丑头},
    {{"小鬼", "冒牌"}, 小角},
};

// ---- over the eyes

void 墨镜(画笔& 笔, const 头& h, std::string_view) {
    for (const float s : {-1.f, 1.f}) {
        // Same centres as the eyes in 脑袋, and wider than them so that they are covered; move both
        // together.
        笔.画(椭圆形(h.c + 点{s * h.rx * 0.38f, -h.ry * 0.05f}, h.rx * 0.28f, h.ry * 0.17f), 色(0x1F1F1F), 2);
    }
    笔.描({h.c + 点{-h.rx * 0.12f, -h.ry * 0.08f}, h.c + 点{h.rx * 0.12f, -h.ry * 0.08f}}, 2.4f);
}

void 眼罩(画笔& 笔, const 头& h, std::string_view) {
    笔.画(圆角矩形(h.c.x - h.rx * 0.85f, h.c.y - h.ry * 0.25f, h.c.x + h.rx * 0.85f, h.c.y + h.ry * 0.12f,
                   h.ry * 0.1f),
          色(0x2B2B2B, 0.9f), 2);
}

const 饰物 k眼饰[] = {{{"特工"}, 墨镜}, {{"盗贼"}, 眼罩}};

// ---- in front of the chin and chest: what the zombie carries

void 报纸(画笔& 笔, const 头& h, std::string_view) {
    const 点 下 = 下巴(h);
    笔.画(绕(矩形(下.x - h.rx * 0.8f, 下.y - h.ry * 0.35f, 下.x + h.rx * 0.8f, 下.y + h.ry * 0.35f), 下,
             -0.08f),
          色(0xF3F0E6), 2.6f);
    for (int i = 0; i < 3; ++i) {
        const float y = 下.y - h.ry * 0.18f + float(i) * h.ry * 0.15f;
        笔.描({{下.x - h.rx * 0.6f, y}, {下.x + h.rx * 0.6f, y}}, 1.4f, 透明度(石墨, 0.6f));
    }
}

void 铁网门(画笔& 笔, const 头& h, std::string_view) {
    const 路径 门 =
        圆角矩形(h.c.x - h.rx * 0.95f, h.c.y + h.ry * 0.25f, h.c.x + h.rx * 0.95f, h.c.y + h.ry * 1.25f, 4);
    笔.画(门, 色(0xB0B8BF, 0.85f), 3);
    for (int i = 1; i < 5; ++i) {
        // The door is 1.9 rx wide, so steps of 0.38 rx make four bars and five equal panels.
        const float x = h.c.x - h.rx * 0.95f + float(i) * h.rx * 0.38f;
        笔.描({{x, h.c.y + h.ry * 0.25f}, {x, h.c.y + h.ry * 1.25f}}, 1.2f);
    }
}

void 琴键(画笔& 笔, const 头& h, std::string_view) {
    const 点 下 = 下巴(h);
    笔.画(矩形(下.x - h.rx, 下.y - h.ry * 0.1f, 下.x + h.rx, 下.y + h.ry * 0.35f), 色(0xFAFAF5), 2.6f);
    for (int i = 0; i < 6; ++i) {
        // The first black key starts 0.8 rx left of the chin and the last ends 0.97 rx right of
        // it, just inside the keyboard.
        const float x = 下.x - h.rx + float(i) * h.rx * 0.33f + h.rx * 0.2f;
        笔.画(矩形(x, 下.y - h.ry * 0.1f, x + h.rx * 0.12f, 下.y + h.ry * 0.15f), 色(0x222222), 0);
    }
}

void 摄像机(画笔& 笔, const 头& h, std::string_view) {
    const 点 下 = 下巴(h);
    笔.画(矩形(下.x - h.rx * 0.5f, 下.y - h.ry * 0.25f, 下.x + h.rx * 0.5f, 下.y + h.ry * 0.3f), 色(0x4A4A4A),
          2.6f);
    笔.圆(下, h.rx * 0.18f, 色(0x9FC3E7), 2);
}

void 雪橇(画笔& 笔, const 头& h, std::string_view) {
    笔.描(弧(下巴(h) + 点{0, -h.ry * 0.1f}, h.rx * 1.1f, 0.1f * kPi, 0.9f * kPi), 4, 色(0x9C6B3C));
}

void 礼物(画笔& 笔, const 头& h, std::string_view) {
    画礼盒(笔, 下巴(h) + 点{h.rx * 0.6f, 0}, h.rx * 0.45f, "");
}

void 电磁盾(画笔& 笔, const 头& h, std::string_view) {
    // A fixed word is passed instead of the zombie's name, so the rest of that name cannot
    // influence the shield.
    画盾(笔, 下巴(h) + 点{h.rx * 0.7f, -h.ry * 0.2f}, h.rx * 0.55f, "电磁");
}

void 扶梯(画笔& 笔, const 头& h, std::string_view) {
    for (const float s : {-1.f, 1.f}) {
        笔.描({h.c + 点{s * h.rx * 1.1f, -h.ry * 1.2f}, h.c + 点{s * h.rx * 1.1f, h.ry * 1.3f}}, 3.5f,
              色(0x9C6B3C));
    }
    for (int i = 0; i < 5; ++i) {
        // Rungs fall at -1.1, -0.5, 0.1, 0.7 and 1.3 ry, the last one at the foot of the rails.
        const float y = h.c.y - h.ry * 1.1f + float(i) * h.ry * 0.6f;
        笔.描({{h.c.x - h.rx * 1.1f, y}, {h.c.x + h.rx * 1.1f, y}}, 2.6f, 色(0x9C6B3C));
    }
}

const 饰物 k身前[] = {
    {{"读报"}, 报纸}, {{"铁网门", "门"}, 铁网门}, {{"钢琴"}, 琴键},     {{"摄像"}, 摄像机},
    {{"雪橇"}, 雪橇}, {{"礼物"}, 礼物},           {{"电磁盾"}, 电磁盾}, {{"扶梯"}, 扶梯},
};

// Shoulders in a shabby jacket with a shirt and a crooked tie, so a zombie fills its box like a portrait.
void 身子(画笔& 笔, const 头& h) {
    // The neck starts inside the head, which is painted later and hides the joint. For 尺 = 100, ry
    // is 66 and the head's centre 8 above 心, so 底 lies 97.6 below 心, still inside the box.
    const 点 颈 = h.c + 点{0, h.ry * 0.85f};
    const float 肩 = h.rx * 1.35f, 底 = 颈.y + h.ry * 0.75f;
    // Both palettes have four entries to match 整数(0, 4), whose upper bound is exclusive; change
    // them together.
    static constexpr 颜色 衣[] = {色(0x7A6652), 色(0x5E6B7A), 色(0x6B5A7A), 色(0x5F7256)};
    static constexpr 颜色 领带[] = {色(0xC0392B), 色(0x2F6FB0), 色(0x8E44AD), 色(0xD68A1E)};
    笔.画({颈 + 点{-h.rx * 0.5f, 0}, 颈 + 点{h.rx * 0.5f, 0}, {颈.x + 肩, 底}, {颈.x - 肩, 底}},
          衣[笔.随.整数(0, 4)], 3);
    笔.画({颈 + 点{-h.rx * 0.32f, 0}, 颈 + 点{h.rx * 0.32f, 0}, 颈 + 点{0, h.ry * 0.6f}}, 色(0xF2EEE4), 2.4f);
    const 路径 带 =
        绕({颈 + 点{-h.rx * 0.08f, h.ry * 0.05f}, 颈 + 点{h.rx * 0.08f, h.ry * 0.05f},
            颈 + 点{h.rx * 0.12f, h.ry * 0.5f}, 颈 + 点{0, h.ry * 0.62f}, 颈 + 点{-h.rx * 0.1f, h.ry * 0.5f}},
           颈, 笔.随.区间(-0.25f, 0.25f));
    笔.画(带, 领带[笔.随.整数(0, 4)], 2);
}
} // namespace

void 画僵尸(画笔& 笔, 点 心, float 尺, std::string_view 名) {
    const 颜色 基 = 含(名, "雪人") ? 色(0xDDE8F0) : 含(名, "法老") ? 色(0xC9B98A) : 色(0xA3B58C);
    // Mixes in up to 30 percent of a darker green. This draw comes before all others, for the
    // twins as well.
    const 颜色 皮 = 混合(基, 色(0x6E7F62), 笔.随.区间(0, 0.3f));
    if (含(名, "双子星")) {
        for (const float s : {-1.f, 1.f}) {
            // The heads sit 0.45 尺 to either side with a half-width of 0.36, which leaves a gap of
            // 0.18 between them; one is raised and the other lowered by 0.1. They return without a
            // body or any decoration from the tables.
            const 头 h{心 + 点{s * 尺 * 0.45f, 尺 * 0.1f * s}, 尺 * 0.36f, 尺 * 0.42f};
            脑袋(笔, h, 皮, 名);
            画星星(笔, h.c + 点{0, -h.ry * 1.25f}, 尺 * 0.16f, "");
        }
        return;
    }
    // For 尺 = 100 a small zombie has rx = 48 and ry = 52.8 instead of 60 and 66. Body and
    // decorations shrink along, being measured from the head.
    const float k = 含(名, "小鬼") || 含(名, "冒牌") ? 0.8f : 1.f;
    const 头 h{心 + 点{0, -尺 * 0.08f}, 尺 * 0.6f * k, 尺 * 0.66f * k};
    // The calls run from back to front, each painting over the ones before. Each table is searched
    // on its own, so one name can collect a decoration from several of them, such as a hat and
    // something carried.
    戴上(笔, h, 名, k后饰);
    身子(笔, h);
    脑袋(笔, h, 皮, 名);
    戴上(笔, h, 名, k头饰);
    戴上(笔, h, 名, k眼饰);
    戴上(笔, h, 名, k身前);
}

} // namespace 美术
