// 图名: the pictures that the scenes and the battle's objects choose by a fixed name (the rest are named
// after cards and bullets, such as "<卡名>手牌" or "子弹/豌豆子弹"). The rules hand these names to their
// objects and the front end draws the pictures (frontend/art.h), so they live below both.
#pragma once

#include <string_view>

namespace 图名 {
inline constexpr const char* 敌方格子 = "格子/敌方";     // cells 0–9
inline constexpr const char* 前线格子 = "格子/前线";     // cells 10–14
inline constexpr const char* 支援线格子 = "格子/支援线"; // cells 15–19
// The same two lines with 色觉辅助: heavy dark dashes against hollow hearts.
inline constexpr const char* 前线格子强 = "格子/前线强";
inline constexpr const char* 支援线格子强 = "格子/支援线强";
inline constexpr const char* 铃铛 = "铃铛";
inline constexpr const char* 静铃铛 = "铃铛/静";         // greyed, during the other side's turn
inline constexpr const char* 攻击力底 = "数值底/攻击力"; // the light discs under a unit's numbers
inline constexpr const char* 血量底 = "数值底/血量";
inline constexpr const char* 敌方单位纸 = "单位纸/敌方";     // under an opponent's token
inline constexpr const char* 敌方单位纸强 = "单位纸/敌方强"; // the same with 色觉辅助: hatched all over
inline constexpr const char* 我方本体 = "本体/我方";
inline constexpr const char* 敌方本体 = "本体/敌方";
inline constexpr const char* 费用 = "费用"; // the cost sun
inline constexpr const char* 箭杆 = "箭杆"; // the action arrow's shaft, stretched to length
inline constexpr const char* 箭头 = "箭头"; // its head, pointing along +x
inline constexpr const char* 指向 = "指向"; // targeting cursor
inline constexpr const char* 打勾 = "打勾";
inline constexpr const char* 禁卡印 = "禁卡印"; // over a pool card banned online
inline constexpr const char* 焦点角 = "焦点角"; // the keyboard frame's upper right corner, turned for the others
inline constexpr const char* 可出标 = "可出标"; // a hand card that can be played now
inline constexpr const char* 升标 = "升标";     // beside a number better than before
inline constexpr const char* 降标 = "降标";     // beside a number worse than before
inline constexpr const char* 遮罩 = "遮罩";     // the card-pick dimmer
inline constexpr const char* 转场 = "转场";     // the transition curtain
inline constexpr const char* 查看按钮 = "查看按钮";
inline constexpr const char* 桌面 = "桌面";         // the battle's desk
inline constexpr const char* 敌方手牌 = "敌方手牌"; // card back
inline constexpr const char* 纸片 = "纸片";
inline constexpr const char* 底色 = "底色"; // a white plate to tint (backdrops, black bars)
inline constexpr const char* 标题 = "标题";
inline constexpr const char* 标题按钮 = "标题按钮";
inline constexpr const char* 离开按钮 = "离开按钮";
inline constexpr const char* 设置选项 = "设置选项";
inline constexpr const char* 导入导出按钮 = "自选卡按钮/导入导出"; // deck builder kind 1
inline constexpr const char* 清空按钮 = "自选卡按钮/清空";         // kind 2
inline constexpr const char* 开始按钮 = "自选卡按钮/开始";         // kind 3
inline constexpr const char* 卡组按钮 = "卡组按钮";
inline constexpr const char* 空初始卡组 =
    "初始卡组/无"; // slots 4–9; slots 0–3 are "初始卡组/0" … "初始卡组/3"
inline constexpr const char* 事件选项 = "事件选项";
inline constexpr const char* 店员 = "店员";
inline constexpr const char* 气泡 = "气泡";         // tail at the lower left; mirror for the right
inline constexpr const char* 提示框 = "提示框";     // tooltip plate; "提示框/<宽>x<高>" at a text's size
inline constexpr const char* 提示纸条 = "提示纸条"; // the strip behind a toast or a question, stretched
inline constexpr const char* 更新日志 = "更新日志";
inline constexpr const char* 白夜特效 = "白夜特效";
// The four follow-up sets, in option order; their names are shown as the sets' names.
inline constexpr const char* 后续卡组[4] = {"草坪军团", "花园卫队", "中立访客", "亲手绘制"};
// The birds of the 黑森林 fight: each, entering there, shows its full-screen picture "鸟CG/<鸟>".
inline constexpr std::string_view 黑森林的鸟[] = {"小鸟", "大鸟", "高鸟", "黑森林的入口", "终末鸟"};
} // namespace 图名

// The pixel sizes cards and units are drawn at (100 pixels a unit); a player's picture is kept no larger.
namespace 卡图像素 {
inline constexpr int 手牌宽 = 450, 手牌高 = 625, 单位宽 = 420, 单位高 = 560;
} // namespace 卡图像素
