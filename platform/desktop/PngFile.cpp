/*
 * Checks and encodes a picture as PNG in memory, then hands the finished bytes to AtomicFile. Any
 * failure ends in one log line and false.
 */
#include "platform/desktop/PngFile.h"

#include <stb/stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "platform/desktop/AtomicFile.h"

namespace desktop {
namespace {

// The encoder may call this several times per picture, so each piece is appended. context is the
// std::string given to stbi_write_png_to_func.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace

bool PngFile::write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Widening width first keeps the product out of int. A 2 x 3 picture needs 24 bytes; on a
    // mismatch the encoder never runs.
    const bool sizeMatches =
        width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    std::string png;
    std::string reason = "the picture could not be encoded";
    // Encoded in memory first, so the file is written by the one writer that checks every step.
    const bool encoded = sizeMatches && stbi_write_png_to_func(appendBytes, &png, width, height, 4,
                                                               rgba.data(), width * 4) != 0;
    if (!encoded || !AtomicFile::write(path, png, reason)) {
        engine::log(engine::LogLevel::Error, "screenshot %s: cannot write (%s)",
                    engine::quoteSafely(path).c_str(), reason.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
