// The player profile on a real SQLite file and on the memory store: defaults of a fresh
// install, fixed answers for ids out of range, every change committed at once, a relaunch.

#include <functional>

#include "ProfileFixture.h"

namespace coretest {
namespace {

using game::AppManager;

TEST_P(ProfileTest, AFreshInstallStartsWithHeroOneNoCarNoRubiesAndLevelOne) {
    AppManager& p = profile();
    EXPECT_TRUE(p.music_enabled);
    EXPECT_TRUE(p.sound_enabled);
    EXPECT_EQ(p.jiesuoLev, 1);
    EXPECT_EQ(p.dayBefor, -1);
    EXPECT_EQ(p.dayLianxu, 0);
    for (int lev = 1; lev <= 9; ++lev) {
        EXPECT_EQ(p.getLevStar(lev), 0) << "level " << lev;
    }
    EXPECT_EQ(p._nowHeroID, 1);
    EXPECT_EQ(p._nowCarID, 0);
    EXPECT_EQ(p._nowMoshi, 1);
    EXPECT_EQ(p._nowLevNum, 1);
    EXPECT_EQ(p._rubyNum, 0);
    EXPECT_EQ(p._huoJiandanNum, 0);
    EXPECT_EQ(p._chongciNum, 0);
    EXPECT_TRUE(p.isHeroBuy(1));
    EXPECT_FALSE(p.isHeroBuy(2));
    EXPECT_FALSE(p.isHeroBuy(3));
    for (int car = 1; car <= 3; ++car) {
        EXPECT_FALSE(p.isCarBuy(car)) << "car " << car;
        EXPECT_EQ(p.getCarLev(car), 1) << "car " << car;
    }
    // An unused car reports its full health at level 1: 30, 50 and 80 are the first column of the
    // table in the car health test below.
    EXPECT_EQ(p.getCarLife(1), 30);
    EXPECT_EQ(p.getCarLife(2), 50);
    EXPECT_EQ(p.getCarLife(3), 80);
    EXPECT_EQ(p.getRWid(1), 1);
    EXPECT_EQ(p.getRWid(2), 6);
    EXPECT_EQ(p.getRWid(3), 11);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(p.getRWpro(slot), 0) << "slot " << slot;
        EXPECT_FALSE(p.isRwGet(slot)) << "slot " << slot;
    }
    EXPECT_EQ(p._topFen, 0);
    EXPECT_EQ(p._intoGameIndex, 0);
    EXPECT_EQ(p.runCount, 0);
    EXPECT_TRUE(committedEntries().empty()) << "reading the defaults writes nothing";
}

// One question to the profile with the answer it must give. Yes/no answers are cast to int so that
// one table holds both kinds, 1 for true.
struct Answer {
    const char* name;
    std::function<int(const AppManager&)> ask;
    int expected;
};

TEST_P(ProfileTest, IdsOutOfRangeGetFixedAnswers) {
    const Answer answers[] = {
        {"isHeroBuy(1)", [](const AppManager& p) { return int(p.isHeroBuy(1)); }, 1},
        {"isHeroBuy(0)", [](const AppManager& p) { return int(p.isHeroBuy(0)); }, 1},
        {"isHeroBuy(4)", [](const AppManager& p) { return int(p.isHeroBuy(4)); }, 1},
        {"isCarBuy(0)", [](const AppManager& p) { return int(p.isCarBuy(0)); }, 0},
        {"isCarBuy(4)", [](const AppManager& p) { return int(p.isCarBuy(4)); }, 0},
        {"getCarLev(0)", [](const AppManager& p) { return p.getCarLev(0); }, 1},
        {"getCarLev(4)", [](const AppManager& p) { return p.getCarLev(4); }, 1},
        {"getCarLife(0)", [](const AppManager& p) { return p.getCarLife(0); }, 1},
        {"getCarLife(-1)", [](const AppManager& p) { return p.getCarLife(-1); }, 1},
        {"getCarLifeMax(2, 11)", [](const AppManager&) { return AppManager::getCarLifeMax(2, 11); }, 1},
        {"getCarLifeMax(4, 1)", [](const AppManager&) { return AppManager::getCarLifeMax(4, 1); }, 1},
        {"getCarLifeMax(1, 0)", [](const AppManager&) { return AppManager::getCarLifeMax(1, 0); }, 1},
        {"getCarLifeMax(0, 5)", [](const AppManager&) { return AppManager::getCarLifeMax(0, 5); }, 1},
        {"getRWid(0)", [](const AppManager& p) { return p.getRWid(0); }, 1},
        {"getRWid(4)", [](const AppManager& p) { return p.getRWid(4); }, 1},
        {"getRWpro(0)", [](const AppManager& p) { return p.getRWpro(0); }, 1},
        {"getRWpro(4)", [](const AppManager& p) { return p.getRWpro(4); }, 1},
        {"isRwGet(0)", [](const AppManager& p) { return int(p.isRwGet(0)); }, 0},
        {"isRwGet(4)", [](const AppManager& p) { return int(p.isRwGet(4)); }, 0},
        {"getLevStar(0)", [](const AppManager& p) { return p.getLevStar(0); }, 0},
        {"getLevStar(10)", [](const AppManager& p) { return p.getLevStar(10); }, 0},
    };
    // The fixed answers differ by question: an unknown hero counts as bought (1) while an unknown
    // car does not (0), and an unknown car or level still gives a health of 1 rather than 0.
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        EXPECT_EQ(answer.ask(profile()), answer.expected);
    }
}

