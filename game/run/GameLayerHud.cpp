// The run's heads-up display and its touch controls: the lower right jumps, holding the lower
// left ducks, and the buttons pause, fire rockets and dash.

#include <cstdio>
#include <string>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/actors/motion/HeroMotion.h"
#include "game/core/AppManager.h"
#include "game/core/ImageButton.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

// Where a finger starts a duck, where it must stay to keep it, and where it jumps.
constexpr engine::Rect kDuckStartArea{0.0f, 0.0f, 300.0f, 120.0f};
// Narrower than the start area: a finger put down at x 200 starts a duck, but its next move event
// ends it unless it is then left of x 120.
constexpr engine::Rect kDuckKeepArea{0.0f, 0.0f, 120.0f, 120.0f};
constexpr float kJumpAreaLeft = 500.0f; // the jump area is right of this and below the next
constexpr float kJumpAreaTop = 320.0f;

// Tests only the right and top edges, which are themselves outside. That is enough for areas that
// begin at the screen's corner (0, 0); one placed elsewhere would need the other two edges as
// well.
bool insideOpen(const engine::Rect& area, const engine::Vec2& at) {
    return at.x < area.getMaxX() && at.y < area.getMaxY();
}

// The display's counts: one digit strip, 16 x 22 glyphs from "0".
constexpr const char* kDigitStrip = "all/lab_gold.png";
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 22;

// The last argument is the character of the strip's first glyph, so a text may only use characters
// from '0' on that the strip has pictures for.
engine::LabelAtlas* createCount() {
    return engine::LabelAtlas::create("0", kDigitStrip, kDigitWidth, kDigitHeight, '0');
}

// Pictures that only show where to touch.
struct PadPicture {
    const char* picture;
    engine::Vec2 centre;
};
constexpr PadPicture kPads[] = {
    {"game/but_end.png", {738.0f, 62.0f}},
    {"game/but_down.png", {62.0f, 62.0f}},
};

// createItem also compares against this point to tell the gold counter from the distance counter,
// so the two backgrounds must not share a position.
constexpr engine::Vec2 kGoldBgAt{110.0f, 452.0f};
constexpr engine::Vec2 kGoldLabelAt{159.0f, 17.0f};
constexpr engine::Vec2 kDistanceBgAt{340.0f, 452.0f};
constexpr engine::Vec2 kDistanceLabelAt{142.0f, 17.0f};
constexpr float kEnergyBgX = 401.0f;
constexpr engine::Vec2 kEnergyBarAt{189.0f, 31.0f};
constexpr engine::Vec2 kRingAt{39.0f, 39.0f};
constexpr float kRingTurn = -361.0f;
constexpr float kRingTurnSeconds = 1.5f;

constexpr const char* kJumpPuff = "game/E010.png";

} // namespace

