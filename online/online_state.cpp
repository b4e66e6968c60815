// 联机: reset of the online state.
#include "online/online_state.h"

#include "hand/battle_body.h"

void 联机::断开并重置() {
    联机入口 = false;
    牌本体::弹窗打开中 = false;
}
