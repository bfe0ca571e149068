#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ArmatureData.h"
#include "engine/scene/ArmatureAnimation.h"
#include "engine/scene/Node.h"

namespace engine {

// A skeletal figure made from a registered armature: one node per bone, nested as the file
// says, each showing its frame or picture about its pivot. A bone's x and y are measured from
// its parent bone's pivot (from the armature's origin for root bones).
class Armature : public Node {
  public:
    // An armature by its registered name. An unknown name logs one line and gives an empty
    // armature that plays nothing.
    static Armature* create(const std::string& name);

    // The player of this armature's animations (owned by the armature).
    ArmatureAnimation* getAnimation() { return _animation.get(); }
    const std::string& getName() const { return _name; }
    // The data it was made from (null for an unknown name).
    const ArmatureData* getArmatureData() const { return _data.get(); }
    // The node of a bone, or null.
    Node* getBone(const std::string& boneName) const;

    // Puts every bone in its pose at `frame` of `animation` (bones without a track rest).
    void applyPose(const ArmatureAnimationData& animation, float frame);

    void update(float dt) override;

    Armature();
    ~Armature() override;
    using Node::init;
    bool init(const std::string& name);

  private:
    struct BoneNodes {
        Node* node = nullptr;    // carries the bone's transform; a child of its parent bone
        Node* display = nullptr; // the picture, a child of `node` anchored at the pivot
        const ArmatureBoneData* data = nullptr;
    };

    void buildBones();
    void applyRest(const BoneNodes& bone);

    std::string _name;
    std::shared_ptr<const ArmatureData> _data; // a copy: the registry may be purged meanwhile
    std::map<std::string, BoneNodes> _bones;
    std::unique_ptr<ArmatureAnimation> _animation;
};

} // namespace engine
