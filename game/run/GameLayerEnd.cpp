// How a run ends: the level's goals and stars, the win banner, and the results.

#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/app/CallJava.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LJieSuan.h"

namespace game {
namespace {

constexpr int kFirstAnimalKind = 7;
constexpr int kLastAnimalKind = 15;
constexpr int kLastLevel = 9;
constexpr float kWinBannerSeconds = 1.72f;

// Each course level's goals: their targets (0: no second goal) and the kinds they count (0: the
// goal counts nothing by eating; gold and the boss are judged otherwise).
struct LevelGoals {
    int target1;
    int kind1;
    int target2;
    int kind2;
};
// clang-format off
constexpr LevelGoals kLevelGoals[] = {
    {5, 9, 0, 0},
    {1, 0, 0, 0},
    {5, 12, 0, 0},
    {10, 7, 7, 8},
    {1, 0, 0, 0},
    {10, 12, 1500, 0},
    {2000, 0, 0, 0},
    {15, 11, 3000, 0},
    {1, 0, 0, 0},
};
// clang-format on

// One-off mission reports at the end of a run.
constexpr int kClassicRunReport = 0;
constexpr int kFirstLevelWonReport = 2;
constexpr int kSpeedRunReport = 3;
constexpr int kBossLevelWonReport = 7;

} // namespace

void GameLayer::createLevRWitem() {
    if (_moshi != kCourse || _levNum < 1 || _levNum > kLastLevel) {
        return;
    }
    _levRwNum1 = kLevelGoals[_levNum - 1].target1;
    _levRwNum2 = kLevelGoals[_levNum - 1].target2;
}

void GameLayer::updateLevRw(int kind) {
    AppManager& profile = *AppManager::sharedInstance();
    if (kind >= kFirstAnimalKind && kind <= kLastAnimalKind) {
        profile.updateRW_2_eater(kind);
    } else {
        profile.updateRW_3_rock(kind);
    }
    if (_moshi != kCourse || _levNum < 1 || _levNum > kLastLevel) {
        return;
    }
    const LevelGoals& goals = kLevelGoals[_levNum - 1];
    if (goals.kind1 != 0 && kind == goals.kind1) {
        _levRwPro1 += 1;
    } else if (goals.kind2 != 0 && kind == goals.kind2) {
        _levRwPro2 += 1;
    }
}

int GameLayer::getRwStart() {
    const int a = _levRwPro1;
    const int b = _levRwPro2;
    const int g = _runGold;
    switch (_levNum) {
    case 1:
    case 2:
    case 5:
    case 9:
        return 3;
    case 3:
        return a > 20 ? 3 : a > 5 ? 2 : a >= 5 ? 1 : 0;
    case 4:
        return a > 30 && b > 20 ? 3 : a > 10 && b > 5 ? 2 : a >= 10 && b >= 5 ? 1 : 0;
    case 6:
        return a > 13 && g > 1700 ? 3 : a > 10 && g > 1500 ? 2 : a >= 10 && g >= 1500 ? 1 : 0;
    case 7:
        return g > 2300 ? 3 : g > 2001 ? 2 : g >= 2000 ? 1 : 0;
    case 8:
        return a > 18 && g >= 3200 ? 3 : a > 15 && g > 3000 ? 2 : a >= 15 && g >= 3000 ? 1 : 0;
    default:
        return 0;
    }
}

void GameLayer::showWinTXT() {
    engine::Sprite* banner = engine::Sprite::create("game/txtWin.png");
    banner->setPosition(400.0f, 240.0f);
    addChild(banner, kZEffect);
    banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWinBannerSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { showWinTxtOver(node); }),
        engine::RemoveSelf::create()));
}

void GameLayer::showWinTxtOver(engine::Node*) {
    tunResumeLayer(this);
    const int stars = getRwStart();
    AppManager& profile = *AppManager::sharedInstance();
    if (stars < 1) {
        if (engine::Node* results = showJieSuan(false)) {
            setResultsLevData(results, stars, _runMi, 0, 0);
        }
        return;
    }
    if (profile.getLevStar(_levNum) < stars) {
        profile.setLevStar(_levNum, stars);
    }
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
        if (_levNum == 1) {
            profile.updateRW_4_other(kFirstLevelWonReport);
        } else if (_levNum == 2 || _levNum == 5 || _levNum == 9) {
            profile.updateRW_4_other(kBossLevelWonReport);
        }
        const int next = std::min(_levNum + 1, kLastLevel);
        if (profile.jiesuoLev < next) {
            profile.setJiesuoLevNum(next);
        }
    }
    LJieSuan* results = LJieSuan::createTun(win);
    if (results == nullptr) {
        return nullptr;
    }
    addChild(results, kZDialog);
    results->runOut();
    results->setEventListener(this, &GameLayer::onEvent_JieSuan);
    return results;
}

void GameLayer::setResultsMi(engine::Node* results, int metres, int gold) {
    static_cast<LJieSuan*>(results)->setMi(metres, gold);
}

void GameLayer::setResultsLevData(engine::Node* results, int stars, int metres, int levelRubies,
                                  int goalRubies) {
    static_cast<LJieSuan*>(results)->setLevData(stars, metres, levelRubies, goalRubies);
}

} // namespace game
