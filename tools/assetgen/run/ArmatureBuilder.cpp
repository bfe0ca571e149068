/*
 * Gathers part pictures, bones and keyed animations in memory and turns them into files in one
 * final step. Bones and parts refer to each other by name, and those names are resolved only when
 * `write` runs `validate`. Keys go to the animation started last, so the order of calls decides
 * where they land. One fault is enough to stop all output for the armature.
 */
#include "run/ArmatureBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Whole numbers stay integers in the file and the rest keep two decimals, so the JSON stays
// readable and stable from run to run.
nlohmann::ordered_json number(double v) {
    // 0.126 becomes 0.13 and 2.999 becomes the integer 3. A tiny negative such as -0.001 rounds to
    // minus zero, which the integer cast turns into a plain 0.
    const double rounded = std::round(v * 100) / 100;
    if (rounded == std::floor(rounded))
        return static_cast<long long>(rounded);
    return rounded;
}
} // namespace

ArmatureBuilder::ArmatureBuilder(std::string name) : _name(std::move(name)) {}

// The frame name goes into `_frames` as well as the sheet, because that list is what `validate`
// searches. A repeated part is accepted here and reported there. The caller gives up the canvas.
std::string ArmatureBuilder::addPart(const std::string& part, Canvas&& picture) {
    const std::string frame = _name + "_" + part + ".png";
    _sheet.add(frame, std::move(picture));
    _frames.push_back(frame);
    return frame;
}

void ArmatureBuilder::joint(const std::string& name, const std::string& parent, double x, double y, int z) {
    Bone b;
    b.name = name;
    b.parent = parent;
    b.x = x;
    b.y = y;
    b.z = z;
    addBone(b);
}

void ArmatureBuilder::picture(const std::string& name, const std::string& parent, const std::string& part,
                              double pivotX, double pivotY, int z, double opacity) {
    // x and y stay 0, so the picture's pivot lands on the parent's origin. The frame name must be
    // built exactly as in `addPart`; the part itself may be added later, as long as it is there
    // before `write`.
    Bone b;
    b.name = name;
    b.parent = parent;
    b.frame = _name + "_" + part + ".png";
    b.pivotX = pivotX;
    b.pivotY = pivotY;
    b.z = z;
    b.opacity = opacity;
    addBone(b);
}

void ArmatureBuilder::addBone(const Bone& bone) {
    _bones.push_back(bone);
}

void ArmatureBuilder::animation(const std::string& name, int frameCount, int frameRate, bool loop) {
    _animations.push_back({name, frameCount, frameRate, loop, {}});
}

void ArmatureBuilder::key(const std::string& bone, const Key& key) {
    // Keys need an animation to land in, so a first key without one opens a looping placeholder.
    if (_animations.empty())
        animation("unnamed", 1, 24, true);
    auto& tracks = _animations.back().tracks;
    // One track per bone lets calls for different bones be mixed freely. Keys are appended and not
    // sorted, so those of one bone must arrive in increasing frame order.
    auto it = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.bone == bone; });
    if (it == tracks.end()) {
        tracks.push_back({bone, {}});
        // The push may move the vector's storage and leave `it` dangling, so it is taken again.
        it = tracks.end() - 1;
    }
    it->keys.push_back(key);
}

void ArmatureBuilder::turn(const std::string& bone, int frame, double degrees) {
    Key k;
    k.frame = frame;
    k.rotation = degrees;
    key(bone, k);
}

// The pointer aims into `_bones` and is good only until the next bone is added.
const ArmatureBuilder::Bone* ArmatureBuilder::findBone(const std::string& name) const {
    for (const Bone& b : _bones)
        if (b.name == name)
            return &b;
    return nullptr;
}

