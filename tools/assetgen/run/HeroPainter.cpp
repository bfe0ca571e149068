/*
 * Builds a hero figure from inked shapes: the joint angles of a HeroPose are summed along each
 * limb to find knee, ankle, elbow and hand. The public entry point places the hip and calls the
 * part painters from back to front, so call order decides what hides what. Legs are drawn in the
 * caller's frame; torso, arms and head use an upper-body frame with its origin at the hip, turned
 * by the lean, and the head adds a frame of its own inside it. Transforms and clips live in the
 * shared cairo context, so each must be undone before the next part.
 */
#include "run/HeroPainter.h"

#include "run/RunPaint.h"

#include <cmath>

using runpaint::kInk;

namespace {
// Limb lengths are the same for each hero; HeroLook::build only changes thickness, so one pose
// fits all three. Thigh plus shin is 23 against a hip height of 25, which leaves a straight leg's
// ankle 2 units above the origin, with the shoe around it.
constexpr double kThigh = 12, kShin = 11, kUpperArm = 9, kForearm = 8.5;
constexpr double kHipHeight = 25;  // standing hip above the feet
constexpr double kShoulderY = -17; // shoulder above the hip, in the upper body's frame
constexpr double kHeadY = -35, kHeadX = 2, kHeadR = 16;

double rad(double deg) {
    return deg * M_PI / 180.0;
}

// Direction "angle from straight down, positive forward" as a unit step in cairo space.
double dx(double deg) {
    // With y growing downwards, 0 degrees gives (0, 1), straight down, 90 gives (1, 0), forward,
    // and -90 gives (-1, 0), backward.
    return std::sin(rad(deg));
}
double dy(double deg) {
    return std::cos(rad(deg));
}
} // namespace

