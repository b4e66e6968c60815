/*
 * Converts between world, canvas and output pixels, draws quads through SDL and finds the canvas
 * an object belongs to. The camera conversions all read one letterboxed viewport, so set_output()
 * has to run after the output changes size and before anything is placed or hit-tested. World y
 * grows upwards and pixel y downwards, which is why each conversion flips its sign. A process-wide
 * counter tells holders of textures that a renderer has gone.
 */
#include "engine/render.h"

#include "engine/picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
// Process-wide: SDL renderers are process-wide resources too.
unsigned& epoch_counter() {
    static unsigned epoch = 1;
    return epoch;
}
} // namespace

unsigned renderer_epoch() {
    return epoch_counter();
}

void retire_renderer(SDL_Renderer* r) {
    // SDL_DestroyRenderer also frees the textures made from that renderer, so pointers cached
    // under the old epoch must be neither used nor destroyed afterwards. The epoch rises for a
    // null renderer too.
    ++epoch_counter();
    if (r) {
        SDL_DestroyRenderer(r);
    }
}

int sorting_layer_index(std::string_view name) {
    for (size_t i = 0; i < std::size(kSortingLayers); ++i) {
        if (kSortingLayers[i] == name) {
            return int(i);
        }
    }
    // An unknown name falls back to "Default", the rearmost layer.
    return 0;
}

