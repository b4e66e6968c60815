// The game's own art: every picture and sound that the game loads by name is drawn or synthesised here
// on first use, in one style (children's drawings on notebook paper that came alive). A file under
// assets/pictures/ or assets/sounds/ with the same name replaces the generated one.
//
// Sizes. The engine shows a picture at 100 pixels per world unit, so a picture's pixel size is its
// world size at scale 1 times 100. Natural sizes follow the scales the game shows each picture at:
//   hand card "<名>手牌"          450 × 625 px  (4.5 × 6.25): scale 0.4 fills a 1.8 × 2.5 cell, the hand's
//                                 0.6 is 2.7 × 3.75, the enlarged view at 1 is 4.5 × 6.25
//   unit token "<名>单位"         420 × 560 px: at the unit scale 0.4 it is 1.68 × 2.24, inside its cell
//   keyword icon "词条/<词>"      100 × 100 px: 0.4 units beside a unit at icon scale 1
//   board cell "格子/…"           180 × 250 px: one cell
//   full-screen sheets            1778 × 1000 px (the 17.78 × 10 view): desk, curtain, dimmer, White Night
//   run-map nodes "战斗" …        80 × 80 px, drawn 0.8 × 0.8
//   pictures sized by their users: bosses 600 × 600, event pictures 800 × 450, portraits "立绘/<说话者>"
//                                 500 × 800 (shown 10 units tall), bird pictures "鸟CG/<鸟>" 1280 × 720
//                                 (stretched over the screen), speech bubble 600 × 300 (3 units tall),
//                                 tooltip plate 400 × 300 (stretched to its text), "纸片" 64 × 64 (inline)
//   pictures the game scales up (heroes ×10, title buttons ×5–7, settings plates ×10, starter-deck
//   icons ×7, follow-up sets ×9, leave button ×10, view button ×5, cursor ×10, changelog ×14) are
//   small at scale 1 (for example 26 × 30 px for a hero) so that the game's scales give the right
//   size on screen; they look soft until pictures can carry their own pixels per unit.
// The full table with every name is 美术图表() in art_catalog.h.
#pragma once

#include "core/picture_names.h"
#include "engine/math.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Resources;
}

enum class 卡牌类别 { 草坪, 花园, 中立, 衍生, DIY };

struct 卡面信息 {
    卡牌类别 类别 = 卡牌类别::衍生;
    bool 法术 = false;
};

// What the card painters need to know of a card; none for a name that is no card.
using 卡牌查询 = std::function<std::optional<卡面信息>(const std::string& 名字)>;

// The card database of 背景: pool by the fixed pool lists and DIY卡牌, spell by health 0.
std::optional<卡面信息> 按数据库查卡面(const std::string& 名字);

// Registers the generated pictures and sounds with the store; call once at start-up. Cards are drawn for
// every name the query knows ("<名>手牌", "<名>异画手牌", "<名>单位", "<名>异画单位"). With a data folder,
// the pictures that are slow to draw are kept under its picture-cache/ and read back on later runs.
void 注册美术资源(eng::Resources& 资源, 卡牌查询 查询 = 按数据库查卡面, const std::string& 数据目录 = {});

// The tooltip plate of that size in pixels ("提示框/560x425"): the panel asks for its own size, so the
// torn edge and the pencil border never stretch.
std::string 提示框图名(int 宽, int 高);

// Where the hand card's numbers go: offsets from the picture's centre in world units at scale 1 (y up).
// The discs are drawn empty; the card's labels show the numbers on them.
namespace 卡面布局 {
inline constexpr eng::Vec2 费用{-1.73f, 2.585f};
inline constexpr eng::Vec2 攻击力{-1.67f, -2.595f};
inline constexpr eng::Vec2 血量{1.67f, -2.595f};
inline constexpr float 数字圆半径 = 0.4f;
inline constexpr eng::Vec2 名字{0, -0.2f};     // centre of the name line
inline constexpr eng::Vec2 名签{0.35f, 2.45f}; // the name again, on the picture's top, right of the cost
inline constexpr eng::Vec2 名签尺寸{2.9f, 0.55f};
inline constexpr eng::Vec2 技能{0.1f, -1.35f}; // centre of the ruled skill area
inline constexpr eng::Vec2 技能区尺寸{3.4f, 1.8f};
inline constexpr eng::Vec2 图框心{0, 1.435f}; // the picture box under the cost
inline constexpr eng::Vec2 图框尺寸{3.66f, 2.46f};
} // namespace 卡面布局

// The same for the unit token.
// The numbers stand on light discs of their own (图名::攻击力底, 图名::血量底): 20 px digits at the
// board's scale of 0.4 in a 1280 × 720 view.
namespace 单位布局 {
inline constexpr eng::Vec2 攻击力{-1.36f, -2.0f};
inline constexpr eng::Vec2 血量{1.36f, -2.0f};
inline constexpr float 数字圆半径 = 0.75f;
inline constexpr float 数字字号 = 10;
inline constexpr eng::Vec2 图框尺寸{2.7f, 2.7f}; // the square inside the paper disc, about its centre
} // namespace 单位布局