// Expects the hip joint in the feet's frame, outside the lean rotation, so hipAngle is measured
// from the true vertical however far the body leans.
void HeroPainter::paintLeg(Canvas& c, const HeroLook& look, double hx, double hy, double hipAngle,
                           double knee, bool front) {
    const double w = 7.5 * look.build;
    // Only hero 3 wears trousers. Heroes 1 and 2 get skin-coloured legs; hero 1's shorts are added
    // below and hero 2's skirt comes with the torso.
    const Rgba legColour = (look.id == 3 ? look.bottom : look.skin);
    const Rgba colour = front ? legColour : legColour.darker(0.18);
    const double kx = hx + kThigh * dx(hipAngle), ky = hy + kThigh * dy(hipAngle);
    // The knee bend is subtracted because it folds the shin back. In run frame 1 the back leg has
    // hip -38 and knee 55, so the shin points at -93 degrees: straight back and slightly up.
    const double shin = hipAngle - knee;
    const double ax = kx + kShin * dx(shin), ay = ky + kShin * dy(shin);
    runpaint::limb(c, hx, hy, kx, ky, w, colour, 1.8);
    // Hero 1 wears shorts: the shin is bare; the others keep the leg colour down to the shoe.
    runpaint::limb(c, kx, ky, ax, ay, w * 0.9, colour, 1.8);
    // Repaints the thigh half a unit narrower and with no ink width, after the shin, so the shin's
    // upper end does not show as a line across the knee.
    runpaint::limb(c, hx, hy, kx, ky, w - 0.5, colour, 0.0);
    if (look.id == 1) {
        // Shorts cover the upper third of the thigh.
        const double mx = hx + 0.32 * (kx - hx), my = hy + 0.32 * (ky - hy);
        runpaint::limb(c, hx, hy, mx, my, w + 0.5, front ? look.bottom : look.bottom.darker(0.18), 1.6);
    }
    // Shoe: a rounded wedge pointing forward along the sole.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    // The foot follows only 60% of the shin's turn, which keeps it flatter than a rigid ankle
    // would. A shin at 23 degrees lifts the toe by 13.8; a shin at -93 points it down by 55.8.
    cairo_rotate(cr, -rad(shin) * 0.6);
    const Rgba shoe = front ? look.shoe : look.shoe.darker(0.2);
    // Relative to the ankle the shoe runs from -4.5 to 8, times build, so the longer end is the
    // toe on the right.
    c.roundedRect(-4.5 * look.build, -3.5, 12.5 * look.build, 7, 3.4);
    runpaint::fillInk(c, shoe, 1.8);
    c.roundedRect(-4.5 * look.build, 1.5, 12.5 * look.build, 2.2, 1);
    // Hero 2's shoes are white, so a white sole would vanish; she gets the pink of her top
    // instead.
    c.setColor(look.id == 2 ? Rgba::hex(0xff5c9e) : Rgba::hex(0xffffff));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Must run in the upper-body frame. The angles are therefore relative to the leaning torso: a
// shoulder at 70 with a lean of 8 ends up 62 degrees from the true vertical.
void HeroPainter::paintArm(Canvas& c, const HeroLook& look, double angle, double elbow, bool front) {
    const double w = 6.2 * look.build;
    const double sx = 0, sy = kShoulderY + 2;
    const double ex = sx + kUpperArm * dx(angle), ey = sy + kUpperArm * dy(angle);
    // An elbow adds to the angle where a knee subtracts, because it folds forward. A shoulder at
    // -45 with an elbow of 70 sends the forearm 25 degrees forward.
    const double fa = angle + elbow;
    const double hx = ex + kForearm * dx(fa), hy = ey + kForearm * dy(fa);
    const Rgba sleeve = front ? look.top : look.top.darker(0.2);
    const Rgba skin = front ? look.skin : look.skin.darker(0.15);
    runpaint::limb(c, sx, sy, ex, ey, w, sleeve, 1.8);
    // Hero 3 has long sleeves and trim-coloured gloves, drawn a little larger than the bare hands
    // of the other two.
    runpaint::limb(c, ex, ey, hx, hy, w * 0.85, look.id == 3 ? sleeve : skin, 1.8);
    if (look.id == 3) {
        c.circle(hx, hy, 4.4);
        runpaint::fillInk(c, front ? look.topTrim : look.topTrim.darker(0.2), 1.6);
    } else {
        c.circle(hx, hy, 3.8);
        runpaint::fillInk(c, skin, 1.6);
    }
}

void HeroPainter::paintTorso(Canvas& c, const HeroLook& look, const HeroPose&) {
    cairo_t* cr = c.cr();
    // Half the torso's width at the hip: 10.5 for heroes 1 and 2, 13.125 for hero 3. The outlines
    // below are offsets from it, so they widen with build while heights stay fixed.
    const double half = 10.5 * look.build;
    // Shirt: a rounded trapezoid from the hip to the neck.
    cairo_new_path(cr);
    cairo_move_to(cr, -half + 1, 0);
    cairo_curve_to(cr, -half - 1.5, -8, -half - 1, -17, -half + 2.5, -21.5);
    cairo_line_to(cr, half - 1.5, -21.5);
    cairo_curve_to(cr, half + 1.5, -17, half + 1.5, -8, half, 0);
    cairo_close_path(cr);
    runpaint::fillShadedInk(c, look.top, -21, 0, 2.2);
    if (look.id == 1) {
        // A white stripe across the chest and a star badge.
        cairo_save(cr);
        cairo_new_path(cr);
        // The shirt's sides bulge slightly beyond half at chest height, so a stripe of exactly 2 *
        // half stays inside the shirt without a clip.
        cairo_rectangle(cr, -half, -13, 2 * half, 3.5);
        c.setColor(look.topTrim);
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (look.id == 2) {
        // A white collar and a heart.
        c.ellipse(1, -20, 6, 2.6);
        runpaint::fillInk(c, look.topTrim, 1.4);
        cairo_new_path(cr);
        cairo_move_to(cr, 4, -9);
        cairo_curve_to(cr, 0, -12, 1, -16, 4, -14);
        cairo_curve_to(cr, 7, -16, 8, -12, 4, -9);
        c.setColor(Rgba::hex(0xffffff));
        cairo_fill(cr);
    } else {
        // Chest emblem and belt.
        c.circle(2, -12, 4.2);
        runpaint::fillInk(c, look.topTrim, 1.4);
        c.star(2, -12, 3.2, 1.4, 5);
        c.setColor(look.accent);
        cairo_fill(cr);
    }
    // Bottoms over the hip: shorts, skirt or belt.
    if (look.id == 2) {
        // The skirt flares to 4 units beyond half at its hem. It covers the tops of the legs only
        // because the legs are painted before the torso.
        cairo_new_path(cr);
        cairo_move_to(cr, -half + 0.5, -5);
        cairo_line_to(cr, half - 0.5, -5);
        cairo_line_to(cr, half + 4, 3);
        cairo_line_to(cr, -half - 4, 3);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.bottom, -5, 3, 2.0);
    } else {
        // Waistband and seat: a rounded band over the hip joints.
        cairo_new_path(cr);
        cairo_move_to(cr, -half, -4);
        cairo_line_to(cr, half, -4);
        cairo_curve_to(cr, half + 0.5, 0, half, 2, half - 3, 3);
        cairo_curve_to(cr, 3, 3.5, -3, 3.5, -half + 3, 3);
        cairo_curve_to(cr, -half, 2, -half - 0.5, 0, -half, -4);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.bottom, -4, 3, 2.0);
        c.roundedRect(-half + 0.5, -5, 2 * half - 1, 2.6, 1.2);
        runpaint::fillInk(c, look.id == 3 ? look.topTrim : look.bottom.darker(0.3), 1.2);
    }
}

