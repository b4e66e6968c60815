// Story pictures: the bosses, the random events, the shopkeeper, dialogue portraits and the birds of the
// 黑森林 fight. Each is a crayon drawing on a sheet, assembled from the emblem doodles.
#include "frontend/art_catalog.h"
#include "frontend/art_emblem.h"
#include "frontend/art_motifs.h"

#include <cmath>

namespace 美术 {

namespace {
// The drawing sheet: torn paper washed with a colour, light at the top and darker below.
void 画纸(画笔& 笔, 颜色 上色, 颜色 下色, float 撕 = 10) {
    const float w = 宽(笔), h = 高(笔);
    // A 撕 above 0 insets the sheet by 6 pixels and tears its edge; 0 gives a plain rectangle over
    // the whole picture, which 画鸟图 uses for its background.
    const 路径 形 = 撕 > 0 ? 撕边(矩形(6, 6, w - 6, h - 6), 撕, 笔.随, 10) : 矩形(0, 0, w, h);
    笔.影(形, 6, 0.2f);
    纸样 样;
    样.行距 = 0;
    笔.纸(形, 样);
    遮罩& m = 笔.布.草稿();
    m.多边形(形);
    const uint32_t s = 笔.种子();
    笔.布.涂(m, [&](int x, int y) {
        const float t = float(y) / h;
        颜色 c = 混合(上色, 下色, t);
        // Stripes follow lines of equal x + y: of 11 neighbouring sums three count as stripe, for
        // example 2, 3 and 4, since 902 is 82 × 11. Adding 900 keeps small negative sums positive,
        // because std::fmod of a negative number is not positive and would pass the < 2.5 test.
        const bool 线 = std::fmod(float(x + y) + 900.f, 11.f) < 2.5f;
        c.a *= (线 ? 0.95f : 0.82f) * (0.9f + 0.1f * 颗粒(x, y, s));
        return c;
    });
}

void 画树(画笔& 笔, 点 根, float 高度, 颜色 叶色) {
    笔.画(矩形(根.x - 高度 * 0.05f, 根.y - 高度 * 0.3f, 根.x + 高度 * 0.05f, 根.y), 色(0x4A3420), 2.4f);
    for (int i = 0; i < 3; ++i) {
        const float y = 根.y - 高度 * (0.25f + 0.25f * float(i));
        const float 半 = 高度 * (0.32f - 0.07f * float(i));
        笔.画({{根.x - 半, y}, {根.x, y - 高度 * 0.38f}, {根.x + 半, y}}, 叶色, 2.4f);
    }
}

// A soft glow behind something dark, so it stands out from a dark sheet.
void 光晕(画笔& 笔, 点 心, float 半径, 颜色 c) {
    // Three discs of shrinking radius overlap, so the colour builds up toward the middle. A c with
    // alpha 0.6 goes on at 0.21 per disc.
    for (const float k : {1.f, 0.75f, 0.5f}) {
        遮罩& m = 笔.布.草稿();
        m.圆(心, 半径 * k);
        笔.布.涂(m, 透明度(c, c.a * 0.35f), 质感::实色);
    }
}

void 画森林(画笔& 笔, 颜色 叶色, int 棵数) {
    const float w = 宽(笔), h = 高(笔);
    for (int i = 0; i < 棵数; ++i) {
        // Each tree keeps to the middle of its own slot, so neighbours stand at least 0.4 slots
        // apart. With 7 trees the first lands between 0.03 and 0.11 of the width.
        const float x = w * (float(i) + 笔.随.区间(0.2f, 0.8f)) / float(棵数);
        画树(笔, {x, h * 笔.随.区间(0.88f, 0.98f)}, h * 笔.随.区间(0.35f, 0.6f),
             混合(叶色, 色(0x000000), 笔.随.区间(0, 0.3f)));
    }
}

void 光点(画笔& 笔, int 个数, 颜色 c) {
    for (int i = 0; i < 个数; ++i) {
        const 点 p{宽(笔) * 笔.随.区间(0.05f, 0.95f), 高(笔) * 笔.随.区间(0.05f, 0.6f)};
        const float r = 高(笔) * 笔.随.区间(0.008f, 0.02f);
        遮罩& m = 笔.布.草稿();
        m.多边形(星形(p, r, r * 0.35f, 4));
        笔.布.涂(m, c, 质感::实色);
    }
}

// ---- bosses
void 变身茄子(画笔& 笔, 字库&, std::string_view 名) {
    笔.比例 = 2.2f;
    画纸(笔, 色(0xE8D5EE), 色(0xB58BD6));
    const float w = 宽(笔);
    画茄子(笔, {w * 0.5f, w * 0.52f}, w * 0.34f, 名);
    for (const float x : {0.18f, 0.82f}) {
        笔.画(椭圆形({w * x, w * 0.32f}, w * 0.08f, w * 0.11f), 色(0xCFE8F5), 3);
    }
}

void 沉默乐团(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2.2f;
    const float w = 宽(笔), h = 高(笔);
    画纸(笔, 色(0x3A3560), 色(0x1E1B38));
    // The same four corners serve both curtains: x = 0 hangs from the left edge, 0.25 wide at the
    // top and 0.12 at the foot, and x = 1 mirrors it.
    for (const float x : {0.f, 1.f}) {
        笔.画({{w * x, 0}, {w * (x == 0 ? 0.25f : 0.75f), 0}, {w * (x == 0 ? 0.12f : 0.88f), h}, {w * x, h}},
              色(0xA8323A), 3);
    }
    const char* 乐手[] = {"舞王", "国王", "小丑"};
    for (int i = 0; i < 3; ++i) {
        画僵尸(笔, {w * (0.3f + 0.2f * float(i)), h * (0.55f + 0.08f * float(i % 2))}, w * 0.13f, 乐手[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const 点 p{w * (0.25f + 0.17f * float(i)), h * 0.2f};
        画音符(笔, p, w * 0.06f, "");
        // The stroke runs from lower left to upper right across the note, crossing it out, so it
        // has to follow 画音符.
        笔.描({p + 点{-w * 0.06f, w * 0.06f}, p + 点{w * 0.07f, -w * 0.07f}}, 4, 色(0xD0312D));
    }
}

void 黑森林(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2.2f;
    const float w = 宽(笔), h = 高(笔);
    画纸(笔, 色(0x3B2430), 色(0x120A0E));
    光点(笔, 10, 色(0xD0312D, 0.8f));
    画森林(笔, 色(0x1F3320), 7);
    // The glow goes over the trees and under the bird; painted earlier, it would be covered by the
    // forest.
    光晕(笔, {w * 0.5f, h * 0.4f}, w * 0.36f, 色(0xB03A48, 0.6f));
    画鸟(笔, {w * 0.52f, h * 0.4f}, w * 0.4f, "终末鸟");
}

// ---- random events
void 强欲之壶(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0xF3E3C0), 色(0xC9A46A));
    const float w = 宽(笔), h = 高(笔);
    画罐子(笔, {w * 0.5f, h * 0.5f}, h * 0.38f, "");
    光点(笔, 8, 色(0xF7D046, 0.9f));
}

void 魔弹射手(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0x8D8D8D), 色(0x3A3A3A));
    const float w = 宽(笔), h = 高(笔);
    for (int i = 0; i < 6; ++i) {
        笔.填(圆形({w * 笔.随.区间(0.1f, 0.9f), h * 笔.随.区间(0.2f, 0.7f)}, h * 笔.随.区间(0.1f, 0.2f)),
              色(0xBDBDBD, 0.35f));
    }
    const 点 c{w * 0.5f, h * 0.55f};
    const 颜色 黑 = 色(0x161616);
    笔.画(圆形(c + 点{0, -h * 0.28f}, h * 0.09f), 黑, 2);
    笔.画({c + 点{-h * 0.1f, -h * 0.18f}, c + 点{h * 0.1f, -h * 0.18f}, c + 点{h * 0.14f, h * 0.3f},
           c + 点{-h * 0.14f, h * 0.3f}},
          黑, 2);
    笔.描({c + 点{h * 0.08f, -h * 0.1f}, c + 点{h * 0.45f, -h * 0.2f}}, 9, 黑);
    笔.画({c + 点{-h * 0.22f, -h * 0.38f}, c + 点{h * 0.22f, -h * 0.38f}, c + 点{h * 0.1f, -h * 0.34f},
           c + 点{-h * 0.1f, -h * 0.34f}},
          黑, 2);
}

