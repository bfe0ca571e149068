#pragma once
#include <filesystem>
#include <optional>

// Cheap format facts read from the first bytes of a file, without decoding it.
struct PictureSize {
    int width;
    int height;
};

// Width and height from a PNG's header; nothing if the file is not a PNG.
std::optional<PictureSize> pngSize(const std::filesystem::path& file);
// Whether the file starts like a JPEG.
bool looksLikeJpeg(const std::filesystem::path& file);
// Width and height from a JPEG's frame header; nothing if it has none.
std::optional<PictureSize> jpegSize(const std::filesystem::path& file);

// What a gapless MP3's leading tag frame says about the decoded sound.
struct Mp3Facts {
    int sampleRate;
    long samples; // after the encoder delay and padding are trimmed
};

// Reads the "Info"/"Xing" frame and its LAME extension; nothing if either is missing,
// which means a player would hear padding (a gap in a loop).
std::optional<Mp3Facts> gaplessMp3Facts(const std::filesystem::path& file);
