#include "game/support/GameFixture.h"

#include <cmath>
#include <typeinfo>

#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/host/Services.h"
#include "engine/host/StateProbe.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/FixedStep.h"
#include "engine/runtime/ResetAll.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "game/app/CallJava.h"
#include "game/app/ManagerScene.h"
#include "game/core/AppManager.h"
#include "game/core/EventSender.h"

namespace gametest {

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

// Depth first, a parent before its children and the children in list order, so of several matches
// the earliest in that order wins.
engine::Node* firstInTree(engine::Node* node, const std::function<bool(const engine::Node*)>& pred) {
    if (pred(node))
        return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = firstInTree(child, pred))
            return found;
    }
    return nullptr;
}

// Long enough for the loading delay and step many times over; a boot that takes longer hangs.
constexpr int kBootFrameLimit = 60;

} // namespace

// The order matters: the reset comes first because it would undo later setup, the services are in
// place before the profile reloads from the store, and the baseline is counted last so that it
// includes what setup itself creates.
void GameFixture::SetUp() {
    engine::resetAll();
    engine::FileUtils::getInstance()->setAssetRoot(RUNNER_ASSET_DIR);
    engine::Services::setStore(&store);
    engine::Services::setAudio(&audio);
    engine::Services::setHostBridge(&hostBridge);
    engine::Services::setClock(&clock);
    engine::seedRandom(kTestSeed);
    director().setRenderer(&renderer);
    game::AppManager::reload();
    // The host bridge object lives as long as the process; made before counting, so a run that
    // asks for an advertisement does not look like a leak.
    game::CallJava::sharedInstace();
    _baseline = liveObjects();
}

void GameFixture::TearDown() {
    engine::resetAll();
    // Reloaded as in SetUp, so both counts are taken with a fresh profile in place.
    game::AppManager::reload();
    EXPECT_EQ(liveObjects(), _baseline) << "objects outlived the game";
}

void GameFixture::launch() {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(root(), nullptr);
}

void GameFixture::boot() {
    launch();
    // The limit of 60 frames, one second of play, turns a loading step that never finishes into a
    // failed assertion instead of an endless loop.
    for (int frame = 0; frame < kBootFrameLimit && screenId() == game::kScreenLoading; ++frame)
        stepFrames(1);
    ASSERT_NE(screenId(), game::kScreenLoading) << "the loading step never ran";
    // Lets the first screen's own first frame pass, as a player would see it.
    stepFrames(1);
}

void GameFixture::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        director().step(engine::kFixedStep, true);
}

void GameFixture::stepSeconds(double seconds) {
    // Rounded because a product such as 0.45 * 60 may fall just under 27 in floating point, and a
    // plain cast would then lose a frame.
    stepFrames(static_cast<int>(std::lround(seconds * engine::kFramesPerSecond)));
}

game::ManagerScene* GameFixture::root() const {
    engine::Scene* scene = director().getRunningScene();
    if (scene == nullptr || scene->getChildren().empty())
        return nullptr;
    return dynamic_cast<game::ManagerScene*>(scene->getChildren().front());
}

int GameFixture::screenId() const {
    // Without a root the game counts as still loading, so callers can ask at any time.
    return root() != nullptr ? root()->screenId() : game::kScreenLoading;
}

engine::Layer* GameFixture::screen() const {
    return root() != nullptr ? root()->curLayer() : nullptr;
}

engine::Node* GameFixture::findNode(const std::function<bool(const engine::Node*)>& pred) const {
    engine::Scene* scene = director().getRunningScene();
    return scene != nullptr ? firstInTree(scene, pred) : nullptr;
}

engine::Node* GameFixture::findNode(int tag) const {
    return findNode([tag](const engine::Node* node) { return node->getTag() == tag; });
}

engine::MenuItemSprite*
GameFixture::findButton(const std::function<bool(const engine::MenuItemSprite*)>& pred) const {
    // The predicate is called for buttons only; other nodes are turned down before it. The outer
    // cast therefore fails only when nothing was found.
    return dynamic_cast<engine::MenuItemSprite*>(findNode([&pred](const engine::Node* node) {
        const auto* button = dynamic_cast<const engine::MenuItemSprite*>(node);
        return button != nullptr && pred(button);
    }));
}

