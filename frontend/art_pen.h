// Shapes as point lists and the pen that draws them the way a child draws on paper: graphite outlines
// that wobble a little (and sometimes go over a line twice), crayon fills that do not quite meet the
// outline, and paper sheets with ruled lines and torn edges.
#pragma once

#include "frontend/art_kit.h"

namespace 美术 {

路径 圆形(点 心, float 半径);
路径 椭圆形(点 心, float 横半径, float 竖半径, float 角 = 0);
路径 矩形(float x0, float y0, float x1, float y1);
路径 圆角矩形(float x0, float y0, float x1, float y1, float 圆角);
路径 星形(点 心, float 外径, float 内径, int 角数, float 起角 = -1.5707964f);
路径 心形(点 心, float 大小);
路径 正多边形(点 心, float 半径, int 边数, float 起角 = -1.5707964f);
// Angles in radians, clockwise on screen because y points down.
路径 弧(点 心, float 半径, float 起角, float 止角, int 段数 = 0);
路径 二次曲线(点 甲, 点 控, 点 乙, int 段数 = 12);
路径 三次曲线(点 甲, 点 控甲, 点 控乙, 点 乙, int 段数 = 16);
// A crescent opening to the right, 半径 the radius of its outer edge.
路径 月牙(点 心, float 半径);
// Rotates by 角 radians about 心, then scales about it.
路径 绕(路径 p, 点 心, float 角, float 缩放 = 1);
路径 平移(路径 p, 点 偏移);
// A closed outline resampled every 步长 pixels with jagged, uneven offsets: paper torn by hand.
路径 撕边(const 路径& 原, float 幅度, 随机& r, float 步长 = 6);
// The closed outline moved inward by 距离 pixels (for bands along an edge).
路径 内缩(const 路径& 原, float 距离);
// One outline with a hole: fills as a ring under non-zero winding.
路径 环形(const 路径& 外, const 路径& 内);
// Resampled every 步长 pixels and pushed along its normal by a smooth random wave of about 幅度 pixels.
路径 抖动(const 路径& 原, float 幅度, 随机& r, bool 闭合, float 步长 = 5);

// The moonlit colours of alternate art: graphite turns to silver, everything else darkens toward blue.
颜色 夜色(颜色 c);

struct 纸样 {
    颜色 底 = 纸色;
    float 行距 = 26; // ruled lines; 0 for none
    float 页边 = -1; // x of the red margin line; negative for none
    float 顶边 = 0;  // first ruled line starts below this
    颜色 横线 = 色(0x8FB0D8, 0.42f);
    颜色 边线 = 色(0xD9686B, 0.6f);
    float 线宽 = 2.4f; // wide and faint, so the lines survive the hand's small scale
    float 纤维 = 1;    // strength of the fibre noise
};

class 画笔 {
  public:
    画笔(画布& 布, uint64_t 种子, float 比例 = 1);

    画布& 布;
    随机 随;
    float 比例; // line widths and wobble scale with the picture's size
    bool 夜晚 = false;

    颜色 调(颜色 c) const { return 夜晚 ? 夜色(c) : c; }

    // A graphite (or coloured pencil) line; a sketchy second pass when 重描.
    void 描(const 路径& p, float 宽, 颜色 c = 石墨, bool 闭合 = false, float 抖 = 1, bool 重描 = false);
    void 填(const 路径& p, 颜色 c, 质感 q = 质感::蜡笔);
    // Fill, then a closed outline; the usual way a shape is drawn.
    void 画(const 路径& p, 颜色 填色, float 线宽 = 3, 颜色 线色 = 石墨);
    void 圆(点 心, float 半径, 颜色 填色, float 线宽 = 3, 颜色 线色 = 石墨);
    // A solid dot without outline (eyes, seeds).
    void 点点(点 心, float 半径, 颜色 c = 石墨);
    // Paper inside the sheet outline: colour, fibre noise, ruled lines and margin.
    void 纸(const 路径& 纸形, const 纸样& 样);
    // A soft shadow below a sheet, offset down and right.
    void 影(const 路径& 形, float 偏移, float 浓度 = 0.25f);
    // Diagonal pencil hatching clipped to a shape (shading, dark sides).
    void 排线(const 路径& 形, float 间距, float 角, 颜色 c = 透明度(石墨, 0.5f), float 宽 = 1.4f);

    uint32_t 种子() const { return 种子_; }

  private:
    uint32_t 种子_;
};

} // namespace 美术
