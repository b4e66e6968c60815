// 联机: the online state that lives for the whole process. The connection and the match protocol extend
// it; the title screen and the deck builder already read and reset it, and the deck builder reaches the
// match through the hooks below, which the match protocol fills.
#pragma once

#include <functional>
#include <string>
#include <vector>

class 联机 {
  public:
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
