// 牌克隆体::法术: a spell's effect, chosen by its name. A player-made spell runs its "法术" text; the
// built-in spells are added with the spell rules.
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "hand/card.h"

void 牌克隆体::法术() {
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "法术", this, nullptr);
    }
}
