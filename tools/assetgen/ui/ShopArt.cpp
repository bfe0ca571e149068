// The one offer dialog: its panel and buttons, a title and an item picture for every offer kind,
// the cost figures shown under it, and the not-enough-rubies and leave-the-game questions.
#include "common/SheetBuilder.h"
#include "run/HeroPortrait.h"
#include "ui/Figures.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <cmath>
#include <string>
#include <vector>

namespace ui {

namespace {

// Title at (255, 345), item at (255, 196), OK at (256, 55), close at (477, 323).
constexpr int kPanelW = 510, kPanelH = 372;
// Size of the canvases made by itemCard and leaveItem. Positions inside the cards are absolute
// numbers chosen for 400 x 200, so changing these moves the frame but leaves the text and prizes
// where they are.
constexpr int kItemW = 400, kItemH = 200;

void save(AssetSink& sink, const std::string& path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

// panel() keeps 3 px on the right and 5 px at the bottom for its shadow, so the frame itself
// covers 507 x 367 of the 510 x 372 canvas.
Canvas shopPanel() {
    Canvas c(kPanelW, kPanelH);
    panel(c, 0, 0, kPanelW, kPanelH, kPurple, Rgba::hex(0xf3e8ff));
    return c;
}

// The radius of 24 plus half of the 3 px outline reaches 25.5 px from the centre at 28, which
// leaves 2.5 px of transparent margin on each side.
Canvas closeButton() {
    Canvas c(56, 56);
    glossyDisc(c, 28, 28, 24, kRed, 3);
    drawCross(c, 28, 28, 30, kWhite);
    return c;
}

// An item card: a prize on the left over a burst of light, its name and what it does on the right.
Canvas itemCard(const std::string& headline, const std::vector<std::string>& about) {
    // The card is returned by value and the callers go on drawing on it, so a prize lands on top
    // of the rays and the frame.
    Canvas c(kItemW, kItemH);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(4, 6, kItemW - 8, kItemH - 12, 22);
    c.setVerticalGradient(6, Rgba::hex(0xffffff), kItemH - 6, Rgba::hex(0xe3d0ff));
    c.fillAndOutline(kPurple.darker(0.3), 3);
    // The rays reach 120 px from (110, 100), past the card edge, but they fade on the way: at the
    // top edge, 94 px up, about 0.12 of the 0.55 alpha is left. A larger radius would show more
    // clearly over the frame.
    rays(c, 110, 100, 120, 14, Rgba{1, 0.85, 0.3, 0.55});
    // Centred on 290 with 200 px to fill, the headline stays between x 190 and 390, inside the
    // card's right edge at 396. A longer name is shrunk rather than cut.
    label(c, headline, 290, 52, 28, 200, kGold.lighter(0.2), kInk, 3);
    lines(c, about, 290, 124, 17, 25, 196, Rgba::hex(0x4a2a8a), kWhite, 2);
    return c;
}

Canvas rocketsItem() {
    Canvas c = itemCard("3 ROCKETS", {"A rain of rockets", "clears every obstacle", "on the screen."});
    drawRocket(c, 84, 70, 86, -0.6);
    drawRocket(c, 130, 100, 86, -0.6);
    drawRocket(c, 88, 136, 86, -0.6);
    return c;
}

Canvas dashesItem() {
    Canvas c = itemCard("3 DASHES", {"Fly at double speed", "for 12 seconds and", "nothing can hurt you."});
    drawDashBolt(c, 110, 100, 120);
    // Drawn after the bolt so that the count stays readable where the two overlap.
    label(c, "x3", 160, 158, 30, 70, kWhite, kInk, 3);
    return c;
}

Canvas heroItem(int id, const std::string& name, const std::vector<std::string>& about) {
    Canvas c = itemCard(name, about);
    drawHero(c, id, 112, 190, 176);
    return c;
}

Canvas carItem(int id, const std::string& name, const std::vector<std::string>& about) {
    Canvas c = itemCard(name, about);
    drawCar(c, id, 106, 150, 176);
    return c;
}

// The ruby pack: each screen decides how many rubies it adds, so the picture names no number.
Canvas rubyPackItem() {
    Canvas c = itemCard("FREE RUBIES", {"A bag full of rubies", "to spend on heroes,", "cars and items!"});
    cairo_t* cr = c.cr();
    // The bag is mirrored about x = 110: each x on the left has a partner that adds up to 220 with
    // it (66 and 154, 30 and 190, 40 and 180). Move points in pairs to keep it even. Closing the
    // path draws the straight top edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 66, 80);
    cairo_curve_to(cr, 30, 110, 40, 176, 110, 176);
    cairo_curve_to(cr, 180, 176, 190, 110, 154, 80);
    cairo_close_path(cr);
    c.setVerticalGradient(80, Rgba::hex(0xc08a4a), 176, Rgba::hex(0x7a4a1a));
    c.fillAndOutline(kInk, 3);
    // Each row holds x, y and size. Later gems are painted over earlier ones, so the two lower
    // ones come last and lie in front.
    const double gems[][3] = {{80, 76, 34}, {110, 62, 40}, {140, 76, 34}, {96, 92, 30}, {126, 94, 30}};
    for (auto& g : gems)
        drawRuby(c, g[0], g[1], g[2]);
    // The gold band comes after the gems and hides whatever reaches into y 96 to 108, which makes
    // them look as if they sit inside the bag.
    cairo_new_path(cr);
    c.roundedRect(62, 96, 96, 12, 6);
    c.setColor(kGold);
    c.fillAndOutline(kInk, 2.5);
    return c;
}

// Kind 10 shows no panel behind the item, so this card carries its own frame and question.
Canvas repairItem() {
    Canvas c(440, 260);
    panel(c, 0, 0, 440, 260, kOrange.darker(0.1), kCream);
    label(c, "YOUR CAR IS BROKEN!", 220, 40, 28, 380, kRed.lighter(0.1), kInk, 3);
    rays(c, 120, 150, 100, 12, Rgba{1, 0.8, 0.4, 0.5});
    drawCar(c, 1, 120, 200, 170, true);
    // The text block spans x 216 to 416. The inner face of this panel ends near x 425 (440 - 3 -
    // 11.7), so lines shrunk to the 200 px limit stay clear of the frame.
    lines(c, {"Repair it for this run?", "OK: full repair", "X: run without the car"}, 316, 150, 18, 28, 200,
          Rgba::hex(0x7a3a10), kWhite, 2);
    return c;
}

// The leave-the-game question: OK keeps playing, the close button quits.
Canvas leaveItem() {
    // Repeats the frame of itemCard without the rays, because here the question and the two rows
    // use the full width of the card.
    Canvas c(kItemW, kItemH);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(4, 6, kItemW - 8, kItemH - 12, 22);
    c.setVerticalGradient(6, Rgba::hex(0xffffff), kItemH - 6, Rgba::hex(0xe3d0ff));
    c.fillAndOutline(kPurple.darker(0.3), 3);
    label(c, "Do you really want to quit?", 200, 38, 22, 360, Rgba::hex(0x4a2a8a), kWhite, 2.5);
    // row 1: the OK button means go on playing
    glossyBox(c, 34, 66, 96, 46, 15, kGreen, 3);
    label(c, "OK", 82, 88, 24, 80, kWhite, kInk, 2.5);
    // Both captions start at x = 148, and both buttons are centred on x = 82, so the rows line up.
    // labelAligned does not shrink text, so a new caption has to fit the 248 px up to the card
    // edge by itself.
    labelAligned(c, "keep playing", 148, 89, 24, 0, kGreen.darker(0.25), kWhite, 2.5);
    // row 2: the close button leaves the game
    glossyDisc(c, 82, 148, 24, kRed, 3);
    drawCross(c, 82, 148, 28, kWhite);
    labelAligned(c, "quit the game", 148, 149, 24, 0, kRed.darker(0.15), kWhite, 2.5);
    return c;
}

Canvas notEnoughItem() {
    Canvas c = itemCard("NOT ENOUGH", {"You do not have", "enough rubies yet.", "Run and do missions!"});
    drawRuby(c, 110, 104, 110);
    cairo_t* cr = c.cr();
    // a sad face on the ruby
    for (int side : {-1, 1}) {
        // side is -1 and then 1, which puts the eyes at x 94 and 126.
        cairo_new_path(cr);
        c.circle(110 + side * 16, 84, 5);
        c.setColor(kInk);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y pointing down, the angles from 1.15 to 1.85 pi run over the top of the circle. The
    // middle of the mouth is at y 104 and its ends near y 112, which gives a frown; angles between
    // 0 and pi would give a smile.
    cairo_arc(cr, 110, 118, 14, 1.15 * M_PI, 1.85 * M_PI);
    c.setColor(kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A tear just below the right-hand eye.
    c.ellipse(130, 98, 4, 7);
    c.setColor(Rgba::hex(0x6fd0ff));
    c.fillAndOutline(kInk, 1.5);
    return c;
}

// The cost shown at the bottom centre of the screen under an offer.
Canvas costPicture(int rubies) {
    Canvas c(250, 46);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(3, 3, 244, 40, 20);
    c.setVerticalGradient(3, Rgba{0.15, 0.08, 0.3, 0.9}, 43, Rgba{0.3, 0.1, 0.45, 0.95});
    c.fillAndOutline(kGold, 3);
    labelAligned(c, "COST", 20, 23, 20, 0, Rgba::hex(0xd8ecff), kInk, 2);
    drawRuby(c, 110, 23, 30);
    // The number starts at a fixed x and grows to the right, so "COST" and the ruby stay in place
    // for any number of digits. It is not shrunk; the pill ends at x 247, which leaves 117 px for
    // it.
    labelAligned(c, std::to_string(rubies), 130, 23, 28, 0, kGold.lighter(0.3), kInk, 3);
    return c;
}

// Countdown digits for the second-life offer (5 down to 1), kept in one sheet.
void writeCountdownSheet(AssetSink& sink) {
    // Each digit gets a canvas of its own, which is moved into the builder, so it must not be used
    // after add(). The sheet is written once, after all five frames are in.
    SheetBuilder sheet;
    for (int n = 1; n <= 5; ++n) {
        Canvas c(72, 72);
        glossyDisc(c, 36, 36, 32, kOrange, 3.5);
        label(c, std::to_string(n), 36, 37, 44, 56, kWhite, kInk, 3.5);
        sheet.add("reLifeNum_" + std::to_string(n) + ".png", std::move(c));
    }
    sheet.write(sink, "shop/reLifeNumF.plist", "shop/reLifeNumF.png");
}

} // namespace

// Runs the whole family. Each picture is built on a fresh canvas and saved straight away, so the
// calls share nothing but the sink and may be reordered. A temporary canvas lives until its save()
// call has returned.
void drawShopArt(AssetSink& sink) {
    save(sink, "shop/bg.png", shopPanel());
    save(sink, "shop/but_ok.png", textButton(150, 58, kGreen, "OK"));
    save(sink, "shop/but_close.png", closeButton());
    struct Title {
        const char* path;
        const char* text;
    };
    const Title titles[] = {
        {"shop/title_huoli.png", "ROCKETS"},
        {"shop/title_kuangbao.png", "DASHES"},
        {"shop/title_hero2.png", "NEW HERO"},
        {"shop/title_hero3.png", "NEW HERO"},
        {"shop/title_car1.png", "CITY CAR"},
        {"shop/title_shatanche.png", "BEACH BUGGY"},
        {"shop/title_zhuangjiache.png", "ARMOURED CAR"},
        {"shop/title_ruby5000.png", "RUBY PACK"},
        {"shop/title_close.png", "LEAVE GAME?"},
        {"shop/title_less.png", "NEED RUBIES"},
    };
    // Titles start at 31.2 px text (78% of 40) and shrink until they fit 239 px, so a longer title
    // comes out smaller than its neighbours.
    for (const Title& t : titles)
        save(sink, t.path, textPicture(250, 40, t.text, kWhite));
    // Numbers in the card texts, such as seconds and life points, are plain words in the picture
    // and tied to no constant here. When such a value changes in the game, its text has to be
    // changed by hand.
    save(sink, "shop/item_huoli.png", rocketsItem());
    save(sink, "shop/item_kuangbao.png", dashesItem());
    save(sink, "shop/item_hero2.png",
         heroItem(2, "LILY", {"Light on her feet:", "opens every run", "with a 7 s dash."}));
    save(sink, "shop/item_hero3.png",
         heroItem(3, "BRUNO", {"30 life points,", "smashes obstacles,", "10 s opening dash."}));
    save(sink, "shop/item_car1.png",
         carItem(1, "CITY CAR", {"Ride it and it", "takes the hits", "for you."}));
    save(sink, "shop/item_shatanche.png",
         carItem(2, "BUGGY", {"Big soft tyres", "and more health", "than the city car."}));
    save(sink, "shop/item_zhuangjiache.png",
         carItem(3, "ARMOURED", {"The toughest ride:", "plated all round,", "hard to break."}));
    save(sink, "shop/item_ruby5000.png", rubyPackItem());
    save(sink, "shop/item_remakeCar2.png", repairItem());
    save(sink, "shop/item_close.png", leaveItem());
    save(sink, "shop/item_less.png", notEnoughItem());
    // The figure serves as both file name and drawn number: 300 gives paytxt/300.png. An offer
    // with a new cost needs its figure added to this list.
    for (int cost : {300, 2000, 3000, 4000, 5000, 6000})
        save(sink, "paytxt/" + std::to_string(cost) + ".png", costPicture(cost));
    writeCountdownSheet(sink);
}

} // namespace ui
