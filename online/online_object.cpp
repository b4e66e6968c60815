// 联机对象: the per-frame work of the connection.
#include "online/online_object.h"

#include "engine/net.h"
#include "engine/world.h"
#include "online/online_state.h"

void 联机对象::启动(eng::World& 世界) {
    世界.keep_one<联机对象>("联机对象");
}

void 联机对象::update() {
    const std::string& 场景 = world().active_scene();
    联机::每帧(eng::ticks_ms(), 场景);
    联机::映射.跟随房间(联机::状态.模式 == 1 ? 联机::传输.监听端口() : 0);
    // Clicks on the cards under the lobby window belong to the window.
    if (场景 == "自选卡" && 联机::联机局 && !牌本体::弹窗打开中) {
        牌本体::鼠标在作弊窗口内 = 指针在联机窗口内();
    }
}

bool 联机对象::指针在联机窗口内() const {
    return 联机窗口矩形.包含(const_cast<联机对象*>(this)->world().input().pointer_screen());
}
