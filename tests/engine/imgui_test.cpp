// The immediate-mode window layer: drawing on the software renderer, scripted clicks and typing, the glyph
// atlas growing with registered text, and fonts that cannot be used.
#include "engine/font.h"
#include "engine/imgui_layer.h"
#include "engine/log.h"
#include "engine/render.h"
#include "tests/support/colour_vision.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr int kW = 640, kH = 360;
const SDL_Color kBackground{40, 90, 60, 255}; // far from every colour of the paper style

struct Rect {
    ImVec2 min, max;
    ImVec2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Reads the item submitted last, so it has to be called before the next widget and while its
// window is still open.
Rect last_item() {
    return {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
}

// Collects error lines while alive.
struct LogCapture {
    std::vector<std::string> errors;
    // Declared after errors, because the sink is registered while the members are being set up and
    // may write to errors from then on. The sink holds the address of this object, so the object
    // must not be copied or moved.
    int id = add_log_sink([this](LogLevel level, std::string_view msg) {
        if (level == LogLevel::Error) {
            errors.emplace_back(msg);
        }
    });
    ~LogCapture() { remove_log_sink(id); }
};

// A 640x360 software target, as headless screenshots use.
struct Canvas {
    // RGBA32 names the byte order in memory, R first on either endianness, which is what at()
    // reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        retire_renderer(renderer);
        SDL_FreeSurface(surface);
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(renderer);
    }
    SDL_Color at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than 4 * width. Callers keep x and y
        // inside the canvas.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Fraction of pixels in the rectangle that pass the test.
    template <class Pred> double share(const Rect& r, Pred pred) const {
        // The maximum edges are excluded: x from 561 to 620 covers 59 columns. An empty rectangle
        // gives 0 instead of a division by zero, so a lower bound on the share fails for it.
        int hits = 0, total = 0;
        for (int y = int(r.min.y); y < int(r.max.y); ++y) {
            for (int x = int(r.min.x); x < int(r.max.x); ++x) {
                hits += pred(at(x, y)) ? 1 : 0;
                ++total;
            }
        }
        return total ? double(hits) / total : 0;
    }
};

int differing_pixels(const Canvas& a, const Canvas& b, const Rect& r) {
    int n = 0;
    for (int y = int(r.min.y); y < int(r.max.y); ++y) {
        for (int x = int(r.min.x); x < int(r.max.x); ++x) {
            const SDL_Color p = a.at(x, y), q = b.at(x, y);
            n += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    }
    return n;
}

bool is_background(SDL_Color c) {
    return c.r == kBackground.r && c.g == kBackground.g && c.b == kBackground.b;
}
// The style's text colour, or close to it where a glyph covers the pixel fully.
bool is_ink(SDL_Color c) {
    return c.r < 120 && c.g < 100 && c.b < 80;
}

class ImGuiLayerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SDL_Init(0); }

    void SetUp() override {
        font_ = find_font("Noto Sans CJK SC");
        // A fatal failure here makes the test framework skip the test body, so tests can use
        // layer_ without checking it.
        ASSERT_TRUE(font_) << "Noto Sans CJK SC is not installed (fonts-noto-cjk)";
        ASSERT_TRUE(layer_.init(font_->path, font_->index, 18));
    }

    // One frame: the queued events become this frame's input, then the window code runs.
    void frame(const std::function<void()>& ui) {
        // The order matters: begin_frame has to take the queued events before new_frame reads the
        // input, and ui may call ImGui only while the frame is open. Rendering is left to the
        // tests, so one finished frame can be drawn on several renderers.
        input_.begin_frame();
        layer_.new_frame(input_, 1.0 / 60, kW, kH, input_.pointer_screen());
        ui();
        layer_.end_frame();
    }

    // A window with a Chinese label and a button, at a fixed place.
    void dialog(int* clicks = nullptr) {
        ImGui::SetNextWindowPos({100, 60});
        ImGui::SetNextWindowSize({320, 180});
        ImGui::Begin("牌组设置", nullptr, ImGuiWindowFlags_NoSavedSettings);
        const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        window_ = {pos, {pos.x + size.x, pos.y + size.y}};
        ImGui::TextUnformatted("选择你的牌组");
        label_ = last_item();
        // Button stands first in the condition because the call also draws it; with clicks null it
        // must still be submitted.
        if (ImGui::Button("确定") && clicks) {
            ++*clicks;
        }
        button_ = last_item();
        ImGui::End();
    }

