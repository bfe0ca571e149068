// The animals the hero eats for energy and the two pickups. Small animals are round, friendly
// faces; the big-value ones (llama, pig, big cat, big panda) sit on a golden halo so the player
// sees they are worth more.
#include "run/AnimalPaint.h"
#include "run/ObjectArtTable.h"
#include "run/RunArtFamilies.h"
#include "run/RunPaint.h"

#include <cmath>
#include <string>

using runpaint::fillBallInk;
using runpaint::fillInk;
using runpaint::kInk;
using runpaint::shine;
using namespace animalpaint;

namespace {

// The origin moves to the middle of the bottom edge, so x is mirrored around 0 and heights are
// negative y values. Parts are painted from back to front, and a later part hides what it
// overlaps; changing the order changes the picture.
void bear(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba fur = Rgba::hex(0xb0733c);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    sittingBody(c, 0, -13, 17, 12, fur);
    c.ellipse(0, -12, 9, 7);
    c.setColor(fur.lighter(0.4));
    cairo_fill(cr);
    for (double x : {-11.0, 11.0}) {
        c.ellipse(x, -4, 6.5, 4.5);
        fillInk(c, fur.darker(0.1), 1.8);
    }
    // The ears come before the head so that it covers their inner edge. Their centres lie about 17
    // from the head's centre, just outside its radius of 16, which leaves a good half of each ear
    // showing.
    for (double x : {-13.0, 13.0}) {
        c.circle(x, -46, 6.5);
        fillInk(c, fur, 1.8);
        c.circle(x, -46, 3.2);
        c.setColor(fur.lighter(0.45));
        cairo_fill(cr);
    }
    c.circle(0, -35, 16);
    fillBallInk(c, fur, 0, -35, 16, 2.2);
    c.ellipse(0, -29, 7.5, 5.5);
    fillInk(c, Rgba::hex(0xf1d1a7), 1.5);
    c.ellipse(0, -31, 3, 2);
    c.setColor(kInk);
    cairo_fill(cr);
    cuteEyes(c, 0, -38, 6, 2.3);
    smile(c, 0, -28.5, 2.5);
    blush(c, 0, -31, 11.5, 2.6);
    cairo_restore(cr);
}

// Uses the same bottom-centre origin as the bear, but starts with the ears, because both body and
// head have to lie over them.
void rabbit(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba fur = Rgba::hex(0xfdfdff);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    // The sign mirrors one ear into two. Each gets its own origin and a turn of 0.18 radians,
    // about 10 degrees, with the tip leaning outwards; the inner save and restore keep the first
    // ear's turn from adding to the second's.
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * 6, -38);
        cairo_rotate(cr, s * 0.18);
        c.ellipse(0, -8, 5, 11);
        fillInk(c, fur, 1.8);
        c.ellipse(0, -8, 2.4, 8);
        c.setColor(Rgba::hex(0xffa8c0));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    sittingBody(c, 0, -11, 14, 10, fur);
    for (double x : {-8.0, 8.0}) {
        c.ellipse(x, -3, 5.5, 3.5);
        fillInk(c, fur, 1.6);
    }
    // The head reaches up to -43 and the ears start near -35, so painting it now hides their lower
    // ends.
    c.circle(0, -29, 14);
    fillBallInk(c, fur, 0, -29, 14, 2.2);
    cuteEyes(c, 0, -30, 5.5, 2.3);
    c.ellipse(0, -25, 2, 1.5);
    c.setColor(Rgba::hex(0xff6f8a));
    cairo_fill(cr);
    smile(c, 0, -24, 2.5);
    blush(c, 0, -25, 9, 2.5);
    c.ellipse(6, -13, 4, 5);
    fillInk(c, Rgba::hex(0xff9a3c), 1.5); // a carrot in its paws
    cairo_restore(cr);
}

