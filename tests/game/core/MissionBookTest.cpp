// The mission book: what each report adds, in which order and up to which cap, the rewards,
// drawing a new set, and the course-level records and rubies.

#include <array>
#include <set>

#include "ProfileFixture.h"
#include "engine/base/Random.h"

namespace coretest {
namespace {

using game::AppManager;
using Slots = std::array<int, 3>;

// Runs the mission rules of the profile against tables of slots before and after a report. A test
// places missions and progress in memory, sends one report or claim, then compares the progress in
// memory and, where it matters, what the store has committed. Progress reported by the distance,
// animal and obstacle calls stays in memory until it is saved, while one-off events, claims, new
// sets and level wins are stored at once. The suite runs once on the memory store and once on an
// SQLite file.
class MissionBookTest : public ProfileTest {
  protected:
    /// Puts these missions in the three slots at these progress values (in memory).
    void hold(const Slots& ids, const Slots& progress) {
        // The fields are set directly and not through the setters, so nothing reaches the store.
        // The tests that check what a call writes rely on this.
        AppManager& p = profile();
        p._rwID_1 = ids[0];
        p._rwID_2 = ids[1];
        p._rwID_3 = ids[2];
        p._rwPro_1 = progress[0];
        p._rwPro_2 = progress[1];
        p._rwPro_3 = progress[2];
    }
    Slots progress() { return {profile().getRWpro(1), profile().getRWpro(2), profile().getRWpro(3)}; }
    // A missing entry reads as 0 here, the same as a stored zero. A test that must tell the two
    // apart asks committed() with -1 as the default.
    Slots committedProgress() {
        return {committed("_rwPro_1", 0), committed("_rwPro_2", 0), committed("_rwPro_3", 0)};
    }
};

// One run's distance with the three slots before and after it; inCar matters for mission 14, which
// gains nothing on foot.
struct DistanceCase {
    const char* name;
    Slots ids;
    Slots before;
    int metres;
    bool inCar;
    Slots after;
};

// Only one mission takes a run, even if distance is left over: with missions 1 and 9 open, 1000 m
// fill mission 1 and leave mission 9 at 0. The gain is cut to a whole percent before it is added,
// so 19 m for mission 5 are 1.9 % and turn 10 into 11. Float rounding shows as well: 530 m give 52
// and not 53. Missions 9 and 13 also limit the gain of a single run, to 50 and 34.
TEST_P(MissionBookTest, DistanceGoesToTheFirstUnfinishedDistanceMissionUpToItsCap) {
    const DistanceCase cases[] = {
        {"mission 1: 150 m make 75 %", {1, 6, 11}, {0, 0, 0}, 150, false, {75, 0, 0}},
        {"mission 1: another 100 m cap it at 100 %", {1, 6, 11}, {75, 0, 0}, 100, false, {100, 0, 0}},
        {"mission 5: 150 m make 15 %", {5, 6, 11}, {0, 0, 0}, 150, false, {15, 0, 0}},
        {"mission 5: a gain is truncated", {5, 6, 11}, {10, 0, 0}, 19, false, {11, 0, 0}},
        {"mission 5: 530 m make 52 % in float", {5, 6, 11}, {10, 0, 0}, 530, false, {62, 0, 0}},
        {"mission 1: 106 m make 52 % in float", {1, 6, 11}, {0, 0, 0}, 106, false, {52, 0, 0}},
        {"mission 5: 290 m make 29 % in float", {5, 6, 11}, {0, 0, 0}, 290, false, {29, 0, 0}},
        {"mission 5 at 99 % still gains", {5, 6, 11}, {99, 0, 0}, 50, false, {100, 0, 0}},
        {"unfinished mission 1 takes the run from mission 9",
         {1, 9, 11},
         {0, 0, 0},
         1000,
         false,
         {100, 0, 0}},
        {"unfinished mission 5 takes the run from mission 13",
         {5, 6, 13},
         {0, 0, 0},
         20000,
         false,
         {100, 0, 0}},
        {"finished mission 1 lets mission 9 gain", {1, 9, 11}, {100, 0, 0}, 2500, false, {100, 25, 0}},
        {"mission 9 gains at most 50 % from one run", {3, 9, 11}, {0, 0, 0}, 20000, false, {0, 50, 0}},
        {"mission 9 is finished by its second long run", {3, 9, 11}, {50, 50, 0}, 9000, false, {50, 100, 0}},
        {"unfinished mission 9 takes the run from mission 13",
         {3, 9, 13},
         {0, 0, 0},
         1000,
         false,
         {0, 10, 0}},
        {"mission 14 gains nothing on foot", {3, 6, 14}, {0, 0, 0}, 10000, false, {0, 0, 0}},
        {"mission 14 gains in a car", {3, 6, 14}, {0, 0, 20}, 5000, true, {0, 0, 70}},
        {"mission 13 gains at most 34 % from one run", {3, 6, 13}, {0, 0, 0}, 100000, false, {0, 0, 34}},
        {"mission 13: 10000 m make 17 %", {3, 6, 13}, {0, 0, 90}, 10000, false, {0, 0, 100}},
        {"no distance mission held: nothing", {2, 6, 11}, {0, 0, 0}, 5000, true, {0, 0, 0}},
        {"finished missions gain nothing", {1, 9, 13}, {100, 100, 100}, 5000, true, {100, 100, 100}},
        {"a negative figure lowers nothing", {1, 9, 13}, {40, 0, 0}, -500, false, {40, 0, 0}},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all the slots again, so the gains of one row do not carry over into the next.
        hold(c.ids, c.before);
        profile().updateRW_1_mi(c.metres, c.inCar);
        EXPECT_EQ(progress(), c.after);
    }
}

// Shared by three tests, and kind means something else in each: the animal eaten, the obstacle
// destroyed or the number of a one-off event.
struct ReportCase {
    const char* name;
    Slots ids;
    Slots before;
    int kind;
    Slots after;
};

// One animal counts for one mission only. While mission 2 is open it takes 10 % and mission 9
// stays as it is; once mission 2 is finished or not held, mission 9 gains 2 %. Both stop at 100,
// so 95 + 10 and 99 + 2 end there.
TEST_P(MissionBookTest, EatingAnimalsOfKindSevenRaisesMissionTwoOrElseMissionNine) {
    const ReportCase cases[] = {
        {"mission 2 gains 10 %", {2, 6, 11}, {30, 0, 0}, 7, {40, 0, 0}},
        {"mission 2 caps at 100 %", {2, 6, 11}, {95, 0, 0}, 7, {100, 0, 0}},
        {"other animals do not count", {2, 9, 11}, {30, 10, 0}, 8, {30, 10, 0}},
        {"unfinished mission 2 takes it from mission 9", {2, 9, 11}, {30, 10, 0}, 7, {40, 10, 0}},
        {"finished mission 2 lets mission 9 gain 2 %", {2, 9, 11}, {100, 10, 0}, 7, {100, 12, 0}},
        {"mission 9 at 99 % is finished", {1, 9, 11}, {0, 99, 0}, 7, {0, 100, 0}},
        {"finished mission 9 stays", {1, 9, 11}, {0, 100, 0}, 7, {0, 100, 0}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.ids, c.before);
        profile().updateRW_2_eater(c.kind);
        EXPECT_EQ(progress(), c.after);
    }
}

// Only these two kinds count, each for a single percent, and a finished mission stays at 100
// instead of going to 101.
TEST_P(MissionBookTest, DestroyingObstaclesOfKindTwentyOneOrThreeRaisesMissionThirteenByOne) {
    const ReportCase cases[] = {
        {"kind 21 adds 1 %", {1, 6, 13}, {0, 0, 10}, 21, {0, 0, 11}},
        {"kind 3 adds 1 % too", {1, 6, 13}, {0, 0, 10}, 3, {0, 0, 11}},
        {"other kinds do not count", {1, 6, 13}, {0, 0, 10}, 5, {0, 0, 10}},
        {"at 99 % it is finished", {1, 6, 13}, {0, 0, 99}, 3, {0, 0, 100}},
        {"finished mission 13 stays", {1, 6, 13}, {0, 0, 100}, 21, {0, 0, 100}},
        {"without mission 13 nothing", {1, 6, 12}, {0, 0, 10}, 21, {0, 0, 10}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.ids, c.before);
        profile().updateRW_3_rock(c.kind);
        EXPECT_EQ(progress(), c.after);
    }
}

TEST_P(MissionBookTest, OneOffEventsFinishTheirMissionAndAreCommittedAtOnce) {
    const ReportCase cases[] = {
        {"kind 0: classic results finish mission 3", {3, 6, 11}, {0, 0, 0}, 0, {100, 0, 0}},
        {"kind 1: a car upgrade finishes mission 4", {4, 6, 11}, {0, 0, 0}, 1, {100, 0, 0}},
        {"kind 2: course level 1 won finishes mission 6", {1, 6, 11}, {0, 0, 0}, 2, {0, 100, 0}},
        {"kind 3: speed results finish mission 7", {1, 7, 11}, {0, 0, 0}, 3, {0, 100, 0}},
        {"kind 4: hero 2 or 3 finishes mission 8", {1, 8, 11}, {0, 0, 0}, 4, {0, 100, 0}},
        {"kind 5: a full energy bar adds 50 % to mission 10", {1, 10, 11}, {0, 0, 0}, 5, {0, 50, 0}},
        {"kind 5 caps mission 10 at 100 %", {1, 10, 11}, {0, 60, 0}, 5, {0, 100, 0}},
        {"kind 6: hero 3 finishes mission 11", {1, 6, 11}, {0, 0, 0}, 6, {0, 0, 100}},
        {"kind 7: a boss level won finishes mission 12", {1, 6, 12}, {0, 0, 0}, 7, {0, 0, 100}},
        {"kind 8 adds 34 % to mission 15", {1, 6, 15}, {0, 0, 0}, 8, {0, 0, 34}},
        {"a kind for a mission not held changes nothing", {1, 6, 11}, {0, 0, 0}, 0, {0, 0, 0}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.ids, c.before);
        // Writes the starting values first, because the event need not store all three slots.
        // Without this the last row would still find the 34 that the row before it committed for
        // slot 3.
        profile().saveRWper();
        profile().updateRW_4_other(c.kind);
        EXPECT_EQ(progress(), c.after);
        EXPECT_EQ(committedProgress(), c.after);
    }
}

TEST_P(MissionBookTest, AOneOffEventThatAppliesToNothingStoresSlotOneAsItIs) {
    hold({1, 6, 11}, {75, 20, 5});
    // Event 3 belongs to mission 7, which is not held here, yet slot 1 is written with its
    // unchanged 75. The -1 defaults show that slots 2 and 3 were not written at all.
    profile().updateRW_4_other(3);
    EXPECT_EQ(committed("_rwPro_1", -1), 75);
    EXPECT_EQ(committed("_rwPro_2", -1), -1);
    EXPECT_EQ(committed("_rwPro_3", -1), -1);
}

TEST_P(MissionBookTest, MissionFifteenNeverAdvancesFromWhatARunReports) {
    // The missions in slots 1 and 2 are already finished, so they cannot take a report and hide a
    // gain that would otherwise go to mission 15.
    hold({1, 6, 15}, {100, 100, 0});
    profile().updateRW_1_mi(50000, true);
    for (int kind = 0; kind <= 24; ++kind) {
        profile().updateRW_2_eater(kind);
        profile().updateRW_3_rock(kind);
    }
    // Stops at 7 on purpose: event 8 is the one that adds 34 % to mission 15.
    for (int kind = 0; kind <= 7; ++kind) {
        profile().updateRW_4_other(kind);
    }
    EXPECT_EQ(profile().getRWpro(3), 0);
}

TEST_P(MissionBookTest, ARunsProgressWaitsInMemoryUntilSaved) {
    hold({1, 9, 13}, {0, 0, 0});
    profile().updateRW_1_mi(150, false);
    profile().updateRW_2_eater(7);
    profile().updateRW_3_rock(21);
    // Each report lands in its own slot: 150 m are 75 % for mission 1, the animal gives mission 9
    // its 2 % because mission 2 is not held, and the obstacle gives mission 13 its 1 %.
    EXPECT_EQ(progress(), (Slots{75, 2, 1}));
    EXPECT_TRUE(committedEntries().empty()) << "nothing is written during the run";

    profile().saveRWper();
    EXPECT_EQ(committedProgress(), (Slots{75, 2, 1}));
}

TEST_P(MissionBookTest, AppKilledDuringARunLosesThatRunsProgressOnly) {
    // Unlike hold(), this setter commits the value, which is why the 20 is still there after the
    // relaunch while the distance reported next is lost.
    profile().setRWPro(1, 20);
    profile().updateRW_1_mi(100, false);
    relaunch();
    EXPECT_EQ(progress(), (Slots{20, 0, 0}));
}

// What a mission pays when claimed; dashes is compared with _chongciNum and rockets with
// _huoJiandanNum.
struct RewardCase {
    int mission;
    int rubies;
    int dashes;
    int rockets;
};

// The ids 0, 16 and -3 lie outside the fifteen missions and must give nothing.
TEST_P(MissionBookTest, ClaimingAMissionGrantsItsRewardAndCommitsIt) {
    const RewardCase cases[] = {
        {1, 20, 0, 0},    {2, 50, 0, 0},    {3, 0, 0, 0},     {4, 70, 0, 0},     {5, 100, 0, 0},
        {6, 50, 1, 0},    {7, 200, 1, 0},   {8, 1000, 1, 0},  {9, 0, 1, 1},      {10, 100, 3, 2},
        {11, 2500, 0, 2}, {12, 1000, 1, 2}, {13, 3000, 3, 2}, {14, 10000, 3, 6}, {15, 10000, 3, 6},
        {0, 0, 0, 0},     {16, 0, 0, 0},    {-3, 0, 0, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        AppManager& p = profile();
        // Takes the mission's id, not its slot, so no mission has to be held for this test.
        p.setRwJiang(c.mission);
        EXPECT_EQ(p._rubyNum, c.rubies);
        EXPECT_EQ(p._chongciNum, c.dashes);
        EXPECT_EQ(p._huoJiandanNum, c.rockets);
        // Reading the amounts again after a relaunch proves that they were stored. The profile is
        // fetched anew from here on, because p was bound before the relaunch.
        relaunch();
        EXPECT_EQ(profile()._rubyNum, c.rubies);
        EXPECT_EQ(profile()._chongciNum, c.dashes);
        EXPECT_EQ(profile()._huoJiandanNum, c.rockets);
        // Back to an empty purse for the next row.
        profile().addRubyNum(-c.rubies);
        profile().addChongciNum(-c.dashes);
        profile().addHuojiandanNum(-c.rockets);
    }
}

TEST_P(MissionBookTest, ClaimingMissionThreeMarksItClaimedAndGivesNothing) {
    hold({3, 6, 11}, {100, 0, 0});
    AppManager& p = profile();
    p.setRWGet(1, true);
    // Marking the slot as claimed and paying the reward are separate calls: the first takes the
    // slot and the second the id of the mission in it, here 3, whose reward is empty.
    p.setRwJiang(p.getRWid(1));
    EXPECT_TRUE(p.isRwGet(1));
    EXPECT_EQ(committed("_rwGet_1", 0), 1);
    EXPECT_EQ(p._rubyNum, 0);
    EXPECT_EQ(p._chongciNum, 0);
    EXPECT_EQ(p._huoJiandanNum, 0);
}

TEST_P(MissionBookTest, ANewSetHoldsOneMissionPerSlotRangeAtZeroUnclaimed) {
    // A fixed seed makes the draws repeat on each run, so the check that all five missions of a
    // slot come up cannot fail by chance.
    engine::seedRandom(7);
    std::array<std::set<int>, 3> seen;
    for (int day = 0; day < 200; ++day) {
        // Starts each day from used slots, with progress and a claimed first reward, so that the
        // zeros and the cleared claim must come from newRw() itself.
        hold({2, 8, 14}, {100, 60, 3});
        profile().setRWGet(1, true);
        profile().newRw();
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const int id = profile().getRWid(slot);
            // Slot 1 draws from missions 1 to 5, slot 2 from 6 to 10 and slot 3 from 11 to 15; for
            // slot 2 the bounds are 5 * 2 - 4 = 6 and 5 * 2 = 10.
            EXPECT_GE(id, 5 * slot - 4);
            EXPECT_LE(id, 5 * slot);
            seen[slot - 1].insert(id);
            EXPECT_EQ(profile().getRWpro(slot), 0);
            EXPECT_FALSE(profile().isRwGet(slot));
        }
    }
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(seen[slot - 1].size(), 5u) << "every mission of slot " << slot << " comes up";
    }
    // No save was called, so all nine entries must have been committed by newRw(). The mission id
    // is compared with memory to show that the store holds the last set drawn and not an earlier
    // one.
    const std::map<std::string, int> stored = committedEntries();
    for (const char* key : {"_rwID_1", "_rwID_2", "_rwID_3", "_rwPro_1", "_rwPro_2", "_rwPro_3", "_rwGet_1",
                            "_rwGet_2", "_rwGet_3"}) {
        EXPECT_TRUE(stored.count(key)) << key;
    }
    EXPECT_EQ(stored.at("_rwID_2"), profile().getRWid(2));
    EXPECT_EQ(stored.at("_rwGet_1"), 0);
}

// A won level with the unlocked level number and that level's stars, before and after the win.
struct LevelWinCase {
    const char* name;
    int unlockedBefore;
    int starsBefore;
    int level;
    int stars;
    int unlockedAfter;
    int starsAfter;
};

// The unlocked number only moves up, to the level after the one won and no further than 9: level 3
// won with 6 unlocked leaves 6, and level 9 leaves 9. Stars keep the higher value, so 2 after a
// stored 3 stays 3. A win without stars still unlocks the next level.
TEST_P(MissionBookTest, AWonLevelKeepsTheBestStarsAndUnlocksTheNextUpToNine) {
    const LevelWinCase cases[] = {
        {"a first win of level 1 unlocks level 2", 1, 0, 1, 2, 2, 2},
        {"winning level 4 unlocks level 5", 4, 0, 4, 1, 5, 1},
        {"winning level 8 unlocks level 9", 8, 0, 8, 3, 9, 3},
        {"winning level 9 leaves 9", 9, 0, 9, 3, 9, 3},
        {"winning level 3 with 6 unlocked leaves 6", 6, 1, 3, 1, 6, 1},
        {"2 stars after a stored 3 keep 3", 3, 3, 2, 2, 3, 3},
        {"3 stars after a stored 2 become 3", 3, 2, 2, 3, 3, 3},
        {"a win without stars records none", 1, 0, 1, 0, 2, 0},
    };
    for (const LevelWinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The unlocked number and the stars are set for each row, because the relaunch at the end
        // of a row carries its results over into the next one.
        profile().setJiesuoLevNum(c.unlockedBefore);
        profile().setLevStar(c.level, c.starsBefore);
        profile().recordLevelWin(c.level, c.stars);
        relaunch();
        EXPECT_EQ(profile().jiesuoLev, c.unlockedAfter);
        EXPECT_EQ(profile().getLevStar(c.level), c.starsAfter);
    }
}

TEST_P(MissionBookTest, CourseLevelRubiesComeFromTheTwoTables) {
    // Both arrays are indexed by level number. The zeros at 0 and 10 are the answers expected just
    // outside levels 1 to 9.
    const int win[] = {0, 30, 150, 80, 100, 150, 270, 300, 500, 1000, 0};
    const int goals[] = {0, 50, 200, 100, 150, 300, 300, 30, 1000, 1500, 0};
    for (int lev = 0; lev <= 10; ++lev) {
        SCOPED_TRACE("level " + std::to_string(lev));
        EXPECT_EQ(AppManager::getLevJLruby(lev), win[lev]);
        EXPECT_EQ(AppManager::getRWJLruby(lev), goals[lev]);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, MissionBookTest, ::testing::Values(StoreKind::Memory, StoreKind::SqliteFile),
                         storeKindName);

} // namespace
} // namespace coretest