void 科技研发(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0x2B3357), 色(0x4A5C8A));
    const float w = 宽(笔), h = 高(笔);
    画月亮(笔, {w * 0.82f, h * 0.22f}, h * 0.14f, "");
    笔.画({{w * 0.2f, h * 0.95f},
           {w * 0.2f, h * 0.55f},
           {w * 0.5f, h * 0.3f},
           {w * 0.8f, h * 0.55f},
           {w * 0.8f, h * 0.95f}},
          色(0xD9C9A0), 3);
    for (const float x : {0.3f, 0.6f}) {
        笔.画(矩形(w * x, h * 0.62f, w * (x + 0.1f), h * 0.76f), 色(0xF7D046), 2.4f);
    }
    // The two figures stand on the roof slopes. The roof line lies at about 0.37 of the height for
    // x = 0.42 and 0.35 for x = 0.56, so bodies ending at 0.4 overlap it and leave no gap.
    for (const float x : {0.42f, 0.56f}) {
        笔.填(圆形({w * x, h * 0.28f}, h * 0.04f), 色(0x161616));
        笔.填(矩形(w * x - h * 0.03f, h * 0.31f, w * x + h * 0.03f, h * 0.4f), 色(0x161616));
    }
}

void 天童爱丽丝(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0xC9C3B5), 色(0x8A8275));
    const float w = 宽(笔), h = 高(笔);
    for (int i = 0; i < 5; ++i) {
        笔.画(矩形(w * (0.05f + 0.19f * float(i)), h * (0.75f - 0.05f * float(i % 2)),
                   w * (0.18f + 0.19f * float(i)), h),
              色(0x9E9A92), 2);
    }
    笔.画(矩形(w * 0.4f, h * 0.5f, w * 0.6f, h * 0.85f), 色(0x8A5A2B), 3);
    画机器人(笔, {w * 0.5f, h * 0.38f}, h * 0.16f, "");
    for (const float s : {-1.f, 1.f}) {
        笔.描(三次曲线({w * 0.5f + s * h * 0.14f, h * 0.25f}, {w * 0.5f + s * h * 0.3f, h * 0.4f},
                       {w * 0.5f + s * h * 0.2f, h * 0.6f}, {w * 0.5f + s * h * 0.28f, h * 0.75f}),
              12, 色(0x2B2B3A));
    }
}