// Puts the hero into the scene, then the pads, buttons and counters. The labels and the energy bar
// are kept in members, because other methods change them during the run.
void GameLayer::createItem() {
    _hero = Hero::createTun();
    addChild(_hero, kZHero);
    _hero->setPosition(static_cast<float>(_heroX), 240.0f);
    _hero->setEventListener(this, &GameLayer::onEvent_Hero);
    // Starts the planned position where the hero stands, so that the two agree before the first
    // step.
    _nextPos = _hero->getPosition();
    const int carId = AppManager::sharedInstance()->_nowCarID;
    // An id below 1 means that the hero starts on foot.
    if (carId >= 1) {
        _hero->createCar(carId);
        _hero->updateCar();
    }
    _hero->createLife();

    for (const PadPicture& pad : kPads) {
        engine::Sprite* picture = engine::Sprite::create(pad.picture);
        picture->setPosition(pad.centre);
        addChild(picture, kZButtons);
    }

    engine::MenuItemSprite* rocketButton = nullptr;
    engine::MenuItemSprite* dashButton = nullptr;
    // The order of the rows matters: the rocket and dash buttons are picked out by index below,
    // while the pause button is stored through its member pointer.
    const ButtonRow<GameLayer> buttons[] = {
        {"game/but_pause.png",
         {756.0f, 449.0f},
         &GameLayer::menu_Callback_pause,
         ButtonSound::ByHandler,
         &GameLayer::_pauseItem},
        {"game/but_BG.png", {57.0f, 277.0f}, &GameLayer::menu_Callback_daodan, ButtonSound::ByHandler},
        {"game/but_BG.png", {57.0f, 187.0f}, &GameLayer::menu_Callback_kuangbao, ButtonSound::ByHandler},
    };
    engine::Menu* menu = createButtonMenu<GameLayer>(this, buttons);
    addChild(menu, kZButtons);
    const std::vector<engine::Node*>& items = menu->getChildren();
    // With any other number of items both pointers stay null, and the loop below then skips the
    // pictures and counts instead of dressing the wrong button.
    if (items.size() == 3) {
        rocketButton = static_cast<engine::MenuItemSprite*>(items[1]);
        dashButton = static_cast<engine::MenuItemSprite*>(items[2]);
    }
    const std::pair<engine::MenuItemSprite*, const char*> consumables[] = {
        {rocketButton, "game/but_item_daodan.png"}, {dashButton, "game/but_item_kuangbao.png"}};
    // Both buttons use the same background picture; the item picture, the turning ring and the
    // count laid over it tell them apart.
    for (const auto& [button, item] : consumables) {
        if (button == nullptr) {
            continue;
        }
        engine::Sprite* picture = engine::Sprite::create(item);
        picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        picture->setPosition(0.0f, 0.0f);
        button->addChild(picture);
        engine::Sprite* ring = engine::Sprite::create("game/but_rotate.png");
        ring->setPosition(kRingAt);
        ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRingTurnSeconds, kRingTurn)));
        button->addChild(ring);
        engine::LabelAtlas* count = createCount();
        count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Centres the count on the button's lower right corner.
        count->setPosition(button->getContentSize().width, 0.0f);
        button->addChild(count);
        // The label is stored before the update call, which does nothing while the member is null
        // and would leave the count at "0".
        if (button == rocketButton) {
            _huoJianDanLabel = count;
            updateHuoJianDanNum();
        } else {
            _chongCiLabel = count;
            updateChongCiNum();
        }
    }

    engine::Sprite* energyBg = engine::Sprite::create("game/nlProBg.png");
    // Half the picture's height puts its lower edge on the bottom of the screen, whatever the size
    // of the picture.
    energyBg->setPosition(kEnergyBgX, energyBg->getContentSize().height / 2.0f);
    addChild(energyBg, kZHud);
    _nengLiangBar = engine::ProgressTimer::create(engine::Sprite::create("game/nlPro.png"));
    _nengLiangBar->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left and change along x only, the bar grows from left to right at
    // full height.
    _nengLiangBar->setMidpoint(engine::Vec2(0.0f, 0.0f));
    _nengLiangBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    _nengLiangBar->setPercentage(0.0f);
    _nengLiangBar->setPosition(kEnergyBarAt);
    energyBg->addChild(_nengLiangBar);

    const std::pair<const char*, engine::Vec2> counters[] = {{"game/goldBg.png", kGoldBgAt},
                                                             {"game/juliBg.png", kDistanceBgAt}};
    for (const auto& [picture, at] : counters) {
        engine::Sprite* background = engine::Sprite::create(picture);
        background->setPosition(at);
        addChild(background, kZHud);
        engine::LabelAtlas* count = createCount();
        // Anchored at the right end, so the number grows to the left as it gains digits and its
        // last digit stays in place.
        count->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        // An exact comparison works because the loop hands on the very constant that is compared
        // here.
        const bool gold = at == kGoldBgAt;
        count->setPosition(gold ? kGoldLabelAt : kDistanceLabelAt);
        background->addChild(count);
        (gold ? _goldLabel : _miLabel) = count;
    }
}

// Hands over a way to make the listener rather than a listener, so createTouch runs only when
// _touch asks for one.
void GameLayer::setAliksTouchEnabled(bool on) {
    _touch.set(on, this, [this] { return createTouch(); });
}

// The handlers hold a plain pointer to the layer, so the listener must not be used after the layer
// is gone.
engine::EventListener* GameLayer::createTouch() {
    engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesCancelled(touches, event);
    };
    engine::log(engine::LogLevel::Debug, "-----------LGame::createTouch");
    return listener;
}

