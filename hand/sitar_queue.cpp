// 牌本体: the queue of 癫狂公爵西塔尔's card exchanges. Exchanges run one after another on the battle body,
// never overlapping.
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"

void 牌本体::西塔尔入队() {
    西塔尔待执行次数 += 1;
    if (西塔尔运行中 || !eng::App::exists()) {
        return;
    }
    const auto 本体们 = eng::App::current().world().find_all<牌本体>();
    if (本体们.empty()) {
        eng::log_warning("西塔尔交换：战斗场景中没有牌本体");
        return;
    }
    西塔尔运行中 = true;
    本体们.front()->start_sequence(本体们.front()->西塔尔队列());
}

eng::Sequence 牌本体::西塔尔队列() {
    while (西塔尔待执行次数 > 0) {
        西塔尔待执行次数 -= 1;
        co_await 西塔尔交换();
    }
    西塔尔运行中 = false;
}

// One exchange asks the opponent for their hand and runs two picks through the card-pick overlay; it is
// added with the hand choices and online play. Until then an exchange has nothing to wait for.
eng::Sequence 牌本体::西塔尔交换() {
    co_return;
}
