// 联机: the ban list, the ready state and the reset of the online state.
#include "online/online_state.h"

#include "hand/battle_body.h"

#include <algorithm>

bool 联机::被ban(const std::string& 名字) {
    return std::ranges::find(禁卡表, 名字) != 禁卡表.end();
}

void 联机::切换ban(const std::string& 名字) {
    if (状态.切换ban钩子) {
        状态.切换ban钩子(名字);
    }
}

void 联机::取消准备() {
    if (状态.取消准备钩子) {
        状态.取消准备钩子();
    }
}

void 联机::玩家准备() {
    if (状态.玩家准备钩子) {
        状态.玩家准备钩子();
    }
}

void 联机::断开并重置() {
    联机入口 = false;
    联机局 = false;
    已连接 = false;
    对方构筑.clear();
    禁卡表.clear();
    状态.对局 = {};
    牌本体::弹窗打开中 = false;
}