// The duck area ends at x 300 and the jump area starts at x 500, so one finger never does both.
// Each finger in the jump area presses once, so two landing in the same event make two presses.
void GameLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        const engine::Vec2 at = touch->getLocation();
        // The first finger owns the duck. Another one in the area is ignored while the duck is
        // held, and its id is not remembered.
        if (!_duckHeld && insideOpen(kDuckStartArea, at)) {
            _duckHeld = true;
            _duckTouchId = touch->getId();
        }
        if (at.x > kJumpAreaLeft && at.y < kJumpAreaTop) {
            but_jump();
        }
    }
}

void GameLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        // Only the finger that owns the duck can end it by sliding out. Sliding back in does not
        // resume it; that takes a new touch.
        if (_duckHeld && touch->getId() == _duckTouchId && !insideOpen(kDuckKeepArea, touch->getLocation())) {
            _duckHeld = false;
        }
    }
}

void GameLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        // Other fingers may lift without ending the duck. If the owner had already slid out, this
        // clears a flag that is already off.
        if (touch->getId() == _duckTouchId) {
            _duckHeld = false;
        }
    }
}

// A touch the system takes away counts as lifted; otherwise the hero would go on ducking with no
// finger down.
void GameLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    onTouchesEnded(touches, event);
}

// Copies the hero's position, velocity and state into a HeroMotion, lets pressJump decide which
// jump this is, and takes only the velocity back. Presses during a dash are ignored.
void GameLayer::but_jump() {
    if (_hero == nullptr || _hero->_inChongCi) {
        return;
    }
    const engine::Vec2 at = _hero->getPosition();
    // The cast relies on Hero's state numbers matching those of HeroState; a state added to one
    // must be added to the other.
    HeroMotion motion{{at.x, at.y}, {_velocity.x, _velocity.y}, static_cast<HeroState>(_hero->_state)};
    const JumpKind jump = pressJump(motion);
    if (jump == JumpKind::None) {
        return;
    }
    // The puff belongs to the first jump only and appears where the hero stood at the press, so it
    // is placed before the update below can move him.
    if (jump == JumpKind::First) {
        showHeroJumpEffect(at.x, at.y);
    }
    // Stored before the update call, so that the extra step already runs with the jump's velocity.
    _velocity = engine::Vec2(motion.velocity.x, motion.velocity.y);
    _hero->playJump(jump == JumpKind::First ? 1 : 2);
    // The hero leaves the ground in the frame of the press; once the results are open the loop
    // has stopped, and a second finger of the same event must not test the run's end again.
    if (engine::Director::getInstance()->getScheduler().isUpdateScheduled(this)) {
        update(kJumpStepTime);
    }
}

// The two actions run side by side. The puff drifts left at 350 units a second while the sequence
// fades and removes it after 0.25 seconds, so it covers only about 88 units of the move.
void GameLayer::showHeroJumpEffect(float x, float y) {
    engine::Sprite* puff = engine::Sprite::create(kJumpPuff);
    puff->setPosition(x, y);
    addChild(puff, kZEffect);
    puff->runAction(engine::MoveBy::create(1.0f, engine::Vec2(-350.0f, 0.0f)));
    puff->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::FadeTo::create(0.15f, 50), engine::RemoveSelf::create()));
}

void GameLayer::menu_Callback_pause(engine::Ref*) {
    // Once the run is over the results dialog has the screen, so the button must not open the
    // pause dialog as well.
    if (_runOver) {
        return;
    }
    showLPause();
    AppManager::sharedInstance()->playSound(kButtonSound, false);
}

// Copies the profile's number into the label and does not follow it, so it has to be called after
// each change. Before createItem has made the label it does nothing.
void GameLayer::updateHuoJianDanNum() {
    if (_huoJianDanLabel != nullptr) {
        _huoJianDanLabel->setString(std::to_string(AppManager::sharedInstance()->_huoJiandanNum));
    }
}

// The same for dashes: menu_Callback_kuangbao takes one from the profile first and then calls
// this, so the label shows what is left.
void GameLayer::updateChongCiNum() {
    if (_chongCiLabel != nullptr) {
        _chongCiLabel->setString(std::to_string(AppManager::sharedInstance()->_chongciNum));
    }
}

} // namespace game
