// 回合横幅: watches the turn phase and number. A player turn begins when the phase becomes 1 or when the
// turn number moves on while it stays 1 (an extra turn); the other side's turn when the phase leaves 1
// for 2. The battle's setup (0 to 2) says nothing.
#include "frontend/turn_banner.h"
#include "frontend/scene_basics.h"

#include "core/picture_names.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <string>

namespace {
constexpr int k横幅画布层序 = 900;
constexpr eng::Vec2 k纸条尺寸{5.2f, 1.3f};
} // namespace

void 回合横幅::start() {
    设透明(0);
}

void 回合横幅::update() {
    const int 阶段 = 牌本体::回合阶段, 回合 = 牌本体::回合数;
    const char* 文本 = nullptr;
    if (阶段 == 1 && (上次阶段_ != 1 || 回合 != 上次回合_)) {
        文本 = 我方文字;
    } else if (阶段 == 2 && 上次阶段_ == 1) {
        文本 = 对方文字;
    }
    上次阶段_ = 阶段;
    上次回合_ = 回合;
    if (文本) {
        stop_sequence(序列_);
        序列_ = start_sequence(展示(文本));
    }
}

eng::Sequence 回合横幅::展示(const char* 文本) {
    if (!文字) {
        co_return;
    }
    文字->text = 文本;
    设透明(1);
    const int n = int(文字->characters().size());
    const double 起 = world().time().time;
    for (int i = 1; i <= n; ++i) {
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    co_await eng::Until{[this, 起] { return world().time().time - 起 >= 显示秒数; }};
    const double 淡起 = world().time().time;
    for (double t = 0; t < 淡出秒数; t = world().time().time - 淡起) {
        设透明(float(1 - t / 淡出秒数));
        co_await eng::NextFrame{};
    }
    设透明(0);
}

void 回合横幅::设透明(float a) {
    if (文字) {
        文字->color.a = a;
    }
    if (纸条) {
        纸条->color.a = a;
        纸条->enabled = a > 0;
    }
}

回合横幅& 放置回合横幅(eng::World& 世界) {
    eng::GameObject& 层 = 世界.create("回合横幅层");
    层.add<eng::Canvas>().order = k横幅画布层序;
    eng::GameObject& o = 世界.create("回合横幅", &层);
    auto& 纸 = o.add<eng::SpriteRenderer>();
    纸.set_picture(图名::提示纸条);
    纸.size = k纸条尺寸;
    纸.sorting_layer = "UI";
    eng::GameObject& 字 = 世界.create("文字", &o);
    字.transform.local_position.z = -0.01f;
    auto& 标签 = 字.add<eng::TextLabel>();
    标签.font_size = 6.5f;
    标签.align = eng::TextAlign::Center;
    标签.face = eng::FontFace::Title;
    标签.color = k纸上墨色;
    标签.sorting_layer = "UI";
    标签.order_in_layer = 1;
    auto& 横幅 = o.add<回合横幅>();
    横幅.文字 = &标签;
    横幅.纸条 = &纸;
    return 横幅;
}
