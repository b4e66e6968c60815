// Pictures of the screens around the battles: the title, plates and buttons, deck icons, the run map's
// nodes, the tooltip and speech plates and the White Night overlay.
#include "frontend/art_catalog.h"
#include "frontend/art_emblem.h"
#include "frontend/art_motifs.h"

#include <cmath>

namespace 美术 {

namespace {
// A strip of paper torn from a notebook, filling the picture with a small margin; plates and buttons.
void 纸条(画笔& 笔, 颜色 底, float 行距 = 0) {
    // On a 200 by 50 strip the margin is 4 pixels and the tear 2.8; keeping the tear at 0.7 of the
    // margin leaves the torn edge inside the picture.
    const float w = 宽(笔), h = 高(笔), 边 = std::max(1.f, std::min(w, h) * 0.08f);
    const 路径 形 = 撕边(矩形(边, 边, w - 边, h - 边), 边 * 0.7f, 笔.随, std::max(2.f, h * 0.12f));
    纸样 样;
    样.底 = 底;
    样.行距 = 行距;
    样.线宽 = std::max(0.6f, 笔.比例 * 1.3f);
    笔.纸(形, 样);
    笔.描(形, 2.6f, 石墨, true, 0.5f);
}

void 文字(画笔& 笔, 字库& 字, std::string_view 文, 点 心, float 字高, 颜色 c, 字体 f = 字体::标题,
          float 角 = 0) {
    // The rendered text serves as a mask, so the letters take a pencil texture when the colour
    // goes on. int cuts the fraction off 字高: 27.9 renders at 27.
    遮罩& m = 笔.布.草稿();
    盖印(m, 字.渲染(f, 文, int(字高)), 心, 角);
    笔.布.涂(m, c, 质感::铅笔, float(笔.种子() % 97));
}

void 标题(画笔& 笔, 字库& 字, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = 1.4f;
    static constexpr 颜色 蜡笔色[] = {色(0x4E8A34), 色(0xE8572A), 色(0x5B8DD9), 色(0x8E44AD)};
    const char* 字们[] = {"纸", "上", "对", "决"};
    for (int i = 0; i < 4; ++i) {
        const 点 c{w * (0.23f + 0.18f * float(i)), h * 0.46f + 笔.随.区间(-8, 8)};
        // One angle serves both copies; separate draws would turn the pale letter against the
        // bright one.
        const float 角 = 笔.随.区间(-0.12f, 0.12f);
        // A paler copy behind each letter, the way a crayon goes over a letter twice.
        文字(笔, 字, 字们[i], c + 点{6, 6}, h * 0.62f, 透明度(蜡笔色[i], 0.35f), 字体::标题, 角);
        文字(笔, 字, 字们[i], c, h * 0.62f, 蜡笔色[i], 字体::标题, 角);
    }
    路径 下划线;
    // Both ends count, so 31 points reach from 0.15 to 0.85 of the width. The sine's argument ends
    // at 9 radians, about 1.4 waves.
    for (int i = 0; i <= 30; ++i) {
        const float t = float(i) / 30.f;
        下划线.push_back({w * (0.15f + 0.7f * t), h * 0.84f + std::sin(t * 9) * 6});
    }
    笔.描(下划线, 5, 色(0xF2C230));
    画向日葵(笔, {w * 0.07f, h * 0.4f}, h * 0.24f, "");
    画僵尸(笔, {w * 0.93f, h * 0.36f}, h * 0.26f, "");
}

void 标题按钮(画笔& 笔, 字库&, std::string_view) {
    纸条(笔, 色(0xF8F1E0));
}

void 设置选项(画笔& 笔, 字库&, std::string_view) {
    纸条(笔, 色(0xFFFFFF));
}

void 提示纸条(画笔& 笔, 字库&, std::string_view) {
    纸条(笔, 色(0xFFFBEF));
}

void 事件选项(画笔& 笔, 字库&, std::string_view) {
    纸条(笔, 色(0xF8F1E0));
}

void 离开按钮(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔);
    const 点 c{w / 2, w / 2};
    笔.比例 = w / 50;
    笔.圆(c, w * 0.44f, 色(0xF4D9C9), 2.4f);
    // The arrow points left: the shaft stops at -0.2, just short of the head's point at -0.22.
    // Sizes use the width alone, so the picture has to be square.
    笔.描({c + 点{w * 0.22f, 0}, c + 点{-w * 0.2f, 0}}, 4, 色(0x8E2B2B), false, 0.3f);
    笔.描({c + 点{-w * 0.02f, -w * 0.18f}, c + 点{-w * 0.22f, 0}, c + 点{-w * 0.02f, w * 0.18f}}, 4,
          色(0x8E2B2B), false, 0.3f);
}

void 自选卡按钮(画笔& 笔, 字库& 字, std::string_view 文, 颜色 底) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = 0.5f;
    const 路径 形 = 抖动(圆角矩形(4, 4, w - 4, h - 4, h * 0.25f), 1, 笔.随, true);
    笔.影(形, 3, 0.2f);
    笔.画(形, 底, 3);
    文字(笔, 字, 文, {w / 2, h / 2}, h * 0.55f, 色(0x2B2B2B));
}

