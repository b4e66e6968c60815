// Card emblems: the doodle a card name calls for, the red seal of its first character, and the crayon
// backdrop of the emblem box. A card and its unit token share all three, so a player who knows the card
// in hand recognises the unit on the board.
#pragma once

#include "frontend/art_glyph.h"
#include "frontend/art_pen.h"

#include <string_view>

namespace 美术 {

// Draws the doodle of the first word of the name that has one; a spell without such a word gets a
// star or a scroll. False when nothing fits (the caller then stamps the big seal).
bool 画徽记(画笔& 笔, std::string_view 名, 点 心, float 尺, bool 法术);
// A red stamp with the character left in paper colour (red by night as well: a seal is a seal); 边长 is
// the side of the stamp in pixels.
void 画印章(画笔& 笔, 字库& 字, std::string_view 字符, 点 心, float 边长, float 角);
// Fills the shape with the box colour and a light pattern picked by the pen's seed (dots, grass,
// stripes, clouds, sparkles or nothing).
void 画底纹(画笔& 笔, const 路径& 框, 颜色 底色);

} // namespace 美术
