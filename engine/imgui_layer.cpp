#include "engine/imgui_layer.h"

#include "engine/log.h"
#include "engine/render.h"

#include <imgui_internal.h> // ImTextCharFromUtf8
#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace eng {

namespace {

// Latin-1 on top of ASCII: ImGui's own labels and anything a player types on a western keyboard layout.
constexpr ImWchar kBaseGlyphs[] = {0x0020, 0x00FF, 0};

// Below this ImGui refuses the frame; a paused game has a delta of zero.
constexpr float kMinDelta = 1e-4f;

struct KeyLink {
    ImGuiKey_ imgui;
    Key ours;
};
constexpr KeyLink kKeyLinks[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

// Our key indices double as ImGui's KeysDown slots.
static_assert(size_t(Key::Count) <= sizeof(ImGuiIO::KeysDown) / sizeof(ImGuiIO::KeysDown[0]));

struct StyleColour {
    ImGuiCol_ slot;
    ImVec4 colour;
};
// Brown ink on warm paper, so the windows look drawn on the same sheet as the cards.
const StyleColour kPaperColours[] = {
    {ImGuiCol_Text, {0.27f, 0.20f, 0.14f, 1.00f}},
    {ImGuiCol_TextDisabled, {0.55f, 0.48f, 0.40f, 1.00f}},
    {ImGuiCol_WindowBg, {0.98f, 0.95f, 0.88f, 0.97f}},
    {ImGuiCol_ChildBg, {0.00f, 0.00f, 0.00f, 0.00f}},
    {ImGuiCol_PopupBg, {0.99f, 0.97f, 0.91f, 0.98f}},
    {ImGuiCol_Border, {0.52f, 0.40f, 0.28f, 0.55f}},
    {ImGuiCol_BorderShadow, {0.00f, 0.00f, 0.00f, 0.00f}},
    {ImGuiCol_FrameBg, {1.00f, 0.99f, 0.95f, 1.00f}},
    {ImGuiCol_FrameBgHovered, {0.99f, 0.93f, 0.80f, 1.00f}},
    {ImGuiCol_FrameBgActive, {0.97f, 0.88f, 0.70f, 1.00f}},
    {ImGuiCol_TitleBg, {0.91f, 0.84f, 0.70f, 1.00f}},
    {ImGuiCol_TitleBgActive, {0.86f, 0.75f, 0.57f, 1.00f}},
    {ImGuiCol_TitleBgCollapsed, {0.91f, 0.84f, 0.70f, 0.75f}},
    {ImGuiCol_MenuBarBg, {0.94f, 0.89f, 0.78f, 1.00f}},
    {ImGuiCol_ScrollbarBg, {0.95f, 0.91f, 0.82f, 0.60f}},
    {ImGuiCol_ScrollbarGrab, {0.78f, 0.68f, 0.52f, 0.80f}},
    {ImGuiCol_ScrollbarGrabHovered, {0.72f, 0.60f, 0.44f, 0.90f}},
    {ImGuiCol_ScrollbarGrabActive, {0.64f, 0.52f, 0.36f, 1.00f}},
    {ImGuiCol_CheckMark, {0.62f, 0.33f, 0.18f, 1.00f}},
    {ImGuiCol_SliderGrab, {0.74f, 0.56f, 0.36f, 1.00f}},
    {ImGuiCol_SliderGrabActive, {0.62f, 0.43f, 0.25f, 1.00f}},
    {ImGuiCol_Button, {0.90f, 0.80f, 0.62f, 1.00f}},
    {ImGuiCol_ButtonHovered, {0.95f, 0.85f, 0.65f, 1.00f}},
    {ImGuiCol_ButtonActive, {0.82f, 0.68f, 0.48f, 1.00f}},
    {ImGuiCol_Header, {0.92f, 0.83f, 0.66f, 0.80f}},
    {ImGuiCol_HeaderHovered, {0.95f, 0.86f, 0.68f, 1.00f}},
    {ImGuiCol_HeaderActive, {0.85f, 0.72f, 0.52f, 1.00f}},
    {ImGuiCol_Separator, {0.60f, 0.48f, 0.34f, 0.50f}},
    {ImGuiCol_ResizeGrip, {0.78f, 0.66f, 0.48f, 0.40f}},
    {ImGuiCol_ResizeGripHovered, {0.78f, 0.66f, 0.48f, 0.70f}},
    {ImGuiCol_ResizeGripActive, {0.70f, 0.56f, 0.38f, 0.90f}},
    {ImGuiCol_Tab, {0.90f, 0.82f, 0.66f, 0.90f}},
    {ImGuiCol_TabHovered, {0.95f, 0.86f, 0.68f, 1.00f}},
    {ImGuiCol_TabActive, {0.86f, 0.75f, 0.57f, 1.00f}},
    {ImGuiCol_TextSelectedBg, {0.95f, 0.78f, 0.50f, 0.55f}},
    {ImGuiCol_NavHighlight, {0.62f, 0.33f, 0.18f, 1.00f}},
    {ImGuiCol_ModalWindowDimBg, {0.30f, 0.22f, 0.14f, 0.35f}},
};

void apply_paper_style(ImGuiStyle& s) {
    ImGui::StyleColorsLight(&s);
    s.WindowRounding = 10;
    s.ChildRounding = 8;
    s.PopupRounding = 8;
    s.FrameRounding = 6;
    s.GrabRounding = 6;
    s.TabRounding = 6;
    s.ScrollbarRounding = 8;
    s.WindowPadding = {12, 10};
    s.FramePadding = {8, 5};
    s.ItemSpacing = {8, 6};
    s.WindowBorderSize = 1.5f;
    s.PopupBorderSize = 1.5f;
    s.FrameBorderSize = 1;
    s.WindowTitleAlign = {0.5f, 0.5f};
    for (const auto& c : kPaperColours) {
        s.Colors[c.slot] = c.colour;
    }
}

// Puts the input method's candidate list next to the caret of the field being edited.
void place_ime_window(int x, int y) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Rect caret{x, y, 1, int(ImGui::GetFontSize())};
        SDL_SetTextInputRect(&caret);
    }
}

