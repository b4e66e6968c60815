// 卡图选择: alternate art, DIY pictures and the named picture resource.
#include "battle/picture_choice.h"

#include "battle/unit.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "engine/sprite.h"

#include <algorithm>

namespace {

// The scale of the box that fits the picture inside it, its proportions kept.
eng::Vec3 框内缩放(const eng::Picture& 画, eng::Vec2 框) {
    const float 画比 = float(画.width()) / float(画.height()), 框比 = 框.x / 框.y;
    return 画比 > 框比 ? eng::Vec3{1, 框比 / 画比, 1} : eng::Vec3{画比 / 框比, 1, 1};
}

} // namespace

std::string 显示卡图(eng::SpriteRenderer& 图, std::string_view 名字, std::string_view 后缀,
                     eng::PicturePtr (*DIY图片)(std::string_view), eng::SpriteRenderer* 画框) {
    const bool 用异画 = 背景::异画 && std::ranges::find(背景::异画数组, 名字) != 背景::异画数组.end();
    const std::string 图名 = std::string(名字) + (用异画 ? "异画" : "") + std::string(后缀);
    auto 自绘 = !用异画 && 是DIY卡牌(名字) ? DIY图片(名字) : nullptr;
    if (自绘 && (自绘->width() <= 0 || 自绘->height() <= 0)) {
        自绘 = nullptr;
    }
    if (画框) {
        设可见(*画框, 自绘 != nullptr);
        if (自绘) {
            画框->picture = 自绘;
            画框->object().transform.local_scale = 框内缩放(*自绘, 画框->size);
        }
    }
    if (自绘 && !画框) {
        图.picture = 自绘;
        return 自绘->name();
    }
    图.set_picture(图名);
    return 自绘 ? 自绘->name() : 图名;
}