// The legs go first: they begin at -8, and the body painted over them reaches down to -5, so they
// seem to grow out of the fluff.
void chick(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba fluff = Rgba::hex(0xffd84a);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    for (double x : {-6.0, 6.0}) {
        runpaint::limb(c, x, -8, x, -2, 2.2, Rgba::hex(0xff8c1a), 1.2);
        c.ellipse(x, -2, 4.5, 2);
        fillInk(c, Rgba::hex(0xff8c1a), 1.2);
    }
    c.ellipse(0, -22, 18, 17);
    fillBallInk(c, fluff, 0, -22, 18, 2.2);
    // Tuft and wings.
    cairo_new_path(cr);
    // The tuft is two curls meeting at (0, -39), the top of the body. Both ends lie slightly
    // inside the body, so no gap can open between them.
    cairo_move_to(cr, -2, -38);
    cairo_curve_to(cr, -5, -46, 2, -47, 0, -39);
    cairo_curve_to(cr, 3, -45, 8, -43, 3, -37);
    cairo_close_path(cr);
    fillInk(c, fluff, 1.5);
    // The wings are centred 16 from the middle and are 5 wide to each side, so they stick out 3
    // beyond the body's half width of 18.
    for (double s : {-1.0, 1.0}) {
        c.ellipse(s * 16, -20, 5, 8);
        fillInk(c, fluff.darker(0.08), 1.6);
    }
    cuteEyes(c, 0, -26, 6, 2.4);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -21);
    cairo_line_to(cr, 4, -21);
    cairo_line_to(cr, 0, -16);
    cairo_close_path(cr);
    fillInk(c, Rgba::hex(0xff8c1a), 1.3);
    blush(c, 0, -20, 11, 2.6);
    cairo_restore(cr);
}

// A standing llama in side view, looking left.
void llama(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba wool = Rgba::hex(0xfff4e0);
    // The halo has to be painted before everything else to stay behind the animal, and it is
    // called while the canvas still has its own origin.
    halo(c);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    // The two legs left of the middle take the plain wool colour and the two on the right a darker
    // one. All end at -1, one unit above the bottom edge.
    for (double x : {-16.0, -6.0, 10.0, 18.0}) {
        c.roundedRect(x - 3, -22, 7, 21, 3);
        fillInk(c, x < 0 ? wool : wool.darker(0.08), 1.8);
    }
    // Woolly body: puffs around an ellipse under one outline.
    cairo_new_path(cr);
    // Twelve circles of radius 7 sit 30 degrees apart on an ellipse around (1, -30); the first is
    // centred at (20, -30). Together they span -46 to -14 in height, the same range the gradient
    // below is given. Starting a new sub-path each time keeps cairo from joining the circles with
    // straight lines.
    for (int i = 0; i < 12; ++i) {
        const double t = i * 2 * M_PI / 12;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 1 + std::cos(t) * 19, -30 + std::sin(t) * 9, 7, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 1, -30, 1, 0, 2 * M_PI);
    // The ring of puffs leaves its middle open, and this ellipse covers it.
    c.ellipse(1, -30, 20, 10);
    c.setVerticalGradient(-46, wool.lighter(0.3), -14, wool.darker(0.12));
    runpaint::fillOverOutline(c, kInk, 2);
    // Blanket.
    c.roundedRect(-10, -42, 22, 12, 3);
    fillInk(c, Rgba::hex(0xe84a5f), 1.6);
    c.roundedRect(-10, -38, 22, 3, 1);
    c.setColor(Rgba::hex(0xffd23f));
    cairo_fill(cr);
    // Neck and head.
    c.roundedRect(-22, -66, 11, 34, 5);
    fillInk(c, wool, 2);
    c.ellipse(-22, -68, 12, 8);
    fillBallInk(c, wool, -22, -68, 12, 2);
    // Unlike the bear's and the rabbit's, these ears are painted after the head and stand in front
    // of it, their lower ends reaching 3 below its top at -76.
    for (double x : {-22.0, -14.0}) {
        c.ellipse(x, -79, 3, 6);
        fillInk(c, wool, 1.6);
    }
    c.ellipse(-30, -65, 5, 4);
    c.setColor(Rgba::hex(0xf2d4b5));
    cairo_fill(cr);
    cuteEyes(c, -21, -70, 3.5, 2.0);
    smile(c, -30, -63, 2);
    blush(c, -21, -66, 6, 2);
    cairo_restore(cr);
}

