// 指向: queueing, following, confirmation and the unit effects of targeted spells.
#include "battle/targeting_cursor.h"

void 指向::start() {}
void 指向::update() {}
void 指向::on_destroy() {}
bool 指向::合规目标(const 单位&, const std::string&) {
    return true;
}
void 指向::指向法术() {}
指向* 打开指向(eng::World&, const std::string&) {
    return nullptr;
}
指向* 打开单位选择(eng::World&, int) {
    return nullptr;
}
