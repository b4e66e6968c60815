// 铃铛: the end-turn bell, owner of a battle's rhythm. Created with the battle scene, it sets the battle up
// by boss, deploys the computer's opening units, gives the player the first turn, ends the player's turn
// when pressed, plays the computer's turn offline and starts the next player turn with its cost and draw.
#pragma once

#include "engine/object.h"

#include <array>
#include <string>
#include <string_view>

namespace eng {
class World;
}

class 铃铛 final : public eng::Component {
  public:
    eng::ObjectRef 音源;
    // [0] the bell's ring, [1] the magic bullet's shot.
    std::array<std::string, 2> 音效;

    void start() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }

    // Ignored outside the player's turn.
    void 结束回合();
    // The next player turn: turn number, cost, turn-start messages, the draw.
    void 我方回合开始();
    // The online opponent ended its turn ("E"), ignored unless this side waits. It can arrive while this
    // side's entrance still runs (a loaded machine lags its peer by seconds): the turn then starts once the
    // opening hand is dealt, instead of the entrance putting this side back to waiting for good.
    void 对方回合结束();
    eng::Sequence 入场();
    eng::Sequence 回合结束();
    eng::Sequence 额外回合();

  private:
    bool 入场完毕_ = false;
    bool 回合已交来_ = false;

    eng::Sequence 开局部署();
    eng::Sequence 电脑出牌();
    // One pick of the computer: true when a card was played.
    bool 电脑试出一张();
    eng::Sequence 魔弹一枪();
    void 魔弹倒数();
};

// The computer's own lists of the bosses that bring one. The suite's movements come in this order: the
// computer starts with the first, and each movement, dying, hands it the next.
inline constexpr std::array<std::string_view, 4> 沉默乐团乐章 = {"灵魂的回响", "边界的共振", "沉默的旋律",
                                                                 "现实的曲调"};
inline constexpr std::array<std::string_view, 4> 黑森林卡组 = {"小鸟", "高鸟", "大鸟", "黑森林的守林鸟"};

// Battle setup by boss: costs, turn, the computer's card list, the player's pile where the boss says so.
void 布置对局(eng::World& 世界);
// The computer's cost for the turn that just ended (回合数 is the player's turn number).
int 电脑回合费用(const eng::World& 世界);
// The player's cost at the start of turn 回合数.
int 我方回合费用(const eng::World& 世界);