    // The plain FindGlyph would hand back the fallback glyph for a missing character and hide that
    // it is absent.
    bool in_atlas(ImWchar c) const { return ImGui::GetFont()->FindGlyphNoFallback(c) != nullptr; }

    std::optional<FontFile> font_;
    ImGuiLayer layer_;
    Input input_;
    Rect window_, label_, button_;
};

TEST_F(ImGuiLayerTest, DrawsWindowWithChineseTextOnSoftwareRenderer) {
    layer_.add_glyphs("牌组设置选择你的确定");
    Rect narrow;
    frame([&] {
        dialog();
        // A button wider than its window, which must cut it off.
        ImGui::SetNextWindowPos({460, 60});
        ImGui::SetNextWindowSize({100, 80});
        ImGui::Begin("窄", nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
        ImGui::Button("确定", {300, 40});
        const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        narrow = {pos, {pos.x + size.x, pos.y + size.y}};
        ImGui::End();
    });
    Canvas canvas;
    canvas.clear();
    // It contains both windows, so it cuts nothing the test measures. It is here to be found
    // unchanged after render.
    const SDL_Rect outer_clip{5, 5, 630, 350};
    SDL_RenderSetClipRect(canvas.renderer, &outer_clip);
    layer_.render(canvas.renderer);

    EXPECT_GT(canvas.share(window_, [](SDL_Color c) { return !is_background(c); }), 0.99);
    EXPECT_TRUE(is_background(canvas.at(50, 300))) << "drew outside the window";
    // Glyphs, not solid boxes: part of the label is ink and part is paper.
    const double ink = canvas.share(label_, is_ink);
    EXPECT_GT(ink, 0.05);
    EXPECT_LT(ink, 0.6);
    // The narrow window ends at x 560 and its button would run past 760. The strip from 561 to 620
    // is where the overflow would show.
    const Rect right_of_narrow{{narrow.max.x + 1, narrow.min.y}, {narrow.max.x + 60, narrow.max.y}};
    EXPECT_EQ(canvas.share(right_of_narrow, is_background), 1.0) << "the button ran out of its window";

    SDL_Rect clip{};
    SDL_RenderGetClipRect(canvas.renderer, &clip);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(canvas.renderer));
    EXPECT_TRUE(SDL_RectEquals(&clip, &outer_clip)) << "the caller's clip rectangle was not restored";
}

// Text from the peer adds at most its budget of new glyphs; past it a character the atlas lacks is "?",
// and characters already there cost nothing.
TEST_F(ImGuiLayerTest, OutsideTextAddsGlyphsOnlyWithinItsBudget) {
    layer_.add_glyphs("牌组");
    int budget = 2;
    EXPECT_EQ(layer_.admit_glyphs("牌龘a龗组齉", budget), "牌龘a龗组?");
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(layer_.admit_glyphs("龘龗齾", budget), "龘龗?") << "admitted once, shown from then on";
    frame([&] { dialog(); });
    EXPECT_TRUE(in_atlas(0x9F98));  // 龘
    EXPECT_TRUE(in_atlas(0x9F97));  // 龗
    EXPECT_FALSE(in_atlas(0x9F49)); // 齉
}

// The windows' text is plain 18 px type: 4.5:1 on every surface it is written on, each surface blended by
// its alpha over the window's paper, the paper over the desk (WindowBg is nearly opaque).
TEST_F(ImGuiLayerTest, TextReadsAtFourAndAHalfToOneOnEverySurfaceOfThePaperStyle) {
    const ImVec4* c = ImGui::GetStyle().Colors;
    const auto 八位 = [](ImVec4 v) {
        return 测试::颜色{int(std::lround(v.x * 255)), int(std::lround(v.y * 255)),
                          int(std::lround(v.z * 255))};
    };
    const auto 叠 = [](ImVec4 上, ImVec4 下) {
        return ImVec4{上.x * 上.w + 下.x * (1 - 上.w), 上.y * 上.w + 下.y * (1 - 上.w),
                      上.z * 上.w + 下.z * (1 - 上.w), 1};
    };
    const ImVec4 纸 = c[ImGuiCol_WindowBg];
    const double 字 = 测试::相对亮度(八位(c[ImGuiCol_Text]));
    for (const ImGuiCol_ 面 :
         {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered,
          ImGuiCol_FrameBgActive, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_MenuBarBg,
          ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_Header,
          ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive, ImGuiCol_Tab, ImGuiCol_TabHovered,
          ImGuiCol_TabActive, ImGuiCol_TextSelectedBg}) {
        const double 底 = 测试::相对亮度(八位(叠(c[面], 纸)));
        EXPECT_GE(测试::对比度(字, 底), 4.5) << ImGui::GetStyleColorName(面);
    }
}

