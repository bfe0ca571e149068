/*
 * Holds the root layer, which loads shared assets and then shows one screen at a time. A screen
 * reports a code through its EventSender; its onEvent handler passes that code with the screen's
 * id to followTransition, which looks up the next screen in kTransitions, and switchTo puts it in
 * place of the old one. The back key has a table of its own, ending in the same switchTo or in a
 * dialog on the present screen. These paths share _screenId and _curLayer, which init sets up and
 * switchTo keeps in step.
 */
#include "game/app/ManagerScene.h"

#include <array>

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/host/Services.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/DialogReport.h"
#include "game/core/AppManager.h"
#include "game/core/EventSender.h"
#include "game/run/GameLayer.h"
#include "game/screens/LLev.h"
#include "game/screens/LMuShi.h"
#include "game/screens/LZhuangBei.h"

namespace game {

namespace {

constexpr float kLoadingDelay = 0.05f;

constexpr const char* kArmatures[] = {
    "boss/jijia.ExportJson",
    "boss/x_boss.ExportJson",
    "boss/z_boss.ExportJson",
};

constexpr const char* kTextures[] = {
    "map/barrel.png",
    "map/bear-1.png",
    "map/block1.png",
    "map/block2.png",
    "map/cat-1.png",
    "map/cat.png",
    "map/chainball.png",
    "map/chicken-1.png",
    "map/crate.png",
    "map/goldcoin3.png",
    "map/lama.png",
    "map/mag.png",
    "map/melon.png",
    "map/missil.png",
    "map/panda-1.png",
    "map/panda.png",
    "map/pig.png",
    "map/rabbit-1.png",
    "map/road-2.png",
    "lev/labNum.png",
    "bg/bg_1_1.jpg",
    "bg/bg_1_2.png",
    "bg/bg_1_3.png",
    "bg/bg_1_4.png",
    "bg/bg_2_1.jpg",
    "bg/bg_2_2.png",
    "bg/bg_2_3.png",
    "bg/bg_3_1.jpg",
    "bg/bg_3_2.png",
    "bg/bg_3_3.png",
    "bg/bg_3_4.png",
    "bg/bg_jiangli.jpg",
    "bg/bg_jiangli_road.png",
    "bg/bg_jiangli_cloud.png",
    "bg/bg_jiangli_ball_1.png",
    "bg/bg_jiangli_ball_2.png",
    "game/paoWarning.png",
    "game/paoLine.png",
    "game/E010.png",
    "hero/heroBul.png",
};

// A sheet must be registered before createWithSpriteFrameName can find its frames, so one that a
// screen relies on belongs in kSheets unless the screen registers it itself.
struct SpriteSheet {
    const char* frames;
    const char* picture;
};

constexpr SpriteSheet kSheets[] = {
    {"hero/hero1F.plist", "hero/hero1F.png"},
    {"hero/hero2F.plist", "hero/hero2F.png"},
    {"hero/hero3F.plist", "hero/hero3F.png"},
    {"hero/liaojiF.plist", "hero/liaojiF.png"},
    {"hero/bulMakeF.plist", "hero/bulMakeF.png"},
    {"hero/ccGF.plist", "hero/ccGF.png"},
    {"hero/heroBulDieF.plist", "hero/heroBulDieF.png"},
    {"map/rockDian.plist", "map/rockDian.png"},
    {"map/spitieF.plist", "map/spitieF.png"},
    {"zhuangbei/heroEyeF.plist", "zhuangbei/heroEyeF.png"},
    {"effect/boomF.plist", "effect/boomF.png"},
    {"effect/huojianF.plist", "effect/huojianF.png"},
    {"boss/bossBulF.plist", "boss/bossBulF.png"},
    {"boss/boss1_zm.plist", "boss/boss1_zm.png"},
    {"boss/bossBoomF.plist", "boss/bossBoomF.png"},
    {"shop/reLifeNumF.plist", "shop/reLifeNumF.png"},
    {"car/carQi.plist", "car/carQi.png"},
};

constexpr const char* kMusicTracks[] = {
    "sound/bg.mp3", "sound/game1.mp3", "sound/game2.mp3", "sound/boss.mp3", "sound/game3.mp3",
};

constexpr const char* kEffects[] = {
    "sound/button.mp3",   "sound/carLevUp.mp3",   "sound/eaterSmall.mp3", "sound/eaterBig.mp3",
    "sound/gold.mp3",     "sound/huojiandan.mp3", "sound/feidan.mp3",     "sound/chongci.mp3",
    "sound/warning.mp3",  "sound/jumpGirl1.mp3",  "sound/jumpGirl2.mp3",  "sound/jumpBoy1.mp3",
    "sound/jumpBoy2.mp3", "sound/hurtGirl.mp3",   "sound/hurtBoy.mp3",    "sound/cash.mp3",
    "sound/star.mp3",     "sound/relifeNum.mp3",  "sound/win.mp3",
};

constexpr const char* kMenuMusic = "sound/bg.mp3";
constexpr const char* kLoadingPicture = "loading/bg.jpg";
constexpr const char* kLoadingLogo = "loading/logo.png";
constexpr engine::Vec2 kLoadingPicturePosition{400.0f, 240.0f};
constexpr engine::Vec2 kLoadingLogoPosition{176.0f, 396.0f}; // in the loading picture

// Which code a row of the transition table answers to; "other" rows follow the rows that
// take the special codes, and the first row that matches wins.
enum class CodeRule { Any, Zero, NonZero, Two };
// Which chosen mode a row needs; "otherwise" rows follow the course rows.
enum class ModeRule { Any, Course };

// Two conditions and a result, read in table order. A garage report of 0 fails the NonZero row,
// then goes to the level select in course mode; in another mode it falls through to the next row
// and the mode select.
struct Transition {
    int from; // the screen shown now, which is also the screen that reported
    CodeRule code;
    ModeRule mode;
    int next;
};

// The end of the loading step counts as a report of the loading screen.
constexpr Transition kTransitions[] = {
    {kScreenLoading, CodeRule::Any, ModeRule::Any, kScreenModeSelect},
    {kScreenModeSelect, CodeRule::Any, ModeRule::Course, kScreenLevelSelect},
    {kScreenModeSelect, CodeRule::Any, ModeRule::Any, kScreenGarage},
    {kScreenLevelSelect, CodeRule::Zero, ModeRule::Any, kScreenModeSelect},
    {kScreenLevelSelect, CodeRule::NonZero, ModeRule::Any, kScreenGarage},
    {kScreenGarage, CodeRule::NonZero, ModeRule::Any, kScreenRun},
    {kScreenGarage, CodeRule::Zero, ModeRule::Course, kScreenLevelSelect},
    {kScreenGarage, CodeRule::Zero, ModeRule::Any, kScreenModeSelect},
    {kScreenRun, CodeRule::Two, ModeRule::Any, kScreenRun},
    {kScreenRun, CodeRule::Any, ModeRule::Course, kScreenLevelSelect},
    {kScreenRun, CodeRule::Any, ModeRule::Any, kScreenModeSelect},
};

// Takes the code as the screen sent it; what a number means depends on the screen, so the rules
// are only read together with a row's from.
constexpr bool codeMatches(CodeRule rule, int code) {
    switch (rule) {
    case CodeRule::Any:
        return true;
    case CodeRule::Zero:
        return code == 0;
    case CodeRule::NonZero:
        return code != 0;
    // Serves the run's first row, where code 2 replaces the run with a new one.
    case CodeRule::Two:
        return code == 2;
    }
    return false;
}

// The mode is read when a report or key arrives and is not stored here, so the mode select has to
// set it before it reports for the Course row to match.
bool modeMatches(ModeRule rule) {
    return rule == ModeRule::Any || AppManager::sharedInstance()->_nowMoshi == kCourseMode;
}

// The offer kind of the leave-the-game dialog the mode select opens.
constexpr int kLeaveGameOffer = 13;

// A new screen layer, seen both as the node to add and as the sender to wire.
struct NewScreen {
    engine::Layer* layer = nullptr;
    EventSender* sender = nullptr;
};

// Screen must derive from both engine::Layer and EventSender. The conversions are done here, where
// the concrete type is known, so switchTo needs no casts; a null from createTun becomes two null
// pointers.
template <class Screen> NewScreen makeScreen() {
    Screen* screen = Screen::createTun();
    return {screen, screen};
}

} // namespace

// Gives null when either object cannot be made, and applicationDidFinishLaunching then reports
// failure.
engine::Scene* ManagerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    ManagerScene* root = ManagerScene::create();
    if (scene == nullptr || root == nullptr)
        return nullptr;
    scene->addChild(root);
    return scene;
}

