// 单位: a creature on the board, keyed by the card name it was played as. Its fields follow the record of
// the battle rules; the message handlers it subscribes at creation are filled by the unit-action,
// turn-flow and per-card rules.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Canvas;
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

namespace 数值色 {
inline constexpr eng::Color 深红{0.7f, 0, 0, 1};
inline constexpr eng::Color 深绿{0, 0.5f, 0, 1};
} // namespace 数值色

class 牌克隆体;

class 单位 final : public eng::Component {
  public:
    // ---- sides (阵营): only 玩家方 and 电脑方 are real sides. 待送走 and 待回手 mark a unit between the
    // effect that marks it and the next message 1400; 死亡阵营 a unit whose death is processed while its
    // death animation still plays.
    static constexpr int 玩家方 = 1;
    static constexpr int 电脑方 = 2; // online: the opponent
    static constexpr int 待送走 = 7;
    static constexpr int 待回手 = 8;
    static constexpr int 死亡阵营 = 114514;
    static constexpr float 场上缩放 = 0.4f;

    eng::TextLabel* 攻击力文字 = nullptr;
    eng::TextLabel* 血量文字 = nullptr;
    std::string 名字;
    int 费用 = 0;
    int 攻击力 = 0;
    int 血量 = 0;
    int 创建血量 = 0; // as its creator set it, before anything could strike it
    int 阵营 = 玩家方;
    int 位置 = 0;
    int 剩余行动次数 = 1;
    int 存活回合数 = 0;
    std::vector<std::string> 词条;
    std::vector<std::string> BUFF;
    float ID = 0; // whole numbers only
    bool 操作 = true;
    int 选择类型 = 0;
    int 计数器 = 0;
    bool 幽灵 = false;
    bool 静默出场 = false;
    // Imposed by online sync; replaces the computed keywords when non-empty.
    std::optional<std::vector<std::string>> 联机词条覆盖;
    bool 幽灵攻击中 = false;
    std::vector<std::string> 个体动画队列;
    eng::ObjectRef 音源;
    // [0] move / burrow, [1] default hurt, [2] melee strike, [3] and [4] number pop.
    std::array<std::string, 5> 音效;
    eng::SpriteRenderer* SR = nullptr;
    eng::SpriteRenderer* 自绘图 = nullptr; // a DIY card's own picture on the token's disc
    eng::Canvas* textSR = nullptr;
    eng::SequenceHandle 协程;
    // The picture the unit shows, by resource name; kept even when the picture itself is missing.
    std::string 图名;

    void start() override;
    void update() override;
    void on_destroy() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;

    void 应用对手数值颜色();
    eng::Sequence 入场();
    void 战吼();
    // Plays the clip named by the unit name and the moment ("打出", "回合开始", "亡语", "暴怒"), if any.
    void 单位独有音效(std::string_view 时机);
    // The keywords of the resync table for a name; a DIY card's own "词条" attribute.
    static std::vector<std::string> 计算默认词条(std::string_view 名);
    // Null: nothing; empty: the resync table's keywords; otherwise these keywords, icons rebuilt.
    void 同步词条(const std::optional<std::vector<std::string>>& 新词条);
    // The topmost collider under the pointer is this unit's.
    bool 碰到鼠标() const;
    // Opens the enlarged view of this unit's card (right click, long press).
    void 展示();

    // Number display: the label shows the new value, red when health fell or attack dropped, green
    // otherwise; opponent colours go on top.
    void 显示血量(int 新血量);
    void 显示攻击力(int 新攻击力);
    // The label doubles its size and shrinks back, with a pop sound.
    eng::Sequence 单位贴膜(eng::TextLabel* 标签);
    // Sorting orders of the picture and of the number canvas.
    void 设排序(int 图序, int 字序);
    // What the labels show now (the record's value when a label is missing or unreadable).
    int 所示血量() const;
    int 所示攻击力() const;
    bool 活着() const { return 血量 > 0 && 阵营 != 死亡阵营; }
    // Alive, on the board and on a real side: what a tooltip may describe.
    bool 在场() const { return 活着() && 操作 && (阵营 == 玩家方 || 阵营 == 电脑方); }

    // ---- actions (battle/unit_orders.cpp, battle/unit_animations.cpp)
    // The player's order for this unit toward 目标; the returned text is the toast of a refused order.
    std::optional<std::string> 执行命令(int 目标);
    // The order given on the enemy hero: the hero attack through the empty cell ahead, or why there is none.
    std::optional<std::string> 命令攻击本体();
    static constexpr const char* 未到前线提示 = "单位要先走到前线，才能攻击敌方本体！";
    static constexpr const char* 前方有单位提示 = "前方一格有单位挡着，不能攻击敌方本体！";
    // One attack on a unit; 是否休息: the attack spends an action.
    void 攻击时(单位* 目标, bool 是否休息);
    // Forced move; nothing when the cell is taken.
    void 控制移动(int 目标);
    // Arrival hook after every move.
    void 移至();
    // Leaves the board with no side check and no report (online sync removes units this way).
    void 纯离场动画();
    // The opponent's moves and attacks as online sync reports them: the same looks, but no queue tokens,
    // no messages and no damage (the snapshot brings the numbers). 本地目标 is a cell of this board or
    // 本体目标.
    void 幽灵移动视觉(int 新位置);
    void 幽灵攻击视觉(int 本地目标, bool 远程);
    // The attack animation against a cell, or against the hero ahead for 敌人 = 本体目标.
    static constexpr int 本体目标 = -2;
    eng::Sequence 攻击(int 敌人, std::string 敌人名);
    eng::Sequence 移动();
    eng::Sequence 数值更新();
    eng::Sequence 萎掉了();
    eng::Sequence 肾宝片();
    eng::Sequence 离场();
    eng::Sequence 变形动画();
    eng::Sequence 钻地动画();
    // The computer's walk-and-attack, once per action left.
    eng::Sequence 电脑行动();
    // The long press that ends in the showcase or in an action arrow.
    eng::Sequence 长按();

