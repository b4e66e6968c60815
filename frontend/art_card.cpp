// Hand cards, unit tokens and the card back: notebook pages and paper cut-outs framed in the colour of
// the card's pool.
#include "frontend/art_emblem.h"
#include "frontend/art_painters.h"

#include <cmath>
#include <optional>

namespace 美术 {

namespace {
constexpr int kCardW = k手牌尺寸.宽, kCardH = k手牌尺寸.高;
constexpr int kUnitW = k单位尺寸.宽, kUnitH = k单位尺寸.高;

struct 卡色 {
    int 编号;
    颜色 框, 图底;
    // 草坪 cards carry a plum accent in their frame, 花园 cards a sunflower one: a thin second band.
    std::optional<颜色> 点缀;
};

卡色 取卡色(卡牌类别 类别, std::string_view 名) {
    if (名 == "卖主的叛徒") {
        return {5, 色(0x8E2B2B), 色(0xE8C9B8), 色(0xC8A04A)};
    }
    switch (类别) {
    case 卡牌类别::草坪:
        return {0, 色(0x8A9C80), 色(0xC9D3BE), 色(0x7D4E6E)};
    case 卡牌类别::花园:
        return {1, 色(0x6DB24A), 色(0xD3EABA), 色(0xF2C230)};
    case 卡牌类别::中立:
        return {2, 色(0xA796D2), 色(0xE0D8F0), std::nullopt};
    case 卡牌类别::DIY:
        return {3, 色(0x6FAEE0), 色(0xD2E6F7), std::nullopt};
    case 卡牌类别::衍生:
        break;
    }
    return {4, 色(0xAA875A), 色(0xE8DAC0), std::nullopt};
}

纸样 页纸(bool 夜, float 行距, float 页边) {
    纸样 样;
    样.行距 = 行距;
    样.页边 = 页边;
    样.顶边 = 8;
    if (夜) {
        样.底 = 色(0x2B3357);
        样.横线 = 色(0x5A72B0, 0.45f);
        样.边线 = 色(0xC27A92, 0.6f);
    }
    return 样;
}

// A band of crayon just inside the outline.
void 画框带(画笔& 笔, const 路径& 外形, float 宽, 颜色 c) {
    遮罩& 带 = 笔.布.草稿();
    带.多边形(环形(外形, 内缩(外形, 宽)));
    笔.布.涂(带, 笔.调(c), 质感::蜡笔, float(笔.种子() % 977));
}

void 画夜空(画笔& 笔, 点 左上, 点 右下) {
    for (int i = 0; i < 9; ++i) {
        const 点 p{笔.随.区间(左上.x + 12, 右下.x - 12), 笔.随.区间(左上.y + 10, 右下.y - 10)};
        const float r = 笔.随.区间(3, 7);
        遮罩& m = 笔.布.草稿();
        m.多边形(星形(p, r, r * 0.35f, 4));
        笔.布.涂(m, 色(0xF8F1C8, 0.9f), 质感::实色);
    }
    const 路径 月形 = 月牙({右下.x - 46, 左上.y + 40}, 22);
    笔.填(月形, 色(0xF6E7A1), 质感::实色);
}

// The emblem with its seal: the card's own doodle, or its first character when no doodle fits.
void 画徽记与印(画布& 布, 字库& 字, std::string_view 卡名, 点 心, float 尺, bool 法术, bool 夜, 点 印位) {
    画笔 徽(布, 名字哈希(卡名));
    徽.夜晚 = 夜;
    const float 角 = 徽.随.区间(-0.12f, 0.12f);
    if (画徽记(徽, 卡名, 心, 尺, 法术)) {
        画印章(徽, 字, 首字(卡名), 印位, 尺 * 0.42f, 角);
    } else {
        画印章(徽, 字, 首字(卡名), 心, 尺 * 1.45f, 角);
    }
}

// The page of a hand card: shadow, paper, frame and the attack and health discs. Spells are rounder
// sheets torn from the pad and have no discs; units are whole pages.
std::vector<uint32_t> 画手牌底(const 卡色& 色组, bool 法术, bool 夜) {
    画布 布(kCardW, kCardH);
    画笔 笔(布, uint64_t(色组.编号 * 4 + 法术 * 2 + 夜) + 1);
    const 路径 纸形 = 法术 ? 撕边(圆角矩形(20, 20, 430, 605, 60), 7, 笔.随, 7)
                           : 抖动(圆角矩形(16, 16, 434, 609, 16), 1.2f, 笔.随, true);
    笔.影(纸形, 6, 0.22f);
    笔.纸(纸形, 页纸(夜, 26, 64));
    笔.夜晚 = 夜;
    画框带(笔, 纸形, 13, 色组.框);
    if (色组.点缀) {
        笔.描(抖动(圆角矩形(32, 32, 418, 593, 法术 ? 50.f : 8.f), 1, 笔.随, true), 2.2f, *色组.点缀, true);
    }
    笔.描({{76, 348}, {374, 348}}, 1.6f, 透明度(石墨, 0.45f));
    笔.描(纸形, 3, 石墨, true, 1, true);
    笔.夜晚 = false;
    if (!法术) {
        画攻击章(笔, {58, 572}, 40);
        画血量章(笔, {392, 572}, 40);
    }
    return 布.存底();
}

// The centre of a unit token's paper disc: the middle of the picture, so that the token turned about for
// the other side sits where it did.
constexpr 点 k单位心{kUnitW / 2.f, kUnitH / 2.f};

// The paper cut-out of a unit with its frame ring. Its numbers sit on discs of their own (数值底), which
// keep their place whichever way the token is turned.
std::vector<uint32_t> 画单位底(const 卡色& 色组, bool 夜) {
    画布 布(kUnitW, kUnitH);
    画笔 笔(布, uint64_t(色组.编号 * 2 + 夜) + 101);
    const 点 心 = k单位心;
    const float r = 176;
    const 路径 盘 = 撕边(圆形(心, r), 4.5f, 笔.随, 6);
    笔.影(盘, 8, 0.25f);
    笔.纸(盘, 页纸(夜, 24, 72));
    笔.夜晚 = 夜;
    画框带(笔, 盘, 14, 色组.框);
    遮罩& 内 = 布.草稿();
    内.圆(心, r * 0.8f);
    内.乘(0.55f);
    布.涂(内, 笔.调(夜 ? 色(0x1E2546) : 色组.图底), 质感::蜡笔, 3);
    笔.描(盘, 3.2f, 石墨, true, 1, true);
    return 布.存底();
}
} // namespace

void 画太阳章(画笔& 笔, 点 心, float 半径) {
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * float(i) / 12.f + 0.13f;
        const 点 d{std::cos(a), std::sin(a)}, 横{-d.y, d.x};
        笔.画({心 + d * (半径 * 0.8f) + 横 * (半径 * 0.16f), 心 + d * (半径 * 1.16f),
               心 + d * (半径 * 0.8f) - 横 * (半径 * 0.16f)},
              色(0xF2B42E), 半径 * 0.05f);
    }
    笔.圆(心, 半径 * 0.92f, 色(0xF7D549), 半径 * 0.08f);
}

