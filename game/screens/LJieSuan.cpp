/*
 * Builds the results panel, drops it in and then animates what was earned. createItem lays out
 * course or distance contents by the mode held in AppManager; the numbers arrive afterwards
 * through setLevData or setMi, which draw them and credit the rubies at once. runOut plays the
 * drop-in and ends in runOutOver, which pops as many stars as _starNum says, so setLevData has to
 * be called before the drop-in ends. The buttons only send a result code.
 */
#include "game/screens/LJieSuan.h"

#include <array>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/app/ScreenIds.h"
#include "game/core/AppManager.h"
#include "game/core/ImageButton.h"
#include "game/screens/AddSprite.h"

namespace game {

namespace {

constexpr std::uint8_t kShadeAlpha = 180;
constexpr float kPanelX = 212.0f;

// The drop-in: the panel falls onto y 208 and bounces ever lower until it rests there.
struct Move {
    float y;
    float seconds;
};
// Rests on 208 alternate with peaks 40, 30, 20 and 10 above it. The times add up to 0.89 seconds.
constexpr std::array<Move, 9> kDropIn{{
    {208.0f, 0.12f},
    {248.0f, 0.12f},
    {208.0f, 0.12f},
    {238.0f, 0.12f},
    {208.0f, 0.12f},
    {228.0f, 0.08f},
    {208.0f, 0.08f},
    {218.0f, 0.08f},
    {208.0f, 0.05f},
}};

struct Star {
    const char* frame;  // the empty frame, always shown in course results
    const char* filled; // what pops onto it when earned
    engine::Vec2 at;
    float delay; // after the drop-in ends
};
// The order is the order of earning, as popStars takes entries from the front; the delays make the
// stars pop half a second apart.
constexpr std::array<Star, 3> kStars{{
    {"jiesuan/star_1_1.png", "jiesuan/star_1_2.png", {73.0f, 285.0f}, 0.05f},
    {"jiesuan/star_2_1.png", "jiesuan/star_2_2.png", {164.0f, 303.0f}, 0.55f},
    {"jiesuan/star_2_1.png", "jiesuan/star_2_2.png", {255.0f, 285.0f}, 1.05f},
}};
constexpr float kStarStartScale = 4.0f;

// Extra rubies on a won level's own reward, by stars earned.
constexpr int starBonus(int stars) {
    switch (stars) {
    case 1:
        return 100;
    case 2:
        return 250;
    case 3:
        return 500;
    // Zero stars, or a count outside 1 to 3, brings no bonus.
    default:
        return 0;
    }
}

// Rubies of a classic or speed run: a tenth of the metres plus a tenth of the gold.
constexpr int distanceReward(int mi, int gold) {
    // Each part is rounded down on its own: 1239 metres and 58 gold give 123 + 5 = 128, where a
    // tenth of the sum would give 129.
    return mi / 10 + gold / 10;
}

constexpr const char* kBigDigits = "jiesuan/labFenBig.png";
constexpr int kBigDigitWidth = 34;
constexpr int kBigDigitHeight = 50;
constexpr const char* kSmallDigits = "jiesuan/labFenSma.png";
constexpr int kSmallDigitWidth = 12;
constexpr int kSmallDigitHeight = 16;

constexpr float kFireworkEvery = 1.0f;
constexpr int kFireworkZ = 8;

constexpr engine::Vec2 kLeftButtonAt{90.0f, 58.0f};
constexpr engine::Vec2 kRightButtonAt{238.0f, 58.0f};
constexpr int kButtonsZ = 9;

// The strip is cut into cells of width by height, the first holding '0', so the sizes must match
// the picture given. Returns null, with nothing added, when the label cannot be made.
engine::LabelAtlas* addDigits(engine::Node* parent, int value, const char* strip, int width, int height,
                              const engine::Vec2& anchor, const engine::Vec2& at, float scale = 1.0f) {
    engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(value), strip, width, height, '0');
    if (label == nullptr) {
        return nullptr;
    }
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setScale(scale);
    parent->addChild(label);
    return label;
}

} // namespace

LJieSuan* LJieSuan::createTun(bool win) {
    LJieSuan* results = assemble<LJieSuan>(TouchSwitch::Off, [win](LJieSuan& layer) { layer._isWin = win; });
    engine::Director::getInstance()->setTimeScale(1.0f);
    return results;
}

LJieSuan* LJieSuan::create() {
    return engine::createAutoreleased<LJieSuan>();
}

