// 联机: the online state that lives for the whole process. The connection and the match protocol extend
// it; the title screen and the deck builder already read and reset it, and the deck builder reaches the
// match through the hooks below, which the match protocol fills.
#pragma once

#include "engine/object.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class 联机 {
  public:
    // A unit that mirrors one of the other side's units carries that unit's id plus this.
    static constexpr long long ID偏移 = 100000;
    // A unit of this side that left the board: its side value then (7 removed, 8 taken into the hand) and
    // the game time it left.
    struct 离场记录 {
        int 类型 = 0;
        double 时刻 = 0;
    };
    // The match in battle, every entry at its value before a match: what the peer's snapshots last said,
    // what this side last told, and the running numbers of the opponent's cards on this board.
    struct 对局状态 {
        bool 对战已结束 = false;
        int 对方费用 = 0;
        int 对方手牌数 = 0;
        int 对方卡组数 = 0;
        int 对方悬停索引 = 0; // 0: the opponent's pointer is over none of its cards
        bool 对方收起 = false;
        std::string 上次发送快照;
        std::set<long long> 我方已告知; // the ids of the snapshot last sent
        std::map<long long, 离场记录> 离场名单;
        std::set<long long> 已处理名单; // leave entries of the peer already acted on
        std::vector<eng::ObjectRef> 待战吼单位;
        double 上次发送时刻 = 0;
        double 进入等待时刻 = 0;
        int 出牌动画序号 = 0;
        int 出牌渲染序号 = 2998;
        int 召唤牌序号 = 0;
        std::deque<int> 出牌删除队列; // hand slots the opponent played from, for its face-down hand
        double 上次对账 = 0;
    };

    // Every entry at its value at process start.
    struct 状态表 {
        // The deck builder was entered for an online match (title button "联机").
        bool 联机入口 = false;
        // An online match is being prepared in the deck builder.
        bool 联机局 = false;
        // A room is created or joined and the peer is there.
        bool 已连接 = false;
        // The opponent's deck as the peer announced it.
        std::vector<std::string> 对方构筑;
        // Names neither player may take.
        std::vector<std::string> 禁卡表;
        // The match protocol's answers to the deck builder; empty until online play exists.
        std::function<void(const std::string&)> 切换ban钩子;
        std::function<void()> 取消准备钩子;
        std::function<void()> 玩家准备钩子;
        // Filled by the deck builder: both players are ready, the battle may begin.
        std::function<void()> 联机开始;
        // Filled by the match protocol: handles one in-battle line from the peer; false when the line's
        // kind is not one of the battle's, so the connection can count it as unknown.
        std::function<bool(const std::string&)> 对局消息钩子;
        对局状态 对局;
    };
    static 状态表 状态;
    static void 恢复初值() { 状态 = {}; }

    static inline bool& 联机入口 = 状态.联机入口;
    static inline bool& 联机局 = 状态.联机局;
    static inline bool& 已连接 = 状态.已连接;
    static inline std::vector<std::string>& 对方构筑 = 状态.对方构筑;
    static inline std::vector<std::string>& 禁卡表 = 状态.禁卡表;

    static bool 被ban(const std::string& 名字);
    static void 切换ban(const std::string& 名字);
    // Withdraws this player's ready state after a change of the deck.
    static void 取消准备();
    static void 玩家准备();
    // Hands one line from the peer to the match protocol.
    static bool 处理对局消息(const std::string& 行) { return 状态.对局消息钩子 && 状态.对局消息钩子(行); }

    // Closes any connection and forgets the online match state.
    static void 断开并重置();
};

inline 联机::状态表 联机::状态{};
