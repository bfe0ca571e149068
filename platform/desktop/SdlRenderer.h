#pragma once
// Draws the engine's draw lists with SDL_RenderGeometry, on the GPU when SDL has one and in
// software otherwise. The design picture is stretched over the whole output
// without keeping the aspect ratio, and design y-up is turned into SDL's top-left origin.
// Consecutive quads that share a texture and a blend mode go out in one call.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"

namespace engine {
class Texture;
}

namespace desktop {

class SdlRenderer : public engine::Renderer {
  public:
    /// A renderer for a window: GPU-backed when allowed and available, else software.
    /// Takes ownership of nothing; null (one log line) if SDL cannot make either.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool allowGpu);
    /// A software renderer drawing into its own width x height picture; needs no display.
    static std::unique_ptr<SdlRenderer> software(int width, int height);
    /// A renderer needing no display for headless screenshots: SDL's GL renderer in a hidden
    /// window when allowGpu and the video driver offers one, else software().
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height, bool allowGpu);
    /// Takes ownership of renderer, and of window and surface when given (they go with it).
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* ownedWindow, SDL_Surface* ownedSurface);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the output to black and draws list; the caller presents or reads back.
    void render(const engine::DrawList& list) override;
    /// Shows the frame drawn last on a visible window (a no-op for offscreen output).
    void present();
    /// Copies the output as RGBA bytes, top row first; false (one log line) on failure.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    /// The SDL renderer's name ("opengl", "software", ...).
    std::string backendName() const;
    /// True when the renderer is SDL's software one.
    bool isSoftware() const;
    /// Output size in pixels.
    void outputSize(int& width, int& height) const;
    /// SDL_RenderGeometry calls made for the last frame.
    int lastBatchCount() const { return _lastBatches; }
    /// The raw SDL renderer, for benchmarks that compare against it.
    SDL_Renderer* sdlRenderer() const { return _renderer; }

  private:
    struct TextureSlot;

    SDL_Texture* textureFor(const engine::Texture& texture);
    void applyBlend(SDL_Texture* texture, engine::BlendMode mode);
    void drawBatch(const engine::Texture* texture, engine::BlendMode mode, std::size_t firstQuad,
                   std::size_t quadCount);
    void growIndices(std::size_t quadCount);

    SDL_Renderer* _renderer = nullptr;
    SDL_Window* _ownedWindow = nullptr;
    SDL_Surface* _ownedSurface = nullptr;
    // Textures hold a weak view of this token: once the renderer is gone (and SDL with it has
    // freed every texture it made) their slots must not free them again.
    std::shared_ptr<int> _aliveToken = std::make_shared<int>(0);
    SDL_BlendMode _addOneMode;
    bool _customBlendRefused = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _lastBatches = 0;
    bool _uploadFaultReported = false;
};

} // namespace desktop
