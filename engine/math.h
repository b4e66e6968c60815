// Small value types shared by the whole engine: vectors, colours and an affine 4x4 transform.
#pragma once

#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
    static Color rgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Column-major affine transform; only the upper 3x4 is ever non-trivial.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 translate(Vec3 t) {
        Mat4 r;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }
    static Mat4 scale(Vec3 s) {
        Mat4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    // Euler angles in degrees, applied z first, then x, then y (the usual order for game engines
    // whose y axis points up), so that a y rotation foreshortens a flat sprite horizontally.
    static Mat4 rotate(Vec3 euler_deg) {
        const float x = euler_deg.x * kDegToRad, y = euler_deg.y * kDegToRad, z = euler_deg.z * kDegToRad;
        return axis(1, y) * axis(0, x) * axis(2, z);
    }
    static Mat4 trs(Vec3 t, Vec3 euler_deg, Vec3 s) { return translate(t) * rotate(euler_deg) * scale(s); }

    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                float v = 0;
                for (int k = 0; k < 4; ++k) {
                    v += a.m[k * 4 + row] * b.m[c * 4 + k];
                }
                r.m[c * 4 + row] = v;
            }
        }
        return r;
    }
    Vec3 apply(Vec3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vec3 origin() const { return {m[12], m[13], m[14]}; }
    // Inverse of the xy part, for mapping a world point into a flat object's own plane.
    bool inverse_apply_2d(Vec2 world, Vec2& local) const {
        const float a = m[0], b = m[4], c = m[1], d = m[5];
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return false;
        }
        const float px = world.x - m[12], py = world.y - m[13];
        local = {(d * px - b * py) / det, (-c * px + a * py) / det};
        return true;
    }

  private:
    static Mat4 axis(int which, float rad) {
        Mat4 r;
        const float c = std::cos(rad), s = std::sin(rad);
        if (which == 0) {
            r.m[5] = c, r.m[6] = s, r.m[9] = -s, r.m[10] = c;
        } else if (which == 1) {
            r.m[0] = c, r.m[2] = -s, r.m[8] = s, r.m[10] = c;
        } else {
            r.m[0] = c, r.m[1] = s, r.m[4] = -s, r.m[5] = c;
        }
        return r;
    }
};

} // namespace eng
