#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// The plain data of one armature file (see docs/armature-format.md).

// A bone's rest pose and what it shows.
struct ArmatureBoneData {
    std::string name;
    std::string parent;  // empty: the armature's root
    std::string frame;   // sheet frame name, or empty
    std::string picture; // picture path relative to the asset root, or empty
    float x = 0.0f, y = 0.0f;
    float pivotX = 0.5f, pivotY = 0.5f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float opacity = 255.0f;
    int z = 0;
};

// One key of a bone's track; fields the file leaves out keep the bone's rest value.
struct ArmatureKeyFrame {
    enum Field : unsigned { X = 1, Y = 2, Rotation = 4, ScaleX = 8, ScaleY = 16, Opacity = 32 };
    int frame = 0;
    unsigned fields = 0; // which of the values below the file gives
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f, opacity = 255.0f;
};

// A named animation: its length, speed, looping and per-bone key frames.
struct ArmatureAnimationData {
    std::string name;
    int frameCount = 0;
    float frameRate = 24.0f;
    bool loop = false;
    std::map<std::string, std::vector<ArmatureKeyFrame>> tracks; // bone name -> keys by frame
};

// A whole armature.
struct ArmatureData {
    std::string name;
    std::vector<std::string> sheets; // frame-list paths relative to the asset root
    std::vector<ArmatureBoneData> bones;
    std::vector<ArmatureAnimationData> animations;

    // The animation with that name, or null.
    const ArmatureAnimationData* findAnimation(const std::string& animationName) const;
};

} // namespace engine
