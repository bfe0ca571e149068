#pragma once
// The hero's boxes for each test of a frame, around the feet (hx, hy). The road test uses the
// position proposed for the frame; the other tests use the position after the move. Inline: the
// map validator asks for them millions of times while it searches a map.
#include "game/actors/motion/MotionGeometry.h"

namespace game {

namespace heroboxes {

// Offsets from the feet and sizes of the two road-test boxes. The body sits ahead of the feet,
// so a wall is met by the body before the feet could climb it.
inline constexpr MotionRect kRoadBody{5, 30, 25, 50};
inline constexpr MotionRect kRoadFeet{-7.5, 0, 15, 15};

// A box centred on the hero's x, from a height above the point it is measured from.
struct CentredBox {
    double bottom;      // above the point
    double width;       // not riding
    double carWidth;    // riding a car
    double height;      // standing
    double duckHeight;  // ducking
    double carHeightBy; // the height is multiplied by this while riding
};

inline constexpr CentredBox kObstacle{5, 5, 45, 80, 32, 1};
inline constexpr CentredBox kMissile{5, 45, 45, 80, 32, 1};
inline constexpr CentredBox kCoin{0, 65, 97.5, 95, 47.5, 1.2};
inline constexpr CentredBox kAnimal{0, 75, 150, 95, 38, 1.5};
inline constexpr CentredBox kBossFight{0, 45, 45, 50, 20, 1};

inline constexpr MotionPoint kCoinPickupOffset{10, 5};

constexpr MotionRect place(const MotionRect& offset, MotionPoint feet) {
    return {feet.x + offset.x, feet.y + offset.y, offset.w, offset.h};
}

constexpr MotionRect centred(const CentredBox& box, MotionPoint at, bool ducking, bool inCar) {
    const double width = inCar ? box.carWidth : box.width;
    const double height = (ducking ? box.duckHeight : box.height) * (inCar ? box.carHeightBy : 1);
    return {at.x - width / 2, at.y + box.bottom, width, height};
}

} // namespace heroboxes

// Road test: a wall that meets the body pushes the hero back.
constexpr MotionRect roadBodyBox(MotionPoint feet) {
    return heroboxes::place(heroboxes::kRoadBody, feet);
}

// Road test: a road top that meets the feet lifts the hero onto it.
constexpr MotionRect roadFeetBox(MotionPoint feet) {
    return heroboxes::place(heroboxes::kRoadFeet, feet);
}

// Obstacles: a thin upright box (a car makes it wide), low while ducking.
constexpr MotionRect obstacleBox(MotionPoint feet, bool ducking, bool inCar) {
    return heroboxes::centred(heroboxes::kObstacle, feet, ducking, inCar);
}

// Missiles: the same whether riding or not.
constexpr MotionRect missileBox(MotionPoint feet, bool ducking) {
    return heroboxes::centred(heroboxes::kMissile, feet, ducking, false);
}

// Coins are looked up from a point a little ahead of and above the feet, turned into the
// coordinates of the piece whose coin layer is tested.
constexpr MotionPoint coinPickupPoint(MotionPoint feet) {
    return {feet.x + heroboxes::kCoinPickupOffset.x, feet.y + heroboxes::kCoinPickupOffset.y};
}

// The coin box around that point, already turned into the piece's coordinates.
constexpr MotionRect coinBox(MotionPoint pickupPoint, bool ducking, bool inCar) {
    return heroboxes::centred(heroboxes::kCoin, pickupPoint, ducking, inCar);
}

// Animals and pickups: a broad box from the feet, broader still in a car.
constexpr MotionRect animalBox(MotionPoint feet, bool ducking, bool inCar) {
    return heroboxes::centred(heroboxes::kAnimal, feet, ducking, inCar);
}

// A boss's bullets and the seeds of its fight: the same small box whether riding or not.
constexpr MotionRect bossFightBox(MotionPoint feet, bool ducking) {
    return heroboxes::centred(heroboxes::kBossFight, feet, ducking, false);
}

} // namespace game
