// DIY场景: the scene "DIY卡牌" as the front end dresses it: the desk, the leave button, the "新建" button
// that opens the card editor, and the list of player-made cards.
#pragma once

namespace eng {
class World;
}

void 注册DIY场景(eng::World& 世界);
