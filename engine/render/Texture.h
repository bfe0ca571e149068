#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A picture in memory: RGBA8, straight alpha, rows from top to bottom. Renderers keep
// their own copy (GPU texture) in the backend slot and re-upload when the version changes.
class Texture : public Ref {
  public:
    // A texture of w x h pixels (w*h*4 bytes); null (and one log line naming `name`) if
    // the size is not positive or the pixel count does not match.
    static Texture* createWithPixels(int width, int height, std::vector<std::uint8_t> pixels,
                                     const std::string& name);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // RGBA8 bytes, row 0 at the top.
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    // The path it came from (or a made-up name), for logs.
    const std::string& getName() const { return _name; }
    // Unique per texture in this process, never reused.
    std::uint64_t getId() const { return _id; }
    // Bumped whenever the pixels change.
    std::uint64_t getVersion() const { return _version; }

    // Replaces the pixels (labels re-rasterise); ignored with a log line if sizes mismatch.
    bool setPixels(int width, int height, std::vector<std::uint8_t> pixels);

    // Renderer-owned data (e.g. a GPU handle); renderers see textures as const, hence mutable.
    void setBackendData(std::shared_ptr<void> data) const { _backendData = std::move(data); }
    const std::shared_ptr<void>& getBackendData() const { return _backendData; }

    Texture();
    bool init(int width, int height, std::vector<std::uint8_t> pixels, const std::string& name);

  private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::string _name;
    std::uint64_t _id = 0;
    std::uint64_t _version = 0;
    mutable std::shared_ptr<void> _backendData;
};

} // namespace engine
