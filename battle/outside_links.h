// 战斗接口: what the battle needs from the subsystems above it: online play, the dialogue system, the
// effect executor of player-made cards, the tooltip panel and the front end's curtain and tutorial. Each of
// them fills its entries when it is built; until then the battle runs offline, no dialogue is ever running,
// and the hooks are empty.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class 单位;
class 牌克隆体;
namespace eng {
class World;
}

struct 战斗接口 {
    // 0 offline, 1 hosting a room, 2 joined one (the online connection's own mode).
    static inline int 联机模式 = 0;
    static bool 联机中() { return 联机模式 != 0; }
    // Sends one line to the opponent.
    static inline std::function<void(const std::string&)> 联机发送;
    static void 发联机消息(const std::string& 文本);

    // The dialogue section the scene "对话场景" plays when it opens next.
    static inline std::string 请求段落名;
    // A dialogue is being shown: the battle ignores clicks on its objects meanwhile.
    static inline bool 对话进行中 = false;

    // Runs one effect text of a player-made card for a hand card or a unit (either may be null).
    static inline std::function<void(const std::string& 效果文本, 牌克隆体*, 单位*)> 执行DIY效果;
    // The player picked a unit for a player-made effect that waits on "选择单位": the rest of that effect
    // runs with the unit as the acting unit.
    static inline std::function<void(单位&)> DIY选择回调;
    // Runs the text under 标签 of the DIY card 卡名, if the card has that label.
    static void 运行DIY标签(std::string_view 卡名, std::string_view 标签, 牌克隆体* 牌, 单位* 单);

    // Opens the hover tooltip panel under "置顶文字" for the given text.
    static inline std::function<void(const std::string& 原介绍)> 打开悬浮提示;

    // The front end's curtain, which replaces every open scene with 场景.
    static inline std::function<void(eng::World&, const std::string& 场景)> 幕布转场;
    static void 转场到(eng::World& 世界, const std::string& 场景);
    // The front end's tutorial script, placed by the battle setup of the tutorial battle.
    static inline std::function<void(eng::World&)> 新手教程脚本;
    static void 放置新手教程(eng::World& 世界);
};
