// 卡图选择: alternate art, DIY pictures and the named picture resource.
#include "battle/picture_choice.h"

#include "battle/unit.h"
#include "core/background.h"
#include "engine/sprite.h"

#include <algorithm>

// Chooses a picture by precedence: active alternate art shuts out the DIY branch, and a DIY card
// whose callback returns null falls through to the named resource. A DIY picture ignores 后缀 and
// returns its own name.
std::string 显示卡图(eng::SpriteRenderer& 图, std::string_view 名字, std::string_view 后缀,
                     eng::PicturePtr (*DIY图片)(std::string_view)) {
    const bool 用异画 = 背景::异画 && std::ranges::find(背景::异画数组, 名字) != 背景::异画数组.end();
    if (!用异画 && 是DIY卡牌(名字)) {
        if (auto 自绘 = DIY图片(名字)) {
            图.picture = 自绘;
            return 自绘->name();
        }
    }
    const std::string 图名 = std::string(名字) + (用异画 ? "异画" : "") + std::string(后缀);
    图.set_picture(图名);
    return 图名;
}
