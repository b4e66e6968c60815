// 卡组场景: the scenes of the deck subsystem as the front end dresses them: the deck builder "自选卡",
// the codex "图鉴" and the new-card screen "新增卡牌", with their templates and backdrops.
#pragma once

namespace eng {
class World;
}

void 注册卡组场景(eng::World& 世界);
// The paper under every screen of the deck subsystem and the run's rooms.
void 放置桌面(eng::World& 世界);
