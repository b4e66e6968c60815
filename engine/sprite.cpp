/*
 * Turns drawable components into quads handed to a DrawContext in output coordinates. Each draw
 * takes local or world points, applies the view matrix (after the object's world matrix where the
 * points are local) and passes on four corners in order around the quad. Bursts also carry state
 * between frames: play fills the particle list, update ages and moves it, and draw only reads it.
 */
#include "engine/sprite.h"

#include "engine/world.h"

#include <cmath>

namespace eng {

bool SpriteRenderer::set_picture(const std::string& name) {
    picture_name_ = name;
    picture = world().resources().picture(name);
    return picture != nullptr;
}

const std::string& SpriteRenderer::picture_name() const {
    if (picture && picture->name() != picture_name_) {
        return picture->name(); // assigned directly rather than by name
    }
    return picture_name_;
}

Vec2 SpriteRenderer::world_size() const {
    // Both sides must be positive to override the picture; a size of 3 by 0 still falls back to
    // the picture's own size.
    if (size.x > 0 && size.y > 0) {
        return size;
    }
    return picture ? Vec2{picture->world_width(), picture->world_height()} : Vec2{};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!picture) {
        return;
    }
    const Vec2 half = world_size() * 0.5f;
    const Mat4 m = ctx.view * object().transform.world_matrix();
    const Vec3 local[4] = {
        {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = m.apply(local[i]).xy();
    }
    // Flipping swaps the texture edges and leaves the corners alone: with flip_x, u0 is 1 and u1
    // is 0.
    const float u0 = flip_x ? 1.f : 0.f, u1 = 1 - u0;
    const float v0 = flip_y ? 1.f : 0.f, v1 = 1 - v0;
    ctx.quad(ctx.texture(*picture, corners), corners, color, u0, v0, u1, v1);
}

void LineRenderer::draw(DrawContext& ctx) {
    if (points.size() < 2) {
        return;
    }
    const Mat4 m = world_space ? ctx.view : ctx.view * object().transform.world_matrix();
    const float ppu = ctx.pixels_per_unit;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
        const Vec2 a = m.apply(points[i]).xy(), b = m.apply(points[i + 1]).xy();
        const Vec2 d = b - a;
        const float len = std::hypot(d.x, d.y);
        // Shorter pieces are skipped because the normal divides by len.
        if (len < 1e-4f) {
            continue;
        }
        const Vec2 normal{-d.y / len, d.x / len};
        // Half widths in output pixels: a width of 0.1 at 100 pixels per unit puts 5 pixels on
        // either side of the centre line.
        const float w0 = (start_width + (end_width - start_width) * t0) * ppu / 2;
        const float w1 = (start_width + (end_width - start_width) * t1) * ppu / 2;
        const Vec2 corners[4] = {a - normal * w0, b - normal * w1, b + normal * w1, a + normal * w0};
        // One flat colour per segment, taken at its middle: with three points the two segments use
        // 0.25 and 0.75.
        const float tm = (t0 + t1) / 2;
        const Color c{start_color.r + (end_color.r - start_color.r) * tm,
                      start_color.g + (end_color.g - start_color.g) * tm,
                      start_color.b + (end_color.b - start_color.b) * tm,
                      start_color.a + (end_color.a - start_color.a) * tm};
        ctx.quad(nullptr, corners, c);
    }
}

void ParticleBurst::play() {
    auto& rng = world().random();
    particles_.clear();
    for (int i = 0; i < count; ++i) {
        const float angle = rng.range(0.f, 6.2831853f);
        const float speed = rng.range(speed_min, speed_max);
        particles_.push_back(
            {{}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, rng.range(-180.f, 180.f)});
    }
}

void ParticleBurst::update() {
    const float dt = float(world().time().delta);
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::draw(DrawContext& ctx) {
    // Particle positions are relative to the object, so a burst in flight follows it when it
    // moves.
    const Mat4 base = ctx.view * object().transform.world_matrix();
    SDL_Texture* tex = picture ? ctx.texture(*picture) : nullptr;
    for (auto& p : particles_) {
        // update drops particles once age reaches lifetime, so life falls from 1 towards 0; the
        // half side shrinks from size / 2 towards size / 4 while alpha fades.
        const float life = 1 - p.age / lifetime;
        const float s = size * (0.5f + 0.5f * life) / 2;
        const Mat4 m = base * Mat4::trs({p.pos.x, p.pos.y, 0}, {0, 0, p.spin * p.age}, {1, 1, 1});
        Vec2 corners[4];
        const Vec3 local[4] = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0}};
        for (int i = 0; i < 4; ++i) {
            corners[i] = m.apply(local[i]).xy();
        }
        ctx.quad(tex, corners, {color.r, color.g, color.b, color.a * life});
    }
}

} // namespace eng