TEST_F(ImGuiLayerTest, FontTextureFollowsTheRendererAfterOneIsRetired) {
    layer_.add_glyphs("牌组设置选择你的确定");
    frame([&] { dialog(); });
    {
        // The inner scope retires the first renderer before the second is made. No new frame comes
        // between, so render has to supply the font texture again for the same finished frame.
        Canvas first;
        layer_.render(first.renderer);
    }
    Canvas second;
    second.clear();
    layer_.render(second.renderer);
    EXPECT_GT(second.share(label_, is_ink), 0.05);
}

TEST_F(ImGuiLayerTest, ScriptedClickPressesButton) {
    struct Case {
        const char* name;
        bool same_frame; // press and release queued before one frame
    };
    for (const Case& c : {Case{"over two frames", false}, Case{"within one frame", true}}) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        frame([&] { dialog(&clicks); });
        const ImVec2 at = button_.centre();
        input_.push(InputEvent::move({at.x, at.y}));
        input_.push(InputEvent::press(0));
        if (c.same_frame) {
            input_.push(InputEvent::release(0));
        }
        // Both cases give the same counts: 0 after this frame and 1 after the next. A release
        // queued together with its press therefore takes effect one frame later, and a quick click
        // is not lost; the second release in that case changes nothing.
        frame([&] { dialog(&clicks); });
        EXPECT_TRUE(layer_.wants_mouse());
        EXPECT_EQ(clicks, 0) << "a button fires on release";
        input_.push(InputEvent::release(0));
        frame([&] { dialog(&clicks); });
        EXPECT_EQ(clicks, 1);
        input_.push(InputEvent::move({20, 340}));
        frame([&] { dialog(&clicks); });
        EXPECT_FALSE(layer_.wants_mouse());
    }
}

// Text fields: typing, editing keys and the clipboard.
class ImGuiTextFieldTest : public ImGuiLayerTest {
  protected:
    void SetUp() override {
        ImGuiLayerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the frames below would run on a layer that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        layer_.set_clipboard_hooks([this] { return system_clipboard_; },
                                   [this](const std::string& s) { system_clipboard_ = s; });
        // The field takes the focus on the frame after asking for it, as after a click.
        frame([&] { field(true); });
        frame([&] { field(); });
    }

    void field(bool focus = false) {
        ImGui::SetNextWindowPos({20, 20});
        ImGui::Begin("名字", nullptr, ImGuiWindowFlags_NoSavedSettings);
        if (focus) {
            ImGui::SetKeyboardFocusHere();
        }
        ImGui::InputText("##name", buffer_.data(), buffer_.size());
        ImGui::End();
    }

    void type(std::string text) {
        input_.push(InputEvent::typed(std::move(text)));
        frame([&] { field(); });
    }
    // One frame per key (a text field takes one editing key a frame), each pressed and released again
    // before its frame, with Ctrl held around it when asked.
    void keys(std::initializer_list<Key> ks, bool ctrl = false) {
        for (Key k : ks) {
            if (ctrl) {
                input_.push(InputEvent::key_press(Key::LeftCtrl));
            }
            input_.push(InputEvent::key_press(k));
            input_.push(InputEvent::key_release(k));
            if (ctrl) {
                input_.push(InputEvent::key_release(Key::LeftCtrl));
            }
            frame([&] { field(); });
        }
    }
    std::string text() const { return buffer_.data(); }

    std::array<char, 128> buffer_{};
    std::string system_clipboard_;
};