// Works in the head's frame, with the origin at the head's centre, and must run before the head
// circle, which hides the roots of these shapes. Hero 3's scarf is drawn here too, so it turns
// with the head and lies over the shirt, which is already painted.
void HeroPainter::paintHairBack(Canvas& c, const HeroLook& look, const HeroPose& pose) {
    cairo_t* cr = c.cr();
    const double flow = pose.hairFlow;
    if (look.id == 2) {
        // Ponytail streaming back from the back of the head.
        cairo_new_path(cr);
        cairo_move_to(cr, -8, -12);
        // Speed lifts and stretches the tip: it moves from (-28, 8) at flow 0 to (-32, 0) at flow
        // 1, and sits at (-30.4, 3.2) for the run's 0.6.
        cairo_curve_to(cr, -22, -16 + 4 * flow, -30, -6 + 6 * flow, -28 - 4 * flow, 8 - 8 * flow);
        cairo_curve_to(cr, -24, 2, -20, -2, -12, -2);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.hair, -16, 8, 2.0);
        // Ribbon.
        cairo_new_path(cr);
        cairo_move_to(cr, -11, -9);
        cairo_line_to(cr, -17, -15);
        cairo_line_to(cr, -18, -5);
        cairo_close_path(cr);
        cairo_move_to(cr, -11, -9);
        cairo_line_to(cr, -5, -16);
        cairo_line_to(cr, -4, -6);
        cairo_close_path(cr);
        runpaint::fillInk(c, look.accent, 1.5);
    } else if (look.id == 3) {
        // Scarf tails streaming back from the neck.
        cairo_new_path(cr);
        cairo_move_to(cr, -6, 15);
        cairo_curve_to(cr, -16, 12 - 2 * flow, -24, 16 - 6 * flow, -32, 10 - 8 * flow);
        cairo_line_to(cr, -28, 18 - 4 * flow);
        cairo_curve_to(cr, -20, 20, -14, 20, -6, 20);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.accent, 10, 20, 1.8);
    } else {
        // Tufts under the cap.
        cairo_new_path(cr);
        cairo_move_to(cr, -14, -4);
        cairo_line_to(cr, -19, 1);
        cairo_line_to(cr, -14, 2);
        cairo_line_to(cr, -17, 7);
        cairo_line_to(cr, -10, 6);
        cairo_close_path(cr);
        runpaint::fillInk(c, look.hair, 1.6);
    }
}