void 宝石商石榴(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0xF6E3D3), 色(0xD9A58E));
    const float w = 宽(笔), h = 高(笔);
    笔.画(矩形(w * 0.1f, h * 0.7f, w * 0.9f, h * 0.95f), 色(0x9C6B3C), 3);
    画果子(笔, {w * 0.5f, h * 0.42f}, h * 0.26f, "莓");
    for (int i = 0; i < 4; ++i) {
        画宝石(笔, {w * (0.2f + 0.2f * float(i)), h * 0.74f}, h * 0.07f, i % 2 ? "红" : "绿");
    }
}

void 巨型坚果事件(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0xDCEBC7), 色(0x9FC27A));
    const float w = 宽(笔), h = 高(笔);
    画坚果(笔, {w * 0.6f, h * 0.5f}, h * 0.4f, "巨型");
    for (int i = 0; i < 3; ++i) {
        画坚果(笔, {w * (0.12f + 0.12f * float(i)), h * 0.75f}, h * 0.14f, "");
    }
}

void 白夜(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 2;
    画纸(笔, 色(0xFFFBEA), 色(0xE9DDB8));
    const float w = 宽(笔), h = 高(笔);
    遮罩& m = 笔.布.草稿();
    m.圆({w / 2, h * 0.4f}, h * 0.34f);
    // Scaling the mask lets an opaque colour go on at 60 percent, as a pale disc behind the bird.
    m.乘(0.6f);
    笔.布.涂(m, 色(0xFFF1A8), 质感::实色);
    画鸟(笔, {w / 2, h * 0.5f}, h * 0.34f, "疫医终末");
}

