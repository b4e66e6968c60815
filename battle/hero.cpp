// 本体: the hero's health display.
#include "battle/hero.h"

#include "core/background.h"
#include "core/message_ids.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "frontend/art.h"
#include "hand/battle_body.h"

// The heroes stand where their entrance would leave them: the entrance itself comes with the hero rules.
void 本体::start() {
    object().transform.local_position = 玩家本体 ? eng::Vec3{5.3f, -0.7f, 0} : eng::Vec3{5.3f, 4.3f, 0};
    if (auto* 图 = object().get<eng::SpriteRenderer>()) {
        图->set_picture(玩家本体 ? 图名::我方本体 : 图名::敌方本体);
    }
    MessageCenter::Subscribe(消息::本体血量变化, 消息处理(*this, &本体::本体受伤));
    if (血量文字) {
        血量文字->text = std::to_string(当前血量());
    }
}

void 本体::本体受伤(const 消息数据& 数据) {
    if (转布尔(数据) == 玩家本体 && 血量文字) {
        血量文字->text = std::to_string(当前血量());
    }
}

int 本体::当前血量() const {
    return 玩家本体 ? 背景::我方本体血量 : 牌本体::敌方本体血量;
}