engine::MenuItemSprite* GameFixture::findButton(int tag) const {
    return findButton([tag](const engine::MenuItemSprite* button) { return button->getTag() == tag; });
}

void GameFixture::press(const engine::Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to press";
    const engine::Size size = node->getContentSize();
    // Half the content size is the centre in the node's own coordinates, (50, 20) for a 100 by 40
    // button; the conversion then applies the transforms of the node and its parents.
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
}

void GameFixture::tap(engine::Vec2 point) {
    director().getEventDispatcher().touchesBegan({{0, point}});
    // A frame passes with the finger still down, so the game gets to run between the two halves of
    // the tap.
    stepFrames(1);
    director().getEventDispatcher().touchesEnded({{0, point}});
    stepFrames(1);
}

void GameFixture::pressBack() {
    director().getEventDispatcher().keyReleased(engine::KEY_BACK);
    stepFrames(1);
}

void GameFixture::report(int code) {
    engine::Layer* layer = screen();
    // A layer and an event sender are separate types, so only a dynamic cast can get from one to
    // the other, and it gives null if the screen is not a sender.
    auto* sender = dynamic_cast<game::EventSender*>(layer);
    ASSERT_NE(sender, nullptr) << "no screen to report from";
    // With no listener set, nothing is delivered and just the frame passes.
    if (sender->target != nullptr && sender->handler != nullptr) {
        // A button callback holds its screen the same way while the handler replaces it.
        const engine::RefPtr<engine::Layer> keep(layer);
        game::IEventListener::Event event;
        event.sender = layer;
        event.tag = layer->getTag();
        event.code = code;
        (sender->target->*(sender->handler))(event, nullptr);
    }
    stepFrames(1);
}

void GameFixture::enterBackground() {
    app.applicationDidEnterBackground();
}

void GameFixture::enterForeground() {
    app.applicationWillEnterForeground();
}

game::AppManager& GameFixture::profile() const {
    return *game::AppManager::sharedInstance();
}

nlohmann::json GameFixture::dialogs() const {
    return engine::StateProbe::read("dialogs");
}

nlohmann::json GameFixture::screenReport() const {
    return engine::StateProbe::read("screen");
}

long GameFixture::liveObjects() {
    return engine::Ref::liveObjectCount();
}

// Gathers the nodes as they hang together at this moment, so it has to be made before the subtree
// is taken apart; children added later are not watched. A null root gives an empty watch.
SubtreeWatch::SubtreeWatch(engine::Node* root) {
    if (root == nullptr)
        return;
    std::vector<engine::Node*> pending{root};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        _nodes.emplace_back(node);
        for (engine::Node* child : node->getChildren())
            pending.push_back(child);
    }
}

bool SubtreeWatch::watches(const engine::Node* node) const {
    for (const engine::RefPtr<engine::Node>& watched : _nodes) {
        if (watched.get() == node)
            return true;
    }
    return false;
}

// Meant to be asked once the subtree is off the screen. A detached root should then count 1
// reference, the watch's own, and a child still under its watched parent 2. A child counting 3 is
// reported as held 1 more time.
std::vector<std::string> SubtreeWatch::heldElsewhere() const {
    std::vector<std::string> held;
    for (const engine::RefPtr<engine::Node>& node : _nodes) {
        const engine::Node* parent = node->getParent();
        const std::string name = std::string(typeid(*node).name()) + " tag " + std::to_string(node->getTag());
        // A parent outside the watch means the node is still attached there, so its count would
        // say nothing more and the other checks are skipped.
        if (parent != nullptr && !watches(parent)) {
            held.push_back(name + ": still on the screen");
            continue;
        }
        // This watch holds one reference; a parent inside the subtree holds another.
        const unsigned expected = parent != nullptr ? 2u : 1u;
        if (node->getReferenceCount() > expected)
            held.push_back(name + ": held " + std::to_string(node->getReferenceCount() - expected) +
                           " more time(s)");
        // Asked separately from the count, so a registered listener is named as such; one node can
        // give both lines.
        if (engine::Director::getInstance()->getEventDispatcher().getListenerCountForTarget(node.get()) > 0)
            held.push_back(name + ": its input listener is still registered");
    }
    return held;
}

} // namespace gametest
