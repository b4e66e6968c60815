// 牌本体: the online turn timer. It runs only while the board is still, so animations never eat a player's
// time; the last fifteen seconds are called out, and at zero the turn ends by itself.
#include "battle/bell.h"
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <cmath>

void 牌本体::联机回合计时() {
    if (!战斗接口::联机中() || 战斗接口::状态.联机暂停 || 回合阶段 != 1 || !动画队列.empty() ||
        背景::我方本体血量 <= 0) {
        return;
    }
    // Real seconds, whatever the animation speed: the peer waits on this clock.
    回合剩余时间 -= float(world().time().wall_delta);
    const int 秒 = int(std::ceil(回合剩余时间));
    if (秒 >= 1 && 秒 <= 15 && 秒 != 已报秒数) {
        已报秒数 = 秒;
        MessageCenter::Broadcast(消息::提示文字, std::to_string(秒) + "秒！");
    }
    if (回合剩余时间 > 0) {
        return;
    }
    回合剩余时间 = 0;
    MessageCenter::Broadcast(消息::提示文字, std::string("时间到，自动结束回合！"));
    for (铃铛* 铃 : world().find_all<铃铛>()) {
        铃->结束回合();
    }
}
