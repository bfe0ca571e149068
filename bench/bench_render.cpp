// A headless frame of 300 sprites at 800 x 480 through our SDL renderer, against the very
// same quads handed to SDL_RenderGeometry by a bare loop, on each backend SDL offers here.
// Each frame ends with a one-pixel read-back so the drawing work is inside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/SdlRenderer.h"

namespace {

constexpr int kSprites = 300;
constexpr int kSpriteSize = 64;

engine::RefPtr<engine::Texture> spriteTexture() {
    // A round badge with a soft edge, so alpha blending does real work.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(1.5f - 1.5f * d, 0.0f, 1.0f));
            pixels.insert(pixels.end(), {std::uint8_t(200), std::uint8_t(4 * x), std::uint8_t(4 * y), alpha});
        }
    }
    engine::RefPtr<engine::Texture> texture(
        engine::Texture::createWithPixels(kSpriteSize, kSpriteSize, pixels, "bench sprite"));
    engine::AutoreleasePool::getInstance().clear();
    return texture;
}

// 300 sprites scattered with a fixed seed, each turned, tinted and faded a little.
engine::DrawList spriteList(const engine::Texture* texture) {
    engine::DrawList list;
    std::mt19937 random(300);
    std::uniform_real_distribution<float> x(0, 800), y(0, 480), turn(0, 6.2831853f);
    for (int i = 0; i < kSprites; ++i) {
        const float angle = turn(random);
        engine::AffineTransform m = engine::AffineTransform::IDENTITY;
        m.a = std::cos(angle);
        m.b = -std::sin(angle);
        m.c = std::sin(angle);
        m.d = std::cos(angle);
        m.tx = x(random);
        m.ty = y(random);
        const auto shade = static_cast<std::uint8_t>(155 + i % 100);
        list.addRect(m, engine::Rect(-32, -32, 64, 64), {}, {255, shade, shade, 230}, texture,
                     engine::BlendMode::Normal);
    }
    return list;
}

// The same quads as SDL vertices, converted once outside the timing.
std::vector<SDL_Vertex> sdlVertices(const engine::DrawList& list, int width, int height) {
    std::vector<SDL_Vertex> vertices;
    for (const engine::Quad& q : list.quads()) {
        for (const engine::Vertex& v : q.v) {
            vertices.push_back({{v.x * width / 800.0f, (480.0f - v.y) * height / 480.0f},
                                {q.color.r, q.color.g, q.color.b, q.color.a},
                                {v.u, v.v}});
        }
    }
    return vertices;
}

