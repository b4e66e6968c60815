// 列表视图: what every list card outside the battle shares (the shop offers, the new-card picks, the
// starter previews, the codex and DIY lists, the run's deck view and the deck builder's pool): the one
// scroll of the rows of five, the rows of the scrolling lists, and the screens' answers to a card's click.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
}
class 牌克隆体;

struct 列表视图 {
    // A card of a scrolling list (roles 6, 9 and 11). Only the rows near the screen have a card object;
    // the others keep where their card would be, so a card made when its row comes near starts there.
    struct 行 {
        int 键 = 0;
        std::string 名字;
        int 阵营 = 0;
        int ID = 0;
        float y = -7;
        bool 就位 = false;
        eng::Vec3 缩放{};
        long long 加入帧 = 0; // a card first moves the frame after it was made
        eng::ObjectRef 对象;
        // Its list flew off before its card was made: the card flies off with this drift once made.
        std::optional<std::array<float, 3>> 飞离;
    };
    // Every entry at its value at process start.
    struct 状态表 {
        float 瀑布流速 = 0;
        float 瀑布偏移 = 2;
        long long 瀑布滚动帧 = -1; // the frame whose scroll has been done
        int 瀑布流数量 = 0;        // rows of roles 6, 9 and 11, with or without their card object
        std::vector<行> 行表;      // in the order they were added
        int 下个键 = 0;
        long long 行帧 = -1; // the frame whose rows have been moved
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
    // A row of a scrolling list at that place; its card object is made now if the row is near the screen.
    static void 加入(eng::World& 世界, const std::string& 名字, int 阵营, int ID);
    // Every row of that role goes, and the card objects it has.
    static void 清空(int 阵营);
    // The rows of that role without a card object go.
    static void 放下远行(int 阵营);
    // The deck builder leaves: every card of its pool flies off (播放出场), those far from the screen too,
    // in the order of the rows, those not yet made once they are.
    static void 全部出场(eng::World& 世界, int 阵营);
    // The deck view closes: every card of it flies off, in the order of the rows, those not yet made once
    // they are.
    static void 卡组全部飞离(eng::World& 世界);
    // The names of the rows of that role still on the list, in the order of their places.
    static std::vector<std::string> 名单(int 阵营);
    static 行* 找行(int 键);
    // The row's card object went: a card let go for being far from the screen keeps its row.
    static void 对象离开(int 键, bool 放开);
    // The scroll, then the rows' glide, then cards made for the rows that came near and let go for the
    // ones that went far; the first list card of a frame calls it for all.
    static void 行一帧(eng::World& 世界, const 牌克隆体& 调用者);
    // A list card's place across its row and its size when it is made.
    static float 列x(int 阵营, int ID);
    static float 初始缩放(int 阵营);
    // The "列表卡牌" section of the state dump.
    static nlohmann::json 导出(const eng::World& 世界);
};

inline 列表视图::状态表 列表视图::状态{};
