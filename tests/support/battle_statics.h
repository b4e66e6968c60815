// The process-wide game state back at what a new process would see, for anything that runs several
// games in one process: the tests and the benchmarks.
#pragma once

#include "battle/outside_links.h"
#include "core/background.h"
#include "effects/effect_executor.h"
#include "hand/battle_body.h"
#include "hand/card.h"

namespace 测试 {

// Every static of 背景 at its default.
inline void 清空背景() {
    using B = 背景;
    B::名字列表.clear(), B::费用列表.clear(), B::攻击力列表.clear(), B::血量列表.clear(), B::技能列表.clear();
    B::卡池.clear(), B::法术.clear(), B::DIY卡牌.clear(), B::小卡池.clear(), B::DIY卡牌效果.clear();
    B::构筑.clear(), B::敌方构筑.clear(), B::玩家卡组.clear(), B::整局效果.clear();
    B::玩家卡组费.clear(), B::玩家卡组攻.clear(), B::玩家卡组血.clear();
    B::我方本体血量 = 0, B::纸片 = 0, B::种子 = 0, B::玩家位置 = {}, B::第一次生成 = false, B::ID数 = 0;
    B::进度 = 101, B::关卡模式 = true, B::无卡组关卡 = {110}, B::boss名.reset(), B::指定随机事件背景.clear();
    B::展示卡牌 = true, B::滑动 = 0, B::起始滑动 = 0;
    B::更大词条图标 = false, B::异画 = false, B::费用25倍 = false, B::二次确认 = false;
    B::DIY手牌图片.clear(), B::DIY单位图片.clear(), B::背景集.clear();
}

// 背景 and every battle-wide static.
inline void 重置战斗静态() {
    清空背景();
    using B = 牌本体;
    B::手牌数 = 0, B::坐标 = -4, B::选牌 = 0, B::牌桌.clear(), B::回合数 = 0, B::回合阶段 = 0;
    B::回合剩余时间 = 60, B::已报秒数 = 99, B::敌方本体血量 = 0, B::我方费用 = 0, B::敌方费用 = 0;
    B::敌方卡组.clear(), B::选择手牌要求 = B::无人选择手牌, B::收起手牌 = false, B::指向选择中 = false;
    B::西塔尔待执行次数 = 0, B::西塔尔运行中 = false, B::西塔尔对方手牌.reset(), B::西塔尔选牌中 = false;
    B::西塔尔选中名.reset(), B::西塔尔选中索引 = -1, B::西塔尔选卡预制体.clear();
    B::动画队列.clear(), B::场上单位.clear(), B::永久效果.clear(), B::鼠标在作弊窗口内 = false;
    B::弹窗打开中 = false, B::消息窗口 = false, B::飘字列表.clear();
    牌克隆体::手牌滚动X = 0;
    背景::魔弹曲线类型 = -1;
    战斗接口::联机模式 = 0, 战斗接口::联机发送 = nullptr, 战斗接口::对话进行中 = false;
    战斗接口::执行DIY效果 = nullptr, 战斗接口::打开悬浮提示 = nullptr;
    战斗接口::DIY选择回调 = nullptr, 战斗接口::请求段落名.clear();
    效果执行器::待执行效果文本.reset(), DIY卡牌工具::注册到战斗(); // as the game's start-up does
}

} // namespace 测试
