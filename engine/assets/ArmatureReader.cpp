/*
 * Turns JSON text into ArmatureData, checking it on the way. Small field readers report success as
 * a bool and describe the first problem in a shared fault string, which the bone, key-frame and
 * animation readers pass upwards. The document reader works in a fixed order, header, sheets,
 * bones, parent links, then animations, because later sections are checked against earlier ones.
 * The public entry points log the fault with the path and leave the output empty on failure.
 */
#include "engine/assets/ArmatureReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
using json = nlohmann::json;

// 1 << 20 is 1,048,576, well under the 2^24 up to which a float holds every whole number, so
// readInt can go through readNumber without losing a frame.
constexpr int kMaxFrameCount = 1 << 20;
constexpr float kMaxFrameRate = 1000.0f;

// A number field, or `fallback` when absent. A present field of the wrong kind or a
// non-finite number is a fault.
bool readNumber(const json& object, const char* key, float fallback, float& out, std::string& fault) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number()) {
        fault = std::string("\"") + key + "\" is not a number";
        return false;
    }
    const double value = it->get<double>();
    // The magnitude limit also keeps the narrowing to float below within range.
    if (!std::isfinite(value) || std::fabs(value) > 1e9) {
        fault = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// An absent field succeeds with an empty string, so callers that need a value must test for
// emptiness themselves.
bool readString(const json& object, const char* key, std::string& out, std::string& fault) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) {
        fault = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readInt(const json& object, const char* key, int fallback, int low, int high, int& out,
             std::string& fault) {
    float value = 0.0f;
    if (!readNumber(object, key, static_cast<float>(fallback), value, fault))
        return false;
    // The range is tested before the cast because converting an out-of-range float to int is
    // undefined. A value written as 3.0 passes as 3, while 2.5 is refused.
    if (value < static_cast<float>(low) || value > static_cast<float>(high) || value != std::floor(value)) {
        fault = std::string("\"") + key + "\" is not a whole number in range";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool readBone(const json& node, ArmatureBoneData& bone, std::string& fault) {
    if (!node.is_object()) {
        fault = "a bone is not an object";
        return false;
    }
    // The chain stops at the first reader that fails, so the fault names the first bad field in
    // this order.
    if (!readString(node, "name", bone.name, fault) || !readString(node, "parent", bone.parent, fault) ||
        !readString(node, "frame", bone.frame, fault) || !readString(node, "picture", bone.picture, fault) ||
        !readNumber(node, "x", 0.0f, bone.x, fault) || !readNumber(node, "y", 0.0f, bone.y, fault) ||
        !readNumber(node, "pivotX", 0.5f, bone.pivotX, fault) ||
        !readNumber(node, "pivotY", 0.5f, bone.pivotY, fault) ||
        !readNumber(node, "rotation", 0.0f, bone.rotation, fault) ||
        !readNumber(node, "scaleX", 1.0f, bone.scaleX, fault) ||
        !readNumber(node, "scaleY", 1.0f, bone.scaleY, fault) ||
        !readNumber(node, "opacity", 255.0f, bone.opacity, fault) ||
        !readInt(node, "z", 0, -1000000, 1000000, bone.z, fault)) {
        return false;
    }
    if (bone.name.empty()) {
        fault = "a bone has no name";
        return false;
    }
    return true;
}

bool readKeyFrame(const json& node, int frameCount, ArmatureKeyFrame& key, std::string& fault) {
    if (!node.is_object()) {
        fault = "a key frame is not an object";
        return false;
    }
    // Checked separately because readInt would quietly turn a missing field into its fallback,
    // frame 0.
    if (node.find("frame") == node.end()) {
        fault = "a key frame has no \"frame\"";
        return false;
    }
    // Both ends are allowed: with a frameCount of 10, keys may sit on frames 0 to 10.
    if (!readInt(node, "frame", 0, 0, frameCount, key.frame, fault))
        return false;
    // Ties a JSON name to its mask bit and struct member, so one loop handles the fields alike. A
    // new animated value needs an entry here as well as a bit and a member.
    struct FieldSpec {
        const char* name;
        ArmatureKeyFrame::Field bit;
        float ArmatureKeyFrame::*member;
    };
    static constexpr FieldSpec kFields[] = {
        {"x", ArmatureKeyFrame::X, &ArmatureKeyFrame::x},
        {"y", ArmatureKeyFrame::Y, &ArmatureKeyFrame::y},
        {"rotation", ArmatureKeyFrame::Rotation, &ArmatureKeyFrame::rotation},
        {"scaleX", ArmatureKeyFrame::ScaleX, &ArmatureKeyFrame::scaleX},
        {"scaleY", ArmatureKeyFrame::ScaleY, &ArmatureKeyFrame::scaleY},
        {"opacity", ArmatureKeyFrame::Opacity, &ArmatureKeyFrame::opacity},
    };
    for (const FieldSpec& field : kFields) {
        // An absent field leaves its bit clear, which is how a reader of the key can tell it from
        // a value that equals the default.
        if (node.find(field.name) == node.end())
            continue;
        if (!readNumber(node, field.name, 0.0f, key.*field.member, fault))
            return false;
        // A key giving x and opacity ends up with 1 | 32 = 33.
        key.fields |= field.bit;
    }
    return true;
}

// Needs the complete set of bone names, since a track for an unknown bone is refused.
bool readAnimation(const json& node, const std::set<std::string>& boneNames, ArmatureAnimationData& animation,
                   std::string& fault) {
    if (!node.is_object()) {
        fault = "an animation is not an object";
        return false;
    }
    if (!readString(node, "name", animation.name, fault) ||
        !readInt(node, "frameCount", 0, 0, kMaxFrameCount, animation.frameCount, fault) ||
        !readNumber(node, "frameRate", 24.0f, animation.frameRate, fault)) {
        return false;
    }
    if (animation.name.empty()) {
        fault = "an animation has no name";
        return false;
    }
    // The lower bound is open and the upper one closed: 0 fails, 1000 passes.
    if (!(animation.frameRate > 0.0f && animation.frameRate <= kMaxFrameRate)) {
        fault = "animation \"" + animation.name + "\" has a frame rate out of range (0, 1000]";
        return false;
    }
    const auto loop = node.find("loop");
    if (loop != node.end()) {
        if (!loop->is_boolean()) {
            fault = "animation \"" + animation.name + "\": \"loop\" is not true or false";
            return false;
        }
        animation.loop = loop->get<bool>();
    }
    const auto tracks = node.find("tracks");
    // An animation without tracks is valid; its name, length, rate and loop flag are already
    // filled in.
    if (tracks == node.end())
        return true;
    if (!tracks->is_object()) {
        fault = "animation \"" + animation.name + "\": \"tracks\" is not an object";
        return false;
    }
    for (const auto& [boneName, keys] : tracks->items()) {
        if (boneNames.count(boneName) == 0) {
            fault = "animation \"" + animation.name + "\" moves unknown bone \"" + boneName + "\"";
            return false;
        }
        if (!keys.is_array()) {
            fault = "animation \"" + animation.name + "\": track of \"" + boneName + "\" is not a list";
            return false;
        }
        // Creates the entry before the keys are read, so a bone with an empty list still gets an
        // empty track.
        std::vector<ArmatureKeyFrame>& track = animation.tracks[boneName];
        for (const json& keyNode : keys) {
            ArmatureKeyFrame key;
            if (!readKeyFrame(keyNode, animation.frameCount, key, fault)) {
                // Adds the animation and bone to the key reader's message, which knows neither.
                fault = "animation \"" + animation.name + "\", bone \"" + boneName + "\": " + fault;
                return false;
            }
            // Frames must strictly increase, so comparing with the last key is enough: 0, 5, 5
            // fails at the third key.
            if (!track.empty() && key.frame <= track.back().frame) {
                fault = "animation \"" + animation.name + "\", bone \"" + boneName +
                        "\": key frames are not in increasing order";
                return false;
            }
            track.push_back(key);
        }
    }
    return true;
}

// Every parent must name another bone, and following parents must end at the root.
bool checkParents(const std::vector<ArmatureBoneData>& bones, std::string& fault) {
    // Indexed by name first, so a bone may refer to a parent listed after it.
    std::map<std::string, std::string> parentOf;
    for (const ArmatureBoneData& bone : bones)
        parentOf[bone.name] = bone.parent;
    for (const ArmatureBoneData& bone : bones) {
        std::string current = bone.parent;
        std::size_t steps = 0;
        while (!current.empty()) {
            const auto it = parentOf.find(current);
            if (it == parentOf.end()) {
                fault = "bone \"" + bone.name + "\" has unknown parent \"" + current + "\"";
                return false;
            }
            // A chain without a loop has fewer ancestors than there are bones, so more steps than
            // bones proves a cycle. If a and b name each other, the walk from a visits b, a, b,
            // and the third step exceeds 2.
            if (++steps > bones.size()) {
                fault = "bone \"" + bone.name + "\" is its own ancestor";
                return false;
            }
            current = it->second;
        }
    }
    return true;
}

// On failure the output may be partly filled; parse clears it.
bool readDocument(const json& root, const std::string& path, ArmatureData& out, std::string& fault) {
    if (!root.is_object()) {
        fault = "the top level is not an object";
        return false;
    }
    std::string format;
    if (!readString(root, "format", format, fault))
        return false;
    // A missing field was read as an empty string, so it is refused here too.
    if (format != "runner-armature") {
        fault = "\"format\" is not \"runner-armature\"";
        return false;
    }
    int version = 0;
    if (!readInt(root, "version", 0, 0, 1000000, version, fault))
        return false;
    // A missing version reads as 0 and is reported as unsupported.
    if (version != 1) {
        fault = "unsupported version " + std::to_string(version);
        return false;
    }
    if (!readString(root, "name", out.name, fault))
        return false;
    if (out.name.empty()) {
        fault = "the armature has no name";
        return false;
    }
    // Sheet paths are written relative to the armature file's own directory, and are stored
    // resolved.
    const std::string directory = FileUtils::directoryOf(path);
    if (const auto sheets = root.find("sheets"); sheets != root.end()) {
        if (!sheets->is_array()) {
            fault = "\"sheets\" is not a list";
            return false;
        }
        for (const json& sheet : *sheets) {
            if (!sheet.is_string()) {
                fault = "a sheet path is not a string";
                return false;
            }
            const std::string resolved = FileUtils::resolveRelative(directory, sheet.get<std::string>());
            if (resolved.empty()) {
                fault = "sheet \"" + sheet.get<std::string>() + "\" is outside the asset root";
                return false;
            }
            out.sheets.push_back(resolved);
        }
    }
    std::set<std::string> boneNames;
    if (const auto bones = root.find("bones"); bones != root.end()) {
        if (!bones->is_array()) {
            fault = "\"bones\" is not a list";
            return false;
        }
        for (const json& node : *bones) {
            ArmatureBoneData bone;
            if (!readBone(node, bone, fault))
                return false;
            // Names must be unique because parent links and animation tracks refer to bones by
            // name.
            if (!boneNames.insert(bone.name).second) {
                fault = "two bones are named \"" + bone.name + "\"";
                return false;
            }
            out.bones.push_back(std::move(bone));
        }
    }
    // Has to wait until the whole list is read, as parents may come later than their children.
    if (!checkParents(out.bones, fault))
        return false;
    if (const auto animations = root.find("animations"); animations != root.end()) {
        if (!animations->is_array()) {
            fault = "\"animations\" is not a list";
            return false;
        }
        for (const json& node : *animations) {
            ArmatureAnimationData animation;
            if (!readAnimation(node, boneNames, animation, fault))
                return false;
            // Looks through the animations added so far, so it must run before this one is pushed.
            if (out.findAnimation(animation.name) != nullptr) {
                fault = "two animations are named \"" + animation.name + "\"";
                return false;
            }
            out.animations.push_back(std::move(animation));
        }
    }
    return true;
}
} // namespace

// Fills the output from memory; the path is used for messages and for resolving sheets, not for
// reading.
bool ArmatureReader::parse(const char* data, std::size_t size, const std::string& path, ArmatureData& out) {
    out = ArmatureData{};
    json root;
    // json::parse throws on malformed text. The document reader stays outside the try because it
    // tests a node's type before extracting its value.
    try {
        root = json::parse(data, data + size);
    } catch (const json::exception& error) {
        log(LogLevel::Error, "%s: not an armature file: %s", path.c_str(), error.what());
        return false;
    }
    std::string fault;
    if (!readDocument(root, path, out, fault)) {
        log(LogLevel::Error, "%s: broken armature file: %s", path.c_str(), fault.c_str());
        // Drops whatever was read before the fault, so callers never see half an armature.
        out = ArmatureData{};
        return false;
    }
    return true;
}

bool ArmatureReader::readFile(const std::string& path, ArmatureData& out) {
    // Cleared here as well, because a failed read returns before parse gets to do it.
    out = ArmatureData{};
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getData(path, bytes))
        return false;
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), path, out);
}

} // namespace engine
