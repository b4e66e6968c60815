// 牌克隆体: the one card object of the game. Its role 阵营 selects what it is: a card in the player's hand,
// a computer card or a summon that places itself on the board, a unit sent away or returned to the hand,
// the enlarged view of a card, and the list and choice roles of the other screens.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"
#include "hand/battle_body.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class BoxCollider;
class Canvas;
class Random;
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

namespace 卡牌色 {
inline constexpr eng::Color 深红{0.5f, 0, 0, 1};
inline constexpr eng::Color 深绿{0, 0.5f, 0, 1};
} // namespace 卡牌色

class 单位;

class 牌克隆体 final : public eng::Component {
  public:
    // ---- roles
    static constexpr int 手牌 = 1;
    static constexpr int 人机出牌 = 2;
    static constexpr int 商店 = 3;
    static constexpr int 新增 = 4;     // a pick of the new-card screen
    static constexpr int 初始预览 = 5; // a starter deck's icon
    static constexpr int 图鉴 = 6;     // the codex and the DIY list
    static constexpr int 卡组查看 = 9; // the run's deck view
    static constexpr int 构筑池 = 11;  // the deck builder's pool
    static constexpr int 送走 = 7;
    static constexpr int 回手 = 8;
    static constexpr int 发现选项 = 10;
    static constexpr int 联机单位 = 13; // the online opponent's unit, placing itself
    static constexpr int 联机展示 = 14; // an online opponent's card shown in a fixed slot
    static constexpr int 组牌池 = 11;   // the deck builder's pool
    static constexpr int 放大查看 = 100;
    static constexpr int 召唤牌 = 1000; // + the side
    static constexpr int 离开 = 114514;
    // A cost, attack or health of 114514 means: take the printed value.
    static constexpr int 取印刷值 = 114514;
    static constexpr float 手中缩放 = 0.6f;

    eng::TextLabel* 名字文字 = nullptr;
    // The name along the card's upper edge, for the part of a card that peeks from a sunk hand.
    eng::TextLabel* 名签文字 = nullptr;
    eng::TextLabel* 费用文字 = nullptr;
    eng::TextLabel* 攻击力文字 = nullptr;
    eng::TextLabel* 血量文字 = nullptr;
    eng::TextLabel* 技能文字 = nullptr;
    int 我是第几张牌 = 0; // the hand index in role 1 (1 = leftmost); the price in role 3
    bool 被点击 = false;  // role 1: held by the pointer; roles 6 and 9: armed for a second click
    bool 操作 = true;     // still accepts input and can be played or discarded
    eng::Vec3 角度{};     // where the card was picked up
    int 攻击力 = 取印刷值;
    int 血量 = 取印刷值;
    int 费用 = 取印刷值;
    std::string 名字;
    std::string 技能; // empty: the printed text
    int 阵营 = 手牌;
    int ID = 0;
    // How deep the player-made effect that made this card ran; 0 when none did (DIY连锁).
    int DIY连锁深度 = 0;
    eng::SpriteRenderer* 打勾 = nullptr;
    eng::SpriteRenderer* 禁卡印 = nullptr; // shown on a pool card while it is banned online
    eng::SpriteRenderer* 自绘图 = nullptr; // a DIY card's own picture in the face's picture box
    eng::SpriteRenderer* SR = nullptr;
    eng::Canvas* textSR = nullptr;
    eng::SequenceHandle 协程;
    eng::Vec3 按下世界位置{};
    bool 我被悬停 = false;
    // Roles 13 and 14: where and for whom the unit enters, its id on the wire and its keywords, and the
    // sorting base of a shown card.
    int 联机目标 = -1;
    int 联机阵营 = 0;
    long long 联机ID = 0;
    std::string 联机词条;
    int 联机渲染基数 = 0;
    bool 有抖动文字 = false;
    std::vector<bool> 是否抖动字符; // by visible character of the skill label
    eng::ObjectRef 音源;
    // [0] joins the hand / returns / discard, [1] pick up, select, enlarge, [2]–[4] play, [5] buy, [6]–[7]
    // pop.
    std::array<std::string, 8> 音效;
    // The picture the card shows, by resource name; kept even when the picture itself is missing.
    std::string 图名;
    // ---- the lists outside the battle
    eng::SequenceHandle 果冻协程;
    bool 果冻动画中 = false;
    bool 出场中 = false;     // leaving its list
    bool 瀑布已就位 = false; // has reached its row once and follows the scroll exactly
    int 行键 = -1;           // the 列表视图 row this card shows, if any
    bool 远离放开 = false;   // let go for being far from the screen; its row stays
    // A scrolling list's card takes its picture only while it is on screen or a row from it (按可见取图).
    bool 按需取图 = false;
    // Raised onto the card-pick overlay, above its dimmer: a discover option, the enlarged view, or a hand
    // card while the player chooses from the hand.
    bool 在选卡层 = false;