TEST_F(ImGuiTextFieldTest, TypedTextLandsInTheFieldAndInTheAtlas) {
    type("abc");
    EXPECT_TRUE(layer_.wants_text_input());
    type("你好");
    EXPECT_EQ(text(), "abc你好");
    // Registered on arrival, so the frame that shows them already has them.
    EXPECT_TRUE(in_atlas(0x4F60)); // 你
    EXPECT_TRUE(in_atlas(0x597D)); // 好

    // Editing goes by character, not by byte: one Backspace removes all three UTF-8 bytes of 好.
    keys({Key::Backspace});
    EXPECT_EQ(text(), "abc你");
    keys({Key::Home, Key::Delete});
    EXPECT_EQ(text(), "bc你");
    // After Home and Delete the cursor is at the start, so Left has nowhere to go; End takes it
    // behind 你, which Backspace deletes. Ctrl+Z then brings back that one deletion and not the
    // earlier ones.
    keys({Key::Left, Key::End, Key::Backspace});
    EXPECT_EQ(text(), "bc");
    keys({Key::Z}, true);
    EXPECT_EQ(text(), "bc你");
}

TEST_F(ImGuiTextFieldTest, CopyAndPasteGoThroughTheHooks) {
    type("牌组一");
    keys({Key::A, Key::C}, true);
    EXPECT_EQ(system_clipboard_, "牌组一");

    // Changed behind the field's back to a character not seen before, so the paste must read the
    // hook and must register a new glyph.
    system_clipboard_ = "卡";
    // Ends the selection left by Ctrl+A; otherwise the paste would replace the text and leave only
    // 卡.
    keys({Key::End});
    keys({Key::V}, true);
    EXPECT_EQ(text(), "牌组一卡");
    // The paste happens during a frame, and its glyph can enter the atlas only when the next one
    // starts.
    frame([&] { field(); });
    EXPECT_TRUE(in_atlas(0x5361)) << "pasted text did not register its glyphs"; // 卡
}

TEST_F(ImGuiLayerTest, GlyphsAddedLaterReachTheAtlasBetweenFrames) {
    frame([&] { dialog(); });
    Canvas canvas;
    layer_.render(canvas.renderer); // the first atlas is on the renderer now
    EXPECT_FALSE(in_atlas(0x9F99)); // 龙

    Rect dragon;
    const auto show_dragon = [&] {
        ImGui::SetNextWindowPos({300, 200});
        ImGui::Begin("龙", nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoTitleBar);
        ImGui::TextUnformatted("龙龙龙");
        dragon = last_item();
        ImGui::End();
    };
    frame([&] {
        // Text already laid out in this frame relies on the current atlas, so the new character
        // waits for the next new_frame. The first show_dragon therefore runs without its glyph.
        layer_.add_glyphs("龙");
        EXPECT_FALSE(in_atlas(0x9F99)) << "the atlas changed in the middle of a frame";
        show_dragon();
    });
    frame(show_dragon);
    EXPECT_TRUE(in_atlas(0x9F99));

    // The renderer that showed the old atlas draws exactly what a renderer new to the layer draws.
    Canvas fresh;
    // canvas has the texture of the old atlas and fresh has none. Equal pixels for the same frame
    // show that the old texture was replaced.
    for (Canvas* c : {&canvas, &fresh}) {
        c->clear();
        layer_.render(c->renderer);
    }
    EXPECT_GT(fresh.share(dragon, is_ink), 0.05);
    EXPECT_EQ(differing_pixels(canvas, fresh, dragon), 0);
}

TEST_F(ImGuiLayerTest, OddFrameArgumentsDoNotStopTheFrame) {
    // A paused game passes a zero delta; a minimised window a zero size.
    for (double dt : {0.0, -1.0, 1e-9}) {
        input_.begin_frame();
        // ImGui asserts on a delta that is not positive and on a negative display size, so
        // new_frame must turn such values into usable ones. The pointer far outside must not stop
        // the frame either.
        layer_.new_frame(input_, dt, 0, -5, {-10, 1e9f});
        dialog();
        layer_.end_frame();
    }
    // A frame left open is closed by the next one.
    input_.begin_frame();
    layer_.new_frame(input_, 1.0 / 60, kW, kH, {});
    frame([&] { dialog(); });
    Canvas canvas;
    canvas.clear();
    layer_.render(canvas.renderer);
    EXPECT_GT(canvas.share(window_, [](SDL_Color c) { return !is_background(c); }), 0.99);
}

