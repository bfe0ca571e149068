/*
 * Collects named pictures and packs them into one sheet with a matching frame list. Each add()
 * takes over a picture, and write() then chooses a sheet size, gives every frame a position,
 * paints the sheet and emits the list from those same positions. All frames must be added before
 * write(), which stores the positions in the frames and keeps the pictures. The sink handles both
 * output files and any write failure.
 */
#include "common/SheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

void SheetBuilder::add(const std::string& frameName, Canvas&& picture) {
    _frames.push_back({frameName, std::make_unique<Canvas>(std::move(picture))});
}

namespace {
constexpr int kPadding = 2; // keeps filtering from bleeding neighbours into a frame

// Never goes below 64: 64 stays 64 and 65 becomes 128.
int nextPowerOfTwo(int v) {
    int p = 64;
    while (p < v)
        p *= 2;
    return p;
}
} // namespace

void SheetBuilder::write(AssetSink& sink, const std::string& plistPath, const std::string& pngPath) {
    // Shelf packing, tallest first, into the narrowest power-of-two width that keeps the
    // sheet roughly square.
    std::vector<Frame*> order;
    long area = 0;
    int widest = 0;
    for (auto& f : _frames) {
        order.push_back(&f);
        area += static_cast<long>(f.picture->width() + kPadding) * (f.picture->height() + kPadding);
        widest = std::max(widest, f.picture->width() + kPadding);
    }
    // Sorts pointers, so _frames keeps the order of the add() calls for the list below. Equal
    // heights also stay in that order.
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        return a->picture->height() > b->picture->height();
    });
    // An area of 90000 gives a side of 301 and so a width of 512. Including the widest frame
    // ensures that any frame fits on an empty shelf.
    int sheetW = nextPowerOfTwo(std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) + 1)));
    int x = 0, y = 0, shelf = 0;
    for (Frame* f : order) {
        const int w = f->picture->width() + kPadding;
        const int h = f->picture->height() + kPadding;
        // On a 128 wide sheet, two frames of padded width 52 end at 104. A third would reach 156,
        // so it opens a new shelf below the tallest frame of this one.
        if (x + w > sheetW) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        f->x = x;
        f->y = y;
        x += w;
        shelf = std::max(shelf, h);
    }
    // y is the top of the last shelf, so its height is added. With no frames the sheet is 64 x 64.
    const int sheetH = nextPowerOfTwo(y + shelf);

    Canvas sheet(sheetW, sheetH);
    for (const auto& f : _frames) {
        // The offset puts the picture at its packed position. Outside the picture the source is
        // transparent, so painting the whole sheet leaves earlier frames intact.
        cairo_set_source_surface(sheet.cr(), f.picture->surface(), f.x, f.y);
        cairo_paint(sheet.cr());
    }
    sink.savePng(pngPath, sheet.surface());

    // Without a slash, find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    const std::string pngName = pngPath.substr(pngPath.find_last_of('/') + 1);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const auto& f : _frames) {
        // The listed size leaves out the padding, which stays as an empty gap to the right of and
        // below the frame.
        const int w = f.picture->width();
        const int h = f.picture->height();
        out << "    <key>" << f.name << "</key>\n    <dict>\n"
            << "      <key>frame</key>\n      <string>{{" << f.x << "," << f.y << "},{" << w << "," << h
            << "}}</string>\n"
            << "      <key>offset</key>\n      <string>{0,0}</string>\n"
            << "      <key>rotated</key>\n      <false/>\n"
            << "      <key>sourceColorRect</key>\n      <string>{{0,0},{" << w << "," << h << "}}</string>\n"
            << "      <key>sourceSize</key>\n      <string>{" << w << "," << h << "}</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key>\n    <integer>2</integer>\n"
        << "    <key>realTextureFileName</key>\n    <string>" << pngName << "</string>\n"
        << "    <key>size</key>\n    <string>{" << sheetW << "," << sheetH << "}</string>\n"
        << "    <key>textureFileName</key>\n    <string>" << pngName << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    sink.saveText(plistPath, out.str());
}
