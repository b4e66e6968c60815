// 选项对象.
#include "run/option_object.h"

#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

// Builds a clickable room option in two steps: the first function makes the object with its
// picture and a collider, and the second hangs a centred label under the object the first
// returned, at a position counted from that object.
eng::GameObject& 新建选项对象(eng::World& 世界, eng::GameObject& 父, const char* 名, const std::string& 图,
                              eng::Vec2 尺寸, eng::Vec3 位置, float 大小) {
    eng::GameObject& o = 世界.create(名, &父);
    o.transform.local_position = 位置;
    o.transform.local_scale = {大小, 大小, 1};
    auto& 画 = o.add<eng::SpriteRenderer>();
    画.set_picture(图);
    画.size = 尺寸;
    画.sorting_layer = "UI";
    // The same size as the picture, so the area that takes the pointer matches what is drawn.
    o.add<eng::BoxCollider>().size = 尺寸;
    return o;
}

eng::TextLabel& 新建选项文字(eng::World& 世界, eng::GameObject& 选项, const char* 名, const std::string& 文字,
                             eng::Vec3 位置, float 字号, eng::Color 色, int 层序) {
    auto& 字 = 世界.create(名, &选项).add<eng::TextLabel>();
    字.object().transform.local_position = 位置;
    字.text = 文字;
    字.font_size = 字号;
    字.align = eng::TextAlign::Center;
    字.color = 色;
    字.sorting_layer = "UI";
    字.order_in_layer = 层序;
    return 字;
}
