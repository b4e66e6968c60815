// 联机: the online state that lives for the whole process: the connection to the other player, the deck
// builder's side of the match protocol (decks, bans, ready, results) and the hooks through which the deck
// builder and the in-battle protocol take part.
#pragma once

#include "engine/object.h"
#include "online/match_resume.h"
#include "online/port_mapping.h"
#include "online/transport.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

class 联机 {
  public:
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
        // The turn number of the peer's last snapshot taken; both sides start the battle at turn 1.
        int 对方回合数 = 1;
        // Set at this side's bell to the peer's turn number then. Until the peer's snapshots count a new
        // turn they were built before it saw this turn end (while this side waits for the board to be
        // still, and while "E" is on its way): they would put this side's units back where they stood
        // and kill the ones the peer had not heard of yet.
        std::optional<int> 交出时对方回合;
        int 出牌动画序号 = 0;
        int 出牌渲染序号 = 2998;
        int 召唤牌序号 = 0;
        std::deque<int> 出牌删除队列; // hand slots the opponent played from, for its face-down hand
        double 上次对账 = 0;
        // Battle lines heard after both readies but before the battle's world exists, in their order;
        // taken once the battle runs.
        std::deque<std::string> 早到行;
        // Hand-overs, counts that only grow (cards can set the turn number back): this side's bells, the
        // peer's "E"s taken over, and the peer's last "K|" (how many of this side's hand-overs it has taken
        // over; -1 while the peer never sent one, and its turn number judges staleness instead).
        int 我方交出数 = 0;
        int 对方交出数 = 0;
        int 对方已接手数 = -1;
        bool 已告知接手 = false;
        // The peer's hand-over this side last asked to be repaired ("VR|"), until its "VF|" comes; then the
        // next snapshot is that repair and is taken whole.
        int 请求修复交出数 = 0;
        bool 待修复 = false;
        bool 整体快照 = false;
        int 已修复交出数 = -1; // the hand-over of this side last repaired on the peer's request
        // The trade this side started with "Q|", until the peer's "Q1|" answers it; the peer's trade this
        // side answered, until its "Q2|" closes it.
        bool 交换进行中 = false;
        bool 交换应答中 = false;
        // The peer said it won while this side's hero still stood: taken once this side's state agrees.
        bool 对方称胜 = false;
        // Game times of the peer's quick messages shown in the last second; glyphs its messages may still
        // add to the font atlas this match.
        std::deque<double> 快捷消息时刻;
        int 对方新字形余量 = 256;
    };

    static constexpr uint16_t 默认端口 = 7777;
    // On the system tick, so slow frames or a slowed game clock never make a live peer look gone.
    static constexpr uint64_t 静默上限毫秒 = 20000;
    // Received lines handled in one frame at most; the rest wait for the next, so a flood cannot stall one.
    static constexpr int 每帧行数上限 = 256;
    static constexpr const char* 断线文字 = "与对方的连接已断开！";

    // Every entry at its value at process start.
    struct 状态表 {
        // The deck builder was entered for an online match (title button "联机").
        bool 联机入口 = false;
        // An online match is being prepared in the deck builder.
        bool 联机局 = false;
        // The opponent's deck as the peer announced it.
        std::vector<std::string> 对方构筑;
        // Names neither player may take.
        std::vector<std::string> 禁卡表 = {"手推车"};
        // Filled by the deck builder: both players are ready, the battle may begin.
        std::function<void()> 联机开始;
        // Filled by the deck builder: redraws its text column after the deck or the opponent's deck changed.
        std::function<void()> 刷新构筑;
        // Filled by the match protocol: handles one in-battle line from the peer; false when the line's
        // kind is not one of the battle's, so the connection can count it as unknown.
        std::function<bool(const std::string&)> 对局消息钩子;
        对局状态 对局;

        // ---- the connection and the deck builder's protocol
        int 模式 = 0; // 0 not online, 1 hosting, 2 joining
        // Main-thread copy: set when the network thread's 接通 event is taken out of the queue.
        bool 已连接 = false;
        int 线程代 = 0;
        uint16_t 端口 = 默认端口;
        std::string 状态文字;
        std::string 输入IP = "127.0.0.1";
        bool 我已准备 = false, 对方已准备 = false, 准备流程已启动 = false;
        std::string 胜负结果;
        std::string 上次发送构筑;
        std::string 我的ban, 对方ban;
        long long 已处理行数 = 0, 丢弃行数 = 0;
        // Over the session: early battle lines past their bound, hand-overs whose digests disagreed,
        // quick messages past their rate.
        long long 早到丢弃行数 = 0, 校验不一致 = 0, 快捷消息丢弃 = 0;
        long long 未知卡组次数 = 0; // deck lists with unknown names, logged only the first few times
        // Where the join went, for the joiner's reconnects.
        std::string 加入主机;
        uint16_t 加入端口 = 默认端口;
        续连状态 续连;
        // How long a paused match waits for the peer (tests shorten it).
        uint64_t 重连等待毫秒 = 续连状态::默认等待毫秒;
    };
    static 状态表 状态;
    static 联机传输 传输;
    // The router's forwarding of this side's room port.
    static 端口映射 映射;
    static void 恢复初值() {
        传输.关闭();
        映射.结束();
        映射.设置 = {};
        状态 = {};
    }

    static inline bool& 联机入口 = 状态.联机入口;
    static inline bool& 联机局 = 状态.联机局;
    static inline bool& 已连接 = 状态.已连接;
    static inline std::vector<std::string>& 对方构筑 = 状态.对方构筑;
    static inline std::vector<std::string>& 禁卡表 = 状态.禁卡表;

    // ---- the connection (online_link.cpp)
    static bool 联机中() { return 状态.模式 != 0; }
    // The title's online button: the deck builder opens for an online match.
    static void 进入联机();
    static void 创建房间();
    static void 加入房间(const std::string& ip);
    // Sends one line to the peer; nothing when not connected.
    static void 发消息(const std::string& 行);
    static void 断开连接();
    // The connection was lost: closed, and the status says so (once).
    static void 断线处理();
    // Closes any connection and forgets the online match state; the hooks and the port stay.
    static void 断开并重置();
    // The main thread's work of one frame: the received events, the heartbeat, the silence timeout and the
    // deck list in the deck builder.
    static void 每帧(uint64_t 现在毫秒, std::string_view 场景);

    // ---- holding a match over a dropped link (match_resume.cpp)
    // The connection is up: this side's "J|" goes first.
    static void 续连接通();
    // A "J|" or "A|" line; false for any other.
    static bool 处理续连行(const std::string& 行);
    // Counts one line of the peer (not "P", "J|", "A|") as applied.
    static void 记下收到(const std::string& 行);
    // Counts and keeps one line sent, for a resend after a rejoin.
    static void 记下发出(const std::string& 行);
    // The link dropped: true when the match pauses instead of ending.
    static bool 尝试暂停(uint64_t 现在毫秒, std::string_view 场景);
    // The rejoin's connection ended or failed: a room listens again at once, a joiner tries again after
    // its growing interval.
    static void 再等重连(uint64_t 现在毫秒);
    // While paused: reconnects, the countdown; and the acknowledgements while connected.
    static void 续连每帧(uint64_t 现在毫秒);
    // The waiting window's "结束对局", or the countdown's end: the lost-connection window and the win.
    static void 结束暂停();
    static bool 暂停中() { return 状态.续连.暂停中; }
    // Whole wall seconds left of the pause's countdown, 0 when not paused.
    static int 重连余秒();
    // The pause's entries of the "联机" dump.
    static nlohmann::json 导出续连();

    // ---- the deck builder's protocol (lobby_protocol.cpp)
    // One line from the peer, received while 场景 is the open scene.
    static void 处理消息(const std::string& 行, std::string_view 场景);
    static bool 被ban(const std::string& 名字);
    static void 切换ban(const std::string& 名字);
    // Withdraws this player's ready state after a change of the deck.
    static void 取消准备();
    static void 玩家准备();
    static void 双方就绪开始();
    static void 我方获胜();
    static void 我方战败();
    // The peer's "W" (true) or "L".
    static void 收到结果(bool 对方赢了);
    // The result window's button: back to the deck builder, connection and bans kept.
    static void 返回大厅(eng::World& 世界);
    // Hands one line from the peer to the match protocol.
    static bool 处理对局消息(const std::string& 行) { return 状态.对局消息钩子 && 状态.对局消息钩子(行); }
    // The "联机" section of the state dump.
    static nlohmann::json 导出();
};

inline 联机::状态表 联机::状态{};
inline 联机传输 联机::传输{};
inline 端口映射 联机::映射{};
