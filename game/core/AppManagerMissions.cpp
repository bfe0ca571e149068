// The mission book: three daily missions, what the run and the garage report to them, their
// rewards, and the course-level records and rubies.

#include <algorithm>
#include <span>

#include "engine/base/Random.h"
#include "game/core/AppManager.h"

namespace game {

namespace {

// Where each slot's mission lives in the profile, slot 1 first.
struct SlotFields {
    int AppManager::*id;
    int AppManager::*progress;
    bool AppManager::*claimed;
};

constexpr SlotFields kSlots[] = {
    {&AppManager::_rwID_1, &AppManager::_rwPro_1, &AppManager::_rwGet_1},
    {&AppManager::_rwID_2, &AppManager::_rwPro_2, &AppManager::_rwGet_2},
    {&AppManager::_rwID_3, &AppManager::_rwPro_3, &AppManager::_rwGet_3},
};

constexpr int kSlotCount = 3;
constexpr int kMissionsPerSlot = 5;
constexpr int kMissionCount = kSlotCount * kMissionsPerSlot;
constexpr int kFinished = 100;

bool isSlot(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

// What claiming each mission grants, mission 1 first.
struct Reward {
    int rubies;
    int dashes;
    int rockets;
};

constexpr Reward kRewards[kMissionCount] = {
    {20, 0, 0},   {50, 0, 0},   {0, 0, 0},    {70, 0, 0},    {100, 0, 0},
    {50, 1, 0},   {200, 1, 0},  {1000, 1, 0}, {0, 1, 1},     {100, 3, 2},
    {2500, 0, 2}, {1000, 1, 2}, {3000, 3, 2}, {10000, 3, 6}, {10000, 3, 6},
};

// The missions that count metres at the end of a run, tried in this order; only the first
// one that is unfinished in its slot gains, so an unfinished distance mission in slot 1
// takes the whole run. Gain: metres / metresPerStep * percentPerStep, at most capPerRun.
struct DistanceRule {
    int slot;
    int mission;
    float metresPerStep;
    float percentPerStep;
    float capPerRun;
    bool onlyInCar;
};

constexpr DistanceRule kDistanceRules[] = {
    {1, 5, 1000.0f, 100.0f, 100.0f, false}, {1, 1, 200.0f, 100.0f, 100.0f, false},
    {2, 9, 5000.0f, 50.0f, 50.0f, false},   {3, 14, 10000.0f, 100.0f, 100.0f, true},
    {3, 13, 20000.0f, 34.0f, 34.0f, false},
};

// A report of this kind raises the mission in slot by gain percent (the sum truncated);
// the first row whose mission is unfinished in its slot applies.
struct ReportGain {
    int kind;
    int slot;
    int mission;
    float gain;
};

// Animals eaten, by kind.
constexpr ReportGain kEatingGains[] = {
    {7, 1, 2, 10.0f},
    {7, 2, 9, 2.5f},
};

// Obstacles destroyed, by kind; a kind 3 adds a fraction that truncates to the same 1.
constexpr ReportGain kObstacleGains[] = {
    {21, 3, 13, 1.0f},
    {3, 3, 13, 1.6666666f},
};

// One-off events, by kind; a gain of 100 finishes the mission.
constexpr ReportGain kOneOffGains[] = {
    {0, 1, 3, 100.0f},  // classic run results
    {1, 1, 4, 100.0f},  // car upgraded
    {2, 2, 6, 100.0f},  // course level 1 won
    {3, 2, 7, 100.0f},  // speed run results
    {4, 2, 8, 100.0f},  // hero 2 or 3 obtained
    {5, 2, 10, 50.0f},  // energy bar full
    {6, 3, 11, 100.0f}, // hero 3 obtained
    {7, 3, 12, 100.0f}, // boss level won
    {8, 3, 15, 34.0f},  // never reported
};

// Rubies of course levels 1..9: for winning, and for the level's goals.
constexpr int kLevelCount = 9;
constexpr int kLevelWinRubies[kLevelCount] = {30, 150, 80, 100, 150, 270, 300, 500, 1000};
constexpr int kLevelGoalRubies[kLevelCount] = {50, 200, 100, 150, 300, 300, 30, 1000, 1500};

// Distance gains are truncated on their own and then added; the run's figure never lowers
// progress, whatever it is.
int addWholeGain(int progress, float gain) {
    return std::min(kFinished,
                    progress + static_cast<int>(std::clamp(gain, 0.0f, static_cast<float>(kFinished))));
}

// Report gains are added first and the sum truncated, so a fraction may carry into the next
// whole percent.
int addThenTruncate(int progress, float gain) {
    return std::min(kFinished, static_cast<int>(static_cast<float>(progress) + gain));
}

// The first row that applies to a report of kind: its mission is in its slot, unfinished.
const ReportGain* applicableRow(const AppManager& profile, std::span<const ReportGain> rows, int kind) {
    for (const ReportGain& row : rows) {
        if (row.kind == kind && profile.getRWid(row.slot) == row.mission &&
            profile.getRWpro(row.slot) < kFinished) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

int* AppManager::slotProgress(int slot) {
    return isSlot(slot) ? &(this->*kSlots[slot - 1].progress) : nullptr;
}

int AppManager::slotMission(int slot) const {
    return isSlot(slot) ? this->*kSlots[slot - 1].id : 0;
}

void AppManager::storeSlotProgress(int slot) {
    storeInt(kSlots[slot - 1].progress);
}

int AppManager::getRWid(int slot) const {
    return isSlot(slot) ? this->*kSlots[slot - 1].id : 1;
}

int AppManager::getRWpro(int slot) const {
    return isSlot(slot) ? this->*kSlots[slot - 1].progress : 1;
}

bool AppManager::isRwGet(int slot) const {
    return isSlot(slot) && this->*kSlots[slot - 1].claimed;
}

void AppManager::setRWPro(int slot, int pro) {
    if (!isSlot(slot)) {
        flushOnly();
        return;
    }
    *slotProgress(slot) = pro;
    storeSlotProgress(slot);
}

void AppManager::setRWGet(int slot, bool got) {
    if (!isSlot(slot)) {
        flushOnly();
        return;
    }
    this->*kSlots[slot - 1].claimed = got;
    storeBool(kSlots[slot - 1].claimed);
}

void AppManager::newRw() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // 4.9999 rather than 5 keeps the id inside the slot's range even for the largest draw,
        // at the price of the slot's last mission coming up a little less often.
        const float r = engine::random01();
        this->*kSlots[slot - 1].id = static_cast<int>(static_cast<double>(r) * 4.9999) + 5 * slot - 4;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        *slotProgress(slot) = 0;
        storeSlotProgress(slot);
    }
    for (const SlotFields& fields : kSlots) {
        storeInt(fields.id);
    }
    for (const SlotFields& fields : kSlots) {
        this->*fields.claimed = false;
        storeBool(fields.claimed);
    }
}

void AppManager::updateRW_1_mi(int m, bool inCar) {
    for (const DistanceRule& rule : kDistanceRules) {
        int* progress = slotProgress(rule.slot);
        if (slotMission(rule.slot) != rule.mission || *progress >= kFinished) {
            continue;
        }
        if (rule.onlyInCar && !inCar) {
            return;
        }
        const float gain = static_cast<float>(m) / rule.metresPerStep * rule.percentPerStep;
        *progress = addWholeGain(*progress, std::min(rule.capPerRun, gain));
        return;
    }
}

void AppManager::updateRW_2_eater(int kind) {
    if (const ReportGain* row = applicableRow(*this, kEatingGains, kind)) {
        int* progress = slotProgress(row->slot);
        *progress = addThenTruncate(*progress, row->gain);
    }
}

void AppManager::updateRW_3_rock(int kind) {
    if (const ReportGain* row = applicableRow(*this, kObstacleGains, kind)) {
        int* progress = slotProgress(row->slot);
        *progress = addThenTruncate(*progress, row->gain);
    }
}

void AppManager::saveRWper() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        storeSlotProgress(slot);
    }
}

void AppManager::updateRW_4_other(int kind) {
    const ReportGain* row = applicableRow(*this, kOneOffGains, kind);
    if (row == nullptr) {
        storeSlotProgress(1);
        return;
    }
    int* progress = slotProgress(row->slot);
    *progress = addThenTruncate(*progress, row->gain);
    storeSlotProgress(row->slot);
}

void AppManager::setRwJiang(int id) {
    if (id < 1 || id > kMissionCount) {
        return;
    }
    const Reward& reward = kRewards[id - 1];
    if (reward.rubies != 0) {
        addRubyNum(reward.rubies);
    }
    if (reward.dashes != 0) {
        addChongciNum(reward.dashes);
    }
    if (reward.rockets != 0) {
        addHuojiandanNum(reward.rockets);
    }
}

void AppManager::recordLevelWin(int lev, int stars) {
    if (stars >= 1 && stars > getLevStar(lev)) {
        setLevStar(lev, stars);
    }
    const int next = std::min(lev + 1, kLevelCount);
    if (next > jiesuoLev) {
        setJiesuoLevNum(next);
    }
}

int AppManager::getLevJLruby(int lev) {
    return lev >= 1 && lev <= kLevelCount ? kLevelWinRubies[lev - 1] : 0;
}

int AppManager::getRWJLruby(int lev) {
    return lev >= 1 && lev <= kLevelCount ? kLevelGoalRubies[lev - 1] : 0;
}

} // namespace game
