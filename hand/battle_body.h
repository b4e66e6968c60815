// 牌本体: the battle body, the one state holder of the battle scene. Its statics are the battle-wide state
// every battle rule reads and writes; they live for the whole process, and the part that belongs to one
// battle is reset when a battle scene starts. The instance builds the board, heroes and
// draw pile, draws cards, moves the hand, handles the battle keys, and draws the floating texts, the
// quick-message window and the debug window.
#pragma once

#include "battle/animation_queue.h"
#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"
#include "hand/debug_window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct 飘字项 {
    std::string 文本;
    float 出生时间 = 0; // game clock in seconds
    bool 对方 = false;  // shown in the opponent's corner
    float 当前上移 = 0; // stacking offset in pixels
    bool operator==(const 飘字项&) const = default;
};

class 牌本体 final : public eng::Component {
  public:
    // ---- battle-wide state, each field at its value at process start. A battle's start puts all of
    // 每场 back to these values; 延续 keeps its values from one battle to the next (the battle setup sets
    // what a battle needs, the rest is recomputed every frame or left as the last battle left it).
    static constexpr const char* 无人选择手牌 = "游戏作者：岚站 @Tarn_Moth";
    // 选牌 while a hand card is held.
    static constexpr int 拿着牌 = 114514;
    // A press on a player unit that is still entering.
    static constexpr const char* 入场中提示 = "单位还在入场，等它站稳再下令吧。";
    struct 每场状态 {
        int 手牌数 = 0;
        // Hand index under the pointer; 拿着牌 while a card is held; 0 when neither.
        int 选牌 = 0;
        std::vector<int> 牌桌;
        float 回合剩余时间 = 60;
        int 已报秒数 = 99;
        bool 收起手牌 = false;
        // This frame the hand lies put away below the screen (Space, a click on the board, a card held).
        bool 手牌已藏起 = false;
        // This frame the hand at rest lies sunk, its cards' upper edges peeking from the bottom of the
        // screen; it rises for the pointer in its strip, a held card and a choice among hand cards.
        bool 手牌沉下 = false;
        // The pointer came down to the hand's strip in the player's turn and has not left it since.
        bool 手牌抬起 = false;
        bool 指向选择中 = false;
        int 西塔尔待执行次数 = 0;
        bool 西塔尔运行中 = false;
        // The opponent's hand for an exchange: one [name, cost, attack, health] per card.
        std::optional<std::vector<std::array<std::string, 4>>> 西塔尔对方手牌;
        bool 西塔尔选牌中 = false;
        std::optional<std::string> 西塔尔选中名;
        int 西塔尔选中索引 = -1;
        令牌队列 动画队列;
        std::vector<std::string> 场上单位;
        std::vector<std::string> 永久效果;
        bool 弹窗打开中 = false;
        bool 消息窗口 = false;
        std::vector<飘字项> 飘字列表;
        // The battle log (battle/battle_log.h), newest last.
        std::vector<std::string> 战报行;
        float 手牌滚动X = 0; // 牌克隆体::手牌滚动X
        bool operator==(const 每场状态&) const = default;
    };
    struct 延续状态 {
        float 坐标 = -4.0f;
        int 回合数 = 0;
        // 1 the player's turn, 2 the other side's turn or setup, 0 battle over.
        int 回合阶段 = 0;
        int 敌方本体血量 = 0;
        int 我方费用 = 0;
        int 敌方费用 = 0;
        std::vector<std::string> 敌方卡组;
        std::string 选择手牌要求 = 无人选择手牌;
        std::string 西塔尔选卡预制体;
        bool 鼠标在作弊窗口内 = false;
        bool operator==(const 延续状态&) const = default;
    };
    static 每场状态 每场;
    static 延续状态 延续;
    // Both parts back at their process-start values.
    static void 恢复初值() {
        每场 = {};
        延续 = {};
    }