bool pressed(const Input& in, Key k) {
    // A press and release inside one frame still reaches ImGui: down this frame, up the next.
    return in.key_held(k) || in.key_down(k);
}

SDL_Rect clip_rect(const ImVec4& clip, ImVec2 origin, ImVec2 display) {
    const float x0 = std::max(clip.x - origin.x, 0.f);
    const float y0 = std::max(clip.y - origin.y, 0.f);
    const float x1 = std::min(clip.z - origin.x, display.x);
    const float y1 = std::min(clip.w - origin.y, display.y);
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

} // namespace

// ---------------------------------------------------------------- life

ImGuiLayer::ImGuiLayer() {
    wanted_.AddRanges(kBaseGlyphs);
}

ImGuiLayer::~ImGuiLayer() {
    shutdown();
}

bool ImGuiLayer::init(const std::string& font_path, int face_index, float pixel_size) {
    shutdown();
    if (ImGui::GetCurrentContext()) {
        log_error(
            "另一个 ImGui 窗口层仍在使用，这一层不启用 (another ImGui layer is alive; this one stays off)");
        return false;
    }
    ctx_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "eng::ImGuiLayer";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& link : kKeyLinks) {
        io.KeyMap[link.imgui] = int(link.ours);
    }
    io.ImeSetInputScreenPosFn = place_ime_window;
    io.ClipboardUserData = this;
    io.GetClipboardTextFn = get_clipboard;
    io.SetClipboardTextFn = set_clipboard;
    apply_paper_style(ImGui::GetStyle());

    pixel_size_ = pixel_size;
    if (!(pixel_size >= 6 && pixel_size <= 200)) {
        log_warning("窗口字号不合理，改用 18 (odd window font size " + std::to_string(pixel_size) +
                    ", using 18)");
        pixel_size_ = 18;
    }
    if (font_path.empty()) {
        log_warning(
            "没有窗口字体，窗口改用内置字体，不显示中文 (no window font; the built-in one shows no Chinese)");
        use_default_font();
        return false;
    }
    font_ = FontSource{font_path, face_index};
    return build_atlas();
}

