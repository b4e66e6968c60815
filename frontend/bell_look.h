// 铃铛外观: the bell looks pressable only while pressing it would end a turn. In the player's turn it rings
// (the marks of its sound) and sways a little; in the other side's turn it stands grey and still.
#pragma once

#include "engine/object.h"

class 铃铛外观 final : public eng::Component {
  public:
    static constexpr float 摆幅 = 4;    // degrees
    static constexpr float 摆速 = 2.2f; // radians a second

    void update() override;
};
