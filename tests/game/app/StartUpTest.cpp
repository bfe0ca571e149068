// From launch to the first screen: the application's settings, the loading picture, the 0.05 s
// wait before the loading step, what the step starts, and the app going to the background.

#include <algorithm>
#include <string>

#include "FlowTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/ManagerScene.h"
#include "game/core/AppManager.h"

namespace gametest {
namespace {

TEST_F(FlowTest, LaunchSetsUpTheViewAndShowsTheLoadingPicture) {
    launch();
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getWinSize().width, 800.0f);
    EXPECT_EQ(director->getWinSize().height, 480.0f);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_EQ(app.windowTitle(), "My Game");

    EXPECT_EQ(screenId(), game::kScreenLoading);
    EXPECT_EQ(screenReport(), game::kScreenLoading);
    EXPECT_EQ(screen(), nullptr);
    ASSERT_EQ(root()->getChildrenCount(), 1u);
    const engine::Node* picture = root()->getChildren().front();
    EXPECT_EQ(picture->getPosition(), engine::Vec2(400.0f, 240.0f));
    EXPECT_EQ(picture->getContentSize(), engine::Size(800.0f, 480.0f))
        << "the loading picture fills the screen";
    ASSERT_EQ(picture->getChildrenCount(), 1u);
    EXPECT_EQ(picture->getChildren().front()->getPosition(), engine::Vec2(176.0f, 396.0f));
}

TEST_F(FlowTest, TheLoadingStepWaitsForTheLoadingPictureToBeDrawn) {
    launch();
    stepFrames(2);
    EXPECT_EQ(screenId(), game::kScreenLoading);
    EXPECT_EQ(audio.calls().size(), 0u) << "nothing of the loading step runs during the wait";
    EXPECT_GE(renderer.frameCount(), 1u);
    stepFrames(2);
    EXPECT_EQ(screenId(), game::kScreenModeSelect);
    EXPECT_TRUE(showsClassOf(game::kScreenModeSelect));
    EXPECT_EQ(root()->getChildrenCount(), 1u) << "the loading picture went with the switch";
}

// The key listener arrives with the loading step, so a back key before it reaches nobody and
// is not kept for later: the first screen shows no leave-the-game offer. Input goes out at the
// start of a frame, so even a key pressed just before the frame that loads finds no listener.
TEST_F(FlowTest, TheBackKeyDuringTheWaitDoesNothing) {
    for (int framesBefore : {0, 1, 2}) {
        SCOPED_TRACE(framesBefore);
        launch();
        stepFrames(framesBefore);
        ASSERT_EQ(screenId(), game::kScreenLoading);
        pressBack();
        stepSeconds(0.5);
        EXPECT_EQ(screenId(), game::kScreenModeSelect);
        for (const nlohmann::json& dialog : dialogs())
            EXPECT_NE(dialog.value("name", ""), "LShop");
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(&renderer);
    }
}

TEST_F(FlowTest, TheLoadingStepStartsTheMenuMusicThenPreloadsTheSounds) {
    boot();
    const auto& calls = audio.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().operation, "playMusic");
    EXPECT_EQ(calls.front().path, "sound/bg.mp3");
    EXPECT_TRUE(calls.front().flag) << "the menu music loops";
    EXPECT_EQ(audio.count("preloadMusic"), 5);
    EXPECT_EQ(audio.count("preloadEffect"), 19);
    // The effects every button and the run play are ready before they are first heard.
    for (const char* effect : {"sound/button.mp3", "sound/gold.mp3", "sound/win.mp3"}) {
        SCOPED_TRACE(effect);
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [effect](const engine::NullAudio::Call& call) {
            return call.operation == "preloadEffect" && call.path == effect;
        }));
    }
}

struct LifeCycleCase {
    const char* name;
    bool musicOn;
};

class LifeCycleTest : public FlowTest, public testing::WithParamInterface<LifeCycleCase> {};

// The music switch only decides whether a track starts; pausing for the background does not
// look at it, so a track started before the switch went off is still paused.
TEST_P(LifeCycleTest, BackgroundPausesTheLoopThenTheMusicAndForegroundResumesBoth) {
    store.setBool("music_enabled", GetParam().musicOn);
    game::AppManager::reload();
    boot();
    audio.clear();
    engine::Director* director = engine::Director::getInstance();

    enterBackground();
    EXPECT_TRUE(director->isPaused());
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls().back().operation, "pauseMusic");
    const double frozenAt = director->getTotalGameTime();
    stepSeconds(1.0);
    EXPECT_EQ(director->getTotalGameTime(), frozenAt) << "no game time passes in the background";

    enterForeground();
    EXPECT_FALSE(director->isPaused());
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_EQ(audio.calls().back().operation, "resumeMusic");
    stepSeconds(1.0);
    EXPECT_GT(director->getTotalGameTime(), frozenAt);
}

INSTANTIATE_TEST_SUITE_P(MusicSwitch, LifeCycleTest,
                         testing::Values(LifeCycleCase{"MusicOn", true}, LifeCycleCase{"MusicOff", false}),
                         [](const testing::TestParamInfo<LifeCycleCase>& info) { return info.param.name; });

} // namespace
} // namespace gametest
