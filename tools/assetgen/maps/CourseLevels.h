#pragma once
// The course levels as the run lays them and the goals their stars are judged by: the maps of
// each level in order, and the 3-star need for every goal (animals of one kind, or gold).
#include <array>
#include <string_view>

namespace maps {

struct LevelGoal {
    int kind;     // animal kind counted, 0 for gold
    int needFor3; // the smallest count that gives 3 stars (">" thresholds already +1)
};

struct CourseLevel {
    int level;
    std::string_view theme;
    std::array<int, 10> maps;       // 0 ends the list
    std::array<LevelGoal, 2> goals; // kind -1 for none; boss levels judge nothing here
};

inline constexpr CourseLevel kCourseLevels[] = {
    {1, "city", {1, 3, 4, 6}, {{{9, 5}, {-1, 0}}}},
    {2, "city", {1, 9, 5}, {{{-1, 0}, {-1, 0}}}},
    {3, "beach", {1, 2, 4, 6, 10}, {{{12, 21}, {-1, 0}}}},
    {4, "beach", {1, 5, 7, 1, 8, 4, 5}, {{{7, 31}, {8, 21}}}},
    {5, "beach", {1, 2, 4, 5, 7}, {{{-1, 0}, {-1, 0}}}},
    {6, "snow", {1, 4, 3, 5, 7, 9, 2, 3}, {{{12, 14}, {0, 1701}}}},
    {7, "snow", {1, 4, 7, 2, 1, 6}, {{{0, 2301}, {-1, 0}}}},
    {8, "snow", {1, 6, 2, 1, 5, 7, 1, 9, 10, 2}, {{{11, 19}, {0, 3200}}}},
    {9, "snow", {1, 4, 5, 3, 2, 7}, {{{-1, 0}, {-1, 0}}}},
};

// Good play must beat a 3-star need by this much: a player does not take the best way
// everywhere. Animals are few and placed on the way, coins are many and some hang high.
inline constexpr double kAnimalMargin = 1.25;
inline constexpr double kGoldMargin = 1.12;

} // namespace maps
