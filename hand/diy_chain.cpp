// DIY连锁: the depth of the running player-made effect and the count of cards effects made this frame.
#include "hand/diy_chain.h"

#include "engine/log.h"
#include "engine/world.h"
#include "hand/card.h"

#include <algorithm>

void DIY连锁::重置() {
    深度_ = 0;
    计数帧_ = -1;
    本帧新牌_ = 0;
    日志帧_ = -1;
}

int DIY连锁::记下新牌(const eng::World& 世界) {
    if (深度_ == 0) {
        return 0;
    }
    if (世界.time().frame != 计数帧_) {
        计数帧_ = 世界.time().frame;
        本帧新牌_ = 0;
    }
    本帧新牌_ += 1;
    return 深度_;
}

bool DIY连锁::本帧超额(eng::World& 世界) {
    if (世界.time().frame != 计数帧_ || 本帧新牌_ < 每帧新牌上限) {
        return false;
    }
    // Cards carrying 0 are left alone. For the others an arrival resumes at 32, so the next effect
    // would run at 33 and is refused.
    for (牌克隆体* 牌 : 世界.find_all<牌克隆体>()) {
        if (牌->DIY连锁深度 > 0) {
            牌->DIY连锁深度 = 最大深度;
        }
    }
    停止(世界);
    return true;
}

void DIY连锁::停止(const eng::World& 世界) {
    if (世界.time().frame != 日志帧_) {
        日志帧_ = 世界.time().frame;
        eng::log_warning(停止日志);
    }
}

DIY连锁::层::层(eng::World& 世界) : 外层深度_(深度_) {
    // Raised even when the effect is then refused, since the destructor restores the outer depth
    // either way.
    深度_ += 1;
    if (深度_ > 最大深度) {
        停止(世界);
        可以执行_ = false;
    } else {
        可以执行_ = !本帧超额(世界);
    }
}

DIY连锁::层::~层() {
    深度_ = 外层深度_;
}

DIY连锁::接续::接续(int 深度) : 外层深度_(深度_) {
    // The larger depth wins, so a card carrying 0 cannot reset a chain already running.
    深度_ = std::max(深度_, 深度);
}

DIY连锁::接续::~接续() {
    深度_ = 外层深度_;
}