void 画攻击章(画笔& 笔, 点 心, float 半径) {
    笔.圆(心, 半径, 色(0xEE8A3C), 半径 * 0.08f);
    笔.描(弧(心, 半径 * 0.72f, 3.5f, 4.4f), 半径 * 0.06f, 色(0xFFFFFF, 0.5f));
}

void 画血量章(画笔& 笔, 点 心, float 半径) {
    // A light red, so that the dark digit on it reads at 4.5:1.
    笔.画(心形(心 + 点{0, 半径 * 0.1f}, 半径 * 1.12f), 色(0xEE7B72), 半径 * 0.08f);
    笔.描(弧(心 + 点{-半径 * 0.42f, -半径 * 0.28f}, 半径 * 0.3f, 3.6f, 4.5f), 半径 * 0.06f,
          色(0xFFFFFF, 0.5f));
}

eng::PicturePtr 画手牌图(const std::string& 图名, std::string_view 卡名, 卡面信息 信息, bool 夜, 字库& 字,
                         卡底库& 底) {
    const 卡色 色组 = 取卡色(信息.类别, 卡名);
    const bool 法术 = 信息.法术;
    画布 布(kCardW, kCardH, 底.取({色组.编号, 法术 ? 1 : 0, 夜}, [&] { return 画手牌底(色组, 法术, 夜); }));
    画笔 笔(布, 名字哈希(图名));
    笔.夜晚 = 夜;
    const float 倾 = 笔.随.区间(-0.012f, 0.012f);
    const 路径 框 = 绕(法术 ? 圆角矩形(46, 48, 404, 292, 70) : 圆角矩形(42, 46, 408, 292, 8), {225, 170}, 倾);
    画底纹(笔, 框, 夜 ? 色(0x1E2546) : 色组.图底);
    笔.夜晚 = false;
    if (夜) {
        画夜空(笔, {46, 48}, {404, 292});
    }
    画徽记与印(布, 字, 卡名, {225, 172}, 108, 法术, 夜, {376, 258});
    笔.夜晚 = 夜;
    笔.描(框, 3, 石墨, true, 1, true);
    笔.夜晚 = false;
    画太阳章(笔, {52, 54}, 40);
    return 布.成图(图名);
}

