/*
 * Lays the icon out on a 256-unit grid scaled by s, so 64 pixels gives s = 0.25, and seeds the pen
 * with a fixed name so that reruns match.
 */
#include "frontend/art_icon.h"

#include "frontend/art_emblem.h"
#include "frontend/art_pen.h"

eng::PicturePtr 画游戏图标(int 边长) {
    using namespace 美术;
    画布 布(边长, 边长);
    画笔 笔(布, 名字哈希("纸上对决"), float(边长) / 256);
    const float s = float(边长) / 256;
    const 路径 纸形 = 撕边(圆角矩形(14 * s, 18 * s, 242 * s, 240 * s, 18 * s), 4 * s, 笔.随, 6 * s);
    笔.影(纸形, 5 * s, 0.3f);
    纸样 样;
    样.行距 = 24 * s;
    样.页边 = 46 * s;
    样.顶边 = 30 * s;
    样.线宽 = 2 * s;
    笔.纸(纸形, 样);
    画徽记(笔, "豌豆射手", {122 * s, 128 * s}, 132 * s, false);
    笔.描(纸形, 3 * s, 石墨, true, 1, true);
    return 布.成图("游戏图标");
}