    // Horizontal scroll of the hand.
    static inline float& 手牌滚动X = 牌本体::每场.手牌滚动X;
    // The height a resting card of the fan goes to this frame, with the hand's bob, fold and sink.
    static float 静止y();

    void start() override;
    void update() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;
    void on_destroy() override;

    // Joining the hand: subscriptions, message 2300, then the when-it-joins effects.
    void 抽取();
    // A new hand card of that name at this card's position and rotation; the caller may change its numbers
    // before it joins the hand next frame.
    牌克隆体* 获取手牌(const std::string& 牌名);
    // A card of that name and role at this card's position (roles 1001 and 1002 summon).
    void 召唤(const std::string& 牌名, int 角色);
    // The spell's effect by its name, on the card being played.
    void 法术();
    // Release of the pointer: the play checks, then playing or gliding back (role 1 only).
    void 松开鼠标();
    // The click that ends a press (picks a hand card up; the other roles' clicks belong to their screens).
    void 点击();
    bool 碰到鼠标() const;
    // Enter on a hand card: picked up as by its digit key; Enter again plays it where the pointer aims.
    void 键盘拿起();
    // A first press under the double confirmation only ticks the card; true when this one did.
    bool 先打勾();
    // V or Escape folds the enlarged view away as a press does (the keyboard's frame tells it).
    void 收起放大() { 要收起_ = true; }
    int focus_rank() const override;
    int 目标格子() const;
    bool 是法术() const;
    // In the player's turn, in the hand, paid for and with somewhere to go: a free support-line cell for a
    // unit. A spell's targets are its own to check when it is played.
    bool 现在可出() const;
    // A list role outside the battle (3, 4, 5, 6, 9, 11).
    bool 是列表角色() const;
    // The card is unique ("独一无二") and the deck list already holds it.
    bool 独一无二超限() const;
    // Takes the card off its list: a card without a visible picture goes at once, any other flies off.
    void 播放出场();
    void 果冻弹跳();
    // The face's world height at scale 1, known once it has been shown.
    float 图高() const { return 图高_; }
    // A card of that role seen by this player enters the codex's collection.
    static void 登记图鉴(const std::string& 牌名, int 阵营);
    // A scrolling list's card takes its face near the screen and lets it go away from it.
    void 按可见取图();

    // ---- message handlers
    void 移除手牌(const 消息数据& 数据);     // 100
    void 手牌更新(const 消息数据& 数据);     // 101
    void 回合开始(const 消息数据& 数据);     // 400
    void 弃掉手牌(const 消息数据& 数据);     // 1900
    void 打开选择手牌(const 消息数据& 数据); // 2000
    void 关闭选择手牌(const 消息数据& 数据); // 2101
    void 龙吼(const 消息数据& 数据);         // 2300

    // ---- animations
    eng::Sequence 出牌(int 格子);
    // The fly-off's drift across, drift up and turn, drawn as 买下 draws them.
    struct 飞离漂移 {
        float x漂, y漂, 旋;
    };
    static 飞离漂移 抽飞离(eng::Random& 随机);
    // The drift is drawn now unless given; 补步 steps are taken before the first wait.
    eng::Sequence 买下(std::optional<飞离漂移> 漂移 = std::nullopt, int 补步 = 0);
    // The deck view's close: off the list with that drift.
    void 飞离列表(飞离漂移 漂移, int 补步 = 0);
    void 迟到飞离(飞离漂移 漂移);

