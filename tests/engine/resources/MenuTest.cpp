/*
 * Plays touch sequences against menus and checks which items activate and which touches the menu
 * leaves to others. The fixture puts a listener node under every menu; a test adds a Menu to the
 * scene, lets a frame pass and sends touches through the director's EventDispatcher. Two records
 * carry the outcome: the names pushed by the button callbacks, and the number of touches that
 * began on the listener below. Tests that loop over cases reset both and remove the menu after
 * each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using resourcetest::ResourceTest;

namespace {

class Menus : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeSolidPng("ui/button.png", 100, 40);
        writeSolidPng("ui/button_down.png", 100, 40);
        // A listener under the menu, to see which touches the menu lets through.
        Node* below = Node::create();
        // Order -1 places the node behind a menu added with the default order, so the menu is
        // offered each touch first and this listener sees just what the menu did not claim.
        scene->addChild(below, -1);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below);
    }

    // A 100 x 40 button centred at (x, y) on screen that counts its activations.
    MenuItemSprite* button(float x, float y, const std::string& name) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        MenuItemSprite* item =
            MenuItemSprite::create(Sprite::create("ui/button.png"), Sprite::create("ui/button_down.png"),
                                   [this, name](Ref*) { activations.push_back(name); });
        item->setPosition(x, y);
        return item;
    }

    // Plays one finger's path: 'b' begins, 'm' moves, 'e' ends and 'c' cancels, all with the same
    // touch number 1. A frame runs after each step. A press may be left open at the end of one
    // call and continued in the next.
    void touch(const std::vector<std::pair<char, Vec2>>& path) {
        for (const auto& [phase, at] : path) {
            EventDispatcher& input = director->getEventDispatcher();
            if (phase == 'b')
                input.touchesBegan({{1, at}});
            if (phase == 'm')
                input.touchesMoved({{1, at}});
            if (phase == 'e')
                input.touchesEnded({{1, at}});
            if (phase == 'c')
                input.touchesCancelled({{1, at}});
            stepFrames(1);
        }
    }

    // Names of the activated buttons in the order of activation, so a double activation shows as
    // two entries.
    std::vector<std::string> activations;
    int touchesBelow = 0;
};

TEST_F(Menus, AnItemActivatesOnlyWhenReleasedOverItself) {
    // The buttons are 100 x 40 around their centres: "play" covers x 50 to 150 and "quit" 250 to
    // 350, both at y 80 to 120. The third point lies outside both.
    const Vec2 onPlay(100, 100), onQuit(300, 100), offBoth(600, 400);
    struct Case {
        const char* story;
        // The place of the first touch decides who owns the whole path. Begun on "play", it
        // belongs to the menu and may still end on "quit"; begun outside, it goes to the listener
        // below, and sliding onto an item later activates nothing.
        std::vector<std::pair<char, Vec2>> path;
        std::vector<std::string> activations;
        int touchesBelow;
    } const cases[] = {
        {"tap", {{'b', onPlay}, {'e', onPlay}}, {"play"}, 0},
        {"slide off and release", {{'b', onPlay}, {'m', offBoth}, {'e', offBoth}}, {}, 0},
        {"slide off and back", {{'b', onPlay}, {'m', offBoth}, {'m', onPlay}, {'e', onPlay}}, {"play"}, 0},
        {"slide onto another item", {{'b', onPlay}, {'m', onQuit}, {'e', onQuit}}, {"quit"}, 0},
        {"begin elsewhere, end on an item", {{'b', offBoth}, {'m', onPlay}, {'e', onPlay}}, {}, 1},
        {"cancelled", {{'b', onPlay}, {'c', onPlay}}, {}, 0},
    };
    for (const Case& c : cases) {
        activations.clear();
        touchesBelow = 0;
        Menu* menu = Menu::create(button(100, 100, "play"), button(300, 100, "quit"));
        // A menu's origin is the screen centre by default; moving it to zero makes item positions
        // equal screen positions.
        menu->setPosition(Vec2::ZERO);
        scene->addChild(menu);
        stepFrames(1);
        touch(c.path);
        EXPECT_EQ(activations, c.activations) << c.story;
        EXPECT_EQ(touchesBelow, c.touchesBelow) << c.story;
        // Without this the menu would still claim touches at the same places in the next round.
        menu->removeFromParent();
    }
}

TEST_F(Menus, PressedPictureShowsWhileHeld) {
    MenuItemSprite* play = button(100, 100, "play");
    Menu* menu = Menu::create(play);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    stepFrames(1);
    touch({{'b', Vec2(100, 100)}});
    EXPECT_TRUE(play->isSelected());
    EXPECT_FALSE(play->getNormalImage()->isVisible());
    EXPECT_TRUE(play->getSelectedImage()->isVisible());
    // The finger is still down from the call above. x = 500 is far outside the button, so it loses
    // its pressed look before any release.
    touch({{'m', Vec2(500, 100)}});
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(play->getNormalImage()->isVisible());
    touch({{'e', Vec2(500, 100)}});
}

// Each row switches off exactly one of the four flags, so a failure points at that flag. The touch
// must not merely be ignored: it has to reach the listener below, exactly once.
TEST_F(Menus, HiddenOrDisabledItemsDoNotClaimTouches) {
    struct Case {
        const char* story;
        bool itemVisible, itemEnabled, menuVisible, menuEnabled;
    } const cases[] = {
        {"hidden item", false, true, true, true},
        {"disabled item", true, false, true, true},
        {"hidden menu", true, true, false, true},
        {"disabled menu", true, true, true, false},
    };
    for (const Case& c : cases) {
        activations.clear();
        touchesBelow = 0;
        MenuItemSprite* play = button(100, 100, "play");
        Menu* menu = Menu::create(play);
        menu->setPosition(Vec2::ZERO);
        play->setVisible(c.itemVisible);
        play->setEnabled(c.itemEnabled);
        menu->setVisible(c.menuVisible);
        menu->setEnabled(c.menuEnabled);
        scene->addChild(menu);
        stepFrames(1);
        touch({{'b', Vec2(100, 100)}, {'e', Vec2(100, 100)}});
        EXPECT_TRUE(activations.empty()) << c.story;
        EXPECT_EQ(touchesBelow, 1) << c.story;
        menu->removeFromParent();
    }
}

TEST_F(Menus, ACallbackMayCloseTheScreenThatHoldsTheMenu) {
    Node* screen = Node::create();
    scene->addChild(screen);
    MenuItemSprite* close =
        MenuItemSprite::create(Sprite::create("ui/button.png"), nullptr, [screen](Ref* sender) {
            EXPECT_NE(dynamic_cast<MenuItemSprite*>(sender), nullptr);
            // Removes the branch that holds the very item whose callback is running, while the
            // touch is still being handled. The sender is therefore looked at before this line.
            screen->removeFromParent();
        });
    close->setPosition(50, 50);
    Menu* menu = Menu::create(close);
    menu->setPosition(Vec2::ZERO);
    screen->addChild(menu);
    stepFrames(1);
    touch({{'b', Vec2(50, 50)}, {'e', Vec2(50, 50)}});
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the listener node below is left";
}

TEST_F(Menus, ByDefaultTheMenuOriginIsTheScreenCentre) {
    // The list ends with a nullptr here, while the other tests leave it out; both forms must build
    // a menu.
    Menu* menu = Menu::create(button(0, 0, "centre"), nullptr);
    scene->addChild(menu);
    stepFrames(1);
    // The button sits at (0, 0) in a menu left at its default position, so a tap at half the
    // window size must hit it.
    const Size win = director->getWinSize();
    touch({{'b', Vec2(win.width / 2, win.height / 2)}, {'e', Vec2(win.width / 2, win.height / 2)}});
    EXPECT_EQ(activations, (std::vector<std::string>{"centre"}));
}

} // namespace
