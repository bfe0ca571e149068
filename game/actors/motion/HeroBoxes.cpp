#include "game/actors/motion/HeroBoxes.h"

namespace game {
namespace {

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
constexpr CentredBox kBossFight{0, 45, 45, 50, 20, 1};

constexpr MotionPoint kCoinPickupOffset{10, 5};

MotionRect place(const MotionRect& offset, MotionPoint feet) {
    return {feet.x + offset.x, feet.y + offset.y, offset.w, offset.h};
}

MotionRect centred(const CentredBox& box, MotionPoint at, bool ducking, bool inCar) {
    const double width = inCar ? box.carWidth : box.width;
    double height = ducking ? box.duckHeight : box.height;
    if (inCar)
        height *= box.carHeightBy;
    return {at.x - width / 2, at.y + box.bottom, width, height};
}

} // namespace

MotionRect roadBodyBox(MotionPoint feet) {
    return place(kRoadBody, feet);
}

MotionRect roadFeetBox(MotionPoint feet) {
    return place(kRoadFeet, feet);
}

MotionRect obstacleBox(MotionPoint feet, bool ducking, bool inCar) {
    return centred(kObstacle, feet, ducking, inCar);
}

MotionRect missileBox(MotionPoint feet, bool ducking) {
    return centred(kMissile, feet, ducking, false);
}

MotionPoint coinPickupPoint(MotionPoint feet) {
    return {feet.x + kCoinPickupOffset.x, feet.y + kCoinPickupOffset.y};
}

MotionRect coinBox(MotionPoint pickupPoint, bool ducking, bool inCar) {
    return centred(kCoin, pickupPoint, ducking, inCar);
}

MotionRect animalBox(MotionPoint feet, bool ducking, bool inCar) {
    return centred(kAnimal, feet, ducking, inCar);
}

MotionRect bossFightBox(MotionPoint feet, bool ducking) {
    return centred(kBossFight, feet, ducking, false);
}

} // namespace game
