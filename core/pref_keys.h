// 偏好键: every key of the preference store the game reads or writes.
#pragma once

namespace 偏好键 {
inline constexpr const char* 进度 = "进度";               // int, default 101
inline constexpr const char* 全卡解锁 = "全卡解锁";       // int, 1 = all cards unlocked
inline constexpr const char* 存档 = "存档";               // string, the run save record; empty = no run
inline constexpr const char* 本局 = "本局";               // string, JSON: the run's own record beside 存档
inline constexpr const char* 图鉴 = "图鉴";               // string, names joined by "&", newest first
inline constexpr const char* 已保存卡组 = "已保存卡组";   // string, JSON
inline constexpr const char* DIY卡牌 = "DIY卡牌";         // string, blocks joined by ",", lines by LF
inline constexpr const char* DIY手牌图片 = "DIY手牌图片"; // string, file names joined by ","
inline constexpr const char* DIY单位图片 = "DIY单位图片"; // string, file names joined by ","
inline constexpr const char* DIY选图目录 = "DIY选图目录"; // string, the folder of the picture picked last
// Settings flags: on only when the stored int is exactly 1.
inline constexpr const char* 更大的词条图标 = "更大的词条图标";
inline constexpr const char* 卡牌异画 = "卡牌异画";
inline constexpr const char* 费用为25的倍数 = "费用为25的倍数";
inline constexpr const char* 手牌二次确认 = "手牌二次确认";
inline constexpr const char* 大号文字 = "大号文字"; // int 0 to 2, the step of the larger text
inline constexpr const char* 减少晃动 = "减少晃动";
inline constexpr const char* 色觉辅助 = "色觉辅助";
inline constexpr const char* 动画速度 = "动画速度"; // int 1 to 3, default 1
inline constexpr const char* 战报展开 = "战报展开"; // int, 1 = the battle's log panel stands open
} // namespace 偏好键
