// The offers a run makes: rockets or dashes when the player has none left, the repair of a
// broken car at the start, and the notice when the rubies do not reach.

#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LShop.h"

namespace game {
namespace {

// What confirming an offer costs and grants. A car whose repair cannot be paid is given up.
struct Offer {
    int kind;
    int cost; // rubies
    void (*grant)(GameLayer& run);
    bool giveUpCarWhenShort;
};
constexpr Offer kOffers[] = {
    {kShopRockets, 300,
     [](GameLayer& run) {
         AppManager::sharedInstance()->addHuojiandanNum(3);
         run.updateHuoJianDanNum();
     },
     false},
    {kShopDashes, 300,
     [](GameLayer& run) {
         AppManager::sharedInstance()->addChongciNum(3);
         run.updateChongCiNum();
     },
     false},
    {kShopCarRepair, 2000, [](GameLayer& run) { run._hero->reLife(); }, true},
};

const Offer* findOffer(int kind) {
    for (const Offer& offer : kOffers) {
        if (offer.kind == kind) {
            return &offer;
        }
    }
    return nullptr;
}

} // namespace

void GameLayer::showLShop(int kind) {
    tunPauseLayer(this);
    openDialog(this, LShop::createTun(kind), &GameLayer::onEvent_LShop, kZOffer);
}

void GameLayer::onEvent_LShop(const Event& event, const EventResult*) {
    // The kind belongs to the dialog, which goes first.
    const int kind = LShop::kindOf(event);
    closeDialog(event);
    if (event.code != kShopConfirm) {
        tunResumeLayer(this);
        if (kind == kShopCarRepair) {
            _hero->giveUpCar();
        }
        return;
    }
    const Offer* offer = findOffer(kind);
    if (offer == nullptr) {
        return;
    }
    AppManager& profile = *AppManager::sharedInstance();
    // Nothing changes before the rubies are known to reach; the run stays frozen under the notice.
    if (profile._rubyNum < offer->cost) {
        if (offer->giveUpCarWhenShort) {
            _hero->giveUpCar();
        }
        showLShop(kShopTooFewRubies);
        return;
    }
    profile.addRubyNum(-offer->cost);
    offer->grant(*this);
    tunResumeLayer(this);
}

} // namespace game
