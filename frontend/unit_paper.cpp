// 单位纸面: the opponent's sheet and the turned-about portrait, kept in step with the token every frame.
#include "frontend/unit_paper.h"

#include "battle/unit.h"
#include "core/background.h"
#include "core/picture_names.h"
#include "engine/sprite.h"

void 单位纸面::update() {
    const 单位* u = object().get<单位>();
    if (!u || !u->SR || !纸) {
        return;
    }
    if (u->阵营 == 1 || u->阵营 == 2) {
        敌方_ = u->阵营 == 2;
    }
    u->SR->flip_x = u->SR->flip_y = 敌方_;
    纸->enabled = 敌方_ && u->SR->enabled;
    const char* 该用 = 背景::色觉辅助 ? 图名::敌方单位纸强 : 图名::敌方单位纸;
    if (纸->enabled && 纸->picture_name() != 该用) {
        纸->set_picture(该用);
    }
    纸->color = u->SR->color;
    纸->sorting_layer = u->SR->sorting_layer;
    纸->order_in_layer = u->SR->order_in_layer;
}
