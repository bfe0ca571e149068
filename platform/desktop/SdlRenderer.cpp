/*
 * Turns a draw list into SDL geometry calls. A frame starts in render, which clears the output,
 * scales the quads into one vertex buffer and cuts the list into runs that drawBatch sends off.
 * For a textured run drawBatch asks textureFor for the SDL copy, which is kept in the engine
 * texture's own backend slot and uploaded again when its version changes. The factories differ in
 * what the renderer owns: a hidden window, a surface or nothing, and that decides whether present
 * does anything.
 */
#include "platform/desktop/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/runtime/DesignSize.h"

namespace desktop {

// What a texture keeps for us in its backend slot: our copy of its pixels and the version
// they show, so a relabelled texture is uploaded again.
struct SdlRenderer::TextureSlot {
    // Compared by address only, together with ownerAlive: a later renderer may be allocated where
    // a destroyed one was, and then just the expired token tells them apart.
    SDL_Renderer* owner = nullptr;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    std::weak_ptr<int> ownerAlive;

    ~TextureSlot() {
        if (!ownerAlive.expired())
            SDL_DestroyTexture(texture);
    }
};

namespace {

// One extra hold on SDL's GL library, never given back (so hosts do not call SDL_Quit, which
// would drop it): unloading Mesa drops the only pointers to its own caches, which leak
// checkers then blame on us. The process ends right after anyway.
void keepGlDriverLoaded() {
    // The static makes the call happen once per process, however many renderers are made. SDL's
    // video subsystem must already be up, which is why offscreen initialises it first.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool allowGpu) {
    if (allowGpu)
        keepGlDriverLoaded();
    // SDL reads this hint when a texture is created, so it has to be set before the first upload
    // for stretched pictures to be filtered smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = nullptr;
    if (allowGpu)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Reached both when the GPU is not allowed and when the accelerated renderer could not be
    // made.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        engine::log(engine::LogLevel::Error, "renderer: SDL cannot draw into the window (%s)",
                    SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, nullptr, nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::software(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws straight into the surface without owning it, so the surface goes
    // to the constructor too and is freed after the renderer.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        engine::log(engine::LogLevel::Error, "renderer: no software renderer (%s)", SDL_GetError());
        // Covers both failures: SDL_FreeSurface accepts null, so it does no harm when the surface
        // itself was never made.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, nullptr, surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, bool allowGpu) {
    if (allowGpu && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        keepGlDriverLoaded();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Window* window = SDL_CreateWindow("runner", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              width, height, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer)
            return std::make_unique<SdlRenderer>(renderer, window, nullptr);
        engine::log(engine::LogLevel::Info, "renderer: no offscreen GPU renderer (%s); drawing in software",
                    SDL_GetError());
        // The window is only of use to the GPU renderer; software() draws into a surface instead.
        if (window)
            SDL_DestroyWindow(window);
    }
    return software(width, height);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* ownedWindow, SDL_Surface* ownedSurface)
    : _renderer(renderer), _ownedWindow(ownedWindow), _ownedSurface(ownedSurface) {
    // Additive "one, one" for particle files that ask for it; the software renderer refuses
    // custom modes and then gets SDL's alpha-weighted add, which differs only where
    // the picture is translucent.
    _addOneMode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SdlRenderer::~SdlRenderer() {
    // Has to come first: SDL_DestroyRenderer frees the textures made with it, and slots that
    // outlive this object must already see the token expired. The window and surface go last
    // because the renderer draws into them.
    _aliveToken.reset();
    SDL_DestroyRenderer(_renderer);
    if (_ownedWindow)
        SDL_DestroyWindow(_ownedWindow);
    if (_ownedSurface)
        SDL_FreeSurface(_ownedSurface);
}

std::string SdlRenderer::backendName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer, &info) == 0 && info.name ? info.name : "unknown";
}

bool SdlRenderer::isSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    // A failed query becomes 0 x 0, which readPixels treats as an error.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        width = height = 0;
}

// Returns the SDL copy of a texture, or null if none can be made. An unchanged version returns the
// copy as it is, a new version of the same size is uploaded into the existing copy, and anything
// else gets a new slot.
SDL_Texture* SdlRenderer::textureFor(const engine::Texture& texture) {
    auto* slot = static_cast<TextureSlot*>(texture.getBackendData().get());
    if (slot && slot->owner == _renderer && !slot->ownerAlive.expired() &&
        slot->version == texture.getVersion()) {
        return slot->texture;
    }
    const int width = texture.getWidth();
    const int height = texture.getHeight();
    const bool reusable = slot && slot->owner == _renderer && !slot->ownerAlive.expired() &&
                          slot->width == width && slot->height == height;
    if (!reusable) {
        auto fresh = std::make_shared<TextureSlot>();
        fresh->owner = _renderer;
        fresh->ownerAlive = _aliveToken;
        fresh->width = width;
        fresh->height = height;
        fresh->texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!fresh->texture) {
            // One flag serves the whole renderer, so a texture failing on every frame does not
            // flood the log; later failures of other textures are silent as well.
            if (!_uploadFaultReported) {
                engine::log(engine::LogLevel::Error, "renderer: cannot make a texture for %s (%s)",
                            engine::quoteSafely(texture.getName()).c_str(), SDL_GetError());
                _uploadFaultReported = true;
            }
            return nullptr;
        }
        // The raw pointer must be taken before the move empties fresh; the engine texture then
        // keeps the slot.
        slot = fresh.get();
        texture.setBackendData(std::move(fresh));
    }
    // The last argument is the row length in bytes at four bytes per pixel: a 64 pixel wide
    // texture has rows of 256.
    SDL_UpdateTexture(slot->texture, nullptr, texture.getPixels().data(), width * 4);
    slot->version = texture.getVersion();
    return slot->texture;
}

