#pragma once
// The hero's boxes for each test of a frame, around the feet (hx, hy). The road test uses the
// position proposed for the frame; the other tests use the position after the move.
#include "game/actors/motion/MotionGeometry.h"

namespace game {

// Road test: a wall that meets the body pushes the hero back.
MotionRect roadBodyBox(MotionPoint feet);
// Road test: a road top that meets the feet lifts the hero onto it.
MotionRect roadFeetBox(MotionPoint feet);

// Obstacles: a thin upright box (a car makes it wide), low while ducking.
MotionRect obstacleBox(MotionPoint feet, bool ducking, bool inCar);
// Missiles: the same whether riding or not.
MotionRect missileBox(MotionPoint feet, bool ducking);

// Coins are looked up from a point a little ahead of and above the feet, turned into the
// coordinates of the piece whose coin layer is tested.
MotionPoint coinPickupPoint(MotionPoint feet);
// The coin box around that point, already turned into the piece's coordinates.
MotionRect coinBox(MotionPoint pickupPoint, bool ducking, bool inCar);

// Animals and pickups: a broad box from the feet, broader still in a car.
MotionRect animalBox(MotionPoint feet, bool ducking, bool inCar);

// A boss's bullets and the seeds of its fight: the same small box whether riding or not.
MotionRect bossFightBox(MotionPoint feet, bool ducking);

} // namespace game