    // The fields by the names the rules use.
    static inline int& 手牌数 = 每场.手牌数;
    static inline float& 坐标 = 延续.坐标;
    static inline int& 选牌 = 每场.选牌;
    static inline std::vector<int>& 牌桌 = 每场.牌桌;
    static inline int& 回合数 = 延续.回合数;
    static inline int& 回合阶段 = 延续.回合阶段;
    static inline float& 回合剩余时间 = 每场.回合剩余时间;
    static inline int& 已报秒数 = 每场.已报秒数;
    static inline int& 敌方本体血量 = 延续.敌方本体血量;
    static inline int& 我方费用 = 延续.我方费用;
    static inline int& 敌方费用 = 延续.敌方费用;
    static inline std::vector<std::string>& 敌方卡组 = 延续.敌方卡组;
    static inline std::string& 选择手牌要求 = 延续.选择手牌要求;
    static inline bool& 收起手牌 = 每场.收起手牌;
    static inline bool& 手牌已藏起 = 每场.手牌已藏起;
    static inline bool& 手牌沉下 = 每场.手牌沉下;
    static inline bool& 手牌抬起 = 每场.手牌抬起;
    static inline bool& 指向选择中 = 每场.指向选择中;
    static inline int& 西塔尔待执行次数 = 每场.西塔尔待执行次数;
    static inline bool& 西塔尔运行中 = 每场.西塔尔运行中;
    static inline std::optional<std::vector<std::array<std::string, 4>>>& 西塔尔对方手牌 =
        每场.西塔尔对方手牌;
    static inline bool& 西塔尔选牌中 = 每场.西塔尔选牌中;
    static inline std::optional<std::string>& 西塔尔选中名 = 每场.西塔尔选中名;
    static inline int& 西塔尔选中索引 = 每场.西塔尔选中索引;
    static inline std::string& 西塔尔选卡预制体 = 延续.西塔尔选卡预制体;
    static inline 令牌队列& 动画队列 = 每场.动画队列;
    static inline std::vector<std::string>& 场上单位 = 每场.场上单位;
    static inline std::vector<std::string>& 永久效果 = 每场.永久效果;
    static inline bool& 鼠标在作弊窗口内 = 延续.鼠标在作弊窗口内;
    static inline bool& 弹窗打开中 = 每场.弹窗打开中;
    static inline bool& 消息窗口 = 每场.消息窗口;
    // Typing into a window (the quick message, the cheat window's fields) is not a command.
    static bool 正在打字();
    static inline std::vector<飘字项>& 飘字列表 = 每场.飘字列表;
    static inline std::vector<std::string>& 战报行 = 每场.战报行;

    static inline const std::array<std::string, 7> 随机事件名列表 = {
        "强欲之壶", "白夜", "巨型坚果", "科技研发", "宝石商石榴", "魔弹射手", "天童爱丽丝"};
    static inline const std::array<std::string, 7> 预设消息 = {
        "欢迎，我的朋友", "抱歉", "谢谢", "七转八起！", "后生可畏", "天下无不散之筵席", "主播甲开播了？"};

    static constexpr int 消息窗口ID = 87216;
    static constexpr float 飘字寿命 = 4;

    // ---- instance fields
    屏幕矩形 消息窗口矩形;
    std::string 消息输入;
    // The debug window and its two side windows.
    作弊窗口 作弊;

    void start() override;
    void update() override;
    void on_gui() override;
    void on_destroy() override;

    // Message 123: draws that many cards one at a time; each draw from an empty pile shows a toast.
    void 抽牌(const 消息数据& 数据);
    // Moves the pile card at index a into the hand; nothing for an index outside the pile.
    void 抽指定牌(int a);
    // Message 100.
    void 移除手牌(const 消息数据& 数据);
    static void 显示飘字(const std::string& 文本, bool 对方);
    // The peer's text: characters the font atlas lacks take from 新字形余量, and past it show as "?".
    static void 显示对方飘字(const std::string& 文本, int& 新字形余量);
    // Floating texts alive at once; a new one pushes the oldest out.
    static constexpr size_t 飘字上限 = 8;
    void 发送快捷消息(const std::string& 文本);
    // Queues one card exchange; the exchanges run one after another on the battle body.
    static void 西塔尔入队();

  private:
    void 建造棋盘();
    void 建造本体();
    void 建造牌库();
    void 布置窗口();
    void 处理按键();
    void 更新飘字();
    bool 指针在窗口内() const;
    void 更新手牌沉下();
    bool 指针在手牌上() const;
    bool 有牌拿着() const;
    void 点击空处();
    void 提示入场中单位();
    void 滚动手牌();
    void 联机回合计时();
    void 绘制快捷消息窗口();
    eng::Sequence 西塔尔队列();
    eng::Sequence 西塔尔交换();
    void 审计动画队列();
    bool 上次空格_ = false;
    std::vector<std::string> 已报无主令牌_; // found by the last audit, so each is logged once
};

inline 牌本体::每场状态 牌本体::每场{};
inline 牌本体::延续状态 牌本体::延续{};
