// BOSS入场.
#include "run/boss_entrance.h"

#include "battle/scene_sound.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

#include <cmath>

namespace {

struct BOSS条目 {
    // Also the name of the boss's picture: start() passes it to set_picture.
    std::string_view 名字;
    eng::Color 底色;
    const char* 标题;
};

// Alpha is 0 in every row because start() copies the colour whole and 入场() fades it in from there.
constexpr BOSS条目 kBOSS表[] = {
    {"变身茄子",
     {0.6f, 0.4f, 0.6f, 0},
     "变身茄子<br><br><size=25%>摹队友，屡欠神韵；<br>仿敌人，终不敌锋芒。<br>今朝见——你，方为临摹之极。</"
     "size>"},
    {"沉默乐团",
     {0.2f, 0.2f, 0.4f, 0},
     "沉默乐团<br><br><size=25%>来自废墟最华丽的演出，<br>即将拉开帷幕！</size>"},
    {"黑森林",
     {0.25f, 0.02f, 0.02f, 0},
     "黑森林<br><br><size=25%>待世界充满了罪孽，<br>这只众生畏惧着的怪鸟就会降临……</size>"},
};

// The whole view, and bars that start and end just outside it.
constexpr eng::Vec2 k入场全屏{17.78f, 10};
constexpr eng::Vec2 k黑边尺寸{17.78f, 7.5f};
// The view reaches 5 up and down; the upper bar's lower edge starts at 13 - 3.75 = 9.25, the lower
// bar's upper edge at -12 + 3.75 = -8.25.
constexpr float k上黑边起 = 13, k下黑边起 = -12, kBOSS起 = 15, k标题起 = -14;
constexpr int k入场层序 = 900;

const BOSS条目* 查BOSS(std::string_view 名字) {
    for (const BOSS条目& 条 : kBOSS表) {
        if (条.名字 == 名字) {
            return &条;
        }
    }
    return nullptr;
}

eng::SpriteRenderer& 入场图层(eng::World& 世界, eng::GameObject& 父, const char* 名, eng::Vec3 位置, int 序) {
    auto& 图 = 世界.create(名, &父).add<eng::SpriteRenderer>();
    图.object().transform.local_position = 位置;
    图.sorting_layer = "UI";
    图.order_in_layer = k入场层序 + 序;
    return 图;
}

eng::TextLabel& 入场标题(eng::World& 世界, eng::GameObject& 父, const char* 名, eng::Vec2 偏移, eng::Color 色,
                         int 序) {
    auto& 字 = 世界.create(名, &父).add<eng::TextLabel>();
    字.object().transform.local_position = {偏移.x, 偏移.y, -0.01f * float(序)};
    字.font_size = 9;
    字.face = eng::FontFace::Title;
    字.align = eng::TextAlign::Center;
    字.color = 色;
    字.sorting_layer = "UI";
    字.order_in_layer = k入场层序 + 序;
    return 字;
}

// Covers one part in 份 of the remaining way, so the movement slows as it nears its goal: from 13
// towards 8 with 40, the first step gives 12.875.
float 趋近值(float 值, float 目标, float 份) {
    return 值 + (目标 - 值) / 份;
}

} // namespace

bool BOSS入场::有入场(std::string_view boss) {
    return 查BOSS(boss) != nullptr;
}