    // ---- per-card rules: battlecry (battle/battlecry.cpp) and the other moments (battle/deathrattle.cpp,
    // battle/unit_hooks.cpp). Each looks the unit's name up in its table; a player-made card runs the text
    // of the moment's label instead.
    void 亡语();
    void 我方回合开始时();
    // At the start of every attack sequence; a hero attack passes "1".
    void 攻击后(std::string_view 敌人名);
    // The unit was hit and is still standing.
    void 受击存活();

    // ---- shared operations of the unit effects (battle/unit_effects.cpp)
    // A summon card of that name for a side (this unit's by default) that takes the first free cell of
    // that side; the card is returned so that the caller can set its numbers before its first frame.
    牌克隆体* 召唤(const std::string& 召唤物, int 为阵营 = 0);
    // A new card at the right end of the player's hand, whichever side this unit is on.
    void 获取手牌(const std::string& 牌名);
    // Runs 效果 once when 单位名 is on the board on this unit's side (同阵营) or on the other side.
    void 驻场效果(std::string_view 单位名, bool 同阵营, const std::function<void()>& 效果);
    // With the two other birds on its side: they leave and this unit becomes "黑森林的入口".
    void 鸟类合体();
    // This unit's own hero loses n health.
    void 本方本体掉血(int n);
    // One more tag, with its icon after the others.
    void 获得词条(const std::string& 词);
    // Every tag and its icon goes; temporary effects (BUFF) stay.
    void 清空词条();

    // ---- message handlers (ids in core/message_ids.h)
    void 行动(const 消息数据& 数据);     // 200
    void 受击(const 消息数据& 数据);     // 300
    void 受击效果(const 消息数据& 数据); // 301
    void 回合开始(const 消息数据& 数据); // 400
    void 敌人行动(const 消息数据& 数据); // 401
    void 选择单位(const 消息数据& 数据); // 1200
    void 钻地龙(const 消息数据& 数据);   // 1300
    void 魅惑离场(const 消息数据& 数据); // 1400
    void 变形(const 消息数据& 数据);     // 1500
    void 龙吼(const 消息数据& 数据);     // 2300
    void 敌方抽牌(const 消息数据& 数据); // 2301

  private:
    void 订阅消息();
    void 离开棋盘();
    void 死亡结算();
    void 入场前已阵亡();
    void 入场前已离场();
    void 本体攻击();
    void 电脑单步();
    单位* 电脑攻击目标() const;
    std::optional<std::string> 攻击格子(int 目标);
    eng::Sequence 攻击转向(eng::Vec3 瞄准点);
    eng::Sequence 发射(eng::Vec3 瞄准点);
    eng::Sequence 近战(eng::Vec3 瞄准点);
    eng::Sequence 幽灵滑行();
    eng::Sequence 幽灵攻击(eng::Vec3 瞄准点, bool 远程);
    eng::Sequence 受伤抖动();
    eng::Sequence 死亡动画();
    void 创建词条图标();
    // A unit that starts to die or leave takes its open tooltip along: the pointer never leaves it.
    void 收起悬浮提示();
    bool 提示开着_ = false;
    void 选择图片();
    eng::Sequence 悬浮提示弹窗();
    // The blow of an attack, as the message it lands with: the target's number update, or the hero's.
    struct 落击 {
        int 消息;
        消息数据 数据;
        bool operator==(const 落击&) const = default;
    };
    void 落下(const 落击& 击);
    void 落下未完攻击();
    float 数字字号_ = 0; // the labels' size when not popping
    // The name the unit was last known by (a transformation compares against it) and whether it is
    // listed in 场上单位 yet.
    std::string 身份名_;
    bool 已登场_ = false;
    std::vector<落击> 未落击_; // attacks given whose blow has not landed yet
};

struct 单位参数 {
    std::string 名字;
    int 位置 = 0;
    int 阵营 = 单位::玩家方;
    int 费用 = 0;
    int 攻击力 = 0;
    int 血量 = 0;
    float ID = 0;
};

// A unit from the template "单位"; its creation runs before its first frame. The caller has put the cell
// into 牌桌. Null (logged) without the template.
单位* 生成单位(eng::World& 世界, const 单位参数& 参数);
// Keywords of a DIY card: its "词条" attribute split at "、", empty pieces dropped.
std::vector<std::string> DIY词条(std::string_view 卡名);
bool 是DIY卡牌(std::string_view 名);
