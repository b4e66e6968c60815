// 悬浮提示: building the text, sizing the sticky note to it, following the pointer with the flips at the
// view's right and top edges, standing beside an enlarged card, and the fade.
#include "frontend/tooltip.h"

#include "battle/outside_links.h"
#include "battle/tooltip_text.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The screen-space layer is 10 units tall whatever the camera does.
constexpr float k半高 = 5;
constexpr float k半宽 = k半高 * eng::Camera::kAspect;
// A text too long for the view at the usual width gets a wider note, then columns, rather than smaller
// letters.
constexpr float k单栏宽[] = {悬浮提示::文字宽, 7.5f, 10.f};
constexpr std::pair<int, float> k多栏[] = {{2, 6.5f}, {3, 5.2f}};
constexpr float k栏距 = 0.4f;
constexpr float k最高 = 2 * k半高 - 0.4f;
constexpr float k最小字号 = 1.2f;
// Plates come in quarter units, so a handful of pictures serve every text.
constexpr float k板格 = 0.25f;
constexpr float k离卡 = 0.25f;

// The note's text size before any shrinking: larger with 大号文字, and the layout makes room for it.
float 基准字号() {
    return 背景::正文字号(悬浮提示::字号);
}

float 取整到格(float v) {
    return std::ceil(v / k板格) * k板格;
}

// A wide note flipped to the left of a pointer near the middle would leave the view on the other side.
eng::Vec2 留在视野内(eng::Vec2 p, eng::Vec2 尺寸) {
    return {std::clamp(p.x, -k半宽, std::max(-k半宽, k半宽 - 尺寸.x)),
            std::clamp(p.y, -k半高, std::max(-k半高, k半高 - 尺寸.y))};
}

// How the text is laid out: in one column as narrow as fits the view, or, when its many short lines make
// it too tall for that, its paragraphs in two or three columns.
struct 版式 {
    std::vector<std::string> 栏文;
    float 栏宽 = 悬浮提示::文字宽;
    float 字号 = 基准字号();
    float 高 = 0;
};

constexpr std::string_view k段距 = "<br><br>";

float 量高(eng::TextLabel& 尺, const std::string& 文, float 宽, float 字号) {
    尺.text = 文;
    尺.rect = {宽, 1};
    尺.font_size = 字号;
    return 尺.preferred_height();
}

std::vector<std::string> 分段(const std::string& 文) {
    std::vector<std::string> 段;
    size_t 起 = 0;
    for (size_t p = 文.find(k段距); p != std::string::npos; p = 文.find(k段距, 起)) {
        段.push_back(文.substr(起, p - 起));
        起 = p + k段距.size();
    }
    段.push_back(文.substr(起));
    return 段;
}

// Paragraphs in reading order, a new column begun once one holds its share of the height.
版式 分栏(eng::TextLabel& 尺, const std::vector<std::string>& 段, int 栏数, float 宽, float 字号) {
    std::vector<float> 段高;
    float 总 = 0;
    for (const auto& d : 段) {
        段高.push_back(量高(尺, d, 宽, 字号));
        总 += 段高.back();
    }
    版式 版{{""}, 宽, 字号, 0};
    float 本栏 = 0;
    for (size_t i = 0; i < 段.size(); ++i) {
        if (本栏 > 0 && 本栏 + 段高[i] / 2 > 总 / float(栏数) && int(版.栏文.size()) < 栏数) {
            版.栏文.emplace_back();
            本栏 = 0;
        }
        std::string& 栏 = 版.栏文.back();
        栏 += (栏.empty() ? "" : std::string(k段距)) + 段[i];
        本栏 += 段高[i];
    }
    for (const auto& 栏 : 版.栏文) {
        版.高 = std::max(版.高, 量高(尺, 栏, 宽, 字号));
    }
    return 版;
}

bool 放得下(const 版式& 版) {
    return 版.高 + 2 * 悬浮提示::边距 + 悬浮提示::胶条 <= k最高;
}

