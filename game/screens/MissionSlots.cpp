/*
 * Tells from the profile whether a mission slot, or any of the slots, has an unclaimed reward; it
 * stores nothing itself.
 */
#include "game/screens/MissionSlots.h"

#include "game/core/AppManager.h"

namespace game {

bool rewardWaits(int slot) {
    const AppManager* profile = AppManager::sharedInstance();
    // Progress of 99 is still unfinished; 100 counts as done.
    return profile->getRWpro(slot) > 99 && !profile->isRwGet(slot);
}

bool anyRewardWaits() {
    for (int slot = 1; slot <= kMissionSlots; ++slot) {
        if (rewardWaits(slot)) {
            return true;
        }
    }
    return false;
}

} // namespace game