void HeroPainter::paintHairFront(Canvas& c, const HeroLook& look) {
    cairo_t* cr = c.cr();
    const double r = kHeadR;
    if (look.id == 1) {
        // Red cap: dome, white panel and a visor pointing forward.
        cairo_new_path(cr);
        // With y down, cairo_arc's growing angle passes over the top of the head from left to
        // right; the curve after it runs back along the brim to close the cap.
        cairo_arc(cr, 0, -2, r + 1.2, M_PI * 1.02, M_PI * 1.98);
        cairo_curve_to(cr, r + 1, -5, -r - 1, -4, -r - 1.2, -2.5);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.accent, -r, -2, 2.2);
        cairo_new_path(cr);
        cairo_move_to(cr, 4, -4.5);
        cairo_curve_to(cr, 12, -7, 22, -6, 25, -3);
        cairo_curve_to(cr, 20, -1.5, 10, -1.5, 4, -2);
        cairo_close_path(cr);
        runpaint::fillInk(c, look.accent.darker(0.15), 2.0);
        c.circle(2, -r + 4, 3.4);
        runpaint::fillInk(c, Rgba::hex(0xffffff), 1.4);
        runpaint::shine(c, -5, -r + 5, 5, 2.5, 0.5);
    } else if (look.id == 2) {
        // Hair dome with bangs falling over the forehead.
        cairo_new_path(cr);
        // Starting at 0.92 pi puts the left end below the head's centre, so the hair reaches lower
        // at the back than over the face.
        cairo_arc(cr, 0, 0, r + 1.5, M_PI * 0.92, M_PI * 1.9);
        cairo_curve_to(cr, r + 2, -6, 12, -2, 9, -6);
        cairo_curve_to(cr, 7, -1, 3, -3, 2, -6);
        cairo_curve_to(cr, -1, -1, -5, -2, -6, -5);
        cairo_curve_to(cr, -9, 0, -13, 4, -r - 1.5, 4);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.hair, -r, 4, 2.2);
        runpaint::shine(c, -3, -r + 4, 6, 2.5, 0.45);
    } else {
        // Spiky hair with goggles on the forehead.
        cairo_new_path(cr);
        cairo_move_to(cr, -r - 1, 2);
        cairo_line_to(cr, -r - 6, -5);
        cairo_line_to(cr, -r + 1, -8);
        cairo_line_to(cr, -r, -16);
        cairo_line_to(cr, -7, -14);
        cairo_line_to(cr, -5, -21);
        cairo_line_to(cr, 2, -15);
        cairo_line_to(cr, 8, -20);
        cairo_line_to(cr, 10, -13);
        cairo_line_to(cr, 19, -14);
        cairo_line_to(cr, r + 1, -6);
        cairo_curve_to(cr, 6, -9, -8, -6, -r - 1, 2);
        cairo_close_path(cr);
        runpaint::fillShadedInk(c, look.hair, -21, 2, 2.2);
        c.roundedRect(-r + 1, -9.5, 2 * r - 1, 4.5, 2);
        runpaint::fillInk(c, Rgba::hex(0x3b3b46), 1.5);
        c.ellipse(9, -8, 5.2, 4.2);
        runpaint::fillInk(c, Rgba::hex(0xff9a1f), 1.8);
        runpaint::shine(c, 7.5, -9.5, 2.5, 1.8, 0.9);
    }
}

