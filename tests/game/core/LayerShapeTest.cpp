// The event channel and the shape every screen and dialog shares: sending, the touch switch,
// a dialog's hold on touches, its drop-in, buttons and the pulse.

#include <vector>

#include "LayerFixture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/RefPtr.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "game/core/DialogLayer.h"
#include "game/core/ImageButton.h"
#include "game/core/ScreenLayer.h"
#include "game/core/TxtAction.h"

namespace coretest {
namespace {

using game::IEventListener;

class TestDialog : public game::DialogLayer {
  public:
    static TestDialog* create() { return engine::createAutoreleased<TestDialog>(); }
    // The lambda stores the code before createItem() runs, so the dialog can already use it while
    // it builds its content.
    static TestDialog* createTun(int code) {
        return assemble<TestDialog>(game::TouchSwitch::On,
                                    [code](TestDialog& dialog) { dialog._code = code; });
    }

    void createItem() override {
        // Keeps the code as it stood during building. After createTun(4) it must be 4; a 0 would
        // mean that the argument was stored too late, and -1 that nothing was built.
        codeWhenBuilt = _code;
        addShade(220);
        addPanel("renwu/bg.png");
        static constexpr game::ButtonRow<TestDialog> kButtons[] = {
            {"renwu/closeBut.png",
             {100, 60},
             &TestDialog::menu_OkCallback,
             game::ButtonSound::Last,
             &TestDialog::_okItem},
        };
        _bg->addChild(game::createButtonMenu(this, kButtons), game::kDialogMenuZ);
    }
    // Records the node each time the drop-in ends, so a test can check the moment, the node and
    // that it happened just once.
    void runOutOver(engine::Node* node) override { endedNodes.push_back(node); }
    const char* dumpName() const override { return "TestDialog"; }

    void menu_OkCallback(engine::Ref*) {
        sendEvent(this, _code);
        // Written after the handler has returned. The handler may have removed this dialog from
        // its parent by then, so the write relies on the dialog staying alive until its own
        // callback is over.
        sendReturned = true;
    }

    engine::Sprite* panel() const { return _bg; }
    bool touchEnabled() const { return isAliksTouchEnabled(); }

    int _code = 0;
    int codeWhenBuilt = -1;
    bool sendReturned = false;
    // Filled in by createButtonMenu through the member pointer in the button row, which gives
    // tests a button to tap or activate.
    engine::MenuItemSprite* _okItem = nullptr;
    std::vector<engine::Node*> endedNodes;
};

// The listening side: it keeps the events it hears and counts its own button presses and touches,
// so a test can tell which of them a dialog above it held back.
class TestScreen : public game::ScreenLayer {
  public:
    static TestScreen* create() { return engine::createAutoreleased<TestScreen>(); }
    static TestScreen* createTun() { return assemble<TestScreen>(game::TouchSwitch::On); }

    void createItem() override {
        static constexpr game::ButtonRow<TestScreen> kButtons[] = {
            {"all/but_back.png",
             {700, 100},
             &TestScreen::menu_BackCallback,
             game::ButtonSound::First,
             &TestScreen::_backItem},
        };
        addChild(game::createButtonMenu(this, kButtons));
    }

    void menu_BackCallback(engine::Ref*) { ++backPresses; }
    // The event is copied before the optional close, so the test can still read it when the dialog
    // has left the screen.
    void onEvent_TestDialog(const Event& event, const EventResult* result) {
        events.push_back(event);
        resultWasNull = result == nullptr;
        if (closeOnEvent) {
            game::closeDialog(event);
        }
    }
    // Returning true claims the touch. The count rises only when no button or dialog above has
    // swallowed it first.
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touchesBegan;
        return true;
    }

    // Null while the touch switch is off, since casting a null listener gives null again.
    engine::EventListenerTouchOneByOne* listener() const {
        return static_cast<engine::EventListenerTouchOneByOne*>(_touch.listener());
    }