void 导入导出(画笔& 笔, 字库& 字, std::string_view) {
    自选卡按钮(笔, 字, "导入/导出", 色(0xCFE4F6));
}
void 清空(画笔& 笔, 字库& 字, std::string_view) {
    自选卡按钮(笔, 字, "清空", 色(0xF4D0C9));
}
void 开始(画笔& 笔, 字库& 字, std::string_view) {
    自选卡按钮(笔, 字, "开始", 色(0xD3EABA));
}

// A little pile of cards, the top one showing a doodle.
void 牌堆(画笔& 笔, 图案函数 图, 颜色 框) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = w / 60;
    // The lowest card goes first and the top one last. For i = 2, d is 0.12 w: the left edge moves
    // in by all of it, the right edge out by 0.036 w. i = 0 gives neither shift nor turn, so the
    // frame drawn after the loop fits the top card.
    for (int i = 2; i >= 0; --i) {
        const float d = float(i) * w * 0.06f;
        const 路径 卡 =
            绕(矩形(w * 0.14f + d, h * 0.1f + d * 0.5f, w * 0.86f + d * 0.3f, h * 0.9f - d * 0.2f),
               {w / 2, h / 2}, 0.06f * float(i));
        笔.画(卡, i == 0 ? 纸色 : 混合(纸色, 色(0x000000), 0.08f), 2);
    }
    笔.描(矩形(w * 0.14f, h * 0.1f, w * 0.86f, h * 0.9f), 3, 框, true, 0.3f);
    // 图 may be null: 卡组按钮 asks for the bare pile. 卡包 calls its 图 without such a test and needs a
    // real function.
    if (图) {
        图(笔, {w / 2, h * 0.5f}, w * 0.28f, "");
    }
}

void 初始卡组0(画笔& 笔, 字库&, std::string_view) {
    牌堆(笔, 画僵尸, 色(0x8A9C80));
}
void 初始卡组1(画笔& 笔, 字库&, std::string_view) {
    牌堆(笔, 画向日葵, 色(0x6DB24A));
}
void 初始卡组2(画笔& 笔, 字库&, std::string_view) {
    牌堆(笔, 画墓碑, 色(0xA796D2));
}
void 初始卡组3(画笔& 笔, 字库&, std::string_view) {
    牌堆(笔, 画机器人, 色(0xAA875A));
}
void 卡组按钮(画笔& 笔, 字库&, std::string_view) {
    牌堆(笔, nullptr, 色(0x5B8DD9));
}

