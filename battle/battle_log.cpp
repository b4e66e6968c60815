// 战报: the log's lines and their wording. Offline the other side is "敌方", online "对方"; the turn lines
// say what the turn banner says.
#include "battle/battle_log.h"

#include "battle/outside_links.h"
#include "battle/unit.h"
#include "hand/battle_body.h"

namespace {

std::string 方名(int 阵营) {
    if (阵营 == 单位::玩家方) {
        return "我方";
    }
    if (阵营 == 单位::电脑方) {
        return 战斗接口::联机中() ? "对方" : "敌方";
    }
    return ""; // a unit between sides (leaving, dying) is named alone
}

int 另一方(int 阵营) {
    return 阵营 == 单位::玩家方 ? 单位::电脑方 : 单位::玩家方;
}

std::string 伤害文字(std::optional<int> 伤害) {
    return 伤害 ? "，造成" + std::to_string(*伤害) + "点伤害" : std::string();
}

// Back to the start of the character the cut would split.
std::string 截断(std::string 行) {
    if (行.size() <= 战报::每行上限字节) {
        return 行;
    }
    size_t 止 = 战报::每行上限字节;
    while (止 > 0 && (static_cast<unsigned char>(行[止]) & 0xC0) == 0x80) {
        --止;
    }
    行.resize(止);
    return 行;
}

} // namespace

const std::vector<std::string>& 战报::全部() {
    return 牌本体::战报行;
}

void 战报::记(std::string 行) {
    auto& 行们 = 牌本体::战报行;
    行们.push_back(截断(std::move(行)));
    if (行们.size() > 上限条数) {
        行们.erase(行们.begin(), 行们.end() - std::ptrdiff_t(上限条数));
    }
}

void 战报::出牌(int 阵营, std::string_view 牌名) {
    记(方名(阵营) + "打出" + std::string(牌名));
}

void 战报::攻击(const 单位& 攻方, const 单位& 目标, std::optional<int> 伤害) {
    记(方名(攻方.阵营) + 攻方.名字 + "攻击" + 方名(目标.阵营) + 目标.名字 + 伤害文字(伤害));
}

void 战报::攻击本体(const 单位& 攻方, std::optional<int> 伤害) {
    记(方名(攻方.阵营) + 攻方.名字 + "攻击" + 方名(另一方(攻方.阵营)) + "本体" + 伤害文字(伤害));
}

void 战报::阵亡(const 单位& 单) {
    记(方名(单.阵营) + 单.名字 + "阵亡");
}

void 战报::本体血量(bool 玩家本体, int 原, int 新) {
    记(方名(玩家本体 ? 单位::玩家方 : 单位::电脑方) + "本体血量：" + std::to_string(原) + " → " +
       std::to_string(新));
}

void 战报::发现(std::string_view 牌名) {
    记("我方发现了" + std::string(牌名));
}

void 战报::回合开始(bool 我方) {
    记(我方 ? "—— 第" + std::to_string(牌本体::回合数) + "回合 你的回合 ——" : std::string("—— 对方回合 ——"));
}
