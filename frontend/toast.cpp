// 显示文字: the toast display. Message 500 types its text out, holds it and erases it again; a new toast
// cuts off the one being shown.
#include "frontend/toast.h"

#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/text_label.h"
#include "engine/world.h"

namespace {
// Above the other screen-space layers, so no screen covers its toasts.
constexpr int kCanvasOrder = 1000;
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
    序列_ = start_sequence(打字(转文字(数据)));
}

// One tick per raw character, tags included, although the label shows only the visible ones.
eng::Sequence 显示文字::打字(std::string 文本) {
    if (!文字) {
        co_return;
    }
    文字->text = 文本;
    const int n = 字符数(文本);
    for (int i = 1; i <= n; ++i) {
        播放音效();
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    co_await eng::Seconds{停留秒数};
    for (int i = n; i >= 0; --i) {
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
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
    层.add<eng::Canvas>().order = kCanvasOrder;
    eng::GameObject& 对象 = 世界.create("显示文字", &层);
    对象.transform.local_position = {0, 1.6f, 0};
    auto& 标签 = 对象.add<eng::TextLabel>();
    标签.sorting_layer = "UI";
    标签.rect = {14, 1.6f};
    标签.font_size = 4.5f;
    标签.align = eng::TextAlign::Center;
    标签.color = {0.16f, 0.14f, 0.12f, 1};
    标签.face = eng::FontFace::Body;
    return 对象.add<显示文字>();
}
