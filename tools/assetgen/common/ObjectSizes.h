#pragma once
// Picture sizes of the map objects. The art modules draw each picture at exactly this size and
// the map validator reads the same table, because the game's hit boxes are fractions of the
// picture (obstacles 0.12 x width by 0.6 x height, animals 0.6 or 0.5 of the picture).
#include <string_view>

struct ObjectArt {
    int id;                   // the map object's "ID"
    std::string_view picture; // file under the asset root, or a sheet frame name
    int width;
    int height;
};

inline constexpr ObjectArt kObstacleArt[] = {
    {1, "map/barrel.png", 56, 72},
    {2, "map/block2.png", 64, 64},
    {3, "map/crate.png", 60, 60},
    {4, "map/block1.png", 56, 40},
    {5, "map/chainball.png", 50, 150}, // chain hanging from the top edge,
                                       // ball at the bottom
    {6, "boltback.png", 40, 180},      // sheet frame of map/rockDian; vertical bolt
    {16, "spirit_1.png", 60, 70},      // sheet frame of map/spitieF
    {17, "map/icicle.png", 44, 96},
    {18, "map/snowball.png", 72, 72},
    {20, "map/crab.png", 72, 52},
    {21, "map/turtle.png", 84, 56},
    {22, "map/octopus.png", 72, 84},
};

inline constexpr ObjectArt kAnimalArt[] = {
    {7, "map/panda-1.png", 56, 56},   {8, "map/cat-1.png", 50, 50},      {9, "map/bear-1.png", 56, 56},
    {10, "map/rabbit-1.png", 48, 58}, {11, "map/chicken-1.png", 46, 48}, {12, "map/lama.png", 70, 84},
    {13, "map/pig.png", 72, 64},      {14, "map/cat.png", 66, 66},       {15, "map/panda.png", 76, 76},
    {23, "map/mag.png", 54, 54},      {24, "map/rush.png", 58, 58},
};

// Hero frames are drawn about 80 units tall to match the hero's 80-high hit box.
inline constexpr int kHeroFrameWidth = 72;
inline constexpr int kHeroFrameHeight = 84;
