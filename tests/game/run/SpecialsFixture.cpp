/*
 * Sets up a motionless run for the special moves, presses their buttons and finds their effects by
 * what is drawn or heard. The picture searches look at the run layer's direct children only, so
 * sprites nested deeper or inside the map pieces are not found, and an unknown frame gives an
 * empty list.
 */
#include "SpecialsFixture.h"

#include <cmath>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/run/GameLayer.h"

namespace gametest {

// Hides the base class's standingRun, which is not virtual, to use the shorter ground.
game::GameLayer* SpecialsFixture::standingRun(const RunChoice& choice) {
    game::GameLayer* layer = startRun(choice);
    finishDashes();
    freezeWorld();
    // Whole units keep world positions exact through every conversion, so boundaries hold.
    layer->_world->setPositionX(std::round(layer->_world->getPositionX()));
    layRoads({kGround});
    placeHero({250, 80});
    stepFrames(1);
    return layer;
}

void SpecialsFixture::pressRocket() {
    // The label sits on the button as its child, so its parent is what gets pressed.
    press(run()->_huoJianDanLabel->getParent());
}

void SpecialsFixture::pressDash() {
    press(run()->_chongCiLabel->getParent());
}

std::vector<engine::Sprite*> SpecialsFixture::showingFrame(const std::string& frame) const {
    return showingFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

std::vector<engine::Sprite*> SpecialsFixture::showingFrame(const engine::SpriteFrame* wanted) const {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : run()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted))
            found.push_back(sprite);
    }
    return found;
}

std::vector<engine::Sprite*> SpecialsFixture::showingPicture(const std::string& path) const {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : run()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && sprite->getTexture() != nullptr && sprite->getTexture()->getName() == path)
            found.push_back(sprite);
    }
    return found;
}

double SpecialsFixture::gameTime() {
    return engine::Director::getInstance()->getTotalGameTime();
}

int SpecialsFixture::played(const std::string& path) const {
    int n = 0;
    for (const engine::NullAudio::Call& call : audio.calls())
        if (call.operation == "playEffect" && call.path == path)
            ++n;
    return n;
}

} // namespace gametest
