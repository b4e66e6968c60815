// 单位: the message handlers whose rules arrive later: battlecry choices (选择单位) and the per-card hooks
// (龙吼, 敌方抽牌). Until then a unit hears these messages and does nothing with them.
#include "battle/unit.h"

void 单位::选择单位(const 消息数据&) {}
void 单位::龙吼(const 消息数据&) {}
void 单位::敌方抽牌(const 消息数据&) {}
