// 战斗接口: what the battle needs from the subsystems above it: online play, the dialogue system, the
// effect executor of player-made cards, the tooltip panel and the front end's curtain and tutorial. Each of
// them fills its entries when it is built; until then the battle runs offline, no dialogue is ever running,
// and the hooks are empty.
#pragma once

#include "battle/battle_result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class 单位;
class 牌克隆体;
namespace eng {
class GameObject;
class World;
} // namespace eng

// The turn flow's moments that online sync acts on.
enum class 联机时机 {
    回合结束, // the player ended the turn: the waiting begins
    交接,     // the board is still after the turn's end: the opponent takes over
    额外回合, // the board is still before an extra turn
    回合开始, // a player turn starts
};

struct 战斗接口 {
    // Every entry with its value at process start. The hooks are filled once at start-up and the online
    // mode by the connection; a battle's start clears only 对话进行中.
    struct 状态表 {
        // 0 offline, 1 hosting a room, 2 joined one (the online connection's own mode).
        int 联机模式 = 0;
        // Sends one line to the opponent.
        std::function<void(const std::string&)> 联机发送;
        // Online sync's part of the battle, filled by the match protocol at start-up: its work in every
        // frame of the battle body, the turn flow's moments, a unit of this side leaving the board (its id
        // and side value 7 or 8) and a unit arrived from the opponent that still owes its battlecry.
        std::function<void(eng::World&)> 联机每帧;
        std::function<void(eng::World&, 联机时机)> 联机回合;
        std::function<void(float ID, int 类型)> 登记离场;
        std::function<void(单位&)> 登记待战吼;
        // The opponent's deck list online, from the match handshake (its aloes raise the opponent's
        // starting health).
        std::function<std::vector<std::string>()> 对方构筑;
        // The online match is decided: true when this player won.
        std::function<void(bool)> 联机胜负;
        // The link to the opponent dropped and the match waits for it: the turn timer stands still.
        bool 联机暂停 = false;
        // The dialogue section the scene "对话场景" plays when it opens next.
        std::string 请求段落名;
        // A dialogue is being shown: the battle ignores clicks on its objects meanwhile.
        bool 对话进行中 = false;
        // Runs one effect text of a player-made card for a hand card or a unit (either may be null).
        std::function<void(const std::string& 效果文本, 牌克隆体*, 单位*)> 执行DIY效果;
        // The player picked a unit for a player-made effect that waits on "选择单位": the rest of that
        // effect runs with the unit as the acting unit.
        std::function<void(单位&)> DIY选择回调;
        // Opens the hover tooltip panel under "置顶文字" for the given text: at the pointer, or beside 旁边
        // (the enlarged view of a card) for as long as that object lives.
        std::function<void(eng::World&, const std::string& 原介绍, eng::GameObject* 旁边)> 打开悬浮提示;
        // The front end's curtain, which replaces every open scene with 场景.
        std::function<void(eng::World&, const std::string& 场景)> 幕布转场;
        // The front end's result banner: it tells what the battle changed and then leaves for 场景.
        std::function<void(eng::World&, const 战斗结果&, const std::string& 场景)> 宣告战果;
        // The front end's tutorial script, placed by the battle setup of the tutorial battle.
        std::function<void(eng::World&)> 新手教程脚本;
        // The run's random event scene, opened on the named event (the debug window's events page): the run
        // keeps the name as its requested event and loads its event scene.
        std::function<void(eng::World&, const std::string& 事件名)> 打开随机事件;
    };
    static 状态表 状态;
    static void 恢复初值() { 状态 = {}; }

    static inline int& 联机模式 = 状态.联机模式;
    static bool 联机中() { return 联机模式 != 0; }
    static inline std::function<void(const std::string&)>& 联机发送 = 状态.联机发送;
    static void 发联机消息(const std::string& 文本);
    // Each hook only while online.
    static void 联机回合节点(eng::World& 世界, 联机时机 时机);
    static void 联机离场(float ID, int 类型);
    static inline std::function<void(bool)>& 联机胜负 = 状态.联机胜负;
    static void 报告联机胜负(bool 我方胜);

    static inline std::string& 请求段落名 = 状态.请求段落名;
    static inline bool& 对话进行中 = 状态.对话进行中;

    static inline std::function<void(const std::string&, 牌克隆体*, 单位*)>& 执行DIY效果 = 状态.执行DIY效果;
    static inline std::function<void(单位&)>& DIY选择回调 = 状态.DIY选择回调;
    // Runs the text under 标签 of the DIY card 卡名, if the card has that label.
    static void 运行DIY标签(std::string_view 卡名, std::string_view 标签, 牌克隆体* 牌, 单位* 单);

    static inline std::function<void(eng::World&, const std::string&, eng::GameObject*)>& 打开悬浮提示 =
        状态.打开悬浮提示;
    static void 显示悬浮提示(eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边 = nullptr);

    static inline std::function<void(eng::World&, const std::string&)>& 幕布转场 = 状态.幕布转场;
    static void 转场到(eng::World& 世界, const std::string& 场景);
    static inline std::function<void(eng::World&, const 战斗结果&, const std::string&)>& 宣告战果 =
        状态.宣告战果;
    // The banner with the result, then the curtain to 场景; the curtain alone without a banner.
    static void 结束战斗(eng::World& 世界, const 战斗结果& 结果, const std::string& 场景);
    static inline std::function<void(eng::World&)>& 新手教程脚本 = 状态.新手教程脚本;
    static void 放置新手教程(eng::World& 世界);
    static inline std::function<void(eng::World&, const std::string&)>& 打开随机事件 = 状态.打开随机事件;
};

inline 战斗接口::状态表 战斗接口::状态{};
