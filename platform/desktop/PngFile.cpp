#include "platform/desktop/PngFile.h"

#include <stb/stb_image_write.h>

#include "engine/base/Log.h"

namespace desktop {

bool PngFile::write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    const bool sizeMatches =
        width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    if (!sizeMatches || stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        engine::log(engine::LogLevel::Error, "screenshot %s: cannot write the PNG", path.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
