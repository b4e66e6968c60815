// 显示文字: the toast display. A toast stands whole on its paper strip for three seconds and fades; story
// text types itself out, holds and is erased again.
#include "frontend/toast.h"
#include "frontend/scene_basics.h"

#include "core/background.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/text_tools.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

#include <algorithm>
#include <utility>

namespace {
// Above the other screen-space layers, so no screen covers its toasts.
constexpr int k提示画布层序 = 1000;
// Heights of the text's centre, in canvas units: the middle of the screen, and the strip between the
// top edge and a list's top row of cards at its rest offset.
constexpr float k正中高度 = 1.6f, k顶边高度 = 4.5f;
// Paper showing around the text, in canvas units.
constexpr float k纸边横 = 0.45f, k纸边竖 = 0.2f;
constexpr float k字号 = 4.5f;
} // namespace

void 显示文字::awake() {
    if (!文字) {
        文字 = object().get<eng::TextLabel>();
    }
    if (文字) {
        文字->text.clear();
    }
    MessageCenter::Subscribe(消息::提示文字, 消息处理(*this, &显示文字::显示));
}

void 显示文字::显示(const 消息数据& 数据) {
    eng::GameObject* 音响 = world().find("音响");
    音源 = 音响 ? 音响->ref() : eng::ObjectRef{};
    stop_sequence(序列_);
    // Read at each toast: the setting may change while the screen is open.
    if (文字) {
        文字->font_size = 背景::正文字号(k字号);
    }
    const bool 讲 = std::exchange(讲述_, false), 保持 = std::exchange(下条保持_, false);
    const std::string 文本 = 转文字(数据);
    if (讲) {
        保持文本_ = 保持 ? 文本 : "";
    }
    序列_ = start_sequence(讲 ? 打字(文本) : 整条(文本));
}

// One tick per raw character, tags included, although the label shows only the visible ones.
eng::Sequence 显示文字::打字(std::string 文本) {
    if (!文字) {
        co_return;
    }
    文字->text = 文本;
    设透明(1);
    铺纸条(true);
    const int n = 字符数(文本);
    for (int i = 1; i <= n; ++i) {
        播放音效();
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    if (!保持文本_.empty() && 保持文本_ == 文本) {
        co_await eng::Until{[this, &文本] { return 保持文本_ != 文本; }};
    } else {
        co_await eng::Seconds{停留秒数};
    }
    for (int i = n; i >= 0; --i) {
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    铺纸条(false);
}

eng::Sequence 显示文字::整条(std::string 文本) {
    if (!文字) {
        co_return;
    }
    文字->text = 文本;
    文字->max_visible_characters = -1;
    设透明(1);
    铺纸条(true);
    co_await eng::Seconds{停留秒数};
    const double 起 = world().time().time;
    for (double t = 0; t < 淡出秒数; t = world().time().time - 起) {
        设透明(float(1 - t / 淡出秒数));
        co_await eng::NextFrame{};
    }
    文字->max_visible_characters = 0;
    铺纸条(false);
    设透明(1);
    if (!保持文本_.empty()) {
        co_await 打字(保持文本_);
    }
}

// The strip covers the laid-out text with a margin; an empty text shows none.
void 显示文字::铺纸条(bool 显示) {
    if (!纸条 || !文字) {
        return;
    }
    const auto& 字们 = 文字->characters();
    纸条->enabled = 显示 && !字们.empty();
    if (!纸条->enabled) {
        return;
    }
    eng::Vec2 lo = 字们.front().corners[0], hi = lo;
    for (const eng::CharQuad& q : 字们) {
        for (const eng::Vec2& c : q.corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
    }
    纸条->size = {hi.x - lo.x + 2 * k纸边横, hi.y - lo.y + 2 * k纸边竖};
    纸条->object().transform.local_position = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0.01f};
}

void 显示文字::设透明(float a) {
    if (文字) {
        文字->color.a = a;
    }
    if (纸条) {
        纸条->color.a = a;
    }
}

// The sound object belongs to the scene and may go before the toast has finished.
void 显示文字::播放音效() const {
    if (const auto o = 音源.lock()) {
        if (auto* 源 = o->get<eng::AudioSource>()) {
            源->play_one_shot(音效);
        }
    }
}

显示文字& 放置显示文字(eng::World& 世界) {
    eng::GameObject& 层 = 世界.create("显示文字层");
    层.add<eng::Canvas>().order = k提示画布层序;
    eng::GameObject& 对象 = 世界.create("显示文字", &层);
    对象.transform.local_position = {0, k正中高度, 0};
    auto& 标签 = 对象.add<eng::TextLabel>();
    标签.sorting_layer = "UI";
    标签.rect = {14, 1.6f};
    标签.font_size = k字号;
    标签.align = eng::TextAlign::Center;
    标签.color = k纸上墨色;
    标签.face = eng::FontFace::Body;
    auto& 纸 = 世界.create("纸条", &对象).add<eng::SpriteRenderer>();
    纸.set_picture(图名::提示纸条);
    纸.sorting_layer = "UI";
    纸.order_in_layer = -1;
    纸.enabled = false;
    auto& 显示 = 对象.add<显示文字>();
    显示.纸条 = &纸;
    return 显示;
}

void 提示放在顶边(eng::World& 世界) {
    for (显示文字* 显示 : 世界.find_all<显示文字>()) {
        显示->object().transform.local_position.y = k顶边高度;
    }
}

void 讲述(eng::World& 世界, const std::string& 文本, bool 保持) {
    for (显示文字* 显示 : 世界.find_all<显示文字>()) {
        显示->下一条讲述(保持);
    }
    MessageCenter::Broadcast(消息::提示文字, 文本);
}

void 收回讲述(eng::World& 世界) {
    for (显示文字* 显示 : 世界.find_all<显示文字>()) {
        显示->收回();
    }
}
