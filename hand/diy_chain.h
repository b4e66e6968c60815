// DIY连锁: the stop for player-made effects that feed themselves. A card made while such an effect runs
// remembers how deep that effect ran, and whatever its arrival in the hand triggers runs one step deeper;
// an effect more than 最大深度 steps deep, or one that would go on after 每帧新牌上限 cards were made by
// effects in one frame, stops with 停止日志 instead of flooding the hand.
#pragma once

namespace eng {
class World;
}

class DIY连锁 {
  public:
    static constexpr int 最大深度 = 32;
    static constexpr int 每帧新牌上限 = 200;
    static constexpr const char* 停止日志 = "DIY卡牌效果连锁过深，已停止";

    // A new battle: no chain runs and no card is counted.
    static void 重置();
    // A card is being made now; the depth it carries (0 when no player-made effect makes it).
    static int 记下新牌(const eng::World& 世界);
    // Too many cards made by effects this frame: the chain is stopped (logged once a frame) and every card
    // effects made so far carries the full depth, so their arrivals cannot start it again.
    static bool 本帧超额(eng::World& 世界);

    // One player-made effect running, a step deeper than the effect or the arrival around it.
    class 层 {
      public:
        explicit 层(eng::World& 世界);
        ~层();
        层(const 层&) = delete;
        层& operator=(const 层&) = delete;
        // False (logged) when the chain is too deep or the frame's cards are spent.
        bool 可以执行() const { return 可以执行_; }

      private:
        int 外层深度_;
        bool 可以执行_;
    };

    // The arrival of a card continues the chain that made it.
    class 接续 {
      public:
        explicit 接续(int 深度);
        ~接续();
        接续(const 接续&) = delete;
        接续& operator=(const 接续&) = delete;

      private:
        int 外层深度_;
    };

  private:
    static void 停止(const eng::World& 世界);

    static inline int 深度_ = 0;
    static inline long long 计数帧_ = -1;
    static inline int 本帧新牌_ = 0;
    static inline long long 日志帧_ = -1;
};
