// One busy frame: 300 sprites, 80 Chinese rich-text labels and 60 colliders with a picking query.
#include "engine/collider.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Gives the same flat 64×64 picture for whatever name is asked, so the sprites need no image file.
eng::PicturePtr square(const std::string& name) {
    std::vector<uint32_t> px(64 * 64, 0xFF80C0E0u);
    return std::make_shared<eng::Picture>(name, 64, 64, std::move(px));
}

struct BusyScene {
    eng::World world;
    BusyScene() {
        world.resources().add_picture_generator(square);
        for (int i = 0; i < 300; ++i) {
            auto& o = world.create("精灵");
            // The integer division picks the row: 20 columns by 15 rows, so sprite 299 lands in
            // column 19, row 14, at (7.2, 4.4).
            o.transform.local_position = {float(i % 20) * 0.8f - 8, float(i / 20) * 0.6f - 4, 0};
            o.transform.local_euler = {0, float(i % 7) * 10, float(i % 5) * 5};
            auto& sr = o.add<eng::SpriteRenderer>();
            sr.set_picture("方块");
            // Neighbouring sprites differ in layer and order, so creation order is not drawing
            // order.
            sr.sorting_layer = eng::kSortingLayers[i % 5];
            sr.order_in_layer = i % 3;
            if (i < 60) {
                o.add<eng::BoxCollider>().size = {0.6f, 0.6f};
            }
        }
        for (int i = 0; i < 80; ++i) {
            auto& o = world.create("文字");
            o.transform.local_position = {float(i % 8) * 2 - 8, float(i / 8) * 0.9f - 4.5f, 0};
            auto& t = o.add<eng::TextLabel>();
            t.font_size = 2.5f;
            t.rect = {2, 0.8f};
            // The number makes each label's text different, so no two labels share one string.
            t.text = "<b>单位信息</b><br>攻击力：" + std::to_string(i) + " <color=red>血量</color>";
        }
        world.camera().set_output(1280, 720);
        // The first step runs here, keeping the new objects' first update out of the timings.
        world.step(1.0 / 60);
    }
};

void BM_UpdateAndPicking(benchmark::State& state) {
    BusyScene s;
    float x = -8;
    for (auto _ : state) {
        s.world.step(1.0 / 60);
        // Sweeps right in steps of 0.37 and returns to −8 once past 8; y = −3.7 lies midway
        // between the two lowest collider rows, at −4 and −3.4.
        x = x > 8 ? -8 : x + 0.37f;
        benchmark::DoNotOptimize(s.world.colliders_at({x, -3.7f}));
    }
}
BENCHMARK(BM_UpdateAndPicking)->Unit(benchmark::kMicrosecond);

void BM_UpdateAndOffscreenRender(benchmark::State& state) {
    BusyScene s;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    for (auto _ : state) {
        s.world.step(1.0 / 60);
        s.world.render(r, 1280, 720);
        // SDL may queue draw calls, so without the flush some rasterising could fall outside the
        // iteration that asked for it.
        SDL_RenderFlush(r);
    }
    // The renderer draws into the surface's pixels, so it is retired before they are freed.
    eng::retire_renderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_UpdateAndOffscreenRender)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No SDL subsystem is needed, since the software renderer targets a memory surface.
    SDL_Init(0);
    TTF_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