ManagerScene* ManagerScene::create() {
    return engine::createAutoreleased<ManagerScene>();
}

bool ManagerScene::init() {
    if (!engine::Layer::init())
        return false;
    _screenId = kScreenLoading;
    _curLayer = nullptr;
    // The picture and logo are only decoration: if either cannot be made, the loading below still
    // goes ahead.
    if (engine::Sprite* picture = engine::Sprite::create(kLoadingPicture)) {
        picture->setPosition(kLoadingPicturePosition);
        addChild(picture);
        if (engine::Sprite* logo = engine::Sprite::create(kLoadingLogo)) {
            logo->setPosition(kLoadingLogoPosition);
            picture->addChild(logo);
        }
    }
    // The delay lets init return and gives the main loop a chance to draw the picture before
    // loadRes holds it up; loadRes then does all its work within one callback.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kLoadingDelay),
                                 engine::CallFuncN::create([this](engine::Node* node) { loadRes(node); })));
    return true;
}

// Fills the caches before the first screen is built, so that screen can draw on them. Sounds are
// preloaded after the switch, but still in the same callback, so the main loop does not go on
// until they are done.
void ManagerScene::loadRes(engine::Node*) {
    AppManager::sharedInstance()->playMusic(kMenuMusic, true);

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int keyCode, engine::Event* event) { onKeyReleased(keyCode, event); };
    // The callback captures this, so the listener must not outlive the layer; registering it with
    // the layer as its node ties the two together.
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    for (const char* armature : kArmatures)
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armature);
    for (const char* texture : kTextures)
        engine::TextureCache::getInstance()->addImage(texture);
    for (const SpriteSheet& sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames, sheet.picture);

    // Also takes the loading picture away, since switchTo removes every child of this layer.
    followTransition(kScreenLoading, 0);

    engine::AudioEngine& audio = engine::Services::audio();
    for (const char* track : kMusicTracks)
        audio.preloadMusic(track);
    for (const char* effect : kEffects)
        audio.preloadEffect(effect);
}