float LJieSuan::dropInSeconds() {
    float total = 0.0f;
    // Summing the table keeps the result right when the bounces change. The star delays start
    // after this time and are not part of it.
    for (const Move& move : kDropIn) {
        total += move.seconds;
    }
    return total;
}

void LJieSuan::createItem() {
    // The mode is read here and kept. Neither setMi nor setLevData checks it, so the caller must
    // choose the one that fits the mode.
    _isCourse = AppManager::sharedInstance()->_nowMoshi == kCourseMode;
    addShade(kShadeAlpha);
    // Without a panel nothing is drawn, yet setMi and setLevData still credit their rubies, since
    // they test _bg only around the drawing.
    if (addPanel("jiesuan/bg.png", kPanelX) == nullptr) {
        return;
    }
    addSprite(_bg, "jiesuan/titleBg.png", {164.0f, 368.0f});
    const char* title = !_isCourse ? "jiesuan/title_total.png"
                        : _isWin   ? "jiesuan/title_win.png"
                                   : "jiesuan/title_lose.png";
    addSprite(_bg, title, {165.0f, 391.0f});

    // Back on the left; on the right go on after a win, replay otherwise.
    const bool goOn = _isCourse && _isWin;
    const std::array<ButtonRow<LJieSuan>, 2> buttons{{
        {"jiesuan/but_back.png", kLeftButtonAt, &LJieSuan::menu_BackCallback},
        goOn ? ButtonRow<LJieSuan>{"jiesuan/but_goon.png", kRightButtonAt, &LJieSuan::menu_GoOnCallback}
             : ButtonRow<LJieSuan>{"jiesuan/but_replay.png", kRightButtonAt, &LJieSuan::menu_RePlayCallback},
    }};
    if (engine::Menu* menu = createButtonMenu<LJieSuan>(this, buttons)) {
        _bg->addChild(menu, kButtonsZ);
    }

    if (_isCourse) {
        createCourseItems();
    } else {
        createDistanceItems();
    }
}

void LJieSuan::createCourseItems() {
    // Only the empty frames are placed now; the number of stars is not known until setLevData.
    for (const Star& star : kStars) {
        addSprite(_bg, star.frame, star.at);
    }
    addSprite(_bg, "jiesuan/txt_jiangli2.png", {95.0f, 168.0f});
    // One ruby for each reward row that setLevData fills in later: the level's above, the goals'
    // below.
    for (const engine::Vec2 at : {engine::Vec2{194.0f, 169.0f}, engine::Vec2{194.0f, 128.0f}}) {
        if (engine::Sprite* ruby = addSprite(_bg, "all/ruby.png", at)) {
            ruby->setScale(0.8f);
        }
    }
}

void LJieSuan::createDistanceItems() {
    addSprite(_bg, "jiesuan/txt_topfen.png", {163.0f, 320.0f});
    // The best before this run: a new best shows on the next results.
    addDigits(_bg, AppManager::sharedInstance()->_topFen, kSmallDigits, kSmallDigitWidth, kSmallDigitHeight,
              {0.0f, 0.5f}, {182.0f, 322.0f});
    // Shows 0 until setMi writes the metres. The centred anchor keeps the number in the middle
    // whatever its length.
    _labFen = addDigits(_bg, 0, kBigDigits, kBigDigitWidth, kBigDigitHeight, {0.5f, 0.5f}, {164.0f, 269.0f});
    addSprite(_bg, "jiesuan/txt_jiangli.png", {164.0f, 197.0f});
    addSprite(_bg, "all/ruby.png", {111.0f, 143.0f});
}

void LJieSuan::runOut() {
    if (_bg == nullptr) {
        return;
    }
    std::vector<engine::FiniteTimeAction*> moves;
    for (const Move& move : kDropIn) {
        moves.push_back(engine::MoveTo::create(move.seconds, {kPanelX, move.y}));
    }
    // Last in the sequence, so runOutOver comes only once the panel has come to rest.
    moves.push_back(engine::CallFuncN::create([this](engine::Node* node) { runOutOver(node); }));
    _bg->runAction(engine::Sequence::createWithList(moves));
}

void LJieSuan::runOutOver(engine::Node*) {
    popStars();
    // Fireworks depend on the win flag alone, not on the number of stars.
    if (_isWin) {
        startFireworks();
    }
}

