/*
 * Fills the one profile object from the key-value store and writes single fields back to it. Two
 * tables pair each stored field, as a member pointer, with its key and default: loading walks them
 * from top to bottom, and saving searches them for the field it was given. A setter therefore
 * changes the member first and then names it to the store function, which reads the value from the
 * object. Stars are kept apart, under keys built from the level number.
 */
#include "game/core/AppManager.h"

#include <cstdio>
#include <memory>

#include "engine/host/Services.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

// Every stored key of the profile with its field and its default, in the profile's order.
// Stars per level are keyed by level number and live in their own array.
struct BoolKey {
    // A member pointer names the field without an object, so these constant rows serve whichever
    // instance is current after a reload.
    bool AppManager::*field;
    const char* key;
    bool defaultValue;
};
struct IntKey {
    int AppManager::*field;
    const char* key;
    int defaultValue;
};

constexpr BoolKey kBoolKeys[] = {
    {&AppManager::music_enabled, "music_enabled", true}, {&AppManager::sound_enabled, "sound_enabled", true},
    {&AppManager::_hero2Buy, "_hero2Buy", false},        {&AppManager::_hero3Buy, "_hero3Buy", false},
    {&AppManager::_carBuy_1, "_carBuy_1", false},        {&AppManager::_carBuy_2, "_carBuy_2", false},
    {&AppManager::_carBuy_3, "_carBuy_3", false},        {&AppManager::_rwGet_1, "_rwGet_1", false},
    {&AppManager::_rwGet_2, "_rwGet_2", false},          {&AppManager::_rwGet_3, "_rwGet_3", false},
};

// The defaults agree with rules kept elsewhere: 30, 50 and 80 are the full health of cars 1 to 3
// at level 1, and 1, 6 and 11 are the first mission ids of slots 1 to 3.
constexpr IntKey kIntKeys[] = {
    {&AppManager::jiesuoLev, "jiesuoLev", 1},
    {&AppManager::dayBefor, "dayBefor", -1},
    {&AppManager::dayLianxu, "dayLianxu", 0},
    {&AppManager::_nowHeroID, "_nowHeroID", 1},
    {&AppManager::_nowCarID, "_nowCarID", 0},
    // Nothing writes these two, so every launch starts in classic mode at level 1.
    {&AppManager::_nowMoshi, "_nowMoshi", 1},
    {&AppManager::_nowLevNum, "_nowLevNum", 1},
    {&AppManager::_rubyNum, "_rubyNum", 0},
    {&AppManager::_huoJiandanNum, "_huoJiandanNum", 0},
    {&AppManager::_chongciNum, "_chongciNum", 0},
    {&AppManager::_carLev_1, "_carLev_1", 1},
    {&AppManager::_carLev_2, "_carLev_2", 1},
    {&AppManager::_carLev_3, "_carLev_3", 1},
    {&AppManager::_carLife_1, "_carLife_1", 30},
    {&AppManager::_carLife_2, "_carLife_2", 50},
    {&AppManager::_carLife_3, "_carLife_3", 80},
    {&AppManager::_rwID_1, "_rwID_1", 1},
    {&AppManager::_rwID_2, "_rwID_2", 6},
    {&AppManager::_rwID_3, "_rwID_3", 11},
    {&AppManager::_rwPro_1, "_rwPro_1", 0},
    {&AppManager::_rwPro_2, "_rwPro_2", 0},
    {&AppManager::_rwPro_3, "_rwPro_3", 0},
    {&AppManager::_topFen, "_topFen", 0},
    {&AppManager::_intoGameIndex, "_intoGameIndex", 0},
};

constexpr int kLevelCount = 9;

// "_levStar_%d" with the level, 1..9.
struct LevStarKey {
    char text[16];
};

// Returned by value, so the text lives in the caller's temporary until the store call ends. Level
// 9 gives ten characters and the terminator, which fit the 16 bytes.
LevStarKey levStarKey(int lev) {
    LevStarKey key{};
    std::snprintf(key.text, sizeof key.text, "_levStar_%d", lev);
    return key;
}