void 空初始卡组(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = w / 60;
    const 路径 卡 = 矩形(w * 0.14f, h * 0.1f, w * 0.86f, h * 0.9f);
    for (size_t i = 0; i < 4; ++i) {
        const 点 a = 卡[i], b = 卡[(i + 1) % 4];
        // Four dashes per side, at t = 0, 0.25, 0.5 and 0.75, each 0.14 of the side long with a
        // gap of 0.11. 0.25 is exact in binary, so t reaches 1 without a rounding error that could
        // add a fifth dash.
        for (float t = 0; t < 1; t += 0.25f) {
            笔.描({a + (b - a) * t, a + (b - a) * (t + 0.14f)}, 2.4f, 透明度(石墨, 0.7f), false, 0);
        }
    }
}

void 卡包(画笔& 笔, 图案函数 图, 颜色 底) {
    const float w = 宽(笔);
    笔.比例 = w / 70;
    const 点 c{w / 2, w / 2};
    笔.画(撕边(圆形(c, w * 0.45f), w * 0.03f, 笔.随, 3), 底, 3);
    图(笔, c, w * 0.3f, "");
}

void 草坪军团(画笔& 笔, 字库&, std::string_view) {
    卡包(笔, 画僵尸, 色(0xC9D3BE));
}
void 花园卫队(画笔& 笔, 字库&, std::string_view) {
    卡包(笔, 画向日葵, 色(0xD3EABA));
}
void 中立访客(画笔& 笔, 字库&, std::string_view) {
    卡包(笔, 画传送门, 色(0xE0D8F0));
}
void 铅笔(画笔& 笔, 点 c, float 尺, std::string_view) {
    // The parameters follow 图案函数, so 卡包 can take this like the shared doodles. Shaft, tip and
    // rubber turn about the same c by the same angle, so edges that meet at 0.4 and -0.8 still
    // meet afterwards.
    const 路径 杆 = 绕(矩形(c.x - 尺 * 0.2f, c.y - 尺 * 0.8f, c.x + 尺 * 0.2f, c.y + 尺 * 0.4f), c, 0.6f);
    笔.画(杆, 色(0xF2C230), 2.6f);
    笔.画(
        绕({{c.x - 尺 * 0.2f, c.y + 尺 * 0.4f}, {c.x + 尺 * 0.2f, c.y + 尺 * 0.4f}, {c.x, c.y + 尺 * 0.85f}},
           c, 0.6f),
        色(0xF1D9B5), 2.2f);
    笔.画(绕(矩形(c.x - 尺 * 0.2f, c.y - 尺 * 0.95f, c.x + 尺 * 0.2f, c.y - 尺 * 0.8f), c, 0.6f),
          色(0xE8A0A8), 2);
}
void 亲手绘制(画笔& 笔, 字库&, std::string_view) {
    卡包(笔, 铅笔, 色(0xD2E6F7));
}

// Run-map nodes: a paper disc with the room's sign.
void 节点(画笔& 笔, 颜色 底) {
    const float w = 宽(笔);
    笔.比例 = w / 80;
    笔.画(撕边(圆形({w / 2, w / 2}, w * 0.45f), w * 0.03f, 笔.随, 3), 底, 3);
}

void 战斗(画笔& 笔, 字库&, std::string_view) {
    节点(笔, 色(0xF4D0C9));
    画剑(笔, {宽(笔) / 2, 宽(笔) / 2}, 宽(笔) * 0.32f, "双");
}
void 随机事件(画笔& 笔, 字库& 字, std::string_view) {
    节点(笔, 色(0xE0D8F0));
    文字(笔, 字, "？", {宽(笔) / 2, 宽(笔) * 0.52f}, 宽(笔) * 0.55f, 色(0x6C5B7B));
}
void 商店(画笔& 笔, 字库&, std::string_view) {
    节点(笔, 色(0xF6E7B0));
    画金币(笔, {宽(笔) / 2, 宽(笔) / 2}, 宽(笔) * 0.3f, "");
}
void 新增卡牌(画笔& 笔, 字库&, std::string_view) {
    节点(笔, 色(0xD3EABA));
    const float w = 宽(笔);
    笔.画(绕(矩形(w * 0.34f, w * 0.24f, w * 0.62f, w * 0.7f), {w / 2, w / 2}, -0.12f), 纸色, 2.4f);
    // This stroke and the next, both 0.16 long, cross at (0.68, 0.52) and make a plus sign.
    笔.描({{w * 0.6f, w * 0.52f}, {w * 0.76f, w * 0.52f}}, 4, 色(0x3D9B47));
    笔.描({{w * 0.68f, w * 0.44f}, {w * 0.68f, w * 0.6f}}, 4, 色(0x3D9B47));
}

