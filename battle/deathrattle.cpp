// 单位::亡语: a unit's deathrattle by its name, repeated for every 歌唱机 on the board, and the rules that
// react to any death.
#include "battle/outside_links.h"
#include "battle/unit.h"

void 单位::亡语() {
    if (!幽灵 && 是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "亡语", nullptr, this);
    }
}
