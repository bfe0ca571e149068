#pragma once
// Collects an armature (bones, part pictures, animations) and writes it as our ".ExportJson"
// document with its parts sheet next to it. Before writing it checks what the engine relies on:
// parents declared before their children, every shown frame in the sheet, tracks naming existing
// bones, key frames in increasing order inside the animation. A fault fails the generator run.
#include "common/AssetSink.h"
#include "common/Canvas.h"
#include "common/SheetBuilder.h"

#include <optional>
#include <string>
#include <vector>

class ArmatureBuilder {
  public:
    struct Bone {
        std::string name;
        std::string parent;  // empty for a root bone
        std::string frame;   // sheet frame shown by the bone, empty for a bare joint
        double x = 0, y = 0; // rest position in the parent's space, design units, y up
        double pivotX = 0.5, pivotY = 0.5;
        double rotation = 0; // degrees, positive clockwise
        double scaleX = 1, scaleY = 1;
        double opacity = 255;
        int z = 0;
    };
    struct Key {
        int frame = 0;
        std::optional<double> x, y, rotation, scaleX, scaleY, opacity;
    };

    explicit ArmatureBuilder(std::string name);

    // Adds a part picture to the sheet; returns its frame name, "<armature>_<part>.png".
    std::string addPart(const std::string& part, Canvas&& picture);
    // A bare joint (no picture) at (x, y) in its parent.
    void joint(const std::string& name, const std::string& parent, double x, double y, int z = 0);
    // A picture bone sitting on its joint: `part` names a picture added with addPart; the pivot is
    // the point of the picture that sits on the joint (fractions, y from the bottom).
    void picture(const std::string& name, const std::string& parent, const std::string& part, double pivotX,
                 double pivotY, int z = 0, double opacity = 255);
    void addBone(const Bone& bone);
    // Starts an animation; keys added afterwards with key() belong to it.
    void animation(const std::string& name, int frameCount, int frameRate, bool loop);
    void key(const std::string& bone, const Key& key);
    // Shorthand for a rotation-only key.
    void turn(const std::string& bone, int frame, double degrees);

    // Validates and writes boss/<name>.ExportJson, boss/<name>_parts.plist and .png.
    void write(AssetSink& sink);

  private:
    struct Track {
        std::string bone;
        std::vector<Key> keys;
    };
    struct Animation {
        std::string name;
        int frameCount = 1, frameRate = 24;
        bool loop = true;
        std::vector<Track> tracks;
    };
    bool validate(AssetSink& sink) const;
    const Bone* findBone(const std::string& name) const;

    std::string _name;
    SheetBuilder _sheet;
    std::vector<std::string> _frames;
    std::vector<Bone> _bones;
    std::vector<Animation> _animations;
};
