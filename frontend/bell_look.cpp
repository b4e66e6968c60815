// 铃铛外观: picture and sway by whose turn it is. The bell's own turn-over animation turns it about y and
// leaves z alone, so the sway never fights it.
#include "frontend/bell_look.h"

#include "core/picture_names.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <cmath>
#include <string_view>

void 铃铛外观::update() {
    auto* 图 = object().get<eng::SpriteRenderer>();
    if (!图) {
        return;
    }
    const bool 可按 = 牌本体::回合阶段 == 1;
    const std::string_view 该用 = 可按 ? 图名::铃铛 : 图名::静铃铛;
    if (图->picture_name() != 该用) {
        图->set_picture(std::string(该用));
    }
    object().transform.local_euler.z = 可按 ? 摆幅 * float(std::sin(world().time().time * 摆速)) : 0;
}
