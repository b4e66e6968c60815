// 战报: the battle log, the last 50 events of the battle in words, newest last: cards played by either
// side, attacks with their damage, deaths, the heroes' health, discovers and turn starts. The rules write
// each line at the moment its event happens, so the computer's turn can be read back after the fact; the
// log panel and the dump read the lines. They live in 牌本体 and a battle's start empties them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class 单位;

namespace 战报 {

inline constexpr size_t 上限条数 = 50;
// A line is cut here (at a character's start): names from the peer or from a player-made card are long
// at worst, never endless.
inline constexpr size_t 每行上限字节 = 240;

const std::vector<std::string>& 全部();
void 记(std::string 行);

// The events, each worded by one entry of the table in battle_log.cpp.
void 出牌(int 阵营, std::string_view 牌名);
// Without the damage: the online opponent's blow, whose damage the snapshot brings.
void 攻击(const 单位& 攻方, const 单位& 目标, std::optional<int> 伤害 = std::nullopt);
void 攻击本体(const 单位& 攻方, std::optional<int> 伤害 = std::nullopt);
void 阵亡(const 单位& 单);
void 本体血量(bool 玩家本体, int 原, int 新);
void 发现(std::string_view 牌名);
// The player's turn carries its number; the other side's does not.
void 回合开始(bool 我方);

} // namespace 战报