TEST_P(ProfileTest, CarHealthTableGivesFullHealthPerCarAndLevel) {
    // Rows are cars 1 to 3 and columns levels 1 to 10, both shifted by one in the lookup: car 2 at
    // level 3 is table[1][2], 85. The steps are uneven (car 1 gains 12, then 9, then 3), so no
    // single increment per level reproduces them.
    const int table[3][10] = {
        {30, 42, 51, 54, 57, 58, 59, 60, 61, 62},
        {50, 70, 85, 90, 95, 96, 97, 98, 99, 100},
        {80, 112, 136, 144, 161, 170, 173, 175, 177, 180},
    };
    for (int car = 1; car <= 3; ++car) {
        for (int lev = 1; lev <= 10; ++lev) {
            EXPECT_EQ(AppManager::getCarLifeMax(car, lev), table[car - 1][lev - 1])
                << "car " << car << " lev " << lev;
        }
    }
}

struct Write {
    const char* name;
    std::function<void(AppManager&)> act;
    bool onlyFlushes; // an id out of range: nothing is written, the store is flushed all the same
};

TEST_P(ProfileTest, WritesWithIdsOutOfRangeChangeNothing) {
    const Write writes[] = {
        {"setHeroBuy(1)", [](AppManager& p) { p.setHeroBuy(1); }, true},
        {"setHeroBuy(4)", [](AppManager& p) { p.setHeroBuy(4); }, true},
        {"setCarBuy(0)", [](AppManager& p) { p.setCarBuy(0); }, true},
        {"setCarBuy(4)", [](AppManager& p) { p.setCarBuy(4); }, true},
        {"addCarLev(4)", [](AppManager& p) { p.addCarLev(4); }, true},
        {"setCarLife(0, 9)", [](AppManager& p) { p.setCarLife(0, 9); }, true},
        {"setRWPro(4, 50)", [](AppManager& p) { p.setRWPro(4, 50); }, true},
        {"setRWGet(0, true)", [](AppManager& p) { p.setRWGet(0, true); }, true},
        {"setLevStar(10, 3)", [](AppManager& p) { p.setLevStar(10, 3); }, false},
        {"setLevStar(0, 3)", [](AppManager& p) { p.setLevStar(0, 3); }, false},
    };
    // All rows share one store, so a write that slips through in one row stays there and fails the
    // emptiness check of the rows after it too. The relaunch at the end gives the next row a
    // freshly loaded profile.
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        // Taken before profile() is called, so on the memory store a flush made while the profile
        // loads would count against the row as well. On the file store it is -1 and the flush
        // check is skipped.
        const int flushesBefore = flushCount();
        write.act(profile());
        EXPECT_TRUE(committedEntries().empty());
        if (flushesBefore >= 0) {
            EXPECT_EQ(flushCount() - flushesBefore, write.onlyFlushes ? 1 : 0);
        }
        relaunch();
        EXPECT_TRUE(profile().isHeroBuy(1));
        EXPECT_FALSE(profile().isCarBuy(0));
        EXPECT_EQ(profile().getLevStar(9), 0);
    }
}

