/*
 * Builds a tree of nodes from armature data and poses it for a given animation frame. init()
 * copies the registered data, buildBones() makes a node per bone plus an optional picture, and
 * each update() passes dt to the animation player, which calls back into applyPose(). A pose is
 * computed afresh from the rest pose and the track's keys, not from the previous frame, so frames
 * can be applied in any order.
 */
#include "engine/scene/Armature.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
struct Pose {
    float x, y, rotation, scaleX, scaleY, opacity;
};

Pose restPose(const ArmatureBoneData& bone) {
    return Pose{bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY, bone.opacity};
}

// A key's values, with the fields it leaves out taken from the rest pose.
Pose keyPose(const ArmatureKeyFrame& key, const Pose& rest) {
    // The bit mask tells a value the key really sets from one it leaves out, so an explicit 0 is
    // not mistaken for a missing field.
    auto pick = [&key](ArmatureKeyFrame::Field field, float value, float fallback) {
        return (key.fields & field) != 0 ? value : fallback;
    };
    return Pose{pick(ArmatureKeyFrame::X, key.x, rest.x),
                pick(ArmatureKeyFrame::Y, key.y, rest.y),
                pick(ArmatureKeyFrame::Rotation, key.rotation, rest.rotation),
                pick(ArmatureKeyFrame::ScaleX, key.scaleX, rest.scaleX),
                pick(ArmatureKeyFrame::ScaleY, key.scaleY, rest.scaleY),
                pick(ArmatureKeyFrame::Opacity, key.opacity, rest.opacity)};
}

// Expects keys in ascending frame order. Before the first key and after the last the end poses
// hold; in between the values are interpolated. With x = 0 at frame 10 and x = 8 at frame 20,
// frame 15 gives t = 0.5 and x = 4.
Pose poseAt(const std::vector<ArmatureKeyFrame>& keys, float frame, const Pose& rest) {
    if (keys.empty())
        return rest;
    if (frame <= static_cast<float>(keys.front().frame))
        return keyPose(keys.front(), rest);
    if (frame >= static_cast<float>(keys.back().frame))
        return keyPose(keys.back(), rest);
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), frame, [](float f, const ArmatureKeyFrame& key) {
            return f < static_cast<float>(key.frame);
        });
    // The two early returns above ensure that `next` is neither the first key nor the end, so both
    // neighbours exist. Its frame is strictly greater than `frame`, which keeps the divisor below
    // above zero even when keys share a frame.
    const ArmatureKeyFrame& before = *(next - 1);
    const Pose a = keyPose(before, rest);
    const Pose b = keyPose(*next, rest);
    const float t =
        (frame - static_cast<float>(before.frame)) / static_cast<float>(next->frame - before.frame);
    // Rotation is blended as a plain number, not along the shorter arc: 350 to 10 passes through
    // 180.
    auto lerp = [t](float from, float to) { return from + (to - from) * t; };
    return Pose{lerp(a.x, b.x),           lerp(a.y, b.y),           lerp(a.rotation, b.rotation),
                lerp(a.scaleX, b.scaleX), lerp(a.scaleY, b.scaleY), lerp(a.opacity, b.opacity)};
}

void applyTo(Node* node, Node* display, const Pose& pose) {
    node->setPosition(pose.x, pose.y);
    node->setRotation(pose.rotation);
    node->setScale(pose.scaleX, pose.scaleY);
    // Opacity does not pass to children in this engine, so it goes on the picture itself.
    if (display != nullptr) {
        // Clamped before the cast, because a value outside 0 to 255 would not fit the byte; lround
        // turns 254.6 into 255 instead of cutting it to 254.
        display->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(pose.opacity, 0.0f, 255.0f))));
    }
}
} // namespace

Armature* Armature::create(const std::string& name) {
    return createAutoreleased<Armature>(name);
}

Armature::Armature() : _animation(std::make_unique<ArmatureAnimation>(*this)) {}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    if (!Node::init())
        return false;
    _name = name;
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    // An unknown name still gives a usable object: init() succeeds with no data and no bones, and
    // the player finds nothing to play.
    if (data == nullptr) {
        log(LogLevel::Error, "armature \"%s\": not registered (was its .ExportJson added?)", name.c_str());
    } else {
        _data = std::make_shared<const ArmatureData>(*data);
        buildBones();
    }
    scheduleUpdate();
    return true;
}

void Armature::buildBones() {
    // Parents first, whatever the file order, so every bone finds its parent's node.
    std::vector<const ArmatureBoneData*> pending;
    for (const ArmatureBoneData& bone : _data->bones)
        pending.push_back(&bone);
    // Each pass builds the bones whose parent already has a node. If a hand is listed before its
    // arm, the first pass skips the hand and builds the arm, and the second builds the hand.
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            const ArmatureBoneData& bone = **it;
            Node* parent = this;
            if (!bone.parent.empty()) {
                const auto found = _bones.find(bone.parent);
                if (found == _bones.end()) {
                    ++it;
                    continue;
                }
                parent = found->second.node;
            }
            BoneNodes nodes;
            // Points into the vector inside _data, so that copy must stay unchanged for as long as
            // _bones is in use.
            nodes.data = &bone;
            nodes.node = Node::create();
            if (!bone.frame.empty()) {
                nodes.display = Sprite::createWithSpriteFrameName(bone.frame);
            } else if (!bone.picture.empty()) {
                nodes.display = Sprite::create(bone.picture);
            }
            if (nodes.display != nullptr) {
                nodes.display->setAnchorPoint(Vec2(bone.pivotX, bone.pivotY));
                nodes.display->setPosition(Vec2::ZERO);
                // The picture sits under the bone's own children.
                nodes.node->addChild(nodes.display, -1);
            }
            parent->addChild(nodes.node, bone.z);
            _bones[bone.name] = nodes;
            applyRest(nodes);
            it = pending.erase(it);
        }
        // A pass that builds nothing means the remaining parents are missing or form a cycle;
        // without this exit the loop would never end.
        if (pending.size() == before)
            break; // the reader refuses such files; stay safe anyway
    }
}

void Armature::applyRest(const BoneNodes& bone) {
    applyTo(bone.node, bone.display, restPose(*bone.data));
}

Node* Armature::getBone(const std::string& boneName) const {
    const auto it = _bones.find(boneName);
    return it == _bones.end() ? nullptr : it->second.node;
}

void Armature::applyPose(const ArmatureAnimationData& animation, float frame) {
    for (const auto& [name, bone] : _bones) {
        const auto track = animation.tracks.find(name);
        // Resetting bones without a track keeps a pose from the previously played animation from
        // lingering on them.
        if (track == animation.tracks.end()) {
            applyRest(bone);
        } else {
            applyTo(bone.node, bone.display, poseAt(track->second, frame, restPose(*bone.data)));
        }
    }
}

void Armature::update(float dt) {
    _animation->update(dt);
}

} // namespace engine