BOSS入场& 搭建BOSS入场(eng::GameObject& o, const std::string& boss) {
    eng::World& 世界 = o.world();
    o.transform.local_position = {0, 0, -350};
    auto& 入 = o.add<BOSS入场>();
    入.BOSS = boss;
    入.音效 = 音名::BOSS入场;
    入.底色 = &入场图层(世界, o, "底色", {}, 0);
    入.底色->set_picture(图名::底色);
    入.底色->size = k入场全屏;
    入.底色->color = {0, 0, 0, 0};
    // The anchor carries the slide and the picture under it the scale, so start() can resize the
    // picture without touching the movement.
    eng::GameObject& 锚 = 世界.create("BOSS位置", &o);
    锚.transform.local_position = {kBOSS起, 0, -0.01f};
    入.BOSS位置 = &锚.transform;
    入.BOSS图 = &入场图层(世界, 锚, "BOSS图", {}, 1);
    // The pointer in each tuple is the member that receives that bar's transform. Order 4 puts the
    // bars above the picture and the title.
    for (auto [名, y, 变] :
         {std::tuple{"上黑边", k上黑边起, &入.上黑边}, {"下黑边", k下黑边起, &入.下黑边}}) {
        auto& 边 = 入场图层(世界, o, 名, {0, y, -0.03f}, 4);
        边.set_picture(图名::底色);
        边.size = k黑边尺寸;
        边.color = {0, 0, 0, 1};
        *变 = &边.object().transform;
    }
    eng::GameObject& 题 = 世界.create("标题", &o);
    题.transform.local_position = {k标题起, 0, -0.02f};
    入.文字影子 = &入场标题(世界, 题, "文字影子", {0.06f, -0.06f}, {0, 0, 0, 0.6f}, 2);
    入.文字 = &入场标题(世界, 题, "文字", {}, {1, 0.97f, 0.9f, 1}, 3);
    return 入;
}

void BOSS入场::start() {
    音源 = 找音响(world());
    if (const BOSS条目* 条 = 查BOSS(BOSS)) {
        if (BOSS图) {
            BOSS图->set_picture(std::string(条->名字));
        }
        if (底色) {
            底色->color = 条->底色;
        }
        if (文字) {
            // Must come before the copy into 文字影子 below, or the shadow would stay empty.
            文字->text = 条->标题;
        }
    }
    if (BOSS图 && BOSS图->picture) {
        // Scaled to about three fifths of the view's width, whatever the picture's own shape.
        const eng::Camera& 镜 = world().camera();
        const float W = 0.6f * 2 * 镜.size * eng::Camera::kAspect;
        const eng::Vec2 原 = BOSS图->world_size();
        // The mean of the scales that bring width and height to W: with W 12, a 6 by 4 picture
        // gets (2 + 3) / 2 = 2.5.
        const float s = (W / 原.x + W / 原.y) / 2;
        BOSS图->object().transform.local_scale = {s, s, 1};
    }
    if (文字影子 && 文字) {
        文字影子->text = 文字->text;
    }
    音响播放(音源, 音效, 2);
    start_sequence(入场());
}

eng::Sequence BOSS入场::入场() {
    // The label's parent is the title node, so moving it takes the text and its shadow along.
    auto& 题 = 文字->object().parent()->transform.local_position;
    // c only counts frames: losing a fortieth each time, it falls from 1000 to below 1 after 273.
    // The easing is 90% done after about 91, so the remainder serves as the pause on show.
    for (float c = 1000; std::floor(c) > 0; c -= c / 40) {
        底色->color.a += (1 - 底色->color.a) / 40;
        上黑边->local_position.y = 趋近值(上黑边->local_position.y, 8, 40);
        下黑边->local_position.y = 趋近值(下黑边->local_position.y, -7.5f, 40);
        BOSS位置->local_position.x = 趋近值(BOSS位置->local_position.x, 4, 40);
        题.x = 趋近值(题.x, -3, 40);
        co_await eng::NextFrame{};
    }
    // The way out takes 136 frames, c falling from 100 by a thirtieth each time.
    for (float c = 100; std::floor(c) > 0; c -= c / 30) {
        底色->color.a -= 底色->color.a / 30;
        上黑边->local_position.y = 趋近值(上黑边->local_position.y, 13, 30);
        下黑边->local_position.y = 趋近值(下黑边->local_position.y, -12, 30);
        BOSS位置->local_position.x = 趋近值(BOSS位置->local_position.x, 15, 30);
        // The title keeps the share of 40, so it leaves more slowly than the rest.
        题.x = 趋近值(题.x, -14, 40);
        co_await eng::NextFrame{};
    }
    object().destroy();
}