void LJieSuan::popStars() {
    // Keeps the index below inside kStars; a lost level, with 0 stars, ends here.
    if (_starNum < 1 || _starNum > 3) {
        return;
    }
    for (int i = 0; i < _starNum; ++i) {
        const Star& star = kStars[static_cast<std::size_t>(i)];
        engine::Sprite* filled = addSprite(_bg, star.filled, star.at);
        if (filled == nullptr) {
            continue;
        }
        // Hidden until its delay has passed; otherwise every earned star would stand there at four
        // times its size from the start.
        filled->setVisible(false);
        filled->setScale(kStarStartScale);
        // The second star, for example, appears at 0.55 seconds, has shrunk to 0.7 with its sound
        // at 0.67, swells to 1.1 and settles at full size at 0.77.
        filled->runAction(engine::Sequence::create(
            engine::DelayTime::create(star.delay), engine::Show::create(),
            engine::ScaleTo::create(0.12f, 0.7f), engine::CallFunc::create([] {
                AppManager::sharedInstance()->playSound("sound/star.mp3", false);
            }),
            engine::ScaleTo::create(0.05f, 1.1f), engine::ScaleTo::create(0.05f, 1.0f)));
    }
}

void LJieSuan::startFireworks() {
    // The call comes before the wait, so the first firework goes off at once and the others follow
    // a second apart.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this] { addFirework(); }), engine::DelayTime::create(kFireworkEvery))));
}

void LJieSuan::addFirework() {
    engine::ParticleSystemQuad* firework = engine::ParticleSystemQuad::create("effect/win_01.plist");
    if (firework == nullptr) {
        return;
    }
    // Spreads the bursts over x 40 to 360 and y 200 to 400. These are layer coordinates, since the
    // firework is a child of the layer and not of the panel.
    const float x = 40.0f + 320.0f * engine::random01();
    const float y = 200.0f + 200.0f * engine::random01();
    firework->setPosition(x, y);
    addChild(firework, kFireworkZ);
}

void LJieSuan::setMi(int mi, int gold) {
    _mi = mi;
    AppManager* profile = AppManager::sharedInstance();
    // Only a longer distance replaces the record; an equal one leaves it alone. The panel keeps
    // showing the old best, drawn in createItem.
    if (profile->_topFen < mi) {
        profile->setTopFen(mi);
    }
    // Null in course mode or when the label could not be made; the record and the rubies do not
    // depend on it.
    if (_labFen != nullptr) {
        _labFen->setString(std::to_string(mi));
    }
    const int reward = distanceReward(mi, gold);
    if (_bg != nullptr) {
        addDigits(_bg, reward, kBigDigits, kBigDigitWidth, kBigDigitHeight, {0.0f, 0.5f}, {164.0f, 140.0f},
                  0.5f);
    }
    addRubies(reward);
}

void LJieSuan::setLevData(int stars, int mi, int levRuby, int rwRuby) {
    _starNum = stars;
    // With 2 stars, levRuby 100 and rwRuby 50, the rows show 350 and 50 and 400 rubies are added.
    // With 0 stars levRuby and rwRuby still count, so the caller decides what a lost level brings.
    const int levelReward = levRuby + starBonus(stars);
    if (_bg != nullptr) {
        constexpr float kScale = 0.6f;
        const engine::Vec2 leftMiddle{0.0f, 0.5f};
        addDigits(_bg, mi, kBigDigits, kBigDigitWidth, kBigDigitHeight, leftMiddle, {179.0f, 208.0f}, kScale);
        addDigits(_bg, levelReward, kBigDigits, kBigDigitWidth, kBigDigitHeight, leftMiddle, {233.0f, 166.0f},
                  kScale);
        addDigits(_bg, rwRuby, kBigDigits, kBigDigitWidth, kBigDigitHeight, leftMiddle, {233.0f, 124.0f},
                  kScale);
    }
    addRubies(levelReward + rwRuby);
}

void LJieSuan::addRubies(int rubies) {
    // Both data entries pass through here, so the total matches what was credited. Calling an
    // entry twice would pay twice.
    _rewardRubies += rubies;
    AppManager::sharedInstance()->addRubyNum(rubies);
}

void LJieSuan::menu_BackCallback(engine::Ref*) {
    sendEvent(this, kResultsLeave);
}

void LJieSuan::menu_GoOnCallback(engine::Ref*) {
    // The same code as Back, so the event alone does not tell the listener which of the two was
    // tapped.
    sendEvent(this, kResultsLeave);
}

void LJieSuan::menu_RePlayCallback(engine::Ref*) {
    sendEvent(this, kResultsReplay);
}

} // namespace game
