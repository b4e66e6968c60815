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
    return 0;
}

void Camera::set_output(int w, int h) {
    if (w <= 0 || h <= 0) {
        return;
    }
    float vw = float(w), vh = vw / kAspect;
    if (vh > h) {
        vh = float(h);
        vw = vh * kAspect;
    }
    viewport_ = {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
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
    return Mat4::translate(
               {viewport_.x + viewport_.w / 2 - c.x * ppu, viewport_.y + viewport_.h / 2 + c.y * ppu, 0}) *
           Mat4::scale({ppu, -ppu, 1});
}

SDL_Texture* DrawContext::texture(const Picture& p) {
    return p.texture_for(sdl);
}

void DrawContext::quad(SDL_Texture* tex, const Vec2 corners[4], Color c, float u0, float v0, float u1,
                       float v1) {
    const SDL_Color col{Uint8(std::clamp(c.r, 0.f, 1.f) * 255), Uint8(std::clamp(c.g, 0.f, 1.f) * 255),
                        Uint8(std::clamp(c.b, 0.f, 1.f) * 255), Uint8(std::clamp(c.a, 0.f, 1.f) * 255)};
    if (col.a == 0) {
        return;
    }
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {{corners[i].x, corners[i].y}, col, uv[i]};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, tex, v, 4, idx, 6);
}

const Canvas* canvas_of(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (const Canvas* c = p->get<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

void draw_vignette(DrawContext& ctx, SDL_FRect vp, float intensity) {
    // A ring of quads from transparent in the middle to dark at the border, in a few bands.
    constexpr int kBands = 12;
    const float strength = std::clamp(intensity, 0.f, 1.f);
    for (int b = 0; b < kBands; ++b) {
        const float t = float(b) / kBands;
        const float inset = 0.5f * t * 0.6f;
        const float x0 = vp.x + vp.w * inset, y0 = vp.y + vp.h * inset;
        const float x1 = vp.x + vp.w * (1 - inset), y1 = vp.y + vp.h * (1 - inset);
        const float alpha = strength * 0.12f * (1 - t);
        SDL_FRect bands[4] = {{vp.x, vp.y, vp.w, y0 - vp.y},
                              {vp.x, y1, vp.w, vp.y + vp.h - y1},
                              {vp.x, y0, x0 - vp.x, y1 - y0},
                              {x1, y0, vp.x + vp.w - x1, y1 - y0}};
        SDL_SetRenderDrawColor(ctx.sdl, 0, 0, 0, Uint8(alpha * 255));
        SDL_RenderFillRectsF(ctx.sdl, bands, 4);
    }
}

} // namespace eng
