#include "engine/picture.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace eng;

// The header is read before anything is decoded: a few megabytes of PNG can claim gigabytes of pixels.
TEST(Picture, APictureBeyond8192PixelsOnASideIsRefusedBeforeDecoding) {
    TempDir d;
    struct Case {
        int w, h;
        bool decoded;
    };
    for (const Case c : {Case{8192, 1, true}, Case{8193, 1, false}, Case{1, 8193, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_TRUE(save_png(d.file("p.png"), c.w, c.h, std::vector<uint32_t>(size_t(c.w) * size_t(c.h))));
        const auto bytes = read_file(d.file("p.png"));
        ASSERT_TRUE(bytes);
        const PicturePtr p = decode_picture("p", bytes->data(), bytes->size());
        EXPECT_EQ(p != nullptr, c.decoded);
        if (p) {
            EXPECT_EQ(p->width(), c.w);
        }
    }
}

TEST(Picture, ShrunkDrawsUseHalvedCopiesThatAverageFinePatterns) {
    // One-pixel black and white stripes: drawn four times smaller they must read as grey, not as noise.
    std::vector<uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            px[size_t(y) * 64 + x] = (x % 2 ? 0xFFFFFFFFu : 0xFF000000u);
        }
    }
    Picture pic("条纹", 64, 64, std::move(px), 200);
    EXPECT_FLOAT_EQ(pic.world_width(), 0.32f) << "pixels per unit set the world size";

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    struct Case {
        float minification;
        int width;
    };
    // The copy is the last halving that does not exceed the minification: 1.9 still uses all 64
    // pixels, 4.5 uses 64 / 4 = 16. Halving stops at a width of 4, however large the factor.
    for (Case c : {Case{1, 64}, Case{1.9f, 64}, Case{2, 32}, Case{4.5f, 16}, Case{1000, 4}}) {
        int w = 0, h = 0;
        ASSERT_EQ(SDL_QueryTexture(pic.texture_for(r, c.minification), nullptr, nullptr, &w, &h), 0);
        EXPECT_EQ(w, c.width) << c.minification;
    }
    // Draw the quarter-size copy one texel per pixel and read back a grey.
    SDL_Texture* quarter = pic.texture_for(r, 4);
    SDL_Rect dst{0, 0, 16, 16};
    SDL_RenderCopy(r, quarter, nullptr, &dst);
    SDL_RenderFlush(r);
    // The pitch is in bytes, so it is divided by 4 to step over rows of 32-bit pixels. Averaging
    // stripes of 0 and 255 gives about 128.
    const uint32_t p = static_cast<uint32_t*>(s->pixels)[5 * (s->pitch / 4) + 5];
    EXPECT_NEAR(int(p & 0xFF), 128, 2);
    // The picture is still alive with textures of this renderer, and the renderer draws into the
    // surface, so the surface is freed last.
    retire_renderer(r);
    SDL_FreeSurface(s);
}

TEST(Resources, PicturesNobodyShowsLeaveTheCacheBeyondTheBudget) {
    Resources res("/nonexistent");
    int drawn = 0;
    res.add_picture_generator([&](const std::string& name) -> PicturePtr {
        if (name.starts_with("无")) {
            return nullptr;
        }
        ++drawn;
        return std::make_shared<Picture>(name, 16, 16, std::vector<uint32_t>(256)); // 1 KiB
    });
    // Two pictures of 1024 bytes fit; a third makes 3072.
    res.picture_budget_bytes = 2500;
    PicturePtr shown = res.picture("甲");
    res.picture("乙");
    res.picture("丙");
    res.picture("丁");
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(res.picture("甲"), shown) << "still shown, so still cached";
    res.picture("丁");
    EXPECT_EQ(drawn, 4) << "recent pictures stay within the budget";
    res.picture("乙");
    EXPECT_EQ(drawn, 5) << "the oldest unshown picture was dropped and is drawn again";
    EXPECT_EQ(res.picture("无"), nullptr);
    EXPECT_FALSE(res.has_picture("无"));
}

TEST(Resources, TheBudgetCountsHalvedCopiesAndTexturesToo) {
    // Six pictures of 4 KiB drawn once at full size and once four times smaller: each then holds its
    // pixels, a texture of them, the halved and quartered copies and a texture of the quarter, 9.6 KiB.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    Resources res("/nonexistent");
    res.add_picture_generator([](const std::string& name) {
        return std::make_shared<Picture>(name, 32, 32, std::vector<uint32_t>(32 * 32));
    });
    res.picture_budget_bytes = 30 * 1024;
    // Weak pointers, so that this list keeps no picture in memory and expiry shows what the cache
    // let go.
    std::vector<std::weak_ptr<const Picture>> drawn;
    for (const char* name : {"甲", "乙", "丙", "丁", "戊", "己"}) {
        const PicturePtr p = res.picture(name);
        ASSERT_NE(p->texture_for(r, 1), nullptr);
        ASSERT_NE(p->texture_for(r, 4), nullptr);
        // Each total is 9728 bytes. Three make 29184, and the 4096 bytes of a newcomer's pixels
        // bring that to 33280, past the 30720 allowed.
        EXPECT_EQ(p->memory_bytes(), 4096u + 4096 + 1024 + 256 + 256);
        drawn.push_back(p);
    }
    int kept = 0;
    for (const auto& w : drawn) {
        kept += !w.expired();
    }
    EXPECT_EQ(kept, 3) << "three of them fill 30 KiB; counting their pixels alone, all six would stay";
    EXPECT_TRUE(drawn[0].expired()) << "the oldest leave first";
    EXPECT_FALSE(drawn[5].expired());
    drawn.clear();
    res.clear_cache();
    retire_renderer(r);
    SDL_FreeSurface(s);
}
