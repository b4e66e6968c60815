// 卡组选卡: queueing, the dimmer fade and the count-down of picks.
#include "hand/card_pick.h"

void 卡组选卡::start() {}
void 卡组选卡::update() {}
void 卡组选卡::on_destroy() {}
void 卡组选卡::on_pointer_click() {}
void 卡组选卡::关闭发现(const 消息数据&) {}
卡组选卡* 打开发现(eng::World&, std::vector<std::string>, int) {
    return nullptr;
}
卡组选卡* 打开选择手牌(eng::World&, std::string, int) {
    return nullptr;
}
卡组选卡* 新建卡组选卡(eng::World&, int) {
    return nullptr;
}
bool 选择手牌效果(牌克隆体&) {
    return false;
}
