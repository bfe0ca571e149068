#pragma once
// The game booted headless in-process: null renderer, null audio, a memory store, a fixed
// date and seed, the director stepped at the game's fixed 1/60 s. Tests drive it as a player
// would (press buttons by their node, send the back key, step seconds) and read the profile,
// the screen and the dumps' reports. Every test starts from a fresh engine and profile and
// proves at its end that nothing it made is still alive.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/NullAudio.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/host/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/store/MemoryStore.h"
#include "game/app/AppDelegate.h"

namespace engine {
class Layer;
class MenuItemSprite;
} // namespace engine

namespace game {
class AppManager;
class ManagerScene;
} // namespace game

namespace gametest {

/// The day every test plays on unless it moves the clock.
inline constexpr engine::LocalDate kTestDate{2026, 3, 14};
inline constexpr unsigned kTestSeed = 1;

class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Launches the app and steps until the loading step has shown the first screen.
    void boot();
    /// Launches the app only: the loading picture shows and the loading step still waits.
    void launch();

    /// Steps whole frames at 1/60 s, drawing each through the null renderer.
    void stepFrames(int frames);
    /// Steps as many frames as the seconds last (rounded to the nearest frame).
    void stepSeconds(double seconds);

    /// The root layer (null before launch).
    game::ManagerScene* root() const;
    /// The root layer's screen id.
    int screenId() const;
    /// The screen layer shown (null while loading).
    engine::Layer* screen() const;

    /// The first node in drawing order under the running scene that pred accepts, or null.
    engine::Node* findNode(const std::function<bool(const engine::Node*)>& pred) const;
    /// The first node carrying the tag, at any depth.
    engine::Node* findNode(int tag) const;
    /// The first node of class T, at any depth.
    template <class T> T* find() const {
        return dynamic_cast<T*>(
            findNode([](const engine::Node* node) { return dynamic_cast<const T*>(node); }));
    }
    /// The first button that pred accepts / carrying the tag.
    engine::MenuItemSprite* findButton(const std::function<bool(const engine::MenuItemSprite*)>& pred) const;
    engine::MenuItemSprite* findButton(int tag) const;

    /// A finger down and up at the node's centre in world space, as a player taps it: through
    /// the dispatcher, so whatever lies above it or swallows touches gets its say.
    void press(const engine::Node* node);
    /// A tap at a design-space point: touch down, one frame, touch up, one frame.
    void tap(engine::Vec2 point);
    /// The device's back key, then one frame.
    void pressBack();
    /// The shown screen reports code to its listener exactly as its own buttons do, then one
    /// frame passes. Lets flow tests speak for any screen without knowing its buttons.
    void report(int code);

    /// The app goes to the background / comes back, as the host tells it.
    void enterBackground();
    void enterForeground();

    /// The profile; reloaded from the store for each test.
    game::AppManager& profile() const;
    /// The dumps' "dialogs" and "screen" reports.
    nlohmann::json dialogs() const;
    nlohmann::json screenReport() const;
    /// Engine objects alive in the process now.
    static long liveObjects();

    engine::MemoryStore store;
    engine::NullAudio audio;
    engine::NullHostBridge hostBridge;
    engine::FixedClock clock{kTestDate};
    engine::NullRenderer renderer;
    game::AppDelegate app;

  private:
    long _baseline = 0;
};

/// Keeps every node of a subtree so that, once the subtree is taken off the screen, a test can
/// ask whether anything besides the subtree itself still holds or hears for one of them:
/// a running action or timer, a listener, a cache, a parent elsewhere.
class SubtreeWatch {
  public:
    explicit SubtreeWatch(engine::Node* root);
    /// A line for each watched node still held or heard for from outside the subtree.
    std::vector<std::string> heldElsewhere() const;
    /// Number of nodes watched.
    std::size_t size() const { return _nodes.size(); }

  private:
    bool watches(const engine::Node* node) const;

    std::vector<engine::RefPtr<engine::Node>> _nodes;
};

} // namespace gametest
