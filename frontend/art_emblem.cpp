// Card emblems (see art_emblem.h).
#include "frontend/art_emblem.h"

#include "frontend/art_motifs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace 美术 {

namespace {
// Finds a card's doodle by matching its name against an ordered word table, stamps a character as
// a red seal, and fills a box with colour and a pattern. All three draw chance from the pen's 笔.随,
// so the order of those draws is part of the picture: adding or moving one changes whatever is
// drawn after it. The seal and the backdrop each need two masks at once and take them from the
// canvas as 草稿 and 副稿, so neither mask may be asked for again while its content is still in use.
struct 词条图案 {
    std::initializer_list<std::string_view> 词;
    图案函数 画;
};

// First match wins, so the more telling word comes first: 豌豆射手 is a pea, 卷心菜投手 a catapult,
// 僵尸盲盒 a box and 思考尸 a brain rather than another zombie head.
const 词条图案 kTable[] = {
    {{"尸山", "咬咬碑", "碑", "复生"}, 画墓碑},
    {{"豆荚"}, 画豆子},
    {{"向日葵"}, 画向日葵},
    {{"食人花", "大嘴"}, 画大嘴},
    {{"投手"}, 画投石机},
    {{"豌豆", "射手"}, 画豌豆},
    {{"坚果", "胡桃", "松果"}, 画坚果},
    {{"菇"}, 画蘑菇},
    {{"伞"}, 画伞},
    {{"鸟", "疫医", "黑森林"}, 画鸟},
    {{"盲盒"}, 画礼盒},
    {{"思考", "脑子", "饥肠"}, 画脑子},
    {{"迅猛龙", "侏罗纪", "龙"}, 画恐龙},
    {{"幻影", "悦灵", "幽灵"}, 画幽灵},
    {{"僵尸", "尸", "小鬼", "法老", "牛仔", "特工", "骑士"}, 画僵尸},
    {{"玉米"}, 画玉米},
    {{"卷心菜", "花菜"}, 画卷心菜},
    {{"西瓜"}, 画西瓜},
    {{"土豆"}, 画土豆},
    {{"辣椒", "火", "灼热", "苦橙"}, 画火焰},
    {{"茄"}, 画茄子},
    {{"咖啡"}, 画咖啡},
    {{"梨", "莓", "榴莲", "萝卜", "黄瓜", "洋葱"}, 画果子},
    {{"棱镜", "宝石", "石榴"}, 画宝石},
    {{"翼", "羽"}, 画翅膀},
    {{"三叶草", "荷叶", "苔藓", "根", "叶", "薄荷", "草"}, 画叶子},
    {{"豆", "种子"}, 画豆子},
    {{"花", "幽香"}, 画花},
    {{"猴"}, 画猴子},
    {{"八爪鱼", "章鱼"}, 画章鱼},
    {{"蜂"}, 画蜜蜂},
    {{"钟"}, 画钟},
    {{"药"}, 画药水},
    {{"炮", "发射井"}, 画大炮},
    {{"炸弹", "地雷", "爆"}, 画炸弹},
    {{"门", "传送", "虫洞", "纬度"}, 画传送门},
    {{"财宝", "黄金", "钱", "商", "众筹", "纸片", "叛徒"}, 画金币},
    {{"档案", "研发", "条约", "书", "报", "轻语"}, 画卷轴},
    {{"爱", "心"}, 画爱心},
    {{"剑", "武器", "战争"}, 画剑},
    {{"盾"}, 画盾},
    {{"冰", "雪", "寒"}, 画雪花},
    {{"毒"}, 画毒液},
    {{"乐", "歌", "唱", "旋律", "曲", "指挥", "钢琴", "共振"}, 画音符},
    {{"机器人", "克隆", "网络", "AL", "科技"}, 画机器人},
    {{"礼物"}, 画礼盒},
    {{"车"}, 画小车},
    {{"眼", "目", "肖像"}, 画眼睛},
    {{"笑", "阴险"}, 画笑脸},
    {{"壶"}, 画罐子},
    {{"星", "魔法"}, 画星星},
    {{"太阳", "阳光", "光"}, 画太阳},
    {{"月", "夜"}, 画月亮},
};

// The order of rows decides, not the place of the word in the name: 火龙果 starts with 火, yet the row
// holding 龙 stands higher and gives the dinosaur.
图案函数 找图案(std::string_view 名) {
    for (const 词条图案& row : kTable) {
        for (const std::string_view w : row.词) {
            if (含(名, w)) {
                return row.画;
            }
        }
    }
    return nullptr;
}
} // namespace

bool 画徽记(画笔& 笔, std::string_view 名, 点 心, float 尺, bool 法术) {
    图案函数 f = 找图案(名);
    if (!f && 法术) {
        // The callers seed this pen from the card name, so a spell's hand card and token land on
        // the same side of the coin.
        f = 笔.随.掷(0.5f) ? 画星星 : 画卷轴;
    }
    if (!f) {
        return false;
    }
    // No two cards sit exactly alike: a little tilt, size and offset from the name.
    const float k = 笔.随.区间(0.9f, 1.05f);
    // Braces fix the order of the two draws, sideways first. At 尺 108 the doodle moves by up to
    // about 6.5 pixels sideways and 4.3 up or down.
    const 点 偏{笔.随.区间(-0.06f, 0.06f) * 尺, 笔.随.区间(-0.04f, 0.04f) * 尺};
    f(笔, 心 + 偏, 尺 * k, 名);
    return true;
}

