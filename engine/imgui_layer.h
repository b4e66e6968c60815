// Immediate-mode windows (dialogs, text fields, debug panels) over Dear ImGui.
//
// ImGui is fed from eng::Input instead of raw SDL events, so a scripted headless run clicks and types into
// windows exactly as a player would, and its draw lists go through SDL_Renderer, so windows show up on the
// accelerated renderer and in software-rendered screenshots alike.
//
// ImGui keeps one current context for the whole process. Only one ImGuiLayer may be initialised at a time;
// a second one refuses to initialise (with a log line) and stays inert.
#pragma once

#include "engine/handles.h"
#include "engine/input.h"
#include "engine/math.h"

#include <imgui.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ImGuiLayer {
  public:
    ImGuiLayer();
    ~ImGuiLayer();
    // ImGui keeps a pointer to the layer for its clipboard callbacks.
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Creates the context and loads the window font (face_index picks the face inside a collection file).
    // pixel_size is the em size, the height of a Chinese character, as everywhere else in the engine's text
    // (ImGui's own sizes are line heights, about 1.45 em for Noto CJK). False, with a log line, when the
    // font cannot be used; the windows then use ImGui's built-in font.
    bool init(const std::string& font_path, int face_index, float pixel_size);
    void shutdown();
    bool initialised() const { return ctx_ != nullptr; }

    // The atlas holds only the glyphs of registered text, as the whole Chinese range would make an atlas of
    // over a hundred megabytes. Register every string a window may show; typed and pasted text registers
    // itself. Glyphs added during a frame reach the atlas before the next one.
    void add_glyphs(std::string_view utf8);
    // Text from outside (the online peer): each character the atlas lacks takes one of budget and is
    // registered; past the budget it comes back as "?", so such text cannot rebuild the atlas again and
    // again.
    std::string admit_glyphs(std::string_view utf8, int& budget);

    // pointer_px is in the same pixels as display_w x display_h.
    void new_frame(const Input& in, double dt, int display_w, int display_h, Vec2 pointer_px);
    void end_frame();
    // Draws the last ended frame into the renderer's current target. Texture ids other than the font's
    // are taken to be SDL_Texture pointers of this renderer.
    void render(SDL_Renderer* r);

    bool wants_text_input() const;
    bool wants_mouse() const;

    // Without hooks, copy and paste stay inside the layer.
    void set_clipboard_hooks(std::function<std::string()> get, std::function<void(const std::string&)> set);

  private:
    struct FontSource {
        std::string path;
        int face = 0;
    };
    struct FontTexture {
        SDL_Renderer* owner = nullptr;
        TexturePtr texture;
        unsigned epoch = 0;         // renderer_epoch() when created
        unsigned atlas_version = 0; // the atlas build it shows
    };

    bool build_atlas();
    void drop_font();
    void use_default_font();
    void feed_input(const Input& in, Vec2 pointer_px);
    SDL_Texture* font_texture(SDL_Renderer* r);
    void render_list(SDL_Renderer* r, SDL_Texture* font, const ImDrawData& data, const ImDrawList& list);
    static const char* get_clipboard(void* self);
    static void set_clipboard(void* self, const char* text);

    ImGuiContext* ctx_ = nullptr;
    std::optional<FontSource> font_; // none while the built-in font stands in
    float pixel_size_ = 18;
    ImFontGlyphRangesBuilder wanted_;
    ImVector<ImWchar> ranges_; // ImGui reads the ranges while it builds, so they live here
    bool atlas_dirty_ = false;
    unsigned atlas_version_ = 0;
    std::vector<FontTexture> textures_;
    bool in_frame_ = false;

    std::function<std::string()> clipboard_get_;
    std::function<void(const std::string&)> clipboard_set_;
    std::string clipboard_; // ImGui holds on to the returned pointer until the next call
};

} // namespace eng