eng::PicturePtr 画单位图(const std::string& 图名, std::string_view 卡名, 卡面信息 信息, bool 夜, 字库& 字,
                         卡底库& 底) {
    const 卡色 色组 = 取卡色(信息.类别, 卡名);
    画布 布(kUnitW, kUnitH, 底.取({色组.编号, 2, 夜}, [&] { return 画单位底(色组, 夜); }));
    画笔 笔(布, 名字哈希(图名));
    const 点 心 = k单位心;
    if (夜) {
        画夜空(笔, {心.x - 106, 心.y - 106}, {心.x + 106, 心.y + 35});
    }
    画徽记与印(布, 字, 卡名, 心 + 点{0, -2}, 120, 信息.法术, 夜, 心 + 点{109, 106});
    return 布.成图(图名);
}

void 画卡背(画笔& 笔, 字库& 字, std::string_view) {
    const 路径 封 = 抖动(圆角矩形(16, 16, 434, 609, 18), 1.2f, 笔.随, true);
    笔.影(封, 6, 0.22f);
    遮罩& m = 笔.布.草稿();
    m.多边形(封);
    笔.布.涂(m, 色(0x4F6286), 质感::蜡笔, 5);
    for (int i = 0; i < 26; ++i) {
        const 点 p{笔.随.区间(40, 410), 笔.随.区间(40, 585)};
        笔.描(弧(p, 笔.随.区间(8, 18), 笔.随.区间(0, 3), 笔.随.区间(3, 6)), 2, 色(0x7F93B8, 0.7f));
    }
    const 路径 签 = 抖动(圆角矩形(90, 210, 360, 415, 24), 1.5f, 笔.随, true);
    纸样 样;
    样.行距 = 22;
    笔.纸(签, 样);
    画太阳章(笔, {170, 280}, 30);
    笔.画({{110, 400}, {180, 330}, {230, 370}, {280, 320}, {345, 400}}, 色(0x8CC152), 2.6f);
    画印章(笔, 字, "画", {300, 262}, 56, 0.1f);
    笔.描(签, 2.6f, 石墨, true, 1, true);
    笔.描(封, 3, 石墨, true, 1, true);
}

} // namespace 美术
