// A picture or sheet frame that is fully transparent shows nothing in the game: the drawing
// code for it failed silently. Each must have visible pixels, except the last frame of a
// numbered animation, where an explosion may have faded out completely.
#include "AssetTree.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <map>
#include <memory>
#include <regex>

namespace {
struct Pixels {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
};

Pixels load(const std::string& rel) {
    Pixels p;
    int channels = 0;
    p.data.reset(stbi_load((generatedTree().root() / rel).c_str(), &p.width, &p.height, &channels, 4));
    return p;
}

// Whether any pixel of the region is more than faintly visible.
bool showsSomething(const Pixels& p, int x, int y, int w, int h) {
    for (int j = y; j < y + h && j < p.height; ++j)
        for (int i = x; i < x + w && i < p.width; ++i)
            if (p.data.get()[(static_cast<size_t>(j) * p.width + i) * 4 + 3] > 16)
                return true;
    return false;
}
// "boom_2_9.png" -> ("boom_2_", 9); names without a trailing number give -1.
std::pair<std::string, int> animationStep(const std::string& frame) {
    static const std::regex kNumbered(R"((.*?)(\d+)\.png)");
    std::smatch m;
    if (!std::regex_match(frame, m, kNumbered))
        return {frame, -1};
    return {m[1].str(), std::stoi(m[2].str())};
}
} // namespace

TEST(PictureContent, EveryPictureAndFrameShowsSomething) {
    std::vector<std::string> blank;
    for (const auto& rel : generatedTree().files()) {
        if (!rel.ends_with(".png"))
            continue;
        const Pixels p = load(rel);
        if (!p.data) {
            ADD_FAILURE() << rel << " cannot be decoded";
            continue;
        }
        if (!showsSomething(p, 0, 0, p.width, p.height))
            blank.push_back(rel);
    }
    std::map<std::string, int> lastStep;
    for (const auto& [frame, owners] : generatedTree().frameOwners()) {
        const auto [family, step] = animationStep(frame);
        lastStep[family] = std::max(lastStep[family], step);
    }
    for (const Sheet& sheet : generatedTree().sheets()) {
        const Pixels p = load(sheet.texture);
        if (!p.data)
            continue; // reported above or by the sheet test
        for (const SheetFrame& f : sheet.frames) {
            const int w = f.rotated ? f.rect[3] : f.rect[2];
            const int h = f.rotated ? f.rect[2] : f.rect[3];
            const auto [family, step] = animationStep(f.name);
            const bool fadedEnd = step > 1 && step == lastStep[family];
            if (!fadedEnd && !showsSomething(p, f.rect[0], f.rect[1], w, h))
                blank.push_back(sheet.plist + ": " + f.name);
        }
    }
    std::string list;
    for (const auto& b : blank)
        list += "\n  " + b;
    EXPECT_TRUE(blank.empty()) << "pictures with nothing visible:" << list;
}
