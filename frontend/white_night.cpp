// 特效.
#include "frontend/white_night.h"

#include "battle/unit.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"
#include "frontend/sound.h"

#include <cmath>

namespace {
// Drops the last two characters (UTF-8 code points) of a picture name: "豌豆射手单位" → "豌豆射手".
std::string 去掉末两字(std::string 名) {
    for (int i = 0; i < 2 && !名.empty(); ++i) {
        size_t n = 名.size() - 1;
        // Bytes of the form 10xxxxxx continue a character, so this steps back to its first byte
        // and the resize cuts the whole character. Six Chinese characters of 3 bytes go from 18
        // bytes to 12; a name of two or fewer ends empty.
        while (n > 0 && (static_cast<unsigned char>(名[n]) & 0xC0) == 0x80) {
            --n;
        }
        名.resize(n);
    }
    return 名;
}

eng::TextLabel& 标签(eng::World& 世界, eng::GameObject& 父, eng::Vec3 位置, float 字号) {
    auto& o = 世界.create("文字", &父);
    o.transform.local_position = 位置;
    auto& t = o.add<eng::TextLabel>();
    t.font_size = 字号;
    t.align = eng::TextAlign::Center;
    // Alpha starts at 0; 演出 fades each label in.
    t.color = {0.98f, 0.96f, 0.88f, 0};
    t.sorting_layer = "UI";
    t.order_in_layer = 5;
    return t;
}
} // namespace

std::vector<单位*> 白夜使徒(eng::World& 世界) {
    std::vector<单位*> 使徒;
    for (auto* u : 世界.find_all<单位>()) {
        // The cap matters beyond the story: 演出 uses the position in this list as an index into
        // 文字数组, which is filled for 使徒数 names.
        if (u->阵营 == 单位::待回手 && int(使徒.size()) < 特效::使徒数) {
            使徒.push_back(u);
        }
    }
    return 使徒;
}

std::string 特效::使徒台词(int k, const std::string& 名, const std::string& 前一位) {
    switch (k) {
    case 1:
        return 名 + "，你是最先醒来的那一位。";
    case 2:
        return 名 + "，放下手里的一切，跟我走吧。";
    case 3:
        return 名 + "，你的沉默比任何话语都响亮。";
    case 4:
        return 前一位 + "与" + 名 + "，你们是同一只手上的两根手指。";
    case 5:
        return 名 + "，你的疑问会由白昼来回答。";
    case 6:
        return 名 + "，" + 名 + "，" + 名 + "——我呼唤你三次，你也回应了三次。";
    case 7:
        return 名 + "，你曾被画在纸上，如今你被记起。";
    case 8:
        return 名 + "，你的伤口就是你的门。";
    case 9:
        return 名 + "，不要回头，身后只剩下夜。";
    case 10:
        return 名 + "，去为后来的人点一盏灯。";
    case 11:
        return 名 + "，连你的背叛也是仪式的一部分。";
    default:
        return "十二位已经到齐。白夜降临，再也无人需要睡眠。";
    }
}

// 字幕 and each entry of 文字数组 must be set by now, as they are used without a check; 放置白夜特效 fills
// them right after adding the component.
void 特效::start() {
    字幕->color.a = 0;
    for (auto* t : 文字数组) {
        t->object().set_active(false);
    }
    字幕->object().set_active(false);
    start_sequence(演出());
}

eng::Sequence 特效::演出() {
    auto& t = object().transform;
    std::vector<std::string> 名字;
    // The names are copied before the first wait, so units that leave the board during the show do
    // not matter. Without a picture name, 单位 is added to the unit's name so that the cut removes
    // just that.
    for (auto* u : 白夜使徒(world())) {
        名字.push_back(去掉末两字(u->图名.empty() ? u->名字 + "单位" : u->图名));
    }
    for (size_t k = 0; k < 名字.size(); ++k) {
        if (!音效.empty()) {
            播放音效(world(), 音效.front());
        }
        eng::TextLabel* 名签 = 文字数组[k];
        字幕->text = 使徒台词(int(k) + 1, 名字[k], k > 0 ? 文字数组[k - 1]->text : "");
        名签->text = 名字[k];
        for (auto* l : {字幕, 名签}) {
            // Cleared before the labels are switched on, so the caption, shared by all the names,
            // does not flash at the alpha the last round left.
            l->color.a = 0;
            l->object().set_active(true);
        }
        for (进度条 进度; 进度.未完(); 进度.前进()) {
            // The scale is not reset between names, so the picture goes on growing from 0.8
            // towards 1 over the whole roll.
            t.local_scale.x = 趋近(t.local_scale.x, 1, 1.f / 50);
            t.local_scale.y = 趋近(t.local_scale.y, 1, 1.f / 50);
            字幕->color.a = 趋近(字幕->color.a, 1, 1.f / 50);
            名签->color.a = 趋近(名签->color.a, 1, 1.f / 50);
            co_await eng::NextFrame{};
        }
        // The easing may stop short of 1, and this name stays up for the rest of the show. The
        // caption needs no such step because the next round clears it.
        名签->color.a = 1;
    }
    // With no names the show comes straight here. The picture swells towards 10 while the caption
    // loses a fiftieth of its alpha each frame, then the whole object goes.
    for (进度条 进度; 进度.未完(); 进度.前进()) {
        t.local_scale.x = 趋近(t.local_scale.x, 10, 1.f / 50);
        t.local_scale.y = 趋近(t.local_scale.y, 10, 1.f / 50);
        字幕->color.a -= 字幕->color.a / 50;
        co_await eng::NextFrame{};
    }
    object().destroy();
}

void 放置白夜特效(eng::World& 世界) {
    eng::GameObject* 画布 = 世界.find("画布");
    if (!画布) {
        return;
    }
    auto& o = 世界.create("白夜特效", 画布);
    o.transform.local_scale = {0.8f, 0.8f, 1};
    auto& 幕 = 世界.create("白夜底", &o);
    auto& 底 = 幕.add<eng::SpriteRenderer>();
    底.set_picture("白夜特效");
    底.size = {17.8f, 10};
    底.sorting_layer = "UI";
    底.order_in_layer = 4;
    auto& 效 = o.add<特效>();
    // Twelve names around an ellipse, the caption underneath.
    for (int i = 0; i < 特效::使徒数; ++i) {
        // Starts at the top and goes clockwise in steps of 30 degrees: i = 0 lands at (0, 3.6), i
        // = 3 at (6.2, 0.4) and i = 6 at (0, -2.8), still above the caption at -3.9.
        const float a = 3.14159265f / 2 - i * 2 * 3.14159265f / 特效::使徒数;
        效.文字数组[size_t(i)] = &标签(世界, o, {std::cos(a) * 6.2f, std::sin(a) * 3.2f + 0.4f, 0}, 3.2f);
    }
    效.字幕 = &标签(世界, o, {0, -3.9f, 0}, 3.6f);
    效.字幕->rect = {15, 1.2f};
    效.音效 = {音名::白夜};
}
