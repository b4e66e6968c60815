// 卡图选择: which picture a card or a unit of a given name shows.
#pragma once

#include "engine/picture.h"

#include <string>
#include <string_view>

namespace eng {
class SpriteRenderer;
}

// The alternate art (name + "异画" + 后缀) when that setting is on and the card has one, else a DIY
// card's own picture when it has one, else name + 后缀 ("手牌" or "单位"). Returns the picture's name,
// which is kept even when the picture is missing.
// A DIY picture goes into 画框 (the face's picture box, its size the box's) with its proportions kept, the
// card's own face under it, so that its text stays on the face's paper; 画框 is hidden otherwise.
std::string 显示卡图(eng::SpriteRenderer& 图, std::string_view 名字, std::string_view 后缀,
                     eng::PicturePtr (*DIY图片)(std::string_view), eng::SpriteRenderer* 画框 = nullptr);
