// The run's state as the host's dumps show it.

#include <nlohmann/json.hpp>

#include "engine/runtime/Director.h"
#include "game/actors/Hero.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

// Builds a JSON snapshot of the run without changing it. stateReport gathers the run's own fields
// and nests the hero's from heroReport; parts that do not apply, such as a missing hero or boss,
// are reported as null.
constexpr const char* kThemeNames[] = {"city", "beach", "snow"};

nlohmann::json heroReport(const Hero* hero) {
    if (hero == nullptr) {
        return nullptr;
    }
    return {
        {"id", hero->_heroId},         {"state", hero->_state},    {"x", hero->getPositionX()},
        {"y", hero->getPositionY()},   {"life", hero->_life},      {"car", hero->getCarId()},
        {"dashing", hero->_inChongCi}, {"magnet", hero->_inCishi}, {"guarded", hero->_hurtGuard},
    };
}

} // namespace

nlohmann::json GameLayer::stateReport() const {
    // Null outside a course, but an empty array for a course with no goal set.
    nlohmann::json goals = nullptr;
    if (_moshi == kCourse) {
        goals = nlohmann::json::array();
        if (_levRwNum1 > 0) {
            // Two numbers in braces become an array, not a key and value, because the first is no
            // string.
            goals.push_back({_levRwPro1, _levRwNum1});
        }
        if (_levRwNum2 > 0) {
            goals.push_back({_levRwPro2, _levRwNum2});
        }
    }
    return {
        {"mode", _moshi},
        {"level", _levNum},
        {"theme", kThemeNames[_theme >= 1 && _theme <= 3 ? _theme - 1 : 0]},
        {"pieces", _pieceCount},
        {"distance", _runMi},
        {"gold", _runGold},
        {"energy", _nengLiang},
        {"over", _runOver},
        {"paused", _paused},
        {"bonus", _inJiangLi},
        {"boss",
         _inBoss ? nlohmann::json{{"life", _bossLife}, {"rage", _bossKuangNu}} : nlohmann::json(nullptr)},
        {"goals", goals},
        {"hero", heroReport(_hero)},
    };
}

} // namespace game