void 画印章(画笔& 笔, 字库& 字, std::string_view 字符, 点 心, float 边长, float 角) {
    const 颜色 朱 = 色(0xC8372D, 0.92f);
    const float h = 边长 / 2;
    const 路径 印 =
        绕(抖动(圆角矩形(心.x - h, 心.y - h, 心.x + h, 心.y + h, 边长 * 0.12f), 边长 * 0.015f, 笔.随, true),
           心, 角);
    遮罩& m = 笔.布.草稿();
    m.多边形(印);
    笔.布.涂(m, 朱, 质感::铅笔, float(笔.种子() + 11));
    // The character takes 78 percent of the side, so a 56 pixel stamp asks for 43. The floor of 4
    // stays above the 2 pixels under which 渲染 returns nothing. If no font has the character the
    // glyph is empty and the stamp stays plain red.
    const 字形图 g = 字.渲染(字体::楷体, 字符, std::max(4, int(边长 * 0.78f)));
    遮罩& 字面 = 笔.布.副稿();
    盖印(字面, g, 心 + 点{0, 边长 * 0.02f}, 角);
    // Trims the character to the wobbly outline still held in m, so no paper colour lands outside
    // the red.
    字面.相交(m);
    笔.布.涂(字面, 色(0xFBF4E6), 质感::实色);
}

void 画底纹(画笔& 笔, const 路径& 框, 颜色 底色) {
    笔.填(框, 底色);
    // The outline must have at least one point, as the box starts from the first.
    float 左 = 框[0].x, 右 = 框[0].x, 上 = 框[0].y, 下 = 框[0].y;
    for (const 点& p : 框) {
        左 = std::min(左, p.x);
        右 = std::max(右, p.x);
        上 = std::min(上, p.y);
        下 = std::max(下, p.y);
    }
    const 颜色 纹 = 混合(底色, 色(0xFFFFFF), 0.45f);
    const 颜色 深 = 混合(底色, 色(0x000000), 0.18f);
    遮罩& 区 = 笔.布.副稿();
    区.多边形(框);
    遮罩& 图 = 笔.布.草稿();
    const float 宽 = 右 - 左, 高 = 下 - 上, 单 = std::min(宽, 高);
    颜色 用 = 纹;
    // Numbers without a case of their own leave the plain colour.
    switch (笔.随.整数(0, 6)) {
    case 0:
        for (float y = 上 + 单 * 0.1f; y < 下; y += 单 * 0.16f) {
            // Odd rows start 0.08 of the short side further in, half the step, which staggers the
            // dots. With a short side of 240 the rows are 38.4 apart and the shift is 19.2. The
            // quotient runs 0.625, 1.625 and so on, far enough from whole numbers that rounding
            // cannot flip a row's parity.
            for (float x = 左 + 单 * (int((y - 上) / (单 * 0.16f)) % 2 ? 0.18f : 0.1f); x < 右;
                 x += 单 * 0.16f) {
                图.圆({x, y}, 单 * 0.025f);
            }
        }
        break;
    case 1:
        for (float x = 左 + 4; x < 右; x += 单 * 0.05f) {
            const float 高度 = 单 * 笔.随.区间(0.05f, 0.12f);
            // Blades are rooted 2 pixels below the box so that no gap shows at its foot; the cut
            // at the end removes the excess.
            图.线({{x, 下 + 2}, {x + 笔.随.区间(-4, 4), 下 - 高度}}, 2.4f);
        }
        用 = 深;
        break;
    case 2: {
        // Broad diagonal stripes, computed per pixel: as strokes they would each cover the whole box.
        const float 周期 = 单 * 0.14f, 宽度 = 单 * 0.035f;
        for (int y = 区.y0(); y < 区.y1(); ++y) {
            for (int x = 区.x0(); x < 区.x1(); ++x) {
                const float t = float(x + y) / 1.4142f;
                // Distance to the nearest stripe's centre line. With a short side of 200 stripes
                // are 7 wide and 28 apart: coverage is full at distance 3, half at 3.5 and gone at
                // 4, a soft edge one pixel wide.
                const float d = std::abs(t - std::round(t / 周期) * 周期);
                图.设(x, y, std::clamp(宽度 / 2 - d + 0.5f, 0.f, 1.f));
            }
        }
        break;
    }
    case 3:
        for (int i = 0; i < 3; ++i) {
            const 点 c{左 + 宽 * 笔.随.区间(0.1f, 0.9f), 上 + 高 * 笔.随.区间(0.1f, 0.35f)};
            for (int k = 0; k < 3; ++k) {
                图.圆(c + 点{(float(k) - 1) * 单 * 0.06f, (k == 1 ? -单 * 0.03f : 0)}, 单 * 0.05f);
            }
        }
        break;
    case 4:
        for (int i = 0; i < 7; ++i) {
            图.多边形(星形({左 + 宽 * 笔.随.区间(0.05f, 0.95f), 上 + 高 * 笔.随.区间(0.05f, 0.95f)},
                           单 * 0.04f, 单 * 0.012f, 4));
        }
        break;
    default:
        return;
    }
    // Marks may run past the box while being drawn; this cut keeps them inside the outline.
    图.相交(区);
    笔.布.涂(图, 笔.调(用), 质感::实色);
}

} // namespace 美术