    engine::MenuItemSprite* _backItem = nullptr;
    std::vector<Event> events;
    bool resultWasNull = false;
    bool closeOnEvent = false;
    int backPresses = 0;
    int touchesBegan = 0;
};

// Asks the dispatcher and not the layer, so a test can notice when the layer's own pointer and the
// real registration disagree.
std::size_t listenersOf(const engine::Node* node) {
    return engine::Director::getInstance()->getEventDispatcher().getListenerCountForTarget(node);
}

using EventChannel = LayerTest;

TEST_F(EventChannel, ASenderNobodyListensToOnlyPlaysTheButtonSound) {
    TestDialog* dialog = TestDialog::createTun(3);
    scene->addChild(dialog);
    // No listener was set, so sendEvent has nobody to call and must simply return. The button uses
    // ButtonSound::Last, so the sound also proves that the press ran through to its end.
    dialog->_okItem->activate();
    EXPECT_TRUE(dialog->sendReturned);
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(EventChannel, TheListenerHearsSenderTagAndCodeAndRewiringReplacesIt) {
    TestScreen* screen = TestScreen::createTun();
    scene->addChild(screen);
    TestDialog* dialog = game::openDialog(screen, TestDialog::createTun(3), &TestScreen::onEvent_TestDialog);
    dialog->setTag(55);

    dialog->_okItem->activate();
    ASSERT_EQ(screen->events.size(), 1u);
    const IEventListener::Event& event = screen->events[0];
    EXPECT_EQ(event.sender, dialog);
    EXPECT_EQ(event.tag, 55);
    EXPECT_EQ(event.code, 3);
    EXPECT_EQ(event.extra, nullptr);
    EXPECT_EQ(event.payload, nullptr);
    EXPECT_EQ(event.payload2, nullptr);
    EXPECT_TRUE(screen->resultWasNull);

    // This second screen is not in the scene, so the RefPtr is what keeps it alive while the
    // dialog reports to it. Setting it replaces the first listener: the old screen stays at one
    // event and the new one gets its first.
    engine::RefPtr<TestScreen> other(TestScreen::create());
    dialog->setEventListener(other.get(), &TestScreen::onEvent_TestDialog);
    dialog->_okItem->activate();
    EXPECT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(other->events.size(), 1u);
}

TEST_F(EventChannel, AHandlerThatRemovesTheSenderLeavesNothingBehind) {
    TestScreen* screen = TestScreen::createTun();
    scene->addChild(screen);
    stepFrames(1);
    // Both counts of live objects are taken after a frame and an emptied texture cache. Otherwise
    // the pictures the dialog loads would stay cached and look like objects left behind.
    engine::TextureCache::getInstance()->removeAllTextures();
    const long liveBefore = engine::Ref::liveObjectCount();
    TestDialog* dialog = game::openDialog(screen, TestDialog::createTun(1), &TestScreen::onEvent_TestDialog);
    screen->closeOnEvent = true;
    // Gives the panel time to finish its half-second drop-in, so that the button lies still on the
    // screen when it is tapped.
    stepFrames(40);

    tap(dialog->_okItem);
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->getChildrenCount(), 1u) << "only the screen's own menu is left";
    EXPECT_EQ(buttonSounds(), 1) << "a sound played after the handler still plays";
    stepFrames(1);
    engine::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(engine::Ref::liveObjectCount(), liveBefore);
}

using TouchSwitchTest = LayerTest;

// Each switch position is set twice because a repeated call must change nothing: a second listener
// would deliver each touch twice, and a second removal must find nothing left to do.
TEST_F(TouchSwitchTest, OnTwiceMakesOneListenerAndOffRemovesIt) {
    engine::RefPtr<TestScreen> screen(TestScreen::create());
    scene->addChild(screen.get());
    screen->setAliksTouchEnabled(false);
    EXPECT_EQ(listenersOf(screen.get()), 0u);
    EXPECT_EQ(screen->listener(), nullptr);

    screen->setAliksTouchEnabled(true);
    screen->setAliksTouchEnabled(true);
    EXPECT_EQ(listenersOf(screen.get()), 1u);
    ASSERT_NE(screen->listener(), nullptr);
    EXPECT_TRUE(screen->listener()->isSwallowTouches());

    screen->setAliksTouchEnabled(false);
    screen->setAliksTouchEnabled(false);
    EXPECT_EQ(listenersOf(screen.get()), 0u);
    EXPECT_EQ(screen->listener(), nullptr);
}

TEST_F(TouchSwitchTest, TurningOffAfterTheLayerWasCleanedUpIsHarmless) {
    // The RefPtr keeps the screen alive after it leaves the scene. The cleanup has already taken
    // the listener out of the dispatcher, so switching off afterwards has only the layer's own
    // pointer left to clear.
    engine::RefPtr<TestScreen> screen(TestScreen::createTun());
    scene->addChild(screen.get());
    screen->removeFromParentAndCleanup(true);
    EXPECT_EQ(listenersOf(screen.get()), 0u);
    screen->setAliksTouchEnabled(false);
    EXPECT_EQ(screen->listener(), nullptr);
}

TEST_F(TouchSwitchTest, FactoriesStoreTheirArgumentsBeforeBuildingAndTurnTouchOnWhenAsked) {
    TestDialog* dialog = TestDialog::createTun(4);
    EXPECT_EQ(dialog->codeWhenBuilt, 4);
    EXPECT_TRUE(dialog->touchEnabled());
    // Assembled without a setup function and with the switch off, to show that touch stays
    // disabled unless the factory asks for it.
    TestDialog* quiet = game::TouchLayer::assemble<TestDialog>(game::TouchSwitch::Off);
    EXPECT_FALSE(quiet->touchEnabled());
}

using DialogFrame = LayerTest;

TEST_F(DialogFrame, ADialogSwallowsEveryTouchWhileItsButtonsRespond) {
    TestScreen* screen = TestScreen::createTun();
    scene->addChild(screen);
    stepFrames(1);
    // These two taps set the baseline. Each target works once without a dialog, so counts that
    // stay at 1 later can only mean that the dialog held the touches. The point (20, 20) is far
    // from the button at (700, 100) and reaches the screen's own listener.
    tap(screen->_backItem);
    tapAt(engine::Vec2(20, 20));
    ASSERT_EQ(screen->backPresses, 1) << "the screen's button works without a dialog";
    ASSERT_EQ(screen->touchesBegan, 1) << "and so does its own touch listener";

    TestDialog* dialog = game::openDialog(screen, TestDialog::createTun(2), &TestScreen::onEvent_TestDialog);
    stepFrames(40);
    tap(screen->_backItem);
    tapAt(engine::Vec2(20, 20));
    EXPECT_EQ(screen->backPresses, 1);
    EXPECT_EQ(screen->touchesBegan, 1);

    // The hold must not cover the dialog's own menu: its button still answers and sends code 2.
    tap(dialog->_okItem);
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->events[0].code, 2);
}