// Goes straight to the screen without consulting kTransitions; the back key's table uses this
// method and createLev as actions.
void ManagerScene::createLMuShi() {
    switchTo(kScreenModeSelect);
}

void ManagerScene::createLev() {
    switchTo(kScreenLevelSelect);
}

void ManagerScene::createLZhuangBei() {
    switchTo(kScreenGarage);
}

void ManagerScene::createGame() {
    switchTo(kScreenRun);
}

// The from id is fixed in each handler and not read from _screenId; it is right because switchTo
// wires each screen to its own handler.
void ManagerScene::onEvent_LMuShi(const Event& event, const EventResult*) {
    followTransition(kScreenModeSelect, event.code);
}

void ManagerScene::onEvent_LevLayer(const Event& event, const EventResult*) {
    followTransition(kScreenLevelSelect, event.code);
}

void ManagerScene::onEvent_LZhuangBei(const Event& event, const EventResult*) {
    followTransition(kScreenGarage, event.code);
}

void ManagerScene::onEvent_Game(const Event& event, const EventResult*) {
    followTransition(kScreenRun, event.code);
}

// With no matching row the present screen stays. In course mode a run that reports 2 is caught by
// the Two row and starts again before the Course row is looked at, while another code leads to the
// level select.
void ManagerScene::followTransition(int from, int code) {
    for (const Transition& row : kTransitions) {
        if (row.from == from && codeMatches(row.code, code) && modeMatches(row.mode)) {
            switchTo(row.next);
            return;
        }
    }
}