std::unique_ptr<AppManager>& instanceSlot() {
    static std::unique_ptr<AppManager> instance;
    return instance;
}

} // namespace

AppManager* AppManager::sharedInstance() {
    std::unique_ptr<AppManager>& instance = instanceSlot();
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new AppManager());
        instance->readAll();
    }
    return instance.get();
}

// Destroys the object, so pointers from earlier sharedInstance() calls dangle, and mission
// progress not yet saved is lost.
void AppManager::reload() {
    instanceSlot().reset();
}

void AppManager::readAll() {
    const engine::KeyValueStore& store = engine::Services::store();
    for (const BoolKey& entry : kBoolKeys) {
        this->*entry.field = store.getBool(entry.key, entry.defaultValue);
    }
    for (const IntKey& entry : kIntKeys) {
        this->*entry.field = store.getInt(entry.key, entry.defaultValue);
    }
    for (int lev = 1; lev <= kLevelCount; ++lev) {
        _levStar[lev - 1] = store.getInt(levStarKey(lev).text, 0);
    }
    runCount = 0;
}

// Finds the key by comparing member pointers and writes the value the field holds now. A field
// with no row, such as runCount, writes nothing but still flushes.
void AppManager::storeInt(int AppManager::*field) {
    for (const IntKey& entry : kIntKeys) {
        if (entry.field == field) {
            engine::Services::store().setInt(entry.key, this->*field);
        }
    }
    flushOnly();
}

void AppManager::storeBool(bool AppManager::*field) {
    for (const BoolKey& entry : kBoolKeys) {
        if (entry.field == field) {
            engine::Services::store().setBool(entry.key, this->*field);
        }
    }
    flushOnly();
}

void AppManager::flushOnly() {
    engine::Services::store().flush();
}

// Does not check lev, so the caller must: level 3 writes _levStar[2] under _levStar_3, while level
// 0 would read before the array.
void AppManager::storeLevStar(int lev) {
    engine::Services::store().setInt(levStarKey(lev).text, _levStar[lev - 1]);
    flushOnly();
}

void AppManager::addRubyNum(int n) {
    _rubyNum += n;
    storeInt(&AppManager::_rubyNum);
}

void AppManager::addHuojiandanNum(int n) {
    _huoJiandanNum += n;
    storeInt(&AppManager::_huoJiandanNum);
}

void AppManager::addChongciNum(int n) {
    _chongciNum += n;
    storeInt(&AppManager::_chongciNum);
}

void AppManager::setJiesuoLevNum(int n) {
    jiesuoLev = n;
    storeInt(&AppManager::jiesuoLev);
}

void AppManager::setDayBefor(int d) {
    dayBefor = d;
    storeInt(&AppManager::dayBefor);
}

void AppManager::setDayLianxu(int n) {
    dayLianxu = n;
    storeInt(&AppManager::dayLianxu);
}

void AppManager::setNowHero(int id) {
    _nowHeroID = id;
    storeInt(&AppManager::_nowHeroID);
}

void AppManager::setNowCar(int id) {
    _nowCarID = id;
    storeInt(&AppManager::_nowCarID);
}

// Overwrites whatever is stored, even with a shorter distance; comparing with the old best is up
// to the caller.
void AppManager::setTopFen(int m) {
    _topFen = m;
    storeInt(&AppManager::_topFen);
}

void AppManager::addIntoGameIndex() {
    _intoGameIndex += 1;
    storeInt(&AppManager::_intoGameIndex);
}

int AppManager::getLevStar(int lev) const {
    if (lev < 1 || lev > kLevelCount) {
        return 0;
    }
    return _levStar[lev - 1];
}

void AppManager::setLevStar(int lev, int stars) {
    // Must come before the index below; a rejected level returns without even a flush.
    if (lev < 1 || lev > kLevelCount) {
        return;
    }
    _levStar[lev - 1] = stars;
    storeLevStar(lev);
}

} // namespace game
