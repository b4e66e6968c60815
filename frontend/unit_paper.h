// 单位纸面: how a unit's token shows whose it is. An opponent's token lies on a grey-blue sheet with a red
// pencil border and is turned about to face the player across the board; the player's tokens keep the
// colours of their pool. A folded dark corner and a hatched frame tell the sheet without its colours; with
// 色觉辅助 the whole sheet is hatched boldly. The sheet follows the token: shown, greyed, darkened and sorted
// with it.
#pragma once

#include "engine/object.h"

namespace eng {
class SpriteRenderer;
}

class 单位纸面 final : public eng::Component {
  public:
    eng::SpriteRenderer* 纸 = nullptr; // behind the token, on the unit's object

    void update() override;

  private:
    bool 敌方_ = false; // kept while the unit is marked dead or leaving, so it goes as it stood
};
