#pragma once
// A running scene with silent, recording audio and a fresh profile on a memory store, and a
// finger to tap nodes with.

#include "engine/audio/NullAudio.h"
#include "engine/core/CoreFixture.h"
#include "engine/host/Services.h"
#include "engine/store/MemoryStore.h"
#include "game/core/AppManager.h"

namespace coretest {

class LayerTest : public enginetest::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Services::setStore(&store);
        engine::Services::setAudio(&audio);
        game::AppManager::reload();
    }
    void TearDown() override {
        CoreTest::TearDown();
        game::AppManager::reload();
    }

    /// A finger down and up at a point of the screen, then one frame.
    void tapAt(const engine::Vec2& world) {
        director->getEventDispatcher().touchesBegan({{1, world}});
        director->getEventDispatcher().touchesEnded({{1, world}});
        stepFrames(1);
    }
    /// A tap on the middle of node.
    void tap(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        tapAt(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    /// How many button sounds have played.
    int buttonSounds() const {
        int count = 0;
        for (const engine::NullAudio::Call& call : audio.calls()) {
            count += call.operation == "playEffect" && call.path == "sound/button.mp3";
        }
        return count;
    }

    engine::MemoryStore store;
    engine::NullAudio audio;
};

} // namespace coretest