void finishFrame(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

std::unique_ptr<desktop::SdlRenderer> makeRenderer(bool gpu, benchmark::State& state) {
    auto renderer =
        gpu ? desktop::SdlRenderer::offscreen(800, 480, true) : desktop::SdlRenderer::software(800, 480);
    if (!renderer || (gpu && renderer->isSoftware())) {
        state.SkipWithError("backend not available");
        return nullptr;
    }
    state.SetLabel(renderer->backendName());
    return renderer;
}

void BM_Render300SpritesOurs(benchmark::State& state) {
    const bool gpu = state.range(0) != 0;
    auto renderer = makeRenderer(gpu, state);
    if (!renderer)
        return;
    const auto texture = spriteTexture();
    const engine::DrawList list = spriteList(texture.get());
    renderer->render(list); // uploads the texture once, as the first game frame would
    for (auto _ : state) {
        renderer->render(list);
        finishFrame(renderer->sdlRenderer());
    }
}
BENCHMARK(BM_Render300SpritesOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole headless frame: 300 sprite nodes visited into a draw list, then drawn.
void BM_Frame300SpriteNodes(benchmark::State& state) {
    const bool gpu = state.range(0) != 0;
    auto renderer = makeRenderer(gpu, state);
    if (!renderer)
        return;
    const auto texture = spriteTexture();
    engine::Director* director = engine::Director::getInstance();
    engine::resetAll();
    engine::Scene* scene = engine::Scene::create();
    std::mt19937 random(300);
    std::uniform_real_distribution<float> x(0, 800), y(0, 480), turn(0, 360);
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture.get());
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        sprite->setColor(
            {255, static_cast<std::uint8_t>(155 + i % 100), static_cast<std::uint8_t>(155 + i % 100)});
        sprite->setOpacity(230);
        scene->addChild(sprite);
    }
    director->runWithScene(scene);
    director->step(0.0f, false);
    renderer->render(director->buildDrawList());
    for (auto _ : state) {
        renderer->render(director->buildDrawList());
        finishFrame(renderer->sdlRenderer());
    }
    engine::resetAll();
}
BENCHMARK(BM_Frame300SpriteNodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 300 quads drawn straight through SDL, the best a hand-written loop can do: one
// SDL_RenderGeometry call per sprite, or all of them in one call.
class BareSdlFrame {
  public:
    BareSdlFrame(desktop::SdlRenderer& renderer, const engine::Texture& texture, const engine::DrawList& list)
        : _sdl(renderer.sdlRenderer()) {
        _texture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSize,
                                     kSpriteSize);
        SDL_UpdateTexture(_texture, nullptr, texture.getPixels().data(), kSpriteSize * 4);
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        int width = 0;
        int height = 0;
        renderer.outputSize(width, height);
        _vertices = sdlVertices(list, width, height);
        for (int q = 0; q < kSprites; ++q) {
            for (int corner : {0, 1, 2, 2, 1, 3})
                _indices.push_back(q * 4 + corner);
        }
    }
    ~BareSdlFrame() { SDL_DestroyTexture(_texture); }
    BareSdlFrame(const BareSdlFrame&) = delete;
    BareSdlFrame& operator=(const BareSdlFrame&) = delete;

    void draw(bool oneCall) {
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        if (oneCall) {
            SDL_RenderGeometry(_sdl, _texture, _vertices.data(), kSprites * 4, _indices.data(), kSprites * 6);
        } else {
            for (int q = 0; q < kSprites; ++q)
                SDL_RenderGeometry(_sdl, _texture, &_vertices[q * 4], 4, _indices.data(), 6);
        }
        finishFrame(_sdl);
    }

  private:
    SDL_Renderer* _sdl;
    SDL_Texture* _texture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

// Bare SDL (arg 1: 0 software, 1 GL; arg 2: 1 for a single call).
void BM_Render300SpritesBareSdl(benchmark::State& state) {
    const bool gpu = state.range(0) != 0;
    const bool oneCall = state.range(1) != 0;
    auto renderer = makeRenderer(gpu, state);
    if (!renderer)
        return;
    const auto texture = spriteTexture();
    BareSdlFrame bare(*renderer, *texture, spriteList(texture.get()));
    for (auto _ : state)
        bare.draw(oneCall);
}
BENCHMARK(BM_Render300SpritesBareSdl)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

namespace {

// Ours and bare SDL in turns within each iteration, so the slow drift of a busy machine hits
// both alike; the counters are the medians of the per-frame time ratios.
void BM_RendererOverheadRatio(benchmark::State& state) {
    const bool gpu = state.range(0) != 0;
    auto renderer = makeRenderer(gpu, state);
    if (!renderer)
        return;
    SDL_Renderer* sdl = renderer->sdlRenderer();
    const auto texture = spriteTexture();
    const engine::DrawList list = spriteList(texture.get());
    BareSdlFrame bareFrame(*renderer, *texture, list);
    const auto bare = [&](bool oneCall) { bareFrame.draw(oneCall); };
    const auto seconds = [](auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    renderer->render(list);
    std::vector<double> vsLoop;
    std::vector<double> vsOneCall;
    for (auto _ : state) {
        const double ours = seconds([&] {
            renderer->render(list);
            finishFrame(sdl);
        });
        const double loop = seconds([&] { bare(false); });
        const double ours2 = seconds([&] {
            renderer->render(list);
            finishFrame(sdl);
        });
        const double one = seconds([&] { bare(true); });
        vsLoop.push_back(ours / loop);
        vsOneCall.push_back(ours2 / one);
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["ours_over_bare_loop"] = median(vsLoop);
    state.counters["ours_over_bare_one_call"] = median(vsOneCall);
}
BENCHMARK(BM_RendererOverheadRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
