// 音名: the fixed sound names. The rules hand them to their objects and the front end synthesises the
// sounds (frontend/sound.h), so they live below both.
#pragma once

namespace 音名 {
inline constexpr const char* 抽牌 = "音效/抽牌"; // a card joins the hand; the opponent's face-down card
inline constexpr const char* 拿起 = "音效/拿起";
inline constexpr const char* 出牌[3] = {"音效/出牌1", "音效/出牌2", "音效/出牌3"};
inline constexpr const char* 购买 = "音效/购买";
inline constexpr const char* 数字[2] = {"音效/数字1", "音效/数字2"}; // a number pops
inline constexpr const char* 移动 = "音效/移动";
inline constexpr const char* 受击 = "音效/受击";
inline constexpr const char* 近战 = "音效/近战";
inline constexpr const char* 铃铛 = "音效/铃铛";
inline constexpr const char* 魔弹 = "音效/魔弹";
inline constexpr const char* 打字 = "音效/打字"; // the toast's typing tick
inline constexpr const char* 点击 = "音效/点击"; // buttons, nodes, cursors, the dialogue's click
inline constexpr const char* 本体受伤[3] = {"音效/本体受伤1", "音效/本体受伤2", "音效/本体受伤3"};
inline constexpr const char* 费用 = "音效/费用";
inline constexpr const char* 翻页 = "音效/翻页"; // the transition curtain
inline constexpr const char* 揉纸 = "音效/揉纸";
inline constexpr const char* 说话 = "音效/说话"; // the default voice of the dialogue
inline constexpr const char* 白夜 = "音效/白夜"; // each apostle of the White Night caption
inline constexpr const char* BOSS入场 = "音效/BOSS入场";
inline constexpr const char* 标题音乐 = "音乐/标题";
inline constexpr const char* 战斗音乐 = "音乐/战斗";
inline constexpr const char* 终末鸟音乐 = "音乐/终末鸟";
} // namespace 音名