TEST_F(DialogFrame, ThePanelWaitsAboveTheScreenAndJumpsToTheCentreInHalfASecond) {
    TestDialog* dialog = TestDialog::createTun(0);
    scene->addChild(dialog, game::kDialogZ);
    engine::Sprite* panel = dialog->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400.0f);
    // The start height depends on the panel: one 400 high waits at 400 * 0.6 + 480 = 720. With its
    // anchor in the middle its lower edge is then at 520, just above the 480 high screen.
    EXPECT_FLOAT_EQ(panel->getPositionY(), panel->getContentSize().height * 0.6f + 480.0f);
    EXPECT_LT(dialog->getChildren().front()->getLocalZOrder(), 0) << "the shade lies behind the panel";

    dialog->runOut();
    // At 60 frames a second 29 frames are about 0.483 s and 31 are about 0.517 s. The two checks
    // enclose the half second without depending on the exact frame in which the move ends.
    stepFrames(29);
    EXPECT_TRUE(dialog->endedNodes.empty());
    stepFrames(2);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400.0f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 240.0f);
    ASSERT_EQ(dialog->endedNodes.size(), 1u);
    EXPECT_EQ(dialog->endedNodes[0], panel);
}

using Buttons = LayerTest;

// One sound setting with the number of button sounds heard from inside the handler and again once
// the press is over. Last gives 0 and then 1.
struct SoundOrderCase {
    const char* name;
    game::ButtonSound sound;
    int soundsWhileHandling;
    int soundsAfter;
};

TEST_F(Buttons, TheButtonSoundPlaysBeforeOrAfterTheHandlerOrNotAtAll) {
    const SoundOrderCase cases[] = {
        {"first", game::ButtonSound::First, 1, 1},
        {"last", game::ButtonSound::Last, 0, 1},
        {"by the handler", game::ButtonSound::ByHandler, 0, 0},
    };
    for (const SoundOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clear();
        // Starts at -1, a value no row expects, so a handler that never ran fails the check
        // instead of passing as silent.
        int soundsWhileHandling = -1;
        engine::MenuItemSprite* button = game::createImageButton(
            "all/but_back.png", [&](engine::Ref*) { soundsWhileHandling = buttonSounds(); }, c.sound);
        button->activate();
        EXPECT_EQ(soundsWhileHandling, c.soundsWhileHandling);
        EXPECT_EQ(buttonSounds(), c.soundsAfter);
    }
}

