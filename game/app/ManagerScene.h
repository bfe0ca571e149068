#pragma once
// The root layer, the only child of the only scene for the whole life of the app: shows the
// loading picture, preloads the shared assets, then always shows exactly one screen and swaps
// it for the next one when the screen reports the player's choice. It also answers the back key.

#include "engine/scene/Layer.h"
#include "game/app/ScreenIds.h"
#include "game/core/IEventListener.h"

namespace engine {
class Event;
class Scene;
} // namespace engine

namespace game {

class ManagerScene : public engine::Layer, public IEventListener {
  public:
    /// A scene holding a new root layer; null when either could not be made.
    static engine::Scene* scene();
    static ManagerScene* create();

    /// Shows the loading picture and starts the loading step 0.05 s later, so that the
    /// picture is drawn once before the long step blocks the main thread.
    bool init() override;
    /// The loading step: music, back key, shared assets, the mode select, then the sounds.
    void loadRes(engine::Node* node);

    void createLMuShi();
    void createLev();
    void createLZhuangBei();
    void createGame();

    void onEvent_LMuShi(const Event& event, const EventResult* result);
    void onEvent_LevLayer(const Event& event, const EventResult* result);
    void onEvent_LZhuangBei(const Event& event, const EventResult* result);
    void onEvent_Game(const Event& event, const EventResult* result);

    /// Reacts to the back key by the screen shown; other keys are ignored.
    void onKeyReleased(int keyCode, engine::Event* event);

    /// Gives the dumps "screen" and "dialogs" while the root layer is on stage.
    void onEnter() override;
    void onExit() override;

    /// Which screen is shown (kScreenLoading until the loading step has run).
    int screenId() const { return _screenId; }
    /// The screen layer shown; null while loading.
    engine::Layer* curLayer() const { return _curLayer; }

  private:
    /// The one switch procedure every screen change goes through.
    void switchTo(int screenId);
    /// Switches as the transition table says for a report of code by the screen from.
    void followTransition(int from, int code);
    void showLeaveDialog();
    void showRunPause();

    int _screenId = kScreenLoading;
    engine::Layer* _curLayer = nullptr; // a child of this layer while set
};

} // namespace game
