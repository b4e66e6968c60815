// The game's icon for desktop menus, drawn by the same pens as the cards.
#pragma once

#include "engine/picture.h"

// A square picture of 边长 pixels: a torn notebook sheet with the peashooter's doodle.
eng::PicturePtr 画游戏图标(int 边长);