TEST_F(Buttons, AButtonIsTwoSpritesOfOnePictureThePressedOneTinted) {
    // No tint is given here, so the pressed picture gets the default of 100 per channel while the
    // normal one stays white. A button may also be made without a handler.
    engine::MenuItemSprite* plain = game::createImageButton("lev/bg.png", nullptr);
    EXPECT_EQ(plain->getSelectedImage()->getColor(), (engine::Color3B{100, 100, 100}));
    EXPECT_EQ(plain->getNormalImage()->getColor(), engine::Color3B::WHITE);
    engine::MenuItemSprite* darker =
        game::createImageButton("lev/bg.png", nullptr, game::ButtonSound::First, engine::Color3B{80, 80, 80});
    EXPECT_EQ(darker->getSelectedImage()->getColor(), (engine::Color3B{80, 80, 80}));
}

TEST_F(Buttons, WithEffectsSwitchedOffAButtonIsSilent) {
    // Button sounds go through the profile like other effects, so its switch silences them too,
    // even when it changes after the profile was loaded.
    game::AppManager::sharedInstance()->sound_enabled = false;
    game::createImageButton("all/but_back.png", nullptr)->activate();
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(Buttons, AButtonTableMakesOneMenuAtTheOriginWithTheButtonsInOrder) {
    TestScreen* screen = TestScreen::create();
    static constexpr game::ButtonRow<TestScreen> kRows[] = {
        {"all/but_back.png",
         {57, 447},
         &TestScreen::menu_BackCallback,
         game::ButtonSound::First,
         &TestScreen::_backItem},
        {"all/but_renwu.png", {697, 447}, &TestScreen::menu_BackCallback},
    };
    engine::Menu* menu = game::createButtonMenu(screen, kRows);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    // This call writes the member named in the row, so _backItem is the first button of this menu,
    // whatever it pointed to before.
    EXPECT_EQ(menu->getChildren()[0], screen->_backItem);
    EXPECT_EQ(menu->getChildren()[0]->getPosition(), engine::Vec2(57, 447));
    EXPECT_EQ(menu->getChildren()[1]->getPosition(), engine::Vec2(697, 447));
    // The second row leaves out the sound and the member pointer, so the button is reached through
    // the menu. Its press must still arrive at the screen's handler.
    static_cast<engine::MenuItemSprite*>(menu->getChildren()[1])->activate();
    EXPECT_EQ(screen->backPresses, 1);
}

using Pulse = LayerTest;

TEST_F(Pulse, SquashesStretchesSettlesAndRestsAroundItsScaleForever) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    game::runTxtAct(node, 2.0f);
    const float dt = 0.05f;
    struct Expected {
        float at;
        float scaleX;
        float scaleY;
    };
    // The marks are the base scale 2 times a factor: 2.6 by 1.6 is 1.3 wide and 0.8 high, and 1.6
    // by 2.4 is 0.8 and 1.2. At 2.7 s the node is still at rest, and at 2.85 s the first squash is
    // back, which shows the repeat.
    const Expected marks[] = {
        {0.1f, 2.6f, 1.6f}, {0.2f, 1.6f, 2.4f}, {0.3f, 2.4f, 2.4f},  {0.4f, 1.6f, 2.4f},
        {0.5f, 2.0f, 2.0f}, {2.7f, 2.0f, 2.0f}, {2.85f, 2.6f, 1.6f},
    };
    float now = 0.0f;
    for (const Expected& mark : marks) {
        SCOPED_TRACE(mark.at);
        // The half step of slack absorbs the rounding of summed floats. For the mark at 0.1 the
        // loop stops after two steps, as 0.1 is past 0.075; an exact comparison could run one step
        // too many.
        while (now < mark.at - dt / 2) {
            stepFrames(1, dt);
            now += dt;
        }
        EXPECT_NEAR(node->getScaleX(), mark.scaleX, 1e-3);
        EXPECT_NEAR(node->getScaleY(), mark.scaleY, 1e-3);
    }
}

} // namespace
} // namespace coretest
