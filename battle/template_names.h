// 模板名: the object templates of the battle, registered with the world by the battle scene and
// instantiated by name wherever the rules create an object.
#pragma once

namespace 模板名 {
inline constexpr const char* 卡牌 = "牌";           // 牌克隆体, every card object
inline constexpr const char* 单位 = "单位";         // 单位
inline constexpr const char* 地图 = "地图";         // 地图格子, one board cell
inline constexpr const char* 本体血量 = "本体血量"; // 本体, a hero
inline constexpr const char* 词条图标 = "词条图标"; // 词条图标, one keyword icon of a unit
inline constexpr const char* 费用 = "费用";         // 费用显示, the player's cost
inline constexpr const char* 铃铛 = "铃铛";         // 铃铛, the end-turn bell that runs the battle
inline constexpr const char* BOSS入场 = "BOSS入场"; // the boss entrance, registered with the run's rooms
inline constexpr const char* 显示信息 =
    "显示信息"; // the information display, registered by whoever shows one
} // namespace 模板名
