// 牌克隆体: the roles of the online opponent's cards: a unit arriving by snapshot, which places itself
// silently, and a played card shown face up for a moment.
#include "battle/battle_log.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit.h"
#include "battle/unit_id.h"
#include "core/text_tools.h"
#include "engine/collider.h"
#include "hand/card.h"

// Side 2 mirrors a unit of the opponent (its id is theirs plus the offset); side 1 is one of this player's
// own that the opponent made, and its battlecry is owed until this player's turn.
void 牌克隆体::联机放置() {
    const bool 对方的 = 联机阵营 == 单位::电脑方;
    const float 单位ID = float(联机ID + (对方的 ? 单位编号::镜像偏移 : 0));
    单位* u = 自行放置(联机目标, 联机阵营, 单位ID);
    if (!u) {
        return;
    }
    u->静默出场 = true;
    u->幽灵 = 对方的;
    if (!联机词条.empty()) {
        u->联机词条覆盖 = 分割去空(联机词条, "、");
    }
    if (!对方的 && 战斗接口::状态.登记待战吼) {
        战斗接口::状态.登记待战吼(*u);
    }
}

void 牌克隆体::联机展示设置() {
    战报::出牌(单位::电脑方, 名字);
    操作 = false;
    设排序(联机渲染基数 + 1, 联机渲染基数 + 2);
    if (碰撞_) {
        碰撞_->enabled = false;
    }
    object().transform.local_position = {};
    const std::string 出牌声[] = {音效[2], 音效[3], 音效[4]};
    音响随机播放(world(), 音源, 出牌声);
}
