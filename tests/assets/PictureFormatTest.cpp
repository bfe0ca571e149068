// Pictures must decode as what their name says, and the pictures whose size the game's layout
// depends on must have exactly that size.
#include "AssetTree.h"
#include "BinaryHeaders.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
std::optional<PictureSize> pictureSize(const std::string& rel) {
    const auto path = generatedTree().root() / rel;
    return rel.ends_with(".jpg") ? jpegSize(path) : pngSize(path);
}
} // namespace

TEST(PictureFormat, EveryPictureHasTheSignatureOfItsExtension) {
    for (const auto& rel : generatedTree().files()) {
        if (rel.ends_with(".png")) {
            EXPECT_TRUE(pngSize(generatedTree().root() / rel).has_value()) << rel << " is not a PNG";
        } else if (rel.ends_with(".jpg")) {
            EXPECT_TRUE(looksLikeJpeg(generatedTree().root() / rel)) << rel << " is not a JPEG";
        }
    }
}

TEST(PictureFormat, DigitStripsHoldWholeGlyphsOfTheLabelSize) {
    // Glyph-strip labels cut the picture into equal cells, so a strip one pixel off shifts digits.
    struct Strip {
        const char* path;
        int glyphWidth, glyphHeight, glyphs;
    };
    const Strip strips[] = {
        {"all/lab_gold.png", 16, 22, 10},      // 0-9
        {"all/lab_1.png", 16, 22, 11},         // 0-9 and the separator after '9'
        {"lev/labNum.png", 28, 38, 10},        // 0-9
        {"renwu/rwNumLab.png", 10, 12, 12},    // 0-9, ':' and the percent sign on ';'
        {"jiesuan/labFenSma.png", 12, 16, 10}, // 0-9
        {"jiesuan/labFenBig.png", 34, 50, 10}, // 0-9
    };
    for (const Strip& s : strips) {
        const auto size = pictureSize(s.path);
        if (!size) {
            ADD_FAILURE() << s.path << " is missing or not a PNG";
            continue;
        }
        EXPECT_EQ(size->width, s.glyphWidth * s.glyphs) << s.path;
        EXPECT_EQ(size->height, s.glyphHeight) << s.path;
    }
}

TEST(PictureFormat, RunBackgroundsCoverTheScreenWidth) {
    // Two copies of each layer scroll side by side; narrower than the screen leaves a gap.
    int checked = 0;
    for (const auto& rel : generatedTree().files()) {
        if (!rel.starts_with("bg/bg_") || rel.starts_with("bg/bg_jiangli"))
            continue;
        const auto size = pictureSize(rel);
        ASSERT_TRUE(size.has_value()) << rel;
        EXPECT_GE(size->width, 800) << rel;
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no run backgrounds generated yet";
}

TEST(PictureFormat, SheetFramesLieInsideTheirPicture) {
    for (const Sheet& sheet : generatedTree().sheets()) {
        const auto size = pngSize(generatedTree().root() / sheet.texture);
        if (!size) {
            ADD_FAILURE() << sheet.plist << " names the picture '" << sheet.texture
                          << "', which is not a PNG in the tree";
            continue;
        }
        for (const SheetFrame& f : sheet.frames) {
            EXPECT_TRUE(f.readable) << sheet.plist << ": frame " << f.name
                                    << " has no {{x,y},{w,h}} rectangle";
            // A rotated frame is stored turned a quarter, so it covers h x w in the picture.
            const int w = f.rotated ? f.rect[3] : f.rect[2];
            const int h = f.rotated ? f.rect[2] : f.rect[3];
            EXPECT_TRUE(f.rect[0] >= 0 && f.rect[1] >= 0 && w > 0 && h > 0 && f.rect[0] + w <= size->width &&
                        f.rect[1] + h <= size->height)
                << sheet.plist << ": frame " << f.name << " lies outside its " << size->width << "x"
                << size->height << " picture";
        }
    }
}
