/*
 * Finds an animation by exact name in a linear scan; the result points into the armature's own
 * vector.
 */
#include "engine/assets/ArmatureData.h"

namespace engine {

const ArmatureAnimationData* ArmatureData::findAnimation(const std::string& animationName) const {
    for (const ArmatureAnimationData& animation : animations) {
        if (animation.name == animationName)
            return &animation;
    }
    return nullptr;
}

} // namespace engine