struct Change {
    const char* name;
    std::function<void(AppManager&)> act;
    const char* key;
    int stored;
};

TEST_P(ProfileTest, EveryChangeIsCommittedUnderItsKeyAtOnce) {
    const Change changes[] = {
        {"addRubyNum(120)", [](AppManager& p) { p.addRubyNum(120); }, "_rubyNum", 120},
        {"addRubyNum(-150) goes below 0", [](AppManager& p) { p.addRubyNum(-150); }, "_rubyNum", -30},
        {"addHuojiandanNum(3)", [](AppManager& p) { p.addHuojiandanNum(3); }, "_huoJiandanNum", 3},
        {"addChongciNum(2)", [](AppManager& p) { p.addChongciNum(2); }, "_chongciNum", 2},
        {"setJiesuoLevNum(4)", [](AppManager& p) { p.setJiesuoLevNum(4); }, "jiesuoLev", 4},
        {"setDayBefor(17)", [](AppManager& p) { p.setDayBefor(17); }, "dayBefor", 17},
        {"setDayLianxu(3)", [](AppManager& p) { p.setDayLianxu(3); }, "dayLianxu", 3},
        {"setNowHero(2)", [](AppManager& p) { p.setNowHero(2); }, "_nowHeroID", 2},
        {"setNowCar(3)", [](AppManager& p) { p.setNowCar(3); }, "_nowCarID", 3},
        {"setTopFen(812)", [](AppManager& p) { p.setTopFen(812); }, "_topFen", 812},
        {"addIntoGameIndex()", [](AppManager& p) { p.addIntoGameIndex(); }, "_intoGameIndex", 1},
        {"setHeroBuy(2)", [](AppManager& p) { p.setHeroBuy(2); }, "_hero2Buy", 1},
        {"setHeroBuy(3)", [](AppManager& p) { p.setHeroBuy(3); }, "_hero3Buy", 1},
        {"setCarBuy(1)", [](AppManager& p) { p.setCarBuy(1); }, "_carBuy_1", 1},
        {"setCarBuy(3)", [](AppManager& p) { p.setCarBuy(3); }, "_carBuy_3", 1},
        {"addCarLev(2)", [](AppManager& p) { p.addCarLev(2); }, "_carLev_2", 2},
        {"setCarLife(1, 12)", [](AppManager& p) { p.setCarLife(1, 12); }, "_carLife_1", 12},
        {"setCarLife(3, 0)", [](AppManager& p) { p.setCarLife(3, 0); }, "_carLife_3", 0},
        {"setLevStar(4, 2)", [](AppManager& p) { p.setLevStar(4, 2); }, "_levStar_4", 2},
        {"setLevStar(9, 3)", [](AppManager& p) { p.setLevStar(9, 3); }, "_levStar_9", 3},
        {"setRWPro(2, 40)", [](AppManager& p) { p.setRWPro(2, 40); }, "_rwPro_2", 40},
        {"setRWGet(3, true)", [](AppManager& p) { p.setRWGet(3, true); }, "_rwGet_3", 1},
    };
    // The rows run in order on one profile and build on each other: 120 rubies less 150 gives the
    // -30 of the second row, so moving or removing the first changes what the second must expect.
    // Additions to untouched values start from the defaults, so addCarLev(2) goes from level 1 to
    // 2.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.act(profile());
        // The fallback -999 is no row's expected value, so a missing key fails. With 0 as the
        // fallback, the row that stores a car life of 0 would pass without any write.
        EXPECT_EQ(committed(change.key, -999), change.stored);
    }
}

