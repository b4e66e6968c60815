// 消息: the catalog of message ids that travel over MessageCenter. No other ids exist.
#pragma once

namespace 消息 {
inline constexpr int 手牌离开 = 100;          // int: hand index of the card that left
inline constexpr int 手牌数值变化 = 101;      // —
inline constexpr int 抽牌 = 123;              // int: number of cards
inline constexpr int 箭头松开 = 200;          // int: cell of the acting unit
inline constexpr int 单位数值更新 = 300;      // int: cell
inline constexpr int 单位受击 = 301;          // int: cell
inline constexpr int 回合开始 = 400;          // —
inline constexpr int 敌人行动 = 401;          // —
inline constexpr int 提示文字 = 500;          // string: the toast text
inline constexpr int 本体血量变化 = 600;      // bool: true = the player's hero
inline constexpr int 费用变化 = 700;          // —
inline constexpr int 标题按钮松开 = 900;      // float: the button's type
inline constexpr int 随机事件选项已选 = 1000; // —
inline constexpr int 初始卡组已选 = 1100;     // —
inline constexpr int 隐藏初始卡组预览 = 1101; // —
inline constexpr int 单位选择确认 = 1200;     // int: cell of the unit that asked
inline constexpr int 钻地龙跳跃 = 1300;       // int: destination cell × 100 + source cell
inline constexpr int 标记单位离场 = 1400;     // —
inline constexpr int 单位变形 = 1500;         // —
inline constexpr int 白夜特效 = 1601;         // —
inline constexpr int 终末鸟特效 = 1602;       // —
inline constexpr int 鸟类插图 = 1603;         // string: the bird's name
inline constexpr int 关闭卡组查看 = 1700;     // —
inline constexpr int 发现选项已选 = 1800;     // —
inline constexpr int 弃置手牌 = 1900;         // int: hand index
inline constexpr int 手牌选择开始 = 2000;     // —
inline constexpr int 手牌已选一张 = 2100;     // —
inline constexpr int 手牌选择结束 = 2101;     // —
inline constexpr int 关闭悬停提示 = 2200;     // —
inline constexpr int 龙吼 = 2300;             // —
inline constexpr int 玩家抽到牌 = 2301;       // —
inline constexpr int 震屏 = 2400;             // int: amplitude
inline constexpr int 地图路径可达 = 4521;     // string: x,y,z of the road's start, then of its end
} // namespace 消息