// A side view with the head on the left, built like the llama: halo, legs, body, then the head
// over the front of the body. The body reaches down to -9 and hides the tops of the legs, which
// begin at -14.
void pig(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba pink = Rgba::hex(0xffa6c1);
    halo(c);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    for (double x : {-14.0, -5.0, 6.0, 15.0}) {
        c.roundedRect(x - 3.5, -14, 8, 13, 3);
        fillInk(c, pink.darker(0.08), 1.8);
    }
    c.ellipse(2, -26, 24, 17);
    fillBallInk(c, pink, 2, -26, 24, 2.3);
    // Curly tail.
    cairo_new_path(cr);
    // The tail starts at the body's right edge, 2 + 24 = 26, and is an open line, so it is stroked
    // rather than filled.
    cairo_move_to(cr, 26, -30);
    cairo_curve_to(cr, 32, -34, 30, -40, 27, -37);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Head on the left.
    for (double x : {-20.0, -8.0}) {
        // Each ear is a triangle whose base at -46 lies mostly under the head painted next. Its
        // tip at -56 stands 5 above the top of the head.
        cairo_new_path(cr);
        cairo_move_to(cr, x - 5, -46);
        cairo_line_to(cr, x, -56);
        cairo_line_to(cr, x + 5, -46);
        cairo_close_path(cr);
        fillInk(c, pink.darker(0.05), 1.6);
    }
    c.circle(-14, -38, 13);
    fillBallInk(c, pink, -14, -38, 13, 2.2);
    c.ellipse(-20, -34, 6, 4.5);
    fillInk(c, Rgba::hex(0xff85a8), 1.6);
    // The nostrils lie 2 to either side of the snout's centre at x -20, so they have to move along
    // with it.
    for (double x : {-22.0, -18.0}) {
        c.ellipse(x, -34, 1, 1.6);
        c.setColor(Rgba::hex(0x9c3658));
        cairo_fill(cr);
    }
    cuteEyes(c, -13, -42, 4.5, 2);
    blush(c, -13, -37, 8, 2.3);
    cairo_restore(cr);
}

} // namespace

// Each block asks for a canvas by the picture's name, paints it and saves it under that same name,
// so both strings have to be changed together. The braces let every canvas go before the next one
// is made.
void writeAnimals(AssetSink& sink) {
    {
        Canvas c = objectCanvas(sink, "map/panda-1.png");
        panda(c, 1.0, false);
        save(sink, "map/panda-1.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/cat-1.png");
        cat(c, 0.95, Rgba::hex(0xffa94d), Rgba::hex(0xd9731a), true);
        save(sink, "map/cat-1.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/bear-1.png");
        bear(c);
        save(sink, "map/bear-1.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/rabbit-1.png");
        rabbit(c);
        save(sink, "map/rabbit-1.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/chicken-1.png");
        chick(c);
        save(sink, "map/chicken-1.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/lama.png");
        llama(c);
        save(sink, "map/lama.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/pig.png");
        pig(c);
        save(sink, "map/pig.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/cat.png");
        // The halo is added here because cat also paints the small cat, which has none. The llama
        // and the pig have a single picture each and call it themselves.
        halo(c);
        cat(c, 1.2, Rgba::hex(0x9aa3b5), Rgba::hex(0x5b6273), true);
        save(sink, "map/cat.png", c);
    }
    {
        Canvas c = objectCanvas(sink, "map/panda.png");
        // As with the big cat, the halo comes before the animal, which is the small panda's
        // painter at scale 1.3 instead of 1.0.
        halo(c);
        panda(c, 1.3, true);
        save(sink, "map/panda.png", c);
    }
}
