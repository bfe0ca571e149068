#pragma once
// Draws a hero figure in a pose: one drawing routine for every hero picture of the game.
#include "common/Canvas.h"
#include "run/HeroLook.h"

class HeroPainter {
  public:
    // Which parts to draw: the whole hero, only the eyes (for the garage's blink overlays), or
    // only the head, centred on the origin (for the curled spin and small icons).
    enum class Parts { Whole, EyesOnly, HeadOnly };

    // Draws hero `heroId` with its feet at the canvas' current origin (cairo space, y down,
    // one unit per design unit; scale the context for bigger pictures). The hero faces right.
    static void paint(Canvas& c, int heroId, const HeroPose& pose, Parts parts = Parts::Whole);

  private:
    static void paintLeg(Canvas& c, const HeroLook& look, double hipX, double hipY, double hipAngle,
                         double knee, bool front);
    static void paintArm(Canvas& c, const HeroLook& look, double angle, double elbow, bool front);
    static void paintTorso(Canvas& c, const HeroLook& look, const HeroPose& pose);
    static void paintHead(Canvas& c, const HeroLook& look, const HeroPose& pose, Parts parts);
    static void paintHairBack(Canvas& c, const HeroLook& look, const HeroPose& pose);
    static void paintHairFront(Canvas& c, const HeroLook& look);
    static void paintEyes(Canvas& c, const HeroLook& look, const HeroPose& pose, bool overlay);
};