bool ArmatureBuilder::validate(AssetSink& sink) const {
    const std::string where = "armature " + _name + ": ";
    bool ok = true;
    // Faults are reported and checking goes on, so one run lists several mistakes.
    auto fault = [&](const std::string& message) {
        sink.fail(where + message);
        ok = false;
    };
    for (size_t i = 0; i < _frames.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (_frames[i] == _frames[j])
                fault("part " + _frames[i] + " added twice");
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& b = _bones[i];
        for (size_t j = 0; j < i; ++j)
            if (_bones[j].name == b.name)
                fault("bone " + b.name + " declared twice");
        if (!b.parent.empty()) {
            // Searching only the bones before this one also rejects a bone that is its own parent,
            // and makes cycles impossible.
            bool before = false;
            for (size_t j = 0; j < i; ++j)
                before = before || _bones[j].name == b.parent;
            if (!before)
                fault("bone " + b.name + " has parent " + b.parent + " that is not declared before it");
        }
        if (!b.frame.empty() && std::find(_frames.begin(), _frames.end(), b.frame) == _frames.end())
            fault("bone " + b.name + " shows " + b.frame + ", which is not in the parts sheet");
    }
    for (const Animation& a : _animations) {
        if (a.frameCount < 1 || a.frameRate < 1)
            fault("animation " + a.name + " has no length");
        for (const Track& t : a.tracks) {
            if (!findBone(t.bone))
                fault("animation " + a.name + " moves unknown bone " + t.bone);
            for (size_t k = 0; k < t.keys.size(); ++k) {
                const int f = t.keys[k].frame;
                // Both ends are allowed: an animation of 24 frames takes keys from 0 to 24.
                if (f < 0 || f > a.frameCount)
                    fault("animation " + a.name + ", bone " + t.bone + ": key frame " + std::to_string(f) +
                          " outside 0.." + std::to_string(a.frameCount));
                // Equal frames are faults too, so 0, 5, 5 is reported at the third key.
                if (k > 0 && f <= t.keys[k - 1].frame)
                    fault("animation " + a.name + ", bone " + t.bone + ": key frames out of order at " +
                          std::to_string(f));
            }
        }
    }
    return ok;
}

void ArmatureBuilder::write(AssetSink& sink) {
    if (!validate(sink))
        return;
    const std::string sheetName = _name + "_parts";
    _sheet.write(sink, "boss/" + sheetName + ".plist", "boss/" + sheetName + ".png");

    nlohmann::ordered_json doc;
    doc["format"] = "runner-armature";
    doc["version"] = 1;
    doc["name"] = _name;
    // The name has no "boss/" prefix because the sheet lies in the same folder as this document.
    doc["sheets"] = nlohmann::ordered_json::array({sheetName + ".plist"});
    auto& bones = doc["bones"] = nlohmann::ordered_json::array();
    for (const Bone& b : _bones) {
        nlohmann::ordered_json j;
        j["name"] = b.name;
        j["parent"] = b.parent;
        if (!b.frame.empty())
            j["frame"] = b.frame;
        j["x"] = number(b.x);
        j["y"] = number(b.y);
        j["pivotX"] = number(b.pivotX);
        j["pivotY"] = number(b.pivotY);
        j["rotation"] = number(b.rotation);
        j["scaleX"] = number(b.scaleX);
        j["scaleY"] = number(b.scaleY);
        j["opacity"] = number(b.opacity);
        j["z"] = b.z;
        bones.push_back(std::move(j));
    }
    // Adding this member can move the others, since ordered_json keeps them in a vector; the
    // `bones` reference must not be used from here on.
    auto& animations = doc["animations"] = nlohmann::ordered_json::array();
    for (const Animation& a : _animations) {
        nlohmann::ordered_json j;
        j["name"] = a.name;
        j["frameCount"] = a.frameCount;
        j["frameRate"] = a.frameRate;
        j["loop"] = a.loop;
        auto& tracks = j["tracks"] = nlohmann::ordered_json::object();
        for (const Track& t : a.tracks) {
            auto& keys = tracks[t.bone] = nlohmann::ordered_json::array();
            for (const Key& k : t.keys) {
                nlohmann::ordered_json kj;
                kj["frame"] = k.frame;
                // The test is for presence, not value: a key set to 0 is written, while an unset
                // property is left out.
                if (k.x)
                    kj["x"] = number(*k.x);
                if (k.y)
                    kj["y"] = number(*k.y);
                if (k.rotation)
                    kj["rotation"] = number(*k.rotation);
                if (k.scaleX)
                    kj["scaleX"] = number(*k.scaleX);
                if (k.scaleY)
                    kj["scaleY"] = number(*k.scaleY);
                if (k.opacity)
                    kj["opacity"] = number(*k.opacity);
                keys.push_back(std::move(kj));
            }
        }
        animations.push_back(std::move(j));
    }
    sink.saveText("boss/" + _name + ".ExportJson", doc.dump(1) + "\n");
}