void ImGuiLayer::shutdown() {
    if (!ctx_) {
        return;
    }
    textures_.clear();
    ImGui::DestroyContext(ctx_);
    ctx_ = nullptr;
    font_.reset();
    in_frame_ = false;
}

// ---------------------------------------------------------------- font

namespace {

// The font file, mapped: an atlas build reads only the tables and outlines it needs of a 20 MB collection.
class MappedFont {
  public:
    MappedFont() = default;
    MappedFont(const MappedFont&) = delete;
    MappedFont& operator=(const MappedFont&) = delete;
    ~MappedFont() {
        if (data_ != MAP_FAILED) {
            munmap(data_, size_);
        }
    }
    // False with a log line when the path is not a readable file.
    bool map(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // ImGui takes the size as an int.
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < INT_MAX) {
            size_ = size_t(st.st_size);
            data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        }
        if (fd >= 0) {
            close(fd);
        }
        if (data_ == MAP_FAILED) {
            log_error("无法读取窗口字体 (cannot read the window font): " + path);
        }
        return data_ != MAP_FAILED;
    }
    void* data() const { return data_; }
    int size() const { return int(size_); }

  private:
    void* data_ = MAP_FAILED;
    size_t size_ = 0;
};

// ImGui asserts on a face it cannot find, so the face is checked here first. Gives the font's line height
// in em, which turns our em sizes into ImGui's line-height sizes.
std::optional<float> line_height_in_em(const MappedFont& file, int face) {
    const auto* data = static_cast<const unsigned char*>(file.data());
    // The collection header and the face's entry in it must lie inside the file before stb reads them.
    if (face < 0 || size_t(file.size()) < 12 + 4 * (size_t(face) + 1)) {
        return std::nullopt;
    }
    const int offset = stbtt_GetFontOffsetForIndex(data, face);
    stbtt_fontinfo info;
    if (offset < 0 || offset >= file.size() || !stbtt_InitFont(&info, data, offset)) {
        return std::nullopt;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float lines = float(ascent - descent) * stbtt_ScaleForMappingEmToPixels(&info, 1);
    return lines > 0.5f && lines < 4 ? std::optional(lines) : std::nullopt;
}

} // namespace

// The file is mapped for each build only: the atlas keeps the glyphs it baked, and a rebuild happens only
// when new text shows up.
bool ImGuiLayer::build_atlas() {
    MappedFont file;
    std::optional<float> lines;
    if (file.map(font_->path)) {
        lines = line_height_in_em(file, font_->face);
        if (!lines) {
            log_error("窗口字体不可用，或没有第 " + std::to_string(font_->face) +
                      " 个字体 (not a usable font, or no face " + std::to_string(font_->face) +
                      "): " + font_->path);
        }
    }
    if (!lines) {
        drop_font();
        return false;
    }
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ranges_.clear();
    wanted_.BuildRanges(&ranges_);
    ImFontConfig cfg;
    cfg.FontNo = font_->face;
    // Windows are drawn at one texel per pixel; ImGui's default horizontal oversampling would make the
    // atlas four times larger for sub-pixel placement nobody sees at this size.
    cfg.OversampleH = 1;
    cfg.PixelSnapH = true;
    // ImGui copies font data it does not own and frees data it does; the mapping is lent to it as owned
    // and taken back before anything could free it.
    atlas.AddFontFromMemoryTTF(file.data(), file.size(), pixel_size_ * *lines, &cfg, ranges_.Data);
    atlas_dirty_ = false;
    const bool built = atlas.Build();
    for (ImFontConfig& c : atlas.ConfigData) {
        c.FontData = nullptr;
        c.FontDataOwnedByAtlas = false;
    }
    atlas.ClearInputData();
    if (!built) {
        log_error("窗口字体的字形表无法生成 (the window font atlas could not be built): " + font_->path);
        drop_font();
        return false;
    }
    atlas.SetTexID(static_cast<ImTextureID>(this));
    ++atlas_version_;
    return true;
}

