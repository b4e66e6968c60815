/*
 * Builds a test scene in code, with no asset files for its pictures: small generator functions
 * paint them pixel by pixel when they are asked for by name. The build function places cards,
 * labels, a line and a particle burst at fixed positions, then adds a driver object whose
 * components keep things moving and show a window. The driver holds plain pointers to the burst
 * and the spinning card, so those two must live as long as it does.
 */
#include "engine/check_scene.h"

#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

#include <imgui.h>

#include <cmath>

namespace eng {

namespace {
constexpr const char* kWindowText = "引擎检查窗口：中文输入与按钮";
constexpr const char* kButtonText = "点我";

// A soft disc with a darker rim, in the given colour.
PicturePtr disc(const std::string& name, int size, Color c) {
    // For size 64 the radius is 31: alpha is full up to distance 30 from the centre, 0.5 at 30.5
    // and zero from 31 on, which smooths the edge. The darker rim starts beyond distance 27.
    std::vector<uint32_t> px(size_t(size) * size);
    const float r = size / 2.f - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f);
            const float alpha = std::clamp(r - d, 0.f, 1.f);
            const float shade = d > r - 4 ? 0.6f : 1.f;
            const auto R = uint32_t(c.r * shade * 255), G = uint32_t(c.g * shade * 255),
                       B = uint32_t(c.b * shade * 255);
            // Red sits in the lowest byte and alpha in the highest; sheet() packs its pixels the
            // same way.
            px[size_t(y) * size + x] = R | G << 8 | B << 16 | uint32_t(alpha * 255) << 24;
        }
    }
    return std::make_shared<Picture>(name, size, size, std::move(px));
}

// A card-shaped sheet with a coloured band at the top, so rotation and flips are visible.
PicturePtr sheet(const std::string& name, Color band) {
    const int w = 120, h = 170;
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            // The band stops at x = 80 of 120, so the picture is uneven from left to right as well
            // as from top to bottom, and a horizontal flip can be seen.
            Color c = y < 40 && x < 80 ? band : Color{0.96f, 0.92f, 0.85f, 1};
            if (edge) {
                c = {0.23f, 0.23f, 0.23f, 1};
            }
            px[size_t(y) * w + x] =
                uint32_t(c.r * 255) | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255) << 16 | 255u << 24;
        }
    }
    return std::make_shared<Picture>(name, w, h, std::move(px));
}

// Draws a picture for the names this scene uses and gives null for any other name.
PicturePtr check_picture(const std::string& name) {
    if (name == "检查/星") {
        return disc(name, 64, {0.95f, 0.75f, 0.2f, 1});
    }
    if (name == "检查/卡") {
        return sheet(name, {0.35f, 0.6f, 0.3f, 1});
    }
    if (name == "检查/点") {
        return disc(name, 16, {1, 1, 1, 1});
    }
    return nullptr;
}

// Creates a card at the given place, with its rotation in degrees, and returns the object so that
// the caller can change it further.
GameObject& sprite(World& w, const char* name, Vec3 pos, Vec3 euler, const char* layer, int order) {
    GameObject& o = w.create(name);
    o.transform.local_position = pos;
    o.transform.local_euler = euler;
    auto& sr = o.add<SpriteRenderer>();
    sr.set_picture("检查/卡");
    sr.sorting_layer = layer;
    sr.order_in_layer = order;
    return o;
}

// Replays the particle burst every second and spins one sprite, so motion shows in scripted runs.
struct CheckAnimator final : Component {
    ParticleBurst* burst = nullptr;
    GameObject* spinner = nullptr;
    // Both pointers must be set before this runs. The scene sets them right after adding the
    // component.
    void start() override { burst->play(); }
    void update() override {
        // Turns 90 degrees per unit of time and wraps at 360, so time 5 gives 450, then 90. The
        // angle comes from the clock alone and replaces the y rotation the card was created with.
        spinner->transform.local_euler.y = float(std::fmod(world().time().time * 90, 360));
        // There is no timer: the burst starts again on the first update after it has ended.
        if (!burst->playing()) {
            burst->play();
        }
    }
};

