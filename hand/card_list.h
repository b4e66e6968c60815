// 列表视图: what every list card outside the battle shares (the shop offers, the new-card picks, the
// starter previews, the codex and DIY lists, the run's deck view and the deck builder's pool): the one
// scroll of the rows of five, and the screens' answers to a card's click.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace eng {
class World;
}

struct 列表视图 {
    // Every entry at its value at process start.
    struct 状态表 {
        float 瀑布流速 = 0;
        float 瀑布偏移 = 2;
        long long 瀑布滚动帧 = -1; // the frame whose scroll has been done
        int 瀑布流数量 = 0;        // list cards of roles 6, 9 and 11 alive
        // The deck builder under its pool: adds the name under its deck rules, true when it was added.
        std::function<bool(const std::string&)> 构筑池加入;
        // B over a pool card: toggles the name on this player's ban list during an online match.
        std::function<void(const std::string&)> 切换ban;
        // Whether either player of the online match bans the name: its pool card shows the 禁 stamp.
        std::function<bool(const std::string&)> 被禁;
        // The second click on a player-made card in the codex or the DIY list deletes it.
        std::function<void(const std::string&)> 删除DIY卡牌;
        // The enlarged view in the codex shows the card's trivia beside it.
        std::function<void(eng::World&, const std::string& 名字)> 打开趣闻;
    };
    static 状态表 状态;
    static void 恢复初值() { 状态 = {}; }

    static constexpr float 行距 = 4.5f;
    static constexpr float 顶部偏移 = 2;
    // What a screen does before it fills a list.
    static void 重置滚动();
    // The furthest the rows scroll: the last row at the top, never above the first.
    static float 滚动上限();
    // Wheel, drag or coasting, then the clamp; the first list card of a frame calls it for all.
    static void 滚动一帧(eng::World& 世界);
    // The "列表卡牌" section of the state dump.
    static nlohmann::json 导出(const eng::World& 世界);
};

inline 列表视图::状态表 列表视图::状态{};
