#pragma once
// The hero's boxes for each test of a frame, around the feet (hx, hy). The road test uses the
// position proposed for the frame; the other tests use the position after the move.
#include "game/actors/motion/MotionGeometry.h"

namespace game {

// The boxes are made many times a frame by the built-in player's look-ahead, so they are
// defined here, where every caller can inline them.
namespace hero_boxes {

// Offsets from the feet and sizes of the two road-test boxes. The body sits ahead of the feet,
// so a wall is met by the body before the feet could climb it.
constexpr MotionRect kRoadBody{5, 30, 25, 50};
constexpr MotionRect kRoadFeet{-7.5, 0, 15, 15};

// A box centred on the hero's x, from a height above the point it is measured from.
struct CentredBox {
    double bottom;      // above the point
    double width;       // standing, not riding
    double carWidth;    // riding a car
    double height;      // standing
    double duckHeight;  // ducking
    double carHeightBy; // the height is multiplied by this while riding
};

constexpr CentredBox kObstacle{5, 5, 45, 80, 32, 1};
constexpr CentredBox kMissile{5, 45, 45, 80, 32, 1};
constexpr CentredBox kCoin{0, 65, 97.5, 95, 47.5, 1.2};
constexpr CentredBox kAnimal{0, 75, 150, 95, 38, 1.5};

constexpr MotionPoint kCoinPickupOffset{10, 5};

inline MotionRect place(const MotionRect& offset, MotionPoint feet) {
    return {feet.x + offset.x, feet.y + offset.y, offset.w, offset.h};
}

inline MotionRect centred(const CentredBox& box, MotionPoint at, bool ducking, bool inCar) {
    const double width = inCar ? box.carWidth : box.width;
    double height = ducking ? box.duckHeight : box.height;
    if (inCar)
        height *= box.carHeightBy;
    return {at.x - width / 2, at.y + box.bottom, width, height};
}

} // namespace hero_boxes

// Road test: a wall that meets the body pushes the hero back.
inline MotionRect roadBodyBox(MotionPoint feet) {
    return hero_boxes::place(hero_boxes::kRoadBody, feet);
}
// Road test: a road top that meets the feet lifts the hero onto it.
inline MotionRect roadFeetBox(MotionPoint feet) {
    return hero_boxes::place(hero_boxes::kRoadFeet, feet);
}

// Obstacles: a thin upright box (a car makes it wide), low while ducking.
inline MotionRect obstacleBox(MotionPoint feet, bool ducking, bool inCar) {
    return hero_boxes::centred(hero_boxes::kObstacle, feet, ducking, inCar);
}
// Missiles: the same whether riding or not.
inline MotionRect missileBox(MotionPoint feet, bool ducking) {
    return hero_boxes::centred(hero_boxes::kMissile, feet, ducking, false);
}

// Coins are looked up from a point a little ahead of and above the feet, turned into the
// coordinates of the piece whose coin layer is tested.
inline MotionPoint coinPickupPoint(MotionPoint feet) {
    return {feet.x + hero_boxes::kCoinPickupOffset.x, feet.y + hero_boxes::kCoinPickupOffset.y};
}
// The coin box around that point, already turned into the piece's coordinates.
inline MotionRect coinBox(MotionPoint pickupPoint, bool ducking, bool inCar) {
    return hero_boxes::centred(hero_boxes::kCoin, pickupPoint, ducking, inCar);
}

// Animals and pickups: a broad box from the feet, broader still in a car.
inline MotionRect animalBox(MotionPoint feet, bool ducking, bool inCar) {
    return hero_boxes::centred(hero_boxes::kAnimal, feet, ducking, inCar);
}

} // namespace game