void HeroPainter::paintEyes(Canvas& c, const HeroLook& look, const HeroPose& pose, bool overlay) {
    cairo_t* cr = c.cr();
    struct Eye {
        double x, y, rx, ry;
    };
    // The second eye is the far one in this three-quarter view, so it is narrower and set slightly
    // higher.
    const Eye eyes[2] = {{5.5, 1.5, 3.2, 4.3}, {12.5, 1.0, 2.6, 4.0}};
    const double lid = pose.eyeLid;
    for (const Eye& e : eyes) {
        if (lid >= 0.99) {
            // An overlay lies on a picture whose eyes are already open, so a skin patch 1.6 larger
            // than the eye hides the eye and its outline first. A full head has bare skin here and
            // needs no patch.
            if (overlay) {
                c.ellipse(e.x, e.y, e.rx + 1.6, e.ry + 1.6);
                c.setColor(look.skin);
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, e.x - e.rx - 0.5, e.y + 0.5);
            cairo_curve_to(cr, e.x - 1, e.y + 3, e.x + 1, e.y + 3, e.x + e.rx + 0.5, e.y + 0.5);
            c.setColor(kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            continue;
        }
        c.ellipse(e.x, e.y, e.rx, e.ry);
        c.setColor(Rgba::hex(0xffffff));
        c.fillAndOutline(kInk, 1.3);
        const Rgba iris =
            look.id == 3 ? Rgba::hex(0x2a3f8f) : (look.id == 2 ? Rgba::hex(0x3a7a2a) : Rgba::hex(0x3a2a1a));
        c.ellipse(e.x + 1.0, e.y + 0.5, e.rx * 0.68, e.ry * 0.72);
        c.setColor(iris);
        cairo_fill(cr);
        c.circle(e.x + 1.2, e.y + 0.8, e.rx * 0.38);
        c.setColor(Rgba::hex(0x111111));
        cairo_fill(cr);
        c.circle(e.x + 0.2, e.y - 1.0, e.rx * 0.28);
        c.setColor(Rgba::hex(0xffffff));
        cairo_fill(cr);
        if (lid > 0.01) {
            // Upper lid coming down over the eye.
            cairo_save(cr);
            // The clip reaches 0.9 beyond the eye so that the lid also covers the upper outline,
            // yet its straight-sided rectangle cannot spill onto the cheek.
            c.ellipse(e.x, e.y, e.rx + 0.9, e.ry + 0.9);
            cairo_clip(cr);
            // The edge travels from 1 above the eye to 1 below it. For the first eye, lid 0 gives
            // -3.8, lid 0.5 gives 1.5, its centre, and lid 1 gives 6.8.
            const double edge = e.y - e.ry - 1 + lid * (2 * e.ry + 2);
            cairo_new_path(cr);
            cairo_rectangle(cr, e.x - e.rx - 2, e.y - e.ry - 2, 2 * e.rx + 4, edge - (e.y - e.ry - 2));
            c.setColor(look.skin);
            cairo_fill(cr);
            cairo_restore(cr);
            // The lid's ink line is stroked after the restore, because the clip would cut off its
            // ends.
            const double edge2 = e.y - e.ry - 1 + lid * (2 * e.ry + 2);
            cairo_new_path(cr);
            cairo_move_to(cr, e.x - e.rx - 0.3, edge2);
            cairo_line_to(cr, e.x + e.rx + 0.3, edge2);
            c.setColor(kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    if (look.id == 2 && lid < 0.99) {
        // Lashes.
        cairo_new_path(cr);
        cairo_move_to(cr, 8.5, -2.5);
        cairo_line_to(cr, 10.5, -4.5);
        cairo_move_to(cr, 15, -2.8);
        cairo_line_to(cr, 16.8, -4.6);
        c.setColor(kInk);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void HeroPainter::paintHead(Canvas& c, const HeroLook& look, const HeroPose& pose, Parts parts) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // HeadOnly skips the move to the neck and stays centred on the caller's origin. EyesOnly keeps
    // it, so its eyes fall exactly where the whole figure has them.
    if (parts != Parts::HeadOnly)
        cairo_translate(cr, kHeadX, kHeadY);
    cairo_rotate(cr, rad(pose.headTilt));
    if (parts == Parts::EyesOnly) {
        paintEyes(c, look, pose, true);
        cairo_restore(cr);
        return;
    }
    paintHairBack(c, look, pose);
    // Ear, head, cheek.
    c.ellipse(-5, 2, 3.6, 4.6);
    runpaint::fillInk(c, look.skin.darker(0.05), 1.6);
    c.circle(0, 0, kHeadR);
    runpaint::fillBallInk(c, look.skin, 0, 0, kHeadR, 2.3);
    c.ellipse(6, 8, 3.6, 2.2);
    c.setColor(Rgba::hex(0xff7f8a, 0.55));
    cairo_fill(cr);
    paintEyes(c, look, pose, false);
    // Brows.
    cairo_new_path(cr);
    cairo_move_to(cr, 2.5, -4.8);
    cairo_line_to(cr, 8, -5.8);
    cairo_move_to(cr, 11, -5.6);
    cairo_line_to(cr, 15, -4.6);
    c.setColor(look.id == 2 ? look.hair.darker(0.3) : kInk);
    cairo_set_line_width(cr, look.id == 3 ? 2.0 : 1.5);
    cairo_stroke(cr);
    // Mouth.
    cairo_new_path(cr);
    if (pose.mouthOpen) {
        cairo_move_to(cr, 7, 8);
        cairo_curve_to(cr, 8, 13, 12, 13, 13, 8);
        cairo_close_path(cr);
        runpaint::fillInk(c, Rgba::hex(0xb3323c), 1.4);
    } else {
        cairo_move_to(cr, 7.5, 8.5);
        cairo_curve_to(cr, 9, 11, 12, 11, 13.5, 8);
        c.setColor(kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Hair and cap come last so that they overlap the brows and the top of the face.
    paintHairFront(c, look);
    cairo_restore(cr);
}

void HeroPainter::paint(Canvas& c, int heroId, const HeroPose& pose, Parts parts) {
    const HeroLook look = heroLook(heroId);
    cairo_t* cr = c.cr();
    // Returns before the body's transforms, so lean and hip offsets have no effect on a lone head;
    // tilt, lids, mouth and hair flow still do.
    if (parts == Parts::HeadOnly) {
        paintHead(c, look, pose, parts);
        return;
    }
    // Feet are not pinned to the ground: the legs hang from this point, so hipDrop moves them too
    // and a pose must bend its knees to match. A drop of 1.5 puts the hip at -23.5.
    const double hipX = pose.hipX, hipY = -kHipHeight + pose.hipDrop;
    cairo_save(cr);
    if (parts == Parts::Whole) {
        // The back arm needs the lean but must lie behind the legs, which do not lean, so it gets
        // a frame of its own that is undone before they are drawn.
        cairo_save(cr);
        cairo_translate(cr, hipX, hipY);
        cairo_rotate(cr, rad(pose.lean));
        paintArm(c, look, pose.backShoulder, pose.backElbow, false);
        cairo_restore(cr);
        if (pose.legs) {
            paintLeg(c, look, hipX - 2, hipY, pose.backHip, pose.backKnee, false);
            paintLeg(c, look, hipX + 2, hipY, pose.frontHip, pose.frontKnee, true);
        }
    }
    cairo_translate(cr, hipX, hipY);
    cairo_rotate(cr, rad(pose.lean));
    if (parts == Parts::Whole)
        paintTorso(c, look, pose);
    paintHead(c, look, pose, parts);
    // The front arm comes last so that it passes over both torso and head.
    if (parts == Parts::Whole)
        paintArm(c, look, pose.frontShoulder, pose.frontElbow, true);
    cairo_restore(cr);
}
