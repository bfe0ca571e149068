#pragma once
#include "common/AssetSink.h"
#include "common/Canvas.h"

#include <memory>
#include <string>
#include <vector>

// Packs named frames into one picture and writes it with its frame list (an XML property
// list in the "format 2" sheet layout: frame, offset, rotated false, sourceSize, and metadata
// naming the picture).
class SheetBuilder {
  public:
    // Takes the frame's picture; frame names are global in the game's frame cache.
    void add(const std::string& frameName, Canvas&& picture);
    // Writes `pngPath` and `plistPath`; the picture name in the metadata is the png's file name.
    void write(AssetSink& sink, const std::string& plistPath, const std::string& pngPath);
    size_t size() const { return _frames.size(); }

  private:
    struct Frame {
        std::string name;
        std::unique_ptr<Canvas> picture;
        int x = 0, y = 0;
    };
    std::vector<Frame> _frames;
};