// A rebuild that fails keeps the atlas it would have replaced; only without any atlas does the built-in
// font step in.
void ImGuiLayer::drop_font() {
    font_.reset();
    if (!ImGui::GetIO().Fonts->IsBuilt()) {
        use_default_font();
    }
}

void ImGuiLayer::use_default_font() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ImFontConfig cfg;
    cfg.SizePixels = pixel_size_;
    cfg.OversampleH = 1;
    cfg.PixelSnapH = true;
    atlas.AddFontDefault(&cfg);
    atlas.Build();
    atlas.SetTexID(static_cast<ImTextureID>(this));
    atlas_dirty_ = false;
    ++atlas_version_;
}

void ImGuiLayer::add_glyphs(std::string_view utf8) {
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end) {
        unsigned int c = 0;
        p += std::max(ImTextCharFromUtf8(&c, p, end), 1);
        if (c >= 0x20 && c <= IM_UNICODE_CODEPOINT_MAX && !wanted_.GetBit(c)) {
            wanted_.SetBit(c);
            atlas_dirty_ = true;
        }
    }
}

std::string ImGuiLayer::admit_glyphs(std::string_view utf8, int& budget) {
    std::string out;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end) {
        unsigned int c = 0;
        const char* const from = p;
        p += std::max(ImTextCharFromUtf8(&c, p, end), 1);
        const bool known = c < 0x20 || c > IM_UNICODE_CODEPOINT_MAX || wanted_.GetBit(c);
        if (!known && budget <= 0) {
            out += '?';
            continue;
        }
        if (!known) {
            --budget;
            wanted_.SetBit(c);
            atlas_dirty_ = true;
        }
        out.append(from, p);
    }
    return out;
}

// ---------------------------------------------------------------- frame

void ImGuiLayer::new_frame(const Input& in, double dt, int display_w, int display_h, Vec2 pointer_px) {
    if (!ctx_) {
        return;
    }
    if (in_frame_) {
        log_warning("ImGui 的上一帧没有结束，先结束它 (the last ImGui frame was never ended)");
        end_frame();
    }
    // Typed text registers first so that its glyphs are in the atlas of the very frame that shows it.
    add_glyphs(in.text());
    if (atlas_dirty_ && font_) {
        build_atlas();
    }
    atlas_dirty_ = false;

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(std::max(display_w, 0)), float(std::max(display_h, 0)));
    const float delta = float(dt);
    io.DeltaTime = delta > kMinDelta ? delta : kMinDelta;
    feed_input(in, pointer_px);
    ImGui::NewFrame();
    in_frame_ = true;
}

void ImGuiLayer::feed_input(const Input& in, Vec2 pointer_px) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(pointer_px.x, pointer_px.y);
    for (int b = 0; b < Input::kButtons; ++b) {
        io.MouseDown[b] = in.button_held(b) || in.button_down(b); // a click inside one frame, as pressed()
    }
    io.MouseWheel = in.wheel();
    for (size_t k = 0; k < size_t(Key::Count); ++k) {
        io.KeysDown[k] = pressed(in, Key(k));
    }
    io.KeyCtrl = pressed(in, Key::LeftCtrl) || pressed(in, Key::RightCtrl);
    io.KeyShift = pressed(in, Key::LeftShift) || pressed(in, Key::RightShift);
    if (!in.text().empty()) {
        io.AddInputCharactersUTF8(in.text().c_str());
    }
}

void ImGuiLayer::end_frame() {
    if (!ctx_ || !in_frame_) {
        return;
    }
    ImGui::Render();
    in_frame_ = false;
}

bool ImGuiLayer::wants_text_input() const {
    return ctx_ && ImGui::GetIO().WantTextInput;
}

bool ImGuiLayer::wants_mouse() const {
    return ctx_ && ImGui::GetIO().WantCaptureMouse;
}

// ---------------------------------------------------------------- drawing

