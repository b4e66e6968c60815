// Screenshots read back for what they must show: where two pictures differ inside a region, and how much of
// a region a colour test picks.
#pragma once

#include "engine/app.h"
#include "engine/picture.h"
#include "engine/render.h"
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace 测试 {

struct 像素区 {
    int x = 0, y = 0, w = 0, h = 0;
    int 面积() const { return w * h; }
};

struct 颜色 {
    int r = 0, g = 0, b = 0;
    int 亮度() const { return (r * 3 + g * 6 + b) / 10; }
};

// The pixels that differ inside a region: how many, and the columns and rows they span.
struct 差异 {
    int 数 = 0;
    int 左 = 1 << 30, 右 = -1, 上 = 1 << 30, 下 = -1;
};

// The screen pixels between two world points, whichever corners they are.
inline 像素区 屏幕像素区(const eng::Camera& 相机, eng::Vec2 甲, eng::Vec2 乙) {
    const eng::Vec2 a = 相机.world_to_screen(甲), b = 相机.world_to_screen(乙);
    const int x0 = int(std::min(a.x, b.x)), y0 = int(std::min(a.y, b.y));
    return {x0, y0, int(std::max(a.x, b.x)) - x0, int(std::max(a.y, b.y)) - y0};
}

// The inner four fifths of a sprite on the screen, so that a tilt or a soft edge stays outside.
inline 像素区 精灵内区(const eng::Camera& 相机, const eng::SpriteRenderer& 图) {
    const eng::Vec2 半 = 图.world_size() * 0.4f;
    const auto& m = 图.object().transform.world_matrix();
    return 屏幕像素区(相机, m.apply({-半.x, -半.y, 0}).xy(), m.apply({半.x, 半.y, 0}).xy());
}

class 截图 {
  public:
    // An unreadable file gives a picture of no pixels.
    explicit 截图(const std::string& 路径) : 图_(eng::load_picture_file(路径, 路径)) {}

    int 宽() const { return 图_ ? 图_->width() : 0; }
    int 高() const { return 图_ ? 图_->height() : 0; }
    像素区 全部() const { return {0, 0, 宽(), 高()}; }
    颜色 at(int x, int y) const {
        const uint32_t v = 图_->pixels()[size_t(y) * size_t(宽()) + size_t(x)];
        return {int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)};
    }

    // Pixels of 区 (cut to both pictures) whose colours are more than 容差 apart in some channel.
    差异 比较(const 截图& 另, 像素区 区, int 容差 = 0) const {
        差异 d;
        逐个(区, 另, [&](int x, int y) {
            const 颜色 a = at(x, y), b = 另.at(x, y);
            if (std::abs(a.r - b.r) > 容差 || std::abs(a.g - b.g) > 容差 || std::abs(a.b - b.b) > 容差) {
                ++d.数;
                d.左 = std::min(d.左, x), d.右 = std::max(d.右, x);
                d.上 = std::min(d.上, y), d.下 = std::max(d.下, y);
            }
        });
        return d;
    }
    // The share of 区's pixels that differ from 另 (see 比较).
    double 不同比例(const 截图& 另, 像素区 区, int 容差 = 0) const {
        return 区.面积() > 0 ? double(比较(另, 区, 容差).数) / 区.面积() : 0;
    }
    // The share of 区's pixels whose colour 选 picks.
    double 比例(像素区 区, const std::function<bool(颜色)>& 选) const {
        int n = 0;
        逐个(区, *this, [&](int x, int y) { n += 选(at(x, y)); });
        return 区.面积() > 0 ? double(n) / 区.面积() : 0;
    }
    double 平均亮度(像素区 区) const {
        long 和 = 0;
        逐个(区, *this, [&](int x, int y) { 和 += at(x, y).亮度(); });
        return 区.面积() > 0 ? double(和) / 区.面积() : 0;
    }

  private:
    template <class F> void 逐个(像素区 区, const 截图& 另, F f) const {
        const int x1 = std::min({区.x + 区.w, 宽(), 另.宽()}), y1 = std::min({区.y + 区.h, 高(), 另.高()});
        for (int y = std::max(区.y, 0); y < y1; ++y) {
            for (int x = std::max(区.x, 0); x < x1; ++x) {
                f(x, y);
            }
        }
    }

    eng::PicturePtr 图_;
};

// Whether the screen shows a sprite's own picture where the sprite stands: over a grid on its inner four
// fifths, the share of the picture's opaque points whose colour the shot has there (each channel within
// 容差). Another picture in the same place, or the right one elsewhere, reads low.
inline double 图相符比例(const 截图& 图, const eng::Camera& 相机, const eng::SpriteRenderer& 精灵,
                         int 容差 = 24) {
    const eng::Picture* p = 精灵.picture.get();
    if (!p || 图.宽() == 0) {
        return 0;
    }
    const eng::Vec2 尺 = 精灵.world_size();
    const auto& m = 精灵.object().transform.world_matrix();
    int 点 = 0, 符 = 0;
    for (int i = 1; i < 20; ++i) {
        for (int j = 1; j < 20; ++j) {
            const float u = 0.1f + 0.8f * float(i) / 20, v = 0.1f + 0.8f * float(j) / 20;
            const int px = std::min(p->width() - 1, int((精灵.flip_x ? 1 - u : u) * float(p->width())));
            const int py = std::min(p->height() - 1, int((精灵.flip_y ? v : 1 - v) * float(p->height())));
            const uint32_t 原 = p->pixels()[size_t(py) * size_t(p->width()) + size_t(px)];
            const eng::Vec2 屏 =
                相机.world_to_screen(m.apply({(u - 0.5f) * 尺.x, (v - 0.5f) * 尺.y, 0}).xy());
            if ((原 >> 24) != 0xFF || 屏.x < 0 || 屏.y < 0 || int(屏.x) >= 图.宽() || int(屏.y) >= 图.高()) {
                continue;
            }
            const 颜色 见 = 图.at(int(屏.x), int(屏.y));
            ++点;
            符 += std::abs(见.r - int(原 & 0xFF)) <= 容差 && std::abs(见.g - int((原 >> 8) & 0xFF)) <= 容差 &&
                  std::abs(见.b - int((原 >> 16) & 0xFF)) <= 容差;
        }
    }
    return 点 > 0 ? double(符) / 点 : 0;
}

// The app's frame saved in the build folder as 文件, to be looked at, and read back. A picture of an earlier
// run is removed first, so a failed save never passes for a new one.
inline 截图 拍进构建目录(eng::App& 应用, const std::string& 文件) {
    const std::string 路径 = std::string(PD_BINARY_DIR) + "/" + 文件;
    std::filesystem::remove(路径);
    EXPECT_TRUE(应用.screenshot(路径));
    return 截图(路径);
}

} // namespace 测试
