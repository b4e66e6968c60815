// 单位: the per-card rules of the moments after the battlecry: turn start, after an attack, surviving a
// hit, a card joining the hand (龙吼), the player's draws.
#include "battle/unit.h"

void 单位::我方回合开始时() {}
void 单位::攻击后(std::string_view) {}
void 单位::受击存活() {}
void 单位::龙吼(const 消息数据&) {}
void 单位::敌方抽牌(const 消息数据&) {}
