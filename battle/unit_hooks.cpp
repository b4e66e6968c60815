// 单位: the message handlers a unit subscribes when it is created. Their rules arrive with the rules that
// own them: unit actions (行动, 受击, 受击效果, 钻地龙, 魅惑离场, 变形), turn flow (回合开始), the computer
// opponent (敌人行动), battlecries (选择单位) and the per-card hooks (龙吼, 敌方抽牌). Until then a unit
// hears these messages and does nothing with them.
#include "battle/unit.h"

void 单位::行动(const 消息数据&) {}
void 单位::受击(const 消息数据&) {}
void 单位::受击效果(const 消息数据&) {}
void 单位::回合开始(const 消息数据&) {}
void 单位::敌人行动(const 消息数据&) {}
void 单位::选择单位(const 消息数据&) {}
void 单位::钻地龙(const 消息数据&) {}
void 单位::魅惑离场(const 消息数据&) {}
void 单位::变形(const 消息数据&) {}
void 单位::龙吼(const 消息数据&) {}
void 单位::敌方抽牌(const 消息数据&) {}
