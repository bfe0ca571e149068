#include "game/app/CallJava.h"

#include <new>

#include "engine/host/HostBridge.h"
#include "engine/host/Services.h"

namespace game {

CallJava* CallJava::sharedInstace() {
    // Owned by no one and never in the autorelease pool: it must outlive every scene.
    static CallJava* instance = nullptr;
    if (instance == nullptr)
        instance = new (std::nothrow) CallJava();
    return instance;
}

void CallJava::showAd() {
    // Asked for the installed bridge at every call: the host may install its own after the
    // game first used this one.
    engine::Services::hostBridge().showAd();
}

} // namespace game