TEST(ImGuiLayerFonts, UnusableFontFallsBackToTheBuiltInOne) {
    SDL_Init(0);
    const std::string junk = ::testing::TempDir() + "imgui_not_a_font.ttf";
    if (std::FILE* f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("definitely not a font", f);
        std::fclose(f);
    }
    const std::string empty = ::testing::TempDir() + "imgui_empty.ttf";
    std::fclose(std::fopen(empty.c_str(), "wb"));
    const auto cjk = find_font("Noto Sans CJK SC");
    ASSERT_TRUE(cjk) << "Noto Sans CJK SC is not installed (fonts-noto-cjk)";

    struct Case {
        const char* name;
        std::string path;
        int face;
        float size;
    };
    const std::vector<Case> cases = {
        {"missing file", "/nonexistent/font.ttc", 0, 18},
        {"not a font", junk, 0, 18},
        {"empty file", empty, 0, 18},
        {"directory", "/", 0, 18},
        {"face past the end", cjk->path, 99, 18},
        {"negative face", cjk->path, -1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ImGuiLayer layer;
        // false means that the wanted font was not loaded, not that the layer is dead: the rest of
        // the round draws with the built-in font.
        EXPECT_FALSE(layer.init(c.path, c.face, c.size));
        EXPECT_FALSE(log.errors.empty());

        Input in;
        in.begin_frame();
        layer.new_frame(in, 1.0 / 60, kW, kH, {});
        ImGui::Begin("window");
        // ASCII only, since the built-in font has no Chinese glyphs.
        ImGui::TextUnformatted("still drawn");
        const Rect text = last_item();
        ImGui::End();
        layer.end_frame();
        // Declared after layer, so its renderer is retired while the layer still exists.
        Canvas canvas;
        canvas.clear();
        layer.render(canvas.renderer);
        EXPECT_GT(canvas.share(text, is_ink), 0.02);
    }
    std::remove(junk.c_str());
    std::remove(empty.c_str());
}

TEST(ImGuiLayerFonts, FontGoneBeforeARebuildKeepsTheLastAtlas) {
    SDL_Init(0);
    const auto cjk = find_font("Noto Sans CJK SC");
    ASSERT_TRUE(cjk) << "Noto Sans CJK SC is not installed (fonts-noto-cjk)";
    const std::string link = ::testing::TempDir() + "imgui_font_link.ttc";
    // symlink fails if the name is taken, so a link left by an earlier run goes first. A link can
    // vanish without touching the installed font.
    std::remove(link.c_str());
    ASSERT_EQ(symlink(cjk->path.c_str(), link.c_str()), 0);
    ImGuiLayer layer;
    layer.add_glyphs("牌");
    ASSERT_TRUE(layer.init(link, cjk->index, 18));
    std::remove(link.c_str());

    LogCapture log;
    layer.add_glyphs("龙");
    Input in;
    in.begin_frame();
    layer.new_frame(in, 1.0 / 60, kW, kH, {});
    EXPECT_FALSE(log.errors.empty());
    // 牌 was registered before init and is in the first atlas. The failed rebuild keeps that atlas,
    // so 龙 is absent and 牌 is still there.
    EXPECT_NE(ImGui::GetFont()->FindGlyphNoFallback(0x724C), nullptr); // 牌
    EXPECT_EQ(ImGui::GetFont()->FindGlyphNoFallback(0x9F99), nullptr); // 龙
    layer.end_frame();
}

TEST(ImGuiLayerFonts, OnlyOneLayerAtATime) {
    LogCapture log;
    ImGuiLayer first, second;
    first.init("", 0, 18);
    // A false from init can also mean the fallback font, so initialised() is what tells a refusal
    // apart. For the same reason the other two results are not checked.
    EXPECT_FALSE(second.init("", 0, 18));
    EXPECT_FALSE(second.initialised());
    EXPECT_FALSE(log.errors.empty());
    first.shutdown();
    second.init("", 0, 18);
    EXPECT_TRUE(second.initialised());
}

} // namespace
