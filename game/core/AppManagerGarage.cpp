// The heroes and cars the player owns, their upgrade levels and their health.

#include "game/core/AppManager.h"

namespace game {

namespace {

// Where each car's state lives in the profile, car 1 first.
struct CarFields {
    bool AppManager::*bought;
    int AppManager::*level;
    int AppManager::*life;
};

// Car id sits at index id - 1, the same order as the rows of kCarLifeMax.
constexpr CarFields kCars[] = {
    {&AppManager::_carBuy_1, &AppManager::_carLev_1, &AppManager::_carLife_1},
    {&AppManager::_carBuy_2, &AppManager::_carLev_2, &AppManager::_carLife_2},
    {&AppManager::_carBuy_3, &AppManager::_carLev_3, &AppManager::_carLife_3},
};

constexpr int kCarCount = 3;
constexpr int kTopCarLevel = 10;

// Full health by car (rows 1..3) and upgrade level (columns 1..10).
constexpr int kCarLifeMax[kCarCount][kTopCarLevel] = {
    {30, 42, 51, 54, 57, 58, 59, 60, 61, 62},
    {50, 70, 85, 90, 95, 96, 97, 98, 99, 100},
    {80, 112, 136, 144, 161, 170, 173, 175, 177, 180},
};

// Guards every lookup by car id: car 0, meaning none, would otherwise index -1.
bool isCarId(int id) {
    return id >= 1 && id <= kCarCount;
}

} // namespace

bool AppManager::isHeroBuy(int id) const {
    if (id == 3) {
        return _hero3Buy;
    }
    if (id == 2) {
        return _hero2Buy;
    }
    // Hero 1 has no stored flag and lands here, as does an unknown id.
    return true;
}

void AppManager::setHeroBuy(int id) {
    if (id == 2 || id == 3) {
        // The same pointer sets the member and lets storeBool find its key.
        bool AppManager::*flag = id == 2 ? &AppManager::_hero2Buy : &AppManager::_hero3Buy;
        this->*flag = true;
        storeBool(flag);
        return;
    }
    flushOnly();
}

bool AppManager::isCarBuy(int id) const {
    return isCarId(id) && this->*kCars[id - 1].bought;
}

void AppManager::setCarBuy(int id) {
    if (!isCarId(id)) {
        flushOnly();
        return;
    }
    this->*kCars[id - 1].bought = true;
    storeBool(kCars[id - 1].bought);
}

int AppManager::getCarLev(int id) const {
    return isCarId(id) ? this->*kCars[id - 1].level : 1;
}

void AppManager::addCarLev(int id) {
    if (!isCarId(id)) {
        flushOnly();
        return;
    }
    int& level = this->*kCars[id - 1].level;
    // Level 9 becomes 10 and level 10 stays 10, and the result is stored either way. Health is
    // left alone, so a refill to the new maximum needs a separate setCarLife().
    level = level < kTopCarLevel ? level + 1 : kTopCarLevel;
    storeInt(kCars[id - 1].level);
}

int AppManager::getCarLife(int id) const {
    return isCarId(id) ? this->*kCars[id - 1].life : 1;
}

void AppManager::setCarLife(int id, int life) {
    if (!isCarId(id)) {
        flushOnly();
        return;
    }
    // The value is not compared with zero or getCarLifeMax(), so the caller keeps it in range.
    this->*kCars[id - 1].life = life;
    storeInt(kCars[id - 1].life);
}

int AppManager::getCarLifeMax(int id, int lev) {
    if (!isCarId(id) || lev < 1 || lev > kTopCarLevel) {
        return 1;
    }
    // Both arguments count from 1: car 2 at level 3 reads row 1, column 2, which is 85.
    return kCarLifeMax[id - 1][lev - 1];
}

} // namespace game