void Camera::set_output(int w, int h) {
    // An empty output keeps the previous viewport, so its height stays positive and the
    // conversions do not divide by zero on its account.
    if (w <= 0 || h <= 0) {
        return;
    }
    // Fits the width first, then the height if that is too tall: 1600x1200 gives 1600x900 at (0,
    // 150), while 2000x900 gives 1600x900 at (200, 0).
    float vw = float(w), vh = vw / kAspect;
    if (vh > h) {
        vh = float(h);
        vw = vh * kAspect;
    }
    viewport_ = {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
    // With the default viewport and size 5 a unit is 72 pixels, so world (1, 1) seen from the
    // origin lands at (712, 288). screen_to_world() is the exact inverse and has to change
    // together with this.
    const float ppu = pixels_per_unit();
    return {viewport_.x + viewport_.w / 2 + (w.x - position.x) * ppu,
            viewport_.y + viewport_.h / 2 - (w.y - position.y) * ppu};
}

Vec2 Camera::screen_to_world(Vec2 s) const {
    const float ppu = pixels_per_unit();
    return {(s.x - viewport_.x - viewport_.w / 2) / ppu + position.x,
            (viewport_.y + viewport_.h / 2 - s.y) / ppu + position.y};
}

Vec2 Camera::screen_to_canvas(Vec2 s) const {
    // The 10 units are fixed here instead of coming from size, so zooming the camera leaves the
    // canvas layer alone.
    const float ppu = viewport_.h / 10.f;
    return {(s.x - viewport_.x - viewport_.w / 2) / ppu, (viewport_.y + viewport_.h / 2 - s.y) / ppu};
}

Vec2 Camera::canvas_to_screen(Vec2 c) const {
    const float ppu = viewport_.h / 10.f;
    return {viewport_.x + viewport_.w / 2 + c.x * ppu, viewport_.y + viewport_.h / 2 - c.y * ppu};
}

Mat4 Camera::view_matrix(bool fixed) const {
    const float ppu = fixed ? viewport_.h / 10.f : pixels_per_unit();
    const Vec2 c = fixed ? Vec2{} : position;
    // Scales about the origin, then moves to the viewport centre less the camera offset. The
    // result must match world_to_screen(), or canvas_to_screen() when fixed, so that drawing and
    // pointer positions agree.
    return Mat4::translate(
               {viewport_.x + viewport_.w / 2 - c.x * ppu, viewport_.y + viewport_.h / 2 + c.y * ppu, 0}) *
           Mat4::scale({ppu, -ppu, 1});
}

SDL_Texture* DrawContext::texture(const Picture& p, const Vec2 corners[4]) {
    float minification = 1;
    if (corners) {
        const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
        // Minification is picture pixels per output pixel: a 600x800 picture drawn at 200x400
        // shrinks by 3 and 2, so 2 is used. A side of no length counts as 1.
        const float sw = std::hypot(across.x, across.y), sh = std::hypot(up.x, up.y);
        // The less shrunk axis decides, so a card turned edge-on keeps its detail.
        minification = std::min(sw > 0 ? p.width() / sw : 1.f, sh > 0 ? p.height() / sh : 1.f);
    }
    return p.texture_for(sdl, minification);
}

void DrawContext::quad(SDL_Texture* tex, const Vec2 corners[4], Color c, float u0, float v0, float u1,
                       float v1) {
    // Clamping comes first because converting an out-of-range float to Uint8 is undefined. The
    // product is cut, not rounded, so an alpha of 0.003 becomes 0 and the quad is skipped.
    const SDL_Color col{Uint8(std::clamp(c.r, 0.f, 1.f) * 255), Uint8(std::clamp(c.g, 0.f, 1.f) * 255),
                        Uint8(std::clamp(c.b, 0.f, 1.f) * 255), Uint8(std::clamp(c.a, 0.f, 1.f) * 255)};
    if (col.a == 0) {
        return;
    }
    // SDL's software triangles map a texture wrongly once a triangle spans much of a 720p screen, which
    // tore full-screen sheets in half in headless pictures; a grid of smaller quads draws the same thing.
    // A card face (625 px) stays one quad: split, painting the pool's cards took 40% longer.
    constexpr float kMaxSpan = 700;
    const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    const float span = std::max(std::hypot(across.x, across.y), std::hypot(up.x, up.y));
    // A span of 1280 gives a 2x2 grid. The cap of 8 limits the work to 81 vertices; past 5600
    // pixels the cells simply grow beyond kMaxSpan.
    const int n = std::clamp(int(std::ceil(span / kMaxSpan)), 1, 8);
    if (n == 1) {
        // Corners start at the bottom left while v runs down the picture, so the bottom corners
        // take v1.
        const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        SDL_Vertex one[4];
        for (int i = 0; i < 4; ++i) {
            one[i] = {{corners[i].x, corners[i].y}, col, uv[i]};
        }
        static const int one_idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, tex, one, 4, one_idx, 6);
        return;
    }
    // Blends the four corners, s from left to right and t from bottom to top, so turned or skewed
    // quads are followed as well.
    auto at = [&](float s, float t) {
        const Vec2 bottom = corners[0] + (corners[1] - corners[0]) * s;
        const Vec2 top = corners[3] + (corners[2] - corners[3]) * s;
        return bottom + (top - bottom) * t;
    };
    std::vector<SDL_Vertex> v;
    v.reserve(size_t((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / float(n), t = float(j) / float(n);
            const Vec2 p = at(s, t);
            v.push_back({{p.x, p.y}, col, {u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}});
        }
    }
    std::vector<int> idx;
    idx.reserve(size_t(n * n * 6));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Indices of a cell's lower left, lower right, upper left and upper right vertices in
            // rows of n + 1. For n = 2, cell i = 1, j = 0 has 1, 2, 4 and 5.
            const int a = j * (n + 1) + i, b = a + 1, d = a + n + 1, e = d + 1;
            idx.insert(idx.end(), {a, b, e, a, e, d});
        }
    }
    SDL_RenderGeometry(sdl, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

const Canvas* canvas_of(const GameObject& o) {
    // The search starts at the object itself, and the nearest canvas wins when they are nested.
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (const Canvas* c = p->get<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

namespace {
// Transparent in the middle, darkening smoothly towards the border of a 16:9 frame.
const Picture& vignette_picture() {
    static const Picture pic = [] {
        constexpr int w = 160, h = 90;
        std::vector<uint32_t> px(size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                // Distance is measured in half-widths and half-heights, so the clear area is an
                // ellipse. Alpha is 0 up to 0.45, about 0.62 at the middle of a side and full in
                // the corners; the colour bits stay 0, which is black.
                const float d = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.45f) / 0.95f, 0.f, 1.f);
                const float a = d * d * (3 - 2 * d);
                px[size_t(y) * w + x] = uint32_t(a * 255) << 24;
            }
        }
        return Picture("引擎/暗角", w, h, std::move(px));
    }();
    return pic;
}
} // namespace

void draw_vignette(DrawContext& ctx, SDL_FRect vp, float intensity) {
    const Vec2 corners[4] = {
        {vp.x, vp.y + vp.h}, {vp.x + vp.w, vp.y + vp.h}, {vp.x + vp.w, vp.y}, {vp.x, vp.y}};
    ctx.quad(ctx.texture(vignette_picture()), corners, {1, 1, 1, std::clamp(intensity, 0.f, 1.f)});
}

} // namespace eng
