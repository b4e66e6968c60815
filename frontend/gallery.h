// The gallery: a developer scene that lays out every generated picture with its name, page by page
// (Space or → for the next page, ← for the previous one), so the art can be checked by eye.
#pragma once

namespace eng {
class World;
}

// Registers "画廊" (the first page) and "画廊/卡牌", "画廊/异画", "画廊/单位", "画廊/词条", "画廊/战斗",
// "画廊/界面", "画廊/场景" (the first page of each section).
void 注册画廊(eng::World& 世界);
