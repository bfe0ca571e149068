/*
 * Indexes an asset folder in two passes: the constructor first collects the relative file names,
 * then readPlist sorts each property list into sheets, effects or unreadable files. Frame names
 * are also gathered across the sheets with the lists that define them.
 */
#include "AssetTree.h"

#include "PlistReader.h"

#include <pugixml.hpp>

namespace fs = std::filesystem;

AssetTree::AssetTree(fs::path root) : _root(std::move(root)) {
    std::error_code ec;
    // A root that can't be opened sets ec, which ends the walk at once and leaves the tree empty.
    for (fs::recursive_directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        const std::string rel = fs::relative(it->path(), _root).generic_string();
        if (rel.empty() || rel[0] == '.')
            continue; // the build's stamp file
        _files.insert(rel);
    }
    for (const std::string& rel : _files)
        if (rel.ends_with(".plist"))
            readPlist(rel);
}

void AssetTree::readPlist(const std::string& rel) {
    pugi::xml_document doc;
    if (!doc.load_file((_root / rel).c_str())) {
        _unreadable.push_back(rel);
        return;
    }
    const auto top = dictEntries(plistRoot(doc));
    const auto frames = top.find("frames");
    // A list without a frames entry is not a sprite sheet and is filed as an effect.
    if (frames == top.end()) {
        _effects.push_back(rel);
        return;
    }

    Sheet sheet;
    sheet.plist = rel;
    const std::string folder = fs::path(rel).parent_path().generic_string();
    if (const auto meta = top.find("metadata"); meta != top.end()) {
        const auto m = dictEntries(meta->second);
        // The texture name is relative to the list's own folder: a.png named in game/a.plist
        // becomes game/a.png.
        if (const auto t = m.find("textureFileName"); t != m.end())
            sheet.texture = (folder.empty() ? "" : folder + "/") + t->second.text().get();
    }
    for (const auto& [name, value] : dictEntries(frames->second)) {
        const auto f = dictEntries(value);
        // A frame without a rectangle is still recorded, with readable left false.
        SheetFrame frame{name, {0, 0, 0, 0}, false, false};
        if (const auto r = f.find("frame"); r != f.end())
            frame.readable = parseRect(r->second.text().get(), frame.rect);
        // A property list writes a boolean as the element's name, so the name is compared and not
        // the text.
        if (const auto r = f.find("rotated"); r != f.end())
            frame.rotated = std::string(r->second.name()) == "true";
        sheet.frames.push_back(frame);
        _frameOwners[name].push_back(rel);
    }
    _sheets.push_back(std::move(sheet));
}

const AssetTree& generatedTree() {
    // Built on the first call and shared by later ones, so the folder is scanned once per process.
    static const AssetTree tree{fs::path(RUNNER_ASSET_DIR)};
    return tree;
}
