// 战斗接口: sending online, running DIY labels, the tooltip, the curtain and the tutorial, each silent while
// its subsystem is missing.
#include "battle/outside_links.h"

#include "core/background.h"

// Each function tests its hook before calling it, since calling an empty std::function throws;
// sends, turn moments and departures also require online mode, while the match verdict needs only
// its hook.
void 战斗接口::发联机消息(const std::string& 文本) {
    if (联机中() && 联机发送) {
        联机发送(文本);
    }
}

void 战斗接口::联机回合节点(eng::World& 世界, 联机时机 时机) {
    if (联机中() && 状态.联机回合) {
        状态.联机回合(世界, 时机);
    }
}

void 战斗接口::联机离场(float ID, int 类型) {
    if (联机中() && 状态.登记离场) {
        状态.登记离场(ID, 类型);
    }
}

void 战斗接口::报告联机胜负(bool 我方胜) {
    if (联机胜负) {
        联机胜负(我方胜);
    }
}

void 战斗接口::运行DIY标签(std::string_view 卡名, std::string_view 标签, 牌克隆体* 牌, 单位* 单) {
    // An empty text means there is nothing to run, so the executor is not called.
    const std::string 文本 = 背景::获取卡牌属性(卡名, 标签);
    if (!文本.empty() && 执行DIY效果) {
        执行DIY效果(文本, 牌, 单);
    }
}

void 战斗接口::显示悬浮提示(eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边) {
    if (打开悬浮提示) {
        打开悬浮提示(世界, 原介绍, 旁边);
    }
}

void 战斗接口::转场到(eng::World& 世界, const std::string& 场景) {
    if (幕布转场) {
        幕布转场(世界, 场景);
    }
}

void 战斗接口::结束战斗(eng::World& 世界, const 战斗结果& 结果, const std::string& 场景) {
    if (宣告战果) {
        宣告战果(世界, 结果, 场景);
    } else {
        // The banner hook leaves for the scene itself, so the curtain is asked directly only when
        // there is no banner.
        转场到(世界, 场景);
    }
}

void 战斗接口::放置新手教程(eng::World& 世界) {
    if (新手教程脚本) {
        新手教程脚本(世界);
    }
}