// A sticky note torn off its pad: pale yellow with the glued strip along the top, no ruled lines to
// fight the text, and a pencil border gone over twice.
void 便签(画笔& 笔) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = 1;
    const 路径 形 = 撕边(矩形(8, 8, w - 10, h - 10), 3.5f, 笔.随, 9);
    笔.影(形, 4, 0.22f);
    纸样 样;
    样.底 = 色(0xFFF3B8);
    样.行距 = 0;
    笔.纸(形, 样);
    遮罩& 胶 = 笔.布.草稿();
    // The strip takes 12 percent of the height up to 30 pixels: 12 on a note 100 high, 30 from 250
    // upward, so a tall note keeps a narrow strip.
    胶.多边形(矩形(10, 10, w - 12, 10 + std::min(30.f, h * 0.12f)));
    笔.布.涂(胶, 色(0xEBCB6A, 0.45f), 质感::蜡笔, 7);
    笔.描(形, 2.6f, 石墨, true, 1, true);
}

void 提示框(画笔& 笔, 字库&, std::string_view) {
    便签(笔);
}

void 更新日志(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = w / 120;
    const 路径 形 = 抖动(矩形(2, 2, w - 2, h - 2), 0.4f, 笔.随, true);
    纸样 样;
    样.行距 = h / 9;
    样.页边 = w * 0.12f;
    样.线宽 = 0.8f;
    笔.纸(形, 样);
    笔.描(形, 2, 石墨, true, 0.3f);
}

void 气泡(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    笔.比例 = 1.6f;
    const float 底 = h * 0.8f;
    路径 泡 = 圆角矩形(12, 12, w - 12, 底, h * 0.3f);
    // The tail points down and left, toward a speaker on the left; right-hand speakers mirror it.
    const 路径 尾{{w * 0.17f, 底 - 3}, {w * 0.08f, h - 10}, {w * 0.29f, 底 - 3}};
    // Bubble and tail share one mask and are filled together; the tail starts 3 pixels above the
    // bubble's lower edge, so no gap opens between them.
    遮罩& m = 笔.布.草稿();
    m.多边形(泡);
    m.多边形(尾);
    笔.布.涂(m, 色(0xFFFDF6), 质感::实色);
    笔.描(泡, 3, 石墨, true, 1, true);
    // Paper over the bubble's outline where the tail joins, so bubble and tail are one shape.
    遮罩& 缝 = 笔.布.草稿();
    // The patch reaches from 8 above to 6 below the lower edge, enough to cover the outline there,
    // and stops 5 short of the tail's corners so that the outline still meets the tail.
    缝.多边形(矩形(w * 0.17f + 5, 底 - 8, w * 0.29f - 5, 底 + 6));
    笔.布.涂(缝, 色(0xFFFDF6), 质感::实色);
    笔.描(尾, 3, 石墨, false);
}