    // Sorting orders of the picture and of the labels; the tick stays two above the picture.
    void 设排序(int 图序, int 字序);
    // Onto the card-pick overlay or back among the other cards, picture, labels and tick alike.
    void 设在选卡层(bool 在);
    // Any other sorting layer (a list card shown over the UI); it never counts as the overlay.
    void 设排序层(const char* 层);
    void 显示打勾(bool 显示);
    // The name label shows only under the pointer, except on the enlarged view, on discover options and
    // on the list cards outside the battle, which are there to be read.
    void 显示名字(bool 显示);
    // Both name labels show the card's name.
    void 写名字();
    // A twelfth 使徒 in the hand turns into this card.
    void 变为卖主的叛徒();

  private:
    // creation
    void 选择图片();
    void 填写数值();
    void 对手着色();
    void 准备抖动();
    void 移除攻血标签();
    void 角色设置();
    void 抖动();
    // in the hand
    void 加入时效果();
    void 白夜换位();
    void 刷新标签();
    void 写标签(eng::TextLabel* 标签, long long 值, bool 低了为红);
    eng::Sequence 手牌贴膜(eng::TextLabel* 标签, float 原字号);
    eng::Sequence 弃牌动画();
    // input
    void 对齐(float 高度);
    void 手牌每帧();
    void 留住静止处();
    void 沉下外观();
    void 拿起();
    eng::Sequence 长按();
    eng::Sequence 拖动滚动(float 滚动线);
    eng::Sequence 跟随指针();
    eng::Sequence 数字键拖动();
    void 跟随一步();
    eng::Sequence 悬浮提示计时();
    // playing
    void 失败回手(const char* 提示);
    void 打出单位(int 格子);
    void 打出法术();
    void 离开手牌();
    void 支付(bool 法术牌);
    eng::Sequence 回手动画();
    // The unit's id is the card's own unless given.
    单位* 自行放置(int 格子, int 单位阵营, std::optional<float> 单位ID = {});
    void 联机放置();
    void 联机展示设置();
    void 人机放置();
    void 召唤放置();
    // a discover option
    void 发现设置();
    void 发现每帧();
    void 选取发现();
    void 发现落选(const 消息数据& 数据); // 1800 for the options not taken
    eng::Sequence 入手动画();
    eng::Sequence 落选动画();
    // choose from hand
    bool 在选择手牌中() const;
    void 被选中();
    // the lists
    void 列表设置();
    void 列表每帧();
    void 跟随滚动();
    bool 在可见带内() const;
    // A list card away from the screen cannot be under the pointer: the picking is not asked.
    bool 可能悬停() const { return !按需取图 || 近屏_; }
    void 列表点击();
    void 商店点击();
    void 图鉴点击();
    void 卡组查看点击();
    void 离开列表();
    void 关闭卡组(const 消息数据& 数据); // 1700
    void 隐藏预览(const 消息数据& 数据); // 1101
    eng::Sequence 重新武装();
    eng::Sequence 果冻();
    eng::Sequence 下落();
    eng::Sequence 缩小消失();
    // the enlarged view
    void 放大设置();
    eng::Sequence 放大动画();

    float 数字字号_ = 0, 技能字号_ = 0; // label sizes when not popping
    std::string 抖动原文_;              // the skill label's text the marks were computed for
    eng::SequenceHandle 按压_;
    eng::BoxCollider* 碰撞_ = nullptr;
    eng::Vec2 果冻原大小_{};
    float 图高_ = 6.25f; // the face's world height at scale 1, known once it has been shown
    bool 要收起_ = false; // the enlarged view folds away at its next frame
    bool 近屏_ = false;   // in the band of 在可见带内 at this frame's check
};

// A card object of that name and role from the template "牌"; its creation runs before its first frame.
// Null (logged) without the template.
牌克隆体* 新建卡牌(eng::World& 世界, const std::string& 名字, int 阵营);
// A new card at the right end of the player's hand: 手牌数 + 1 and the new 手牌数 as its index.
牌克隆体* 新手牌(eng::World& 世界, const std::string& 名字);
// Every card object of the given role, in hand-index order.
std::vector<牌克隆体*> 角色卡牌(const eng::World& 世界, int 阵营);