TEST_P(ProfileTest, ACarAtLevelTenStaysThereAndIsStillStored) {
    // A car starts at level 1, so nine raises bring it to 10, the last level of the health table.
    for (int i = 0; i < 9; ++i) {
        profile().addCarLev(1);
    }
    EXPECT_EQ(profile().getCarLev(1), 10);
    // Counted after the nine raises, so the difference covers the tenth call alone, which changes
    // no level yet still flushes once.
    const int flushesBefore = flushCount();
    profile().addCarLev(1);
    EXPECT_EQ(profile().getCarLev(1), 10);
    EXPECT_EQ(committed("_carLev_1", 0), 10);
    if (flushesBefore >= 0) {
        EXPECT_EQ(flushCount(), flushesBefore + 1);
    }
}

TEST_P(ProfileTest, ARelaunchResetsModeAndLevelWhileEverythingStoredSurvives) {
    AppManager& p = profile();
    // These three are set straight on the object, with no setter that could store them, so the
    // reload brings back their defaults 1, 1 and 0. Each is given another value first, or the
    // reset would not show.
    p._nowMoshi = 3;
    p._nowLevNum = 7;
    p.runCount = 5;
    p.addRubyNum(640);
    p.setHeroBuy(3);
    p.setNowHero(3);
    p.setCarBuy(2);
    p.setNowCar(2);
    p.addCarLev(2);
    // 33 is neither the 50 of a fresh car 2 nor the 70 of a full one at level 2, so a profile that
    // refilled the car on loading would fail the check below.
    p.setCarLife(2, 33);
    p.setLevStar(2, 3);
    p.setJiesuoLevNum(3);
    p.setDayBefor(12);
    p.setDayLianxu(2);
    p.setTopFen(1500);

    relaunch();

    // Fetched anew after the relaunch: p refers to the profile that the relaunch dropped and must
    // not be used from here on.
    AppManager& again = profile();
    EXPECT_EQ(again._nowMoshi, 1);
    EXPECT_EQ(again._nowLevNum, 1);
    EXPECT_EQ(again.runCount, 0);
    EXPECT_EQ(again._rubyNum, 640);
    EXPECT_TRUE(again.isHeroBuy(3));
    EXPECT_EQ(again._nowHeroID, 3);
    EXPECT_TRUE(again.isCarBuy(2));
    EXPECT_EQ(again._nowCarID, 2);
    EXPECT_EQ(again.getCarLev(2), 2);
    EXPECT_EQ(again.getCarLife(2), 33);
    EXPECT_EQ(again.getLevStar(2), 3);
    EXPECT_EQ(again.jiesuoLev, 3);
    EXPECT_EQ(again.dayBefor, 12);
    EXPECT_EQ(again.dayLianxu, 2);
    EXPECT_EQ(again._topFen, 1500);
}

TEST_P(ProfileTest, StoredSwitchesAndMissionsOfAnEarlierSessionAreRead) {
    // Each preset flushes and relaunches, so the first key goes through three more relaunches
    // before it is read. The id 9 differs from the default 6 of slot 2, so a profile that ignored
    // the stored key would fail.
    preset("music_enabled", 0);
    preset("_rwID_2", 9);
    preset("_rwPro_2", 44);
    preset("_rwGet_1", 1);
    EXPECT_FALSE(profile().music_enabled);
    EXPECT_TRUE(profile().sound_enabled);
    EXPECT_EQ(profile().getRWid(2), 9);
    EXPECT_EQ(profile().getRWpro(2), 44);
    EXPECT_TRUE(profile().isRwGet(1));
}

// Runs each TEST_P above once per store. storeKindName supplies the last part of the test name, so
// a failure shows which store it happened on.
INSTANTIATE_TEST_SUITE_P(Stores, ProfileTest, ::testing::Values(StoreKind::Memory, StoreKind::SqliteFile),
                         storeKindName);

} // namespace
} // namespace coretest