// The old screen is removed only once a row has matched, so an unknown id changes nothing.
void ManagerScene::switchTo(int screenId) {
    using Handler = void (ManagerScene::*)(const Event&, const EventResult*);
    // make builds the screen, handler receives its reports, and tag, unless it is INVALID_TAG,
    // lets getChildByTag find the layer later.
    struct ScreenRow {
        int id;
        NewScreen (*make)();
        Handler handler;
        int tag;
    };
    static constexpr ScreenRow kScreens[] = {
        {kScreenModeSelect, &makeScreen<LMuShi>, &ManagerScene::onEvent_LMuShi, engine::Node::INVALID_TAG},
        {kScreenLevelSelect, &makeScreen<LLev>, &ManagerScene::onEvent_LevLayer, engine::Node::INVALID_TAG},
        {kScreenGarage, &makeScreen<LZhuangBei>, &ManagerScene::onEvent_LZhuangBei,
         engine::Node::INVALID_TAG},
        {kScreenRun, &makeScreen<GameLayer>, &ManagerScene::onEvent_Game, kRunLayerTag},
    };
    for (const ScreenRow& row : kScreens) {
        if (row.id != screenId)
            continue;
        // Set before the screen is built, so if make fails _screenId already names the new screen
        // while _curLayer is null.
        _screenId = screenId;
        // Takes the old screen and every dialog on it; the old screen is inside its own
        // callback here and does nothing after sending, so it may go now.
        removeAllChildrenWithCleanup(true);
        // Cleared with the removal, so that it does not point at a layer that may be gone, even
        // when the new screen cannot be made.
        _curLayer = nullptr;
        const NewScreen screen = row.make();
        if (screen.layer == nullptr)
            return;
        addChild(screen.layer, 0);
        // Until this line the screen has no listener here, so it must not report from createTun or
        // while it is being added.
        screen.sender->setEventListener(this, row.handler);
        if (row.tag != engine::Node::INVALID_TAG)
            screen.layer->setTag(row.tag);
        _curLayer = screen.layer;
        return;
    }
}

void ManagerScene::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode != engine::KEY_BACK)
        return;
    // Any screen not listed, the mode select and the loading picture alike, offers to leave.
    constexpr int kAnyOtherScreen = 0;
    struct BackKeyRule {
        int screenId;
        ModeRule mode;
        void (ManagerScene::*action)();
    };
    // The first match acts, so the garage's Course row must stand before its Any row and the
    // catch-all must stay last. For the garage the key leads where a report of 0 leads: to the
    // level select in course mode, else to the mode select.
    static constexpr BackKeyRule kBackKey[] = {
        {kScreenRun, ModeRule::Any, &ManagerScene::showRunPause},
        {kScreenGarage, ModeRule::Course, &ManagerScene::createLev},
        {kScreenGarage, ModeRule::Any, &ManagerScene::createLMuShi},
        {kScreenLevelSelect, ModeRule::Any, &ManagerScene::createLMuShi},
        {kAnyOtherScreen, ModeRule::Any, &ManagerScene::showLeaveDialog},
    };
    for (const BackKeyRule& rule : kBackKey) {
        // The value 0 works as a wildcard, so a row cannot single out a screen whose own id is 0.
        if ((rule.screenId == _screenId || rule.screenId == kAnyOtherScreen) && modeMatches(rule.mode)) {
            (this->*rule.action)();
            return;
        }
    }
}

void ManagerScene::showLeaveDialog() {
    // Null while loading: then the key does nothing.
    if (auto* modeSelect = dynamic_cast<LMuShi*>(_curLayer))
        modeSelect->showLShop(kLeaveGameOffer);
}

void ManagerScene::showRunPause() {
    // Found by its tag and checked by type; if the run could not be built, _screenId still names
    // it, but this is null and the key does nothing.
    if (auto* run = dynamic_cast<GameLayer*>(getChildByTag(kRunLayerTag)))
        run->showLPause();
}

// The providers capture this, so onExit has to clear both, or a later state dump could call into a
// layer that no longer exists. A provider added here needs its clearProvider there, under the same
// name.
void ManagerScene::onEnter() {
    engine::Layer::onEnter();
    engine::StateProbe::setProvider("screen", [this]() { return nlohmann::json(_screenId); });
    engine::StateProbe::setProvider("dialogs", [this]() { return reportDialogs(this); });
}

void ManagerScene::onExit() {
    engine::StateProbe::clearProvider("screen");
    engine::StateProbe::clearProvider("dialogs");
    engine::Layer::onExit();
}

} // namespace game
