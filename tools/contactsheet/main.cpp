// contactsheet ASSETDIR OUTDIR: writes OUTDIR/<folder>.png for every folder of the asset tree,
// showing each picture and each sprite-sheet frame in a labelled cell.
#include "ContactSheet.h"
#include "ParticleSheet.h"
#include "Picture.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int kColumns = 8;

// A named rectangle in the sheet's texture, in pixels.
struct Frame {
    std::string name;
    int x, y, w, h;
    bool rotated;
};

// The key/value pairs of a property-list dict.
std::map<std::string, pugi::xml_node> entries(pugi::xml_node dict) {
    // The nodes are handles into the parsed document, so the xml_document must outlive the map.
    // Entries come out sorted by key, and for a repeated key the last one wins.
    std::map<std::string, pugi::xml_node> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        out[key.text().get()] = key.next_sibling();
    return out;
}

// Particle effects are the property lists with an emitter type.
bool isParticleEffect(const fs::path& plist) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str()))
        return false;
    // Pugixml returns empty nodes for missing children, so a file without a plist or dict gives an
    // empty map and false here.
    return entries(doc.child("plist").child("dict")).count("emitterType") > 0;
}

// The frames and picture of a sprite sheet; false for plists that are not sheets.
bool readSheet(const fs::path& plist, std::vector<Frame>& frames, fs::path& texture) {
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str()))
        return false;
    const auto top = entries(doc.child("plist").child("dict"));
    // Checked before the at calls below, which would throw on a missing key.
    if (!top.count("frames") || !top.count("metadata"))
        return false;
    const auto meta = entries(top.at("metadata"));
    if (!meta.count("textureFileName"))
        return false;
    // The texture name is taken relative to the folder of the plist.
    texture = plist.parent_path() / meta.at("textureFileName").text().get();
    for (const auto& [name, value] : entries(top.at("frames"))) {
        const auto f = entries(value);
        Frame frame{name, 0, 0, 0, 0, false};
        // The text "{{2,4},{30,50}}" gives x 2, y 4, w 30 and h 50. Without this key the numbers
        // stay 0, and a w of 0 makes ContactSheet::add show the whole surface.
        if (f.count("frame"))
            std::sscanf(f.at("frame").text().get(), " {{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.w,
                        &frame.h);
        // A plist boolean is an empty element, so its value is the element's name and not its
        // text.
        if (f.count("rotated"))
            frame.rotated = std::strcmp(f.at("rotated").name(), "true") == 0;
        frames.push_back(frame);
    }
    return true;
}

bool isPicture(const fs::path& p) {
    // The match is exact, so only lower-case endings count.
    return p.extension() == ".png" || p.extension() == ".jpg";
}

// Draws one folder's sheet: its loose pictures first, then every sheet's frames.
bool writeFolder(const fs::path& root, const fs::path& folder, const fs::path& out) {
    // Directory iteration has no fixed order; the sets sort the paths so that cells keep their
    // places between runs.
    std::set<fs::path> pictures, plists;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        if (isPicture(entry.path()))
            pictures.insert(entry.path());
        if (entry.path().extension() == ".plist")
            plists.insert(entry.path());
    }
    // The sheet keeps bare surface pointers until write, so each Picture has to stay alive until
    // then. Holding them by unique_ptr also lets the vector grow, since a Picture cannot be copied
    // or moved.
    std::vector<std::unique_ptr<Picture>> loaded;
    ContactSheet sheet(fs::relative(folder, root).generic_string() + "/", kColumns);
    for (const auto& p : pictures) {
        loaded.push_back(std::make_unique<Picture>(p));
        // A picture that failed to load is added too, with a null surface, so it shows up as a red
        // cell.
        sheet.add(fs::relative(p, root).generic_string(), loaded.back()->surface());
    }
    for (const auto& p : plists) {
        std::vector<Frame> frames;
        fs::path texture;
        if (!readSheet(p, frames, texture))
            continue;
        // One Picture serves all frames of the sheet; each cell refers to its own region of the
        // same surface.
        loaded.push_back(std::make_unique<Picture>(texture));
        for (const Frame& f : frames)
            sheet.add(f.name, loaded.back()->surface(), f.x, f.y, f.w, f.h, f.rotated);
    }
    // A folder with nothing to show gets no file, and that does not count as a failure.
    if (sheet.empty())
        return true;
    return sheet.write(out.string());
}
} // namespace

// Returns 2 for wrong arguments, 1 when ASSETDIR is not a folder or a sheet could not be written,
// and 0 otherwise. A failed sheet does not stop the others from being written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet ASSETDIR OUTDIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path outDir = argv[2];
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "contactsheet: %s is not a folder\n", argv[1]);
        return 1;
    }
    fs::create_directories(outDir, ec);
    int failures = 0, written = 0;
    // Only the folders directly below the root get a sheet of their own; writeFolder gathers what
    // lies deeper into the same sheet.
    std::set<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory())
            folders.insert(entry.path());
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        // The map generator's own overview pictures are contact sheets already.
        if (name == "contact")
            continue;
        if (!writeFolder(root, folder, outDir / (name + ".png"))) {
            std::fprintf(stderr, "contactsheet: cannot write %s.png\n", name.c_str());
            ++failures;
        } else {
            ++written;
        }
    }
    // Effects are collected from the whole tree, at any depth, into one shared picture instead of
    // one per folder.
    std::vector<fs::path> effects;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".plist" && isParticleEffect(entry.path()))
            effects.push_back(entry.path());
    // Fixes the order of the rows, which would otherwise follow the directory iteration.
    std::sort(effects.begin(), effects.end());
    if (!effects.empty()) {
        if (writeParticleSheet(root, effects, outDir / "particles.png"))
            ++written;
        else
            ++failures;
    }
    std::printf("contactsheet: %d sheets in %s\n", written, outDir.c_str());
    // Frees cairo's and fontconfig's caches so leak checkers see only our own mistakes.
    cairo_debug_reset_static_data();
    // Comes after the cairo reset, because cairo's font caches can still hold fontconfig objects.
    // The reset in turn needs cairo objects to be gone, which is why the pictures live inside
    // writeFolder and writeParticleSheet and not in main.
    FcFini();
    return failures ? 1 : 0;
}
