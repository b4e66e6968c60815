// 战斗结果: what the end of an offline battle changed, as the result banner tells it. The rules fill it when
// they decide the battle; the front end words it.
#pragma once

#include <string>
#include <vector>

struct 战斗结果 {
    enum class 种类 {
        教程, // the tutorial battle
        关卡, // a battle of level mode
        试炼, // a run battle, the 魔弹射手 among them
        通关, // the last boss of a run
        其他, // a boss the run knows no ending for
    };
    bool 胜利 = false;
    种类 情形 = 种类::其他;
    int 关卡 = 0; // 进度 when the battle was fought
    int 纸片获得 = 0;
    int 纸片现有 = 0;
    int 本体血量 = 0;                  // the player's health as the run carries it on
    std::vector<std::string> 获得卡牌; // cards that joined the deck
    bool 存档已清除 = false;           // a stored run was wiped
    bool operator==(const 战斗结果&) const = default;
};