// Only a text no card of the game comes near (a player-made card crammed with keywords) gets smaller
// letters, so that it still fits the view.
版式 排版(eng::TextLabel& 尺, const std::string& 文) {
    for (const float 宽 : k单栏宽) {
        const 版式 版{{文}, 宽, 基准字号(), 量高(尺, 文, 宽, 基准字号())};
        if (放得下(版)) {
            return 版;
        }
    }
    const auto 段 = 分段(文);
    for (const auto& [栏数, 宽] : k多栏) {
        if (const 版式 版 = 分栏(尺, 段, 栏数, 宽, 基准字号()); 放得下(版)) {
            return 版;
        }
    }
    const auto [栏数, 宽] = k多栏[std::size(k多栏) - 1];
    版式 版;
    for (float 号 = 基准字号() * 0.9f;; 号 *= 0.9f) {
        版 = 分栏(尺, 段, 栏数, 宽, 号);
        if (放得下(版) || 号 < k最小字号) {
            return 版;
        }
    }
}

eng::TextLabel& 加一栏(const eng::TextLabel& 样) {
    eng::GameObject& o = 样.world().create("文字", 样.object().parent());
    o.transform.local_position.z = 样.object().transform.local_position.z;
    auto& 栏 = o.add<eng::TextLabel>();
    栏.sorting_layer = 样.sorting_layer;
    栏.order_in_layer = 样.order_in_layer;
    栏.face = 样.face;
    栏.color = 样.color;
    栏.align = 样.align;
    return 栏;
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
    标签.font_size = 基准字号();
    标签.face = eng::FontFace::Body;
    标签.color = k纸上墨色;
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
    提示.建起();
    return &提示;
}

void 接上悬浮提示() {
    战斗接口::打开悬浮提示 = [](eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边) {
        ::打开悬浮提示(世界, 原介绍, 旁边);
    };
}

// At once rather than at its start, so that the panel shows in the frame it was asked for.
void 悬浮提示::建起() {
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

// A note fades after the pointer that left it; the keyboard's frame jumps, and a fading note would follow
// the aim onto what the frame holds next, so there it goes at once.
void 悬浮提示::关闭(const 消息数据&) {
    透明度 = 0;
    if (world().input().aimed()) {
        object().destroy();
    }
}

bool 悬浮提示::建文字() {
    const auto 文 = 悬浮提示文字(原介绍);
    if (!文 || !文字 || !子Image || !子物体) {
        return false;
    }
    object().add<悬浮提示内容>().文字 = *文;
    const 版式 版 = 排版(*文字, *文);
    栏_ = {文字};
    for (size_t j = 1; j < 版.栏文.size(); ++j) {
        栏_.push_back(&加一栏(*文字));
    }
    const float 总宽 = float(版.栏文.size()) * 版.栏宽 + float(版.栏文.size() - 1) * k栏距;
    板尺寸 = {总宽 + 2 * 边距, 取整到格(版.高 + 2 * 边距 + 胶条)};
    for (size_t j = 0; j < 栏_.size(); ++j) {
        eng::TextLabel& 栏 = *栏_[j];
        栏.text = 版.栏文[j];
        栏.font_size = 版.字号;
        栏.rect = {版.栏宽, 1};
        栏.rect.y = 栏.preferred_height();
        栏.object().transform.local_position.x = 边距 + float(j) * (版.栏宽 + k栏距) + 版.栏宽 / 2;
        栏.object().transform.local_position.y = 板尺寸.y - 胶条 - 边距 - 栏.rect.y / 2;
    }
    子Image->set_picture(提示框图名(int(std::lround(板尺寸.x * 100)), int(std::lround(板尺寸.y * 100))));
    子Image->size = 板尺寸;
    子物体->transform.local_position = {板尺寸.x / 2, 板尺寸.y / 2, 0};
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
    return 留在视野内(p, {宽, 高});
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
    return 留在视野内(p, 板尺寸);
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
    float a = 文字->color.a;
    a += (透明度 - a) / 15;
    for (eng::TextLabel* 栏 : 栏_) {
        栏->color.a = a;
    }
    子Image->color.a = a / 1.4f;
    if (std::floor(a * 1000) == 0) {
        object().destroy();
    }
}