void ImGuiLayer::render(SDL_Renderer* r) {
    // Mid-frame the last draw data may point into an atlas that was rebuilt since.
    if (!ctx_ || !r || in_frame_) {
        return;
    }
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) {
        return;
    }
    SDL_Texture* font = font_texture(r);
    SDL_Rect old_clip{};
    SDL_RenderGetClipRect(r, &old_clip);
    const bool clipped = SDL_RenderIsClipEnabled(r);
    for (int i = 0; i < data->CmdListsCount; ++i) {
        render_list(r, font, *data, *data->CmdLists[i]);
    }
    SDL_RenderSetClipRect(r, clipped ? &old_clip : nullptr);
}

void ImGuiLayer::render_list(SDL_Renderer* r, SDL_Texture* font, const ImDrawData& data,
                             const ImDrawList& list) {
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback) {
            if (cmd.UserCallback != ImDrawCallback_ResetRenderState) {
                cmd.UserCallback(&list, &cmd);
            }
            continue;
        }
        const SDL_Rect clip = clip_rect(cmd.ClipRect, data.DisplayPos, data.DisplaySize);
        if (clip.w <= 0 || clip.h <= 0) {
            continue;
        }
        SDL_RenderSetClipRect(r, &clip);
        const ImTextureID id = cmd.GetTexID();
        SDL_Texture* tex = id == static_cast<ImTextureID>(this) ? font : static_cast<SDL_Texture*>(id);
        const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
        constexpr int stride = sizeof(ImDrawVert);
        SDL_RenderGeometryRaw(r, tex, &v->pos.x, stride, reinterpret_cast<const SDL_Color*>(&v->col), stride,
                              &v->uv.x, stride, list.VtxBuffer.Size - int(cmd.VtxOffset),
                              list.IdxBuffer.Data + cmd.IdxOffset, int(cmd.ElemCount), sizeof(ImDrawIdx));
    }
}

SDL_Texture* ImGuiLayer::font_texture(SDL_Renderer* r) {
    // A retired renderer took its textures with it.
    const unsigned epoch = renderer_epoch();
    std::erase_if(textures_, [&](const FontTexture& t) { return t.epoch != epoch; });
    auto it =
        std::find_if(textures_.begin(), textures_.end(), [&](const FontTexture& t) { return t.owner == r; });
    if (it != textures_.end()) {
        if (it->atlas_version == atlas_version_) {
            return it->texture.get();
        }
        textures_.erase(it);
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    TexturePtr tex = create_texture(r, SDL_PIXELFORMAT_RGBA32, w, h);
    if (tex) {
        SDL_UpdateTexture(tex.get(), nullptr, pixels, w * 4);
    } else {
        log_error("无法创建窗口字体贴图 (cannot create the window font texture) " + std::to_string(w) + "x" +
                  std::to_string(h) + ": " + SDL_GetError());
    }
    // A failure is remembered too, so that it is logged once per atlas rather than every frame.
    return textures_.emplace_back(FontTexture{r, std::move(tex), epoch, atlas_version_}).texture.get();
}

// ---------------------------------------------------------------- clipboard

void ImGuiLayer::set_clipboard_hooks(std::function<std::string()> get,
                                     std::function<void(const std::string&)> set) {
    clipboard_get_ = std::move(get);
    clipboard_set_ = std::move(set);
}

const char* ImGuiLayer::get_clipboard(void* self) {
    auto& layer = *static_cast<ImGuiLayer*>(self);
    if (layer.clipboard_get_) {
        layer.clipboard_ = layer.clipboard_get_();
        // Pasted text shows in the field this frame and in its own glyphs from the next.
        layer.add_glyphs(layer.clipboard_);
    }
    return layer.clipboard_.c_str();
}

void ImGuiLayer::set_clipboard(void* self, const char* text) {
    auto& layer = *static_cast<ImGuiLayer*>(self);
    layer.clipboard_ = text ? text : "";
    if (layer.clipboard_set_) {
        layer.clipboard_set_(layer.clipboard_);
    }
}

} // namespace eng
