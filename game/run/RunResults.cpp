/*
 * Shows a win or lose panel with two numbers and two buttons, and reports the chosen button as an
 * event code. The win flag is read while the panel is built, and the numbers start at 0 until
 * setMi or setLevData fills them in. Both setters write to labels made by createItem, so they can
 * be called only after it has run.
 */
#include "game/run/RunResults.h"

#include <string>

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/core/ImageButton.h"

namespace game {
namespace {

constexpr std::uint8_t kShadeAlpha = 160;

engine::LabelAtlas* addCount(engine::Node* panel, const engine::Vec2& at) {
    // The digit strip starts at '0' with cells 34 wide and 50 high. Characters that sort before
    // '0', such as a minus sign, have no cell in it.
    engine::LabelAtlas* count = engine::LabelAtlas::create("0", "jiesuan/labFenBig.png", 34, 50, '0');
    count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    count->setPosition(at);
    panel->addChild(count);
    return count;
}

} // namespace

RunResults* RunResults::create() {
    return engine::createAutoreleased<RunResults>();
}

RunResults* RunResults::createTun(bool win) {
    // The lambda stores the outcome for createItem, which picks the title from it once; changing
    // _win later leaves the title as it is.
    return assemble<RunResults>(TouchSwitch::On, [win](RunResults& results) { results._win = win; });
}

void RunResults::createItem() {
    addShade(kShadeAlpha);
    engine::Sprite* panel = addPanel("jiesuan/bg.png");
    const engine::Size size = panel->getContentSize();
    engine::Sprite* title = engine::Sprite::create(_win ? "jiesuan/title_win.png" : "jiesuan/title_lose.png");
    // Positions are shares of the panel's size because the title, counts and menu are the panel's
    // children and move with it.
    title->setPosition(size.width / 2.0f, size.height * 0.85f);
    panel->addChild(title);
    _miLabel = addCount(panel, engine::Vec2(size.width / 2.0f, size.height * 0.6f));
    _goldLabel = addCount(panel, engine::Vec2(size.width / 2.0f, size.height * 0.42f));
    const ButtonRow<RunResults> buttons[] = {
        {"jiesuan/but_replay.png",
         {size.width * 0.3f, size.height * 0.18f},
         &RunResults::menu_ReplayCallback},
        {"jiesuan/but_back.png", {size.width * 0.7f, size.height * 0.18f}, &RunResults::menu_BackCallback},
    };
    panel->addChild(createButtonMenu<RunResults>(this, buttons), kDialogMenuZ);
}

void RunResults::setMi(int metres, int gold) {
    _metres = metres;
    _gold = gold;
    _miLabel->setString(std::to_string(metres));
    _goldLabel->setString(std::to_string(gold));
}

// The lower count shows the stars here instead of gold, and _gold keeps its earlier value. The
// last two arguments are not read.
void RunResults::setLevData(int stars, int metres, int, int) {
    _stars = stars;
    _metres = metres;
    _miLabel->setString(std::to_string(metres));
    _goldLabel->setString(std::to_string(stars));
}

void RunResults::menu_ReplayCallback(engine::Ref*) {
    sendEvent(this, kReplayCode);
}

void RunResults::menu_BackCallback(engine::Ref*) {
    sendEvent(this, kBackCode);
}

} // namespace game
