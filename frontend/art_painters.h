// The painters behind the picture generator, and the table of every picture with a fixed name.
#pragma once

#include "frontend/art.h"
#include "frontend/art_glyph.h"
#include "frontend/art_pen.h"

#include "core/picture_names.h"
#include "engine/picture.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace 美术 {

using 画法 = void (*)(画笔& 笔, 字库& 字, std::string_view 名);

struct 图条目 {
    std::string_view 名;
    float 宽, 高; // world units at scale 1 (× 100 = pixels)
    float 倍率;   // the scale the game usually shows it at (the gallery lays it out so)
    画法 画;
    // Pixels per unit as a share of the usual: the soft full-screen sheets are drawn at half, which looks
    // the same on screen and takes a quarter of the time and memory.
    float 精度 = 1;
};

// What a card's sheet looks like before its emblem goes on: one per colour scheme, kind and time of day.
// The sheets are drawn once and kept, since hundreds of cards share a handful of them.
class 卡底库 {
  public:
    using 键 = std::tuple<int, int, bool>; // colour scheme, kind (hand unit, hand spell, unit token), night
    template <class F> const std::vector<uint32_t>& 取(键 k, F&& 画) {
        auto it = 存_.find(k);
        if (it == 存_.end()) {
            it = 存_.emplace(k, 画()).first;
        }
        return it->second;
    }

  private:
    std::map<键, std::vector<uint32_t>> 存_;
};

// The pixel sizes of the families of pictures (100 pixels a unit), for their painters and for 画幅.
struct 像素尺寸 {
    int 宽, 高;
};
inline constexpr 像素尺寸 k手牌尺寸{卡图像素::手牌宽, 卡图像素::手牌高},
    k单位尺寸{卡图像素::单位宽, 卡图像素::单位高}, k词条尺寸{100, 100}, k立绘尺寸{500, 800},
    k鸟图尺寸{1280, 720};

// Cards and units; the emblem is seeded by the card name, so a card and its unit share their doodle.
eng::PicturePtr 画手牌图(const std::string& 图名, std::string_view 卡名, 卡面信息 信息, bool 夜, 字库& 字,
                         卡底库& 底);
eng::PicturePtr 画单位图(const std::string& 图名, std::string_view 卡名, 卡面信息 信息, bool 夜, 字库& 字,
                         卡底库& 底);
void 画卡背(画笔& 笔, 字库& 字, std::string_view 名);

// Keyword icons ("词条/<词>"), portraits ("立绘/<说话者>", any speaker) and bird pictures ("鸟CG/<鸟>").
eng::PicturePtr 画词条图标(const std::string& 图名, std::string_view 词, 字库& 字);
eng::PicturePtr 画立绘(const std::string& 图名, std::string_view 说话者, 字库& 字);
eng::PicturePtr 画鸟图(const std::string& 图名, std::string_view 鸟, 字库& 字);
// The tooltip's sticky note at any size in pixels ("提示框/<宽>x<高>").
eng::PicturePtr 画提示框(const std::string& 图名, int 宽, int 高);

// The size of the picture a pen draws on.
inline float 宽(const 画笔& 笔) {
    return float(笔.布.宽());
}
inline float 高(const 画笔& 笔) {
    return float(笔.布.高());
}

// The full-screen sheets are drawn with fewer pixels than the view has (see 图条目::精度); this turns the
// sizes they were designed at, in pixels of a 1778-pixel-wide picture, into pixels of the canvas.
inline float 全屏比(const 画笔& 笔) {
    return 宽(笔) / 1778.f;
}

// Draws a table entry at its natural size.
eng::PicturePtr 画条目(const 图条目& 条, 字库& 字);
// That size in pixels, and its pixels per unit.
struct 条目像素 {
    int 宽, 高;
    float 每单位像素;
};
条目像素 量条目(const 图条目& 条);

// The fixed-name pictures of the battle (art_board.cpp), of the screens (art_screens.cpp) and of the
// story scenes (art_scenes.cpp).
std::vector<图条目> 战斗图条目();
std::vector<图条目> 界面图条目();
std::vector<图条目> 场景图条目();
// The run map's backdrop and marks (art_run_map.cpp).
std::vector<图条目> 地图图条目();

// Badges shared by cards, units and the cost display.
void 画太阳章(画笔& 笔, 点 心, float 半径);
void 画攻击章(画笔& 笔, 点 心, float 半径);
void 画血量章(画笔& 笔, 点 心, float 半径);

} // namespace 美术
