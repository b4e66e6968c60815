// 联机: reset of the online state.
#include "online/online_state.h"

void 联机::断开并重置() {
    联机入口 = false;
}
