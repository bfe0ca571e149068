#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// One frame of a sprite sheet: where it lies in the sheet's picture.
struct SheetFrame {
    std::string name;
    int rect[4]; // x, y, w, h in the picture
    bool rotated;
    bool readable; // the "frame" string had the {{x,y},{w,h}} shape
};

// A sprite sheet: a property list with a "frames" dict and the picture it names.
struct Sheet {
    std::string plist;   // path relative to the root
    std::string texture; // path relative to the root
    std::vector<SheetFrame> frames;
};

// Everything under the generated asset root, indexed once: files, sheets and their frames.
class AssetTree {
  public:
    explicit AssetTree(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }
    bool hasFile(const std::string& rel) const { return _files.count(rel) > 0; }
    bool hasFrame(const std::string& name) const { return _frameOwners.count(name) > 0; }
    // Relative paths of every file, sorted.
    const std::set<std::string>& files() const { return _files; }
    const std::vector<Sheet>& sheets() const { return _sheets; }
    // Frame name -> the sheets that define it (more than one is a clash).
    const std::map<std::string, std::vector<std::string>>& frameOwners() const { return _frameOwners; }
    // Property lists without a "frames" dict: the particle effects.
    const std::vector<std::string>& effectPlists() const { return _effects; }
    // Property lists that are not readable XML.
    const std::vector<std::string>& unreadablePlists() const { return _unreadable; }

  private:
    void readPlist(const std::string& rel);

    std::filesystem::path _root;
    std::set<std::string> _files;
    std::vector<Sheet> _sheets;
    std::map<std::string, std::vector<std::string>> _frameOwners;
    std::vector<std::string> _effects;
    std::vector<std::string> _unreadable;
};

// The tree the build generated, indexed once for all tests.
const AssetTree& generatedTree();