struct CheckWindow final : Component {
    // The size includes the closing zero, which leaves 127 bytes, or 42 Chinese characters at
    // three bytes each in UTF-8.
    char buffer[128] = "";
    int clicks = 0;
    void on_gui() override {
        ImGui::SetNextWindowPos({860, 40}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({380, 150}, ImGuiCond_FirstUseEver);
        ImGui::Begin("引擎检查");
        ImGui::TextUnformatted(kWindowText);
        // ImGui hides a label that starts with ## and uses it only as the field's identity.
        ImGui::InputText("##输入", buffer, sizeof buffer);
        if (ImGui::Button(kButtonText)) {
            ++clicks;
        }
        ImGui::SameLine();
        ImGui::Text("%d", clicks);
        // ImGui needs End after each Begin, even for a collapsed window, so the result of Begin is
        // not tested.
        ImGui::End();
    }
};

void build(World& w) {
    // This comes first because the particle picture is fetched by name further down, while the
    // scene is still being built.
    w.resources().add_picture_generator(check_picture);
    // The world may be built without an application or without a GUI layer, and then there is no
    // font to add glyphs to.
    if (App::exists() && App::current().gui()) {
        App::current().gui()->add_glyphs(kWindowText);
        App::current().gui()->add_glyphs(kButtonText);
        App::current().gui()->add_glyphs("引擎检查输入");
    }
    // The first three cards step 0.7 right and 0.3 down, each on another sorting layer, so the
    // layer order shows where they overlap.
    sprite(w, "默认层", {-6, 2.5f, 0}, {0, 0, 15}, "Default", 0);
    sprite(w, "单位层", {-5.3f, 2.2f, 0}, {0, 0, -10}, "单位", 0);
    auto& flipped = sprite(w, "翻转", {-4.6f, 1.9f, 0}, {}, "kards", 0);
    flipped.get<SpriteRenderer>()->flip_x = true;
    auto& spinner = sprite(w, "旋转", {-6, -1.5f, 0}, {0, 60, 0}, "UI", 0);
    // Tilted 60 degrees about x, the card keeps cos 60, or half, of its height in the xy plane.
    sprite(w, "压扁", {-4, -1.5f, 0}, {60, 0, 0}, "UI", 1);

    GameObject& title = w.create("富文本");
    title.transform.local_position = {1.5f, 2.5f, 0};
    auto& label = title.add<TextLabel>();
    label.rect = {9, 3};
    label.font_size = 5;
    label.text = "<b>粗体字</b> <u>下划线</u> <color=red>红色</color> <color=#2E7D32>绿色</color><br>"
                 "<size=150%>放大</size> <size=3>小字</size> 纸片<sprite name=\"检查/星\">×3";
    label.color = {0.23f, 0.23f, 0.23f, 1};

    GameObject& body = w.create("正文");
    body.transform.local_position = {1.5f, -0.5f, 0};
    auto& text = body.add<TextLabel>();
    text.rect = {9, 2.5f};
    text.font_size = 4;
    text.face = FontFace::Title;
    text.text = "你小时候画过这些东西，对吧。现在它们活了。";
    text.color = {0.1f, 0.25f, 0.5f, 1};

    GameObject& line = w.create("折线");
    auto& lr = line.add<LineRenderer>();
    lr.points = {{-3, -3.5f, 0}, {-1, -2.5f, 0}, {1, -3.8f, 0}, {3, -2.8f, 0}, {5, -3.6f, 0}};
    // Width and colour differ between the two ends, so the change along the line can be seen.
    lr.start_width = 0.05f;
    lr.end_width = 0.2f;
    lr.start_color = {0.8f, 0.2f, 0.2f, 1};
    lr.end_color = {0.2f, 0.3f, 0.8f, 1};

    GameObject& sparks = w.create("粒子");
    sparks.transform.local_position = {6.5f, -2.5f, 0};
    auto& burst = sparks.add<ParticleBurst>();
    burst.picture = w.resources().picture("检查/点");
    burst.color = {0.95f, 0.6f, 0.2f, 1};
    burst.sorting_layer = "UI";

    GameObject& canvas = w.create("画布");
    canvas.add<Canvas>();
    // This label is a child of the canvas, while the two labels above stand directly in the world.
    GameObject& corner = w.create("置顶文字", &canvas);
    corner.transform.local_position = {-6.5f, 4.4f, 0};
    auto& corner_text = corner.add<TextLabel>();
    corner_text.text = "置顶文字层";
    corner_text.font_size = 3;
    corner_text.color = {0.5f, 0.1f, 0.4f, 1};

    GameObject& driver = w.create("检查驱动");
    auto& anim = driver.add<CheckAnimator>();
    anim.burst = &burst;
    anim.spinner = &spinner;
    driver.add<CheckWindow>();
    w.vignette_intensity = 0.3f;
}
} // namespace

// Only registers the build function under the scene's name; nothing is created here.
void register_check_scene(World& w) {
    w.register_scene(kCheckSceneName, build);
}

} // namespace eng
