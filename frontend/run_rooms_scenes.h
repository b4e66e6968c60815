// 房间场景: the run's screens and rooms as the front end dresses them: the starter decks "初始卡组", the
// follow-up sets "后续卡组", the random event "随机事件" and the shop "商店", with the templates the run
// creates by name: the map's deck button "卡组按钮" and the boss entrance "BOSS入场".
#pragma once

namespace eng {
class World;
}

void 注册房间场景(eng::World& 世界);
