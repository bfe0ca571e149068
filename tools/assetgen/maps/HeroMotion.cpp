/*
 * Moves the hero by one frame against the roads of a course. Gravity changes the speed, the speed
 * gives a tentative position, and the road test corrects that position in place before it is
 * stored in the hero together with the grounded flag and the new state. A jump press sets just
 * speed and state, so its movement shows in the next step.
 */
#include "maps/HeroMotion.h"

#include <algorithm>

namespace maps {

bool overlap(const Box& a, const Box& b, double& width, double& height) {
    const double left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    width = std::min(a.right(), b.right()) - left;
    height = std::min(a.top(), b.top()) - bottom;
    return width >= 0 && height >= 0;
}

bool pressJump(Hero& hero) {
    if (hero.state == kRunning || hero.state == kDucking) {
        hero.vy = kJumpSpeed;
        hero.state = kJumping;
        return true;
    }
    if (hero.state == kJumping) {
        hero.vy = kJumpSpeed;
        hero.state = kDoubleJumping;
        return true;
    }
    return false;
}

namespace {

// The road test: the first road that touches the body pushes the hero back, the first that
// touches the feet lifts them onto its top; roads are asked in the game's order.
int collRoad(const Course& course, double scroll, double& nx, double& ny) {
    const Box body{nx + 5 + scroll, ny + 30, 25, 50};
    const Box feet{nx - 7.5 + scroll, ny, 15, 15};
    int candidates[16];
    int n = 0;
    for (double probe : {feet.x, body.right()})
        for (int i : course.roadsNear(probe))
            if (n < 16 && std::find(candidates, candidates + n, i) == candidates + n)
                candidates[n++] = i;
    // The loop below stops at the first hit, so order decides the result. The two probes gather
    // roads in their own order; sorting makes the lowest index win.
    std::sort(candidates, candidates + n);
    for (int k = 0; k < n; ++k) {
        const Box& road = course.roads[candidates[k]].box;
        double w, h;
        if (overlap(road, body, w, h)) {
            nx -= w;
            return 1;
        }
        if (overlap(road, feet, w, h)) {
            ny += h;
            return 2;
        }
    }
    return 0;
}

} // namespace

int stepHero(Hero& hero, const Course& course, double scroll, double dt) {
    dt = std::min(dt, 0.1);
    hero.vy -= dt * kGravity;
    double nx = hero.x;
    // The cap equals the height of the feet box: a hero standing on a road cannot sink so far in
    // one step that the box misses the road's top.
    double ny = hero.y + std::max(dt * hero.vy, -kFallCap);
    const int r = collRoad(course, scroll, nx, ny);
    // The walk back may overshoot by less than one step: x 249 becomes 251, and the next frame
    // sets it to 250.
    if (hero.state == kRunning || hero.state == kDucking) {
        if (nx < kHeroHomeX)
            nx += 2;
        else
            nx = kHeroHomeX;
    }
    hero.x = nx;
    hero.y = ny;
    hero.grounded = r == 2;
    if (r == 2) {
        hero.vy = 0;
        if (hero.state == kJumping || hero.state == kDoubleJumping)
            hero.state = kRunning;
        else if (hero.state == kDucking && !hero.duckHeld)
            hero.state = kRunning;
        else if (hero.state == kRunning && hero.duckHeld)
            hero.state = kDucking;
    }
    return r;
}

} // namespace maps
