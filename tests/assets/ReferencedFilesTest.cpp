// Files that name other files: the named ones must be in the tree too, or the game loads a
// map without its tiles or a boss without its pieces.
#include "AssetTree.h"
#include "SourceLiterals.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string resolved(const std::string& fromFile, const std::string& name) {
    return (fs::path(fromFile).parent_path() / name).lexically_normal().generic_string();
}
} // namespace

TEST(ReferencedFiles, TileMapPicturesExist) {
    const AssetTree& tree = generatedTree();
    for (const auto& rel : tree.files()) {
        if (!rel.ends_with(".tmx") && !rel.ends_with(".tsx"))
            continue;
        pugi::xml_document doc;
        if (!doc.load_file((tree.root() / rel).c_str())) {
            ADD_FAILURE() << rel << " is not readable XML";
            continue;
        }
        for (const auto& image : doc.select_nodes("//image")) {
            const std::string source = image.node().attribute("source").value();
            EXPECT_TRUE(tree.hasFile(resolved(rel, source))) << rel << " uses the missing picture " << source;
        }
        for (const auto& tileset : doc.select_nodes("//tileset[@source]")) {
            const std::string source = tileset.node().attribute("source").value();
            EXPECT_TRUE(tree.hasFile(resolved(rel, source)))
                << rel << " uses the missing tile set " << source;
        }
    }
}

TEST(ReferencedFiles, ArmaturePicturesExist) {
    const AssetTree& tree = generatedTree();
    for (const auto& rel : tree.files()) {
        if (!rel.ends_with(".ExportJson"))
            continue;
        std::ifstream in(tree.root() / rel);
        std::stringstream text;
        text << in.rdbuf();
        // A bone shows a sheet frame or a picture file, by the root or by the armature's folder.
        for (const auto& [name, line] : stringLiterals(text.str())) {
            if (!name.ends_with(".png"))
                continue;
            EXPECT_TRUE(tree.hasFrame(name) || tree.hasFile(name) || tree.hasFile(resolved(rel, name)))
                << rel << " line " << line << " names the missing picture " << name;
        }
    }
}
