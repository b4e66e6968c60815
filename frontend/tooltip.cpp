// 悬浮提示: building the text, sizing the sticky note to it, following the pointer with the flips at the
// view's right and top edges, standing beside an enlarged card, and the fade.
#include "frontend/tooltip.h"

#include "battle/outside_links.h"
#include "battle/tooltip_text.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"

#include <cmath>

namespace {

constexpr eng::Color k墨色{0.16f, 0.14f, 0.12f, 1};
// The screen-space layer is 10 units tall whatever the camera does.
constexpr float k半高 = 5;
constexpr float k半宽 = k半高 * eng::Camera::kAspect;
// A text too long for the view at the usual width gets a wider note rather than smaller letters.
constexpr float k宽档[] = {悬浮提示::文字宽, 7.5f, 10.f, 14.f};
constexpr float k最高 = 2 * k半高 - 0.4f;
// Plates come in quarter units, so a handful of pictures serve every text.
constexpr float k板格 = 0.25f;
constexpr float k离卡 = 0.25f;

float 取整到格(float v) {
    return std::ceil(v / k板格) * k板格;
}

eng::Vec2 画布点(eng::World& 世界, eng::Vec2 世界点) {
    const eng::Camera& 镜 = 世界.camera();
    return 镜.screen_to_canvas(镜.world_to_screen(世界点));
}

} // namespace

悬浮提示* 打开悬浮提示(eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边) {
    eng::GameObject* 层 = 世界.find("置顶文字");
    if (!层) {
        eng::log_warning("悬浮提示：场景里没有置顶文字");
        return nullptr;
    }
    eng::GameObject& o = 世界.create(悬浮提示对象名, 层);
    eng::GameObject& 板 = 世界.create("子物体", &o);
    auto& 图 = 板.add<eng::SpriteRenderer>();
    图.sorting_layer = "卡组选卡";
    eng::GameObject& 字 = 世界.create("文字", &o);
    字.transform.local_position.z = -0.01f;
    auto& 标签 = 字.add<eng::TextLabel>();
    标签.sorting_layer = "卡组选卡";
    标签.order_in_layer = 1;
    标签.font_size = 悬浮提示::字号;
    标签.face = eng::FontFace::Body;
    标签.color = k墨色;
    标签.align = eng::TextAlign::TopLeft;
    auto& 提示 = o.add<悬浮提示>();
    提示.原介绍 = 原介绍;
    提示.子物体 = &板;
    提示.子Image = &图;
    提示.文字 = &标签;
    if (旁边) {
        提示.旁边 = 旁边->ref();
        提示.贴边 = true;
    }
    return &提示;
}

void 接上悬浮提示() {
    战斗接口::打开悬浮提示 = [](eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边) {
        ::打开悬浮提示(世界, 原介绍, 旁边);
    };
}

void 悬浮提示::start() {
    载入回调_ = world().add_scene_loaded_callback([o = object().ref()](const std::string&) {
        if (const auto 面板 = o.lock()) {
            面板->destroy();
        }
    });
    if (!贴边) {
        MessageCenter::Subscribe(消息::关闭悬停提示, 消息处理(*this, &悬浮提示::关闭));
    }
    if (!建文字()) {
        object().destroy();
        return;
    }
    update();
}

void 悬浮提示::on_destroy() {
    world().remove_scene_loaded_callback(载入回调_);
}

void 悬浮提示::关闭(const 消息数据&) {
    透明度 = 0;
}

bool 悬浮提示::建文字() {
    const auto 文 = 悬浮提示文字(原介绍);
    if (!文 || !文字 || !子Image || !子物体) {
        return false;
    }
    文字->text = *文;
    float 高 = 0;
    for (const float 宽 : k宽档) {
        文字->rect = {宽, 1};
        高 = 文字->preferred_height();
        if (高 + 2 * 边距 + 胶条 <= k最高) {
            break;
        }
    }
    文字->rect.y = 高;
    板尺寸 = {文字->rect.x + 2 * 边距, 取整到格(高 + 2 * 边距 + 胶条)};
    子Image->set_picture(提示框图名(int(std::lround(板尺寸.x * 100)), int(std::lround(板尺寸.y * 100))));
    子Image->size = 板尺寸;
    子物体->transform.local_position = {板尺寸.x / 2, 板尺寸.y / 2, 0};
    文字->object().transform.local_position.x = 边距 + 文字->rect.x / 2;
    文字->object().transform.local_position.y = 板尺寸.y - 胶条 - 边距 - 高 / 2;
    return true;
}

// The note opens up and right of the pointer, and to the other side where the view would cut it off.
eng::Vec2 悬浮提示::跟随位置() const {
    eng::Vec2 p = world().pointer_canvas();
    const eng::GameObject* 父 = object().parent();
    const eng::Vec3 缩放 = 父 ? 父->transform.lossy_scale() : eng::Vec3{1, 1, 1};
    const float 宽 = 板尺寸.x * 缩放.x, 高 = 板尺寸.y * 缩放.y;
    if (p.x + 宽 > k半宽) {
        p.x -= 宽;
    }
    if (p.y + 高 > k半高) {
        p.y -= 高;
    }
    return p;
}

// Right of the card with the tops level, or left of it when the right has no room; kept inside the view.
eng::Vec2 悬浮提示::贴边位置(const eng::GameObject& 卡) const {
    const auto* 图 = 卡.get<eng::SpriteRenderer>();
    const eng::Vec2 半 = 图 ? 图->size * 0.5f : eng::Vec2{};
    const eng::Vec2 心 = 卡.transform.position().xy();
    const eng::Vec2 右上 = 画布点(world(), 心 + 半);
    const eng::Vec2 左下 = 画布点(world(), 心 - 半);
    eng::Vec2 p{右上.x + k离卡, 右上.y - 板尺寸.y};
    if (p.x + 板尺寸.x > k半宽) {
        p.x = 左下.x - k离卡 - 板尺寸.x;
    }
    p.y = std::max(p.y, -k半高);
    return p;
}

void 悬浮提示::update() {
    if (贴边) {
        const auto 卡 = 旁边.lock();
        if (!卡 || 卡->destroy_pending()) {
            object().destroy();
            return;
        }
        const eng::Vec2 p = 贴边位置(*卡);
        object().transform.local_position = {p.x, p.y, 0};
    } else {
        const eng::Vec2 p = 跟随位置();
        object().transform.local_position = {p.x, p.y, 0};
    }
    float& a = 文字->color.a;
    a += (透明度 - a) / 15;
    子Image->color.a = a / 1.4f;
    if (std::floor(a * 1000) == 0) {
        object().destroy();
    }
}
