// 单位::战吼: a unit's play effect. A player-made card runs its "打出" text; the built-in battlecries, looked
// up by name, are added with the battlecry rules.
#include "battle/outside_links.h"
#include "battle/unit.h"

void 单位::战吼() {
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "打出", nullptr, this);
    }
}

void 单位::选择单位(const 消息数据&) {}
