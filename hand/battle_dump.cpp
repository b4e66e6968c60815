// 战斗导出: battle state, the hand in index order, every unit object, the discover options on offer and the
// open tooltip's text, and the battle log.
#include "hand/battle_dump.h"

#include "battle/tooltip_text.h"
#include "battle/unit.h"
#include "core/background.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/keyboard_focus.h"

#include <cmath>

namespace {

// The newest panel: an older one may still be fading out beside it.
nlohmann::json 悬浮提示导出(const eng::World& 世界) {
    const auto 面板们 = 世界.find_all<悬浮提示内容>();
    // No open panel gives JSON null, which a reader can tell from a panel whose text is empty.
    return 面板们.empty() ? nlohmann::json(nullptr) : nlohmann::json(面板们.back()->文字);
}

} // namespace

nlohmann::json 战斗导出(const eng::World& 世界) {
    nlohmann::json d;
    d["回合数"] = 牌本体::回合数;
    d["回合阶段"] = 牌本体::回合阶段;
    d["我方费用"] = 牌本体::我方费用;
    d["敌方费用"] = 牌本体::敌方费用;
    d["我方本体血量"] = 背景::我方本体血量;
    d["敌方本体血量"] = 牌本体::敌方本体血量;
    d["手牌"] = nlohmann::json::array();
    for (const 牌克隆体* 牌 : 角色卡牌(世界, 牌克隆体::手牌)) {
        d["手牌"].push_back({{"我是第几张牌", 牌->我是第几张牌},
                             {"名字", 牌->名字},
                             {"费用", 牌->费用},
                             {"攻击力", 牌->攻击力},
                             {"血量", 牌->血量},
                             {"操作", 牌->操作}});
    }
    d["单位"] = nlohmann::json::array();
    for (const 单位* u : 世界.find_all<单位>()) {
        d["单位"].push_back({{"ID", std::llround(u->ID)},
                             {"名字", u->名字},
                             {"阵营", u->阵营},
                             {"位置", u->位置},
                             {"费用", u->费用},
                             {"攻击力", u->攻击力},
                             {"血量", u->血量},
                             {"词条", u->词条},
                             {"BUFF", u->BUFF}});
    }
    // The standing unit's name on each of the 20 cells ("空" for none): what a script waits on before it
    // clicks a cell.
    std::vector<std::string> 格子(20, "空");
    for (const 单位* u : 世界.find_all<单位>()) {
        if ((u->阵营 == 单位::玩家方 || u->阵营 == 单位::电脑方) && u->血量 > 0 && u->位置 >= 0 &&
            u->位置 < 20) {
            格子[size_t(u->位置)] = u->名字;
        }
    }
    d["格子"] = 格子;
    d["牌桌"] = 牌本体::牌桌;
    d["场上单位"] = 牌本体::场上单位;
    d["永久效果"] = 牌本体::永久效果;
    d["动画队列"] = 牌本体::动画队列;
    d["玩家卡组"] = 背景::玩家卡组;
    d["发现选项"] = nlohmann::json::array();
    for (const 牌克隆体* 牌 : 角色卡牌(世界, 牌克隆体::发现选项)) {
        d["发现选项"].push_back(牌->名字);
    }
    d["悬浮提示"] = 悬浮提示导出(世界);
    const auto 焦点 = 世界.find_all<键盘焦点>();
    d["焦点"] = 焦点.empty() ? nlohmann::json(nullptr) : 焦点.front()->导出();
    d["战报"] = 牌本体::战报行;
    d["飘字"] = nlohmann::json::array();
    for (const 飘字项& 项 : 牌本体::飘字列表) {
        d["飘字"].push_back({{"文本", 项.文本}, {"对方", 项.对方}});
    }
    return d;
}