void 店员(画笔& 笔, 字库&, std::string_view) {
    笔.比例 = 1.4f;
    const float w = 宽(笔), h = 高(笔);
    画蘑菇(笔, {w * 0.5f, h * 0.4f}, w * 0.48f, "");
    // No 画纸 here, so the shopkeeper gets no sheet behind him. The body ends at 0.8 and the counter
    // starts at 0.78, so drawing the counter afterwards hides the body's lower edge.
    笔.画({{w * 0.36f, h * 0.58f}, {w * 0.64f, h * 0.58f}, {w * 0.68f, h * 0.8f}, {w * 0.32f, h * 0.8f}},
          色(0x5B8DD9), 3);
    笔.画(矩形(w * 0.05f, h * 0.78f, w * 0.95f, h * 0.97f), 色(0x9C6B3C), 3);
    画金币(笔, {w * 0.78f, h * 0.7f}, w * 0.12f, "");
}

// ---- portraits
路径 帽(点 头, float r) {
    路径 p = 弧(头 + 点{0, -r * 0.5f}, r * 0.75f, kPi, 2 * kPi);
    // The arc ends on the right, at angle 2π, so the brim's right corner comes first and the left
    // one second; swapped, the outline would cross itself.
    p.push_back(头 + 点{r * 1.5f, -r * 0.45f});
    p.push_back(头 + 点{-r * 1.5f, -r * 0.45f});
    return p;
}

// The player holds the pencil that drew everything: a yellow body from 尾 to the sharpened 尖.
void 画铅笔(画笔& 笔, 点 尾, 点 尖, float 粗) {
    // 尾 and 尖 must differ, since their distance is a divisor below. 向 keeps its full length, so
    // its multiples are shares of the pencil, while 法 is half of 粗 at right angles to it.
    const 点 向 = 尖 - 尾;
    const float 长 = std::sqrt(向.x * 向.x + 向.y * 向.y);
    const 点 法{-向.y / 长 * 粗 / 2, 向.x / 长 * 粗 / 2};
    const 点 削 = 尾 + 向 * 0.8f;
    笔.画({尾 + 法, 削 + 法, 削 - 法, 尾 - 法}, 色(0xF2C14E), 3);
    笔.画({削 + 法, 尖, 削 - 法}, 色(0xE8C9A0), 3);
    // The sharpened cone takes the last 0.2 of the length. At 0.06 from the tip it has narrowed to
    // 0.06 / 0.2 = 0.3 of its half width, so the lead's corners lie on the cone's edges.
    笔.画({尖 - 向 * 0.06f + 法 * 0.3f, 尖, 尖 - 向 * 0.06f - 法 * 0.3f}, 色(0x3B3B3B), 2);
}

void 人物(画笔& 笔, 字库& 字, std::string_view 名) {
    const float w = 宽(笔), h = 高(笔);
    static constexpr 颜色 衣色[] = {色(0x5B8DD9), 色(0xE8574F), 色(0x6DB24A), 色(0xF39C34), 色(0x8E44AD)};
    static constexpr 颜色 发色[] = {色(0x3B2A1E), 色(0x8A5A2B), 色(0x2B2B2B), 色(0xC8A04A)};
    const 点 头{w * 0.5f, h * 0.34f};
    const float r = w * 0.26f;
    const bool 爱丽丝 = 含(名, "爱丽丝");
    // 爱丽丝 gets a fixed hair colour and draws no number for it. The bounds 4 here and 5 below
    // follow the lengths of 发色 and 衣色 and have to change with them.
    const 颜色 发 = 爱丽丝 ? 色(0x2B2B3A) : 发色[笔.随.整数(0, 4)];
    if (爱丽丝) {
        // The long hair goes before the body and head so that it hangs behind them.
        笔.画(圆角矩形(头.x - r * 1.15f, 头.y - r * 0.8f, 头.x + r * 1.15f, 头.y + r * 2.2f, r * 0.8f), 发,
              3);
    }
    笔.画({{w * 0.16f, h * 0.98f}, {w * 0.26f, h * 0.6f}, {w * 0.74f, h * 0.6f}, {w * 0.84f, h * 0.98f}},
          衣色[笔.随.整数(0, 5)], 3.5f);
    笔.画(矩形(w * 0.44f, h * 0.5f, w * 0.56f, h * 0.62f), 色(0xF2C9A0), 3);
    笔.圆(头, r, 色(0xF5D3B0), 3.5f);
    路径 刘海 = 弧(头, r * 1.04f, kPi * 1.02f, kPi * 1.98f);
    // The arc ends at the right temple; these three points lead back to the left and form the
    // fringe's lower edge.
    刘海.push_back(头 + 点{r * 0.6f, -r * 0.35f});
    刘海.push_back(头 + 点{0, -r * 0.5f});
    刘海.push_back(头 + 点{-r * 0.6f, -r * 0.3f});
    笔.画(刘海, 发, 3);
    if (含(名, "村民")) {
        笔.画(帽(头, r), 色(0xE9C46A), 3);
    }
    画脸(笔, 头 + 点{0, r * 0.2f}, r * 0.5f);
    if (爱丽丝) {
        笔.描(椭圆形(头 + 点{0, -r * 1.3f}, r * 0.7f, r * 0.18f), 4, 色(0x5DADE2), true);
    }
    if (名 == "你") {
        画铅笔(笔, {w * 0.3f, h * 0.92f}, {w * 0.62f, h * 0.68f}, w * 0.05f);
    }
    画印章(笔, 字, 首字(名), {w * 0.82f, h * 0.9f}, w * 0.16f, 0.08f);
}

} // namespace

