// How a run ends: the win banner, what the profile and the missions learn, and the results.

#include <algorithm>

#include "game/app/CallJava.h"
#include "game/core/AppManager.h"
#include "game/run/Banner.h"
#include "game/run/BossKind.h"
#include "game/run/GameLayer.h"
#include "game/screens/LJieSuan.h"

namespace game {
namespace {

// One-off mission reports at the end of a run.
constexpr int kClassicRunReport = 0;
constexpr int kFirstLevelWonReport = 2;
constexpr int kSpeedRunReport = 3;
constexpr int kBossLevelWonReport = 7;

} // namespace

void GameLayer::showWinTXT() {
    Banner::show(this, kWinBanner, [this](engine::Node* node) { showWinTxtOver(node); });
}

void GameLayer::showWinTxtOver(engine::Node*) {
    tunResumeLayer(this);
    // Counted again: the hero went on eating and collecting under the banner.
    const int stars = getRwStart();
    if (stars < 1) {
        if (engine::Node* results = showJieSuan(false)) {
            setResultsLevData(results, stars, _runMi, 0, 0);
        }
        return;
    }
    AppManager::sharedInstance()->recordLevelWin(_levNum, stars);
    const int levelRubies = AppManager::getLevJLruby(_levNum);
    const int goalRubies = AppManager::getRWJLruby(_levNum);
    if (engine::Node* results = showJieSuan(true)) {
        setResultsLevData(results, stars, _runMi, levelRubies, goalRubies);
    }
}

engine::Node* GameLayer::showJieSuan(bool win) {
    CallJava::sharedInstace()->showAd();
    if (_paused) {
        return nullptr;
    }
    _runOver = true;
    tunPauseLayer(this);
    setAliksTouchEnabled(false);
    unscheduleUpdate();
    AppManager& profile = *AppManager::sharedInstance();
    if (_moshi == kClassic) {
        profile.updateRW_4_other(kClassicRunReport);
    } else if (_moshi == kSpeed) {
        profile.updateRW_4_other(kSpeedRunReport);
    } else if (_moshi == kCourse && win) {
        // The level's stars and the unlocking of the next level were recorded with the win.
        if (_levNum == 1) {
            profile.updateRW_4_other(kFirstLevelWonReport);
        } else if (isBossLevel(_levNum)) {
            profile.updateRW_4_other(kBossLevelWonReport);
        }
    }
    return openDialog(this, LJieSuan::createTun(win), &GameLayer::onEvent_JieSuan, kZDialog);
}

void GameLayer::setResultsMi(engine::Node* results, int metres, int gold) {
    static_cast<LJieSuan*>(results)->setMi(metres, gold);
}

void GameLayer::setResultsLevData(engine::Node* results, int stars, int metres, int levelRubies,
                                  int goalRubies) {
    static_cast<LJieSuan*>(results)->setLevData(stars, metres, levelRubies, goalRubies);
}

} // namespace game