void 白夜特效(画笔& 笔, 字库&, std::string_view) {
    const float w = 宽(笔), h = 高(笔);
    const 点 c{w / 2, h / 2};
    遮罩& m = 笔.布.草稿();
    m.多边形(矩形(0, 0, w, h));
    笔.布.涂(m, [&](int x, int y) {
        const float dx = float(x) - c.x, dy = float(y) - c.y;
        // r is 1 at 0.7 heights from the centre, where the glow ends. On a 16:9 picture the
        // corners lie at about 1.02 heights and stay transparent.
        const float r = std::hypot(dx, dy) / (h * 0.7f);
        // Twenty-four rays. The factor has to be whole, because std::atan2 jumps from π to -π on
        // the left and a fraction would show a seam there.
        const float 射 = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 24);
        const float a = std::clamp(1 - r, 0.f, 1.f) * (0.55f + 0.25f * 射);
        return 颜色{1, 0.98f, 0.9f, a};
    });
    笔.比例 = 2 * 全屏比(笔);
    for (int i = 0; i < 12; ++i) {
        // The first circle is at the top, since y grows downward, and the others follow 30 degrees
        // apart on the ring of 0.36 heights drawn last.
        const float a = -kPi / 2 + 2 * kPi * float(i) / 12.f;
        笔.描(圆形(c + 点{std::cos(a) * h * 0.36f, std::sin(a) * h * 0.36f}, 14 * 全屏比(笔)), 1.6f,
              色(0xC8A04A, 0.6f), true);
    }
    笔.描(圆形(c, h * 0.36f), 1.6f, 色(0xC8A04A, 0.5f), true);
}
} // namespace

eng::PicturePtr 画提示框(const std::string& 图名, int 宽, int 高) {
    // The parameters hide the helpers 宽 and 高 in this body; 便签 asks the pen for the size instead,
    // so the note fills the canvas made here.
    画布 布(宽, 高);
    画笔 笔(布, 名字哈希(图名));
    便签(笔);
    return 布.成图(图名);
}

std::vector<图条目> 界面图条目() {
    return {
        {图名::标题, 8, 3, 1, 标题},
        {图名::标题按钮, 0.5f, 0.17f, 5, 标题按钮},
        {图名::离开按钮, 0.16f, 0.16f, 10, 离开按钮},
        {图名::设置选项, 0.6f, 0.11f, 10, 设置选项},
        {图名::导入导出按钮, 1.6f, 0.6f, 1, 导入导出},
        {图名::清空按钮, 1.6f, 0.6f, 1, 清空},
        {图名::开始按钮, 1.6f, 0.6f, 1, 开始},
        {"初始卡组/0", 0.22f, 0.28f, 7, 初始卡组0},
        {"初始卡组/1", 0.22f, 0.28f, 7, 初始卡组1},
        {"初始卡组/2", 0.22f, 0.28f, 7, 初始卡组2},
        {"初始卡组/3", 0.22f, 0.28f, 7, 初始卡组3},
        {图名::空初始卡组, 0.22f, 0.28f, 7, 空初始卡组},
        {图名::后续卡组[0], 0.32f, 0.32f, 9, 草坪军团},
        {图名::后续卡组[1], 0.32f, 0.32f, 9, 花园卫队},
        {图名::后续卡组[2], 0.32f, 0.32f, 9, 中立访客},
        {图名::后续卡组[3], 0.32f, 0.32f, 9, 亲手绘制},
        {图名::卡组按钮, 0.2f, 0.24f, 7, 卡组按钮},
        {"战斗", 0.8f, 0.8f, 1, 战斗},
        {"随机事件", 0.8f, 0.8f, 1, 随机事件},
        {"商店", 0.8f, 0.8f, 1, 商店},
        {"新增卡牌", 0.8f, 0.8f, 1, 新增卡牌},
        {图名::事件选项, 1, 0.16f, 8, 事件选项},
        {图名::提示框, 4, 3, 1, 提示框},
        {图名::提示纸条, 6, 0.9f, 1, 提示纸条},
        {图名::更新日志, 0.7f, 0.5f, 14, 更新日志},
        {图名::气泡, 6, 3, 1, 气泡},
        {图名::白夜特效, 17.78f, 10, 1, 白夜特效, 0.5f},
    };
}

} // namespace 美术