eng::PicturePtr 画立绘(const std::string& 图名, std::string_view 说话者, 字库& 字) {
    画布 布(k立绘尺寸.宽, k立绘尺寸.高);
    // The seed comes from 图名, so the same picture name starts the same random draws again. Below,
    // 鸟 is tested before 僵尸, so a name with both is drawn as a bird.
    画笔 笔(布, 名字哈希(图名), 1.8f);
    if (含(说话者, "鸟")) {
        画鸟(笔, {250, 420}, 220, 说话者);
    } else if (含(说话者, "僵尸")) {
        画僵尸(笔, {250, 380}, 230, 说话者);
    } else {
        人物(笔, 字, 说话者);
    }
    return 布.成图(图名);
}

eng::PicturePtr 画鸟图(const std::string& 图名, std::string_view 鸟, 字库&) {
    画布 布(k鸟图尺寸.宽, k鸟图尺寸.高);
    画笔 笔(布, 名字哈希(图名), 2.6f);
    // 入口 shares the darker look of 终末 but gets three smaller birds, centred at 320, 640 and 960,
    // in place of a single large one.
    const bool 终 = 含(鸟, "终末") || 含(鸟, "入口");
    画纸(笔, 终 ? 色(0x2A1A22) : 色(0x3B2A30), 终 ? 色(0x0B0608) : 色(0x1A1014), 0);
    光点(笔, 终 ? 30 : 12, 色(0xD0312D, 0.85f));
    画森林(笔, 色(0x1B2A1C), 9);
    光晕(笔, {640, 320}, 终 ? 330.f : 260.f, 色(0xB03A48, 0.6f));
    if (含(鸟, "入口")) {
        for (int i = 0; i < 3; ++i) {
            画鸟(笔, {320.f + 320.f * float(i), 300}, 140, i == 0 ? "小鸟" : i == 1 ? "大鸟" : "高鸟");
        }
    } else {
        画鸟(笔, {640, 330}, 终 ? 330.f : 260.f, 鸟);
    }
    return 布.成图(图名);
}

std::vector<图条目> 场景图条目() {
    return {
        {"变身茄子", 6, 6, 1, 变身茄子},
        {"沉默乐团", 6, 6, 1, 沉默乐团},
        {"黑森林", 6, 6, 1, 黑森林},
        {"强欲之壶", 8, 4.5f, 1, 强欲之壶},
        {"魔弹射手", 8, 4.5f, 1, 魔弹射手},
        {"科技研发", 8, 4.5f, 1, 科技研发},
        {"天童爱丽丝", 8, 4.5f, 1, 天童爱丽丝},
        {"宝石商石榴", 8, 4.5f, 1, 宝石商石榴},
        {"巨型坚果", 8, 4.5f, 1, 巨型坚果事件},
        {"白夜", 8, 4.5f, 1, 白夜},
        {图名::店员, 3, 4, 1, 店员},
    };
}

} // namespace 美术