void SdlRenderer::applyBlend(SDL_Texture* texture, engine::BlendMode mode) {
    SDL_BlendMode sdlMode = SDL_BLENDMODE_BLEND;
    if (mode == engine::BlendMode::AddAlpha)
        sdlMode = SDL_BLENDMODE_ADD;
    if (mode == engine::BlendMode::AddOne) {
        sdlMode = _customBlendRefused ? SDL_BLENDMODE_ADD : _addOneMode;
    }
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode, so that is the one
    // to set.
    const int result =
        texture ? SDL_SetTextureBlendMode(texture, sdlMode) : SDL_SetRenderDrawBlendMode(_renderer, sdlMode);
    // The refusal is remembered, so later batches go straight to SDL's add; this batch is switched
    // over here before it is drawn.
    if (result != 0 && sdlMode == _addOneMode) {
        _customBlendRefused = true;
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        else
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_ADD);
    }
}

void SdlRenderer::growIndices(std::size_t quadCount) {
    // Two triangles per quad: bottom-left, bottom-right, top-left and top-left, bottom-right,
    // top-right, in the corner order the draw list uses.
    for (std::size_t q = _indices.size() / 6; q < quadCount; ++q) {
        // Quad 2 starts at vertex 8 and gets 8, 9, 10, 10, 9, 11. Indices from earlier frames are
        // kept, so only quads beyond the largest list so far are appended.
        const int base = static_cast<int>(q * 4);
        for (int corner : {0, 1, 2, 2, 1, 3})
            _indices.push_back(base + corner);
    }
}

void SdlRenderer::drawBatch(const engine::Texture* texture, engine::BlendMode mode, std::size_t firstQuad,
                            std::size_t quadCount) {
    SDL_Texture* sdlTexture = texture ? textureFor(*texture) : nullptr;
    // A null texture means plain coloured quads, but a texture that could not be made skips the
    // batch rather than drawing it untextured.
    if (texture && !sdlTexture)
        return;
    applyBlend(sdlTexture, mode);
    // Indices count from the vertex pointer passed in, so every batch can use the buffer from its
    // start. With firstQuad 5 and quadCount 2, SDL gets 8 vertices from number 20 on and 12
    // indices between 0 and 7.
    SDL_RenderGeometry(_renderer, sdlTexture, &_vertices[firstQuad * 4], static_cast<int>(quadCount * 4),
                       _indices.data(), static_cast<int>(quadCount * 6));
    ++_lastBatches;
}

void SdlRenderer::render(const engine::DrawList& list) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // Reset before the early return, so an empty list reports no batches.
    _lastBatches = 0;
    const auto& quads = list.quads();
    if (quads.empty())
        return;

    int width = 0;
    int height = 0;
    outputSize(width, height);
    const float scaleX = static_cast<float>(width) / engine::kDesignWidth;
    const float scaleY = static_cast<float>(height) / engine::kDesignHeight;
    _vertices.resize(quads.size() * 4);
    growIndices(quads.size());
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const engine::Quad& quad = quads[q];
        const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        for (int corner = 0; corner < 4; ++corner) {
            const engine::Vertex& v = quad.v[corner];
            // Flips y: a design y of kDesignHeight lands on output row 0, and a y of 0 on the
            // bottom edge.
            _vertices[q * 4 + corner] =
                SDL_Vertex{{v.x * scaleX, (engine::kDesignHeight - v.y) * scaleY}, color, {v.u, v.v}};
        }
    }
    std::size_t first = 0;
    // Runs one step past the last quad so that the final run is drawn too; the size check comes
    // first, so that step reads no quad. Textures A, A, B give runs of 2 and 1. A, B, A stays
    // three runs, because merging them would change which quad covers which.
    for (std::size_t q = 1; q <= quads.size(); ++q) {
        const bool sameBatch = q < quads.size() && quads[q].texture == quads[first].texture &&
                               quads[q].blend == quads[first].blend;
        if (sameBatch)
            continue;
        drawBatch(quads[first].texture, quads[first].blend, first, q - first);
        first = q;
    }
}

void SdlRenderer::present() {
    // forWindow passes neither a window nor a surface to own, so its output is the one that gets
    // shown.
    if (!_ownedSurface && !_ownedWindow)
        SDL_RenderPresent(_renderer);
}

bool SdlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    outputSize(width, height);
    // The cast comes first so the product is computed in size_t; a 2 x 3 output takes 24 bytes.
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    if (width <= 0 || height <= 0 ||
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        engine::log(engine::LogLevel::Error, "renderer: cannot read the frame back (%s)", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace desktop
