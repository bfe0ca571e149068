// The missions dialog and the daily reward dialog, which share one panel: the title ribbon,
// the three mission rows with their progress bars, claim buttons and claimed stamps, the fifteen
// mission descriptions, and the three daily prizes.
#include "ui/AnimalIcons.h"
#include "ui/Figures.h"
#include "ui/Icons.h"
#include "ui/UiFamilies.h"
#include "ui/UiPaint.h"

#include <string>

namespace ui {

namespace {

// The shared panel; the rows (540 x 66) sit at y 207, 135 and 63 from its bottom.
constexpr int kPanelW = 590, kPanelH = 330;

// The panel covers the whole picture, so kPanelW and kPanelH set the size of both and the row
// positions noted above count from this picture's bottom edge.
Canvas dialogPanel() {
    Canvas c(kPanelW, kPanelH);
    panel(c, 0, 0, kPanelW, kPanelH, kPanelBlue, Rgba::hex(0xdff0ff));
    return c;
}

// The ribbon behind a dialog title; its body is centred a little below the picture's middle so
// that a title placed up to 20 px lower still sits on it.
Canvas titleRibbon() {
    Canvas c(340, 86);
    ribbon(c, 0, 10, 340, 72, kOrange);
    return c;
}

// The cross goes on after the disc, at the same centre (28, 28); in the other order the disc would
// hide it.
Canvas closeButton() {
    Canvas c(56, 56);
    glossyDisc(c, 28, 28, 24, kRed, 3);
    drawCross(c, 28, 28, 30, kWhite);
    return c;
}

Canvas missionRow() {
    Canvas c(540, 66);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Cairo strokes are centred on the path, so the 2.5 px outline reaches 1.25 px outside it. The
    // 2 px inset on each side keeps that within the picture.
    c.roundedRect(2, 2, 536, 62, 14);
    c.setVerticalGradient(2, Rgba::hex(0x3a78d0), 64, Rgba::hex(0x24509a));
    c.fillAndOutline(kInk, 2.5);
    gloss(c, 2, 2, 536, 62, 14, 0.25);
    // the slot on the right for the bar, the claim button or the stamp
    cairo_new_path(cr);
    // Spans x 362 to 506 and y 9 to 57, so the 130 x 48 claim button and the 132 x 46 stamp both
    // fit its 144 x 48. The fill is translucent and lets the row's gradient show through.
    c.roundedRect(362, 9, 144, 48, 12);
    cairo_set_source_rgba(cr, 0, 0, 0.1, 0.25);
    cairo_fill(cr);
    return c;
}

// Names what a mission is about, not the picture it gets: missionIcon draws a flag for Distance, a
// star for Flag and a dash bolt for Energy. Several missions share one value.
enum class Icon { Distance, Panda, Flag, Wrench, Trophy, Hero, Energy, Boss, Car, Secret };

// The text of one description picture. The pointers refer to string literals, which live for the
// whole program, so nothing here owns or frees them.
struct Mission {
    Icon icon;
    const char* task;
    const char* detail;
    // Leaves out the word "Reward: ", which missionText puts in front. It must not be null,
    // because it is appended to a std::string there.
    const char* reward;
};

// One row per mission id, in id order: what raises the progress and what claiming gives.
const Mission kMissions[15] = {
    {Icon::Distance, "Run 200 m", "every run's distance counts", "20 rubies"},
    {Icon::Panda, "Eat 10 pandas", "small pandas on the road", "50 rubies"},
    {Icon::Flag, "Finish a classic run", "play one classic run to its end", "no reward"},
    {Icon::Wrench, "Upgrade a car", "level up any car in the garage", "70 rubies"},
    {Icon::Distance, "Run 1000 m", "every run's distance counts", "100 rubies"},
    {Icon::Trophy, "Win course level 1", "clear the first course level", "50 rubies + 1 dash"},
    {Icon::Flag, "Finish a speed run", "play one speed run to its end", "200 rubies + 1 dash"},
    {Icon::Hero, "Get a new hero", "buy hero 2 or hero 3", "1000 rubies + 1 dash"},
    {Icon::Distance, "Run 10000 m", "at most 5000 m a run; pandas help", "1 dash + 1 rocket"},
    {Icon::Energy, "Fill the energy bar twice", "eat animals to fill it", "100 rubies, 3 dashes, 2 rockets"},
    {Icon::Hero, "Get hero 3", "buy the strongest hero", "2500 rubies + 2 rockets"},
    {Icon::Boss, "Beat a boss", "win course level 2, 5 or 9", "1000 rubies, 1 dash, 2 rockets"},
    {Icon::Distance, "Run 60000 m", "at most 20000 m a run; crates, turtles help",
     "3000 rubies, 3 dashes, 2 rockets"},
    {Icon::Car, "Drive 10000 m", "runs that end in a car count", "10000 rubies, 3 dashes, 6 rockets"},
    {Icon::Secret, "Secret mission", "nobody knows how... yet", "10000 rubies, 3 dashes, 6 rockets"},
};

// Draws the icon around (cx, cy), with sizes picked per icon so that they look alike in the narrow
// column left of the text. There is no default case, so a new Icon value without its own case
// would draw nothing.
void missionIcon(Canvas& c, Icon icon, double cx, double cy) {
    switch (icon) {
    case Icon::Distance:
        drawFlag(c, cx, cy, 38);
        break;
    case Icon::Panda:
        drawPanda(c, cx, cy, 38);
        break;
    case Icon::Flag:
        drawStar(c, cx, cy, 38, true);
        break;
    case Icon::Wrench:
        drawWrench(c, cx, cy, 40);
        break;
    case Icon::Trophy:
        drawTrophy(c, cx, cy, 40);
        break;
    case Icon::Hero:
        // The hero gets a y 21 px below cy, about half its size of 44, where most icons get cy
        // itself. With missionText's cy of 28 that is y 49.
        drawHero(c, 3, cx, cy + 21, 44);
        break;
    case Icon::Energy:
        drawDashBolt(c, cx, cy, 40);
        break;
    case Icon::Boss:
        drawBossFace(c, cx, cy, 36);
        break;
    case Icon::Car:
        drawCar(c, 1, cx, cy + 12, 44);
        break;
    case Icon::Secret:
        // The secret mission has no picture of its own, so a disc and a question mark are put
        // together here.
        glossyDisc(c, cx, cy, 17, kPurple, 2.5);
        c.text("?", cx, cy + 1, 24, kWhite, kInk, 2);
        break;
    }
}

// A mission description: icon, the task in big letters, a hint, and the reward in gold.
Canvas missionText(const Mission& m) {
    Canvas c(330, 56);
    missionIcon(c, m.icon, 24, 28);
    // The icon is centred at x 24, the text starts at 50, and 4 px stay free on the right: 330 -
    // 50 - 4 leaves 276 px for each line.
    const double x = 50, room = 330 - x - 4;
    // Each line is fitted on its own, so a long reward shrinks without shrinking the task above
    // it. The literal is 18.0 and not 18 because std::min needs both arguments to have the same
    // type.
    const double taskSize = std::min(18.0, c.fitTextSize(m.task, room, 18));
    labelAligned(c, m.task, x, 12, taskSize, 0, kWhite, kInk, 2.5);
    labelAligned(c, m.detail, x, 29, std::min(12.0, c.fitTextSize(m.detail, room, 12)), 0,
                 Rgba::hex(0xd8ecff), kInk, 1.5);
    // The prefix is joined on before measuring, so it counts against the 276 px too.
    const std::string reward = std::string("Reward: ") + m.reward;
    const double rewardSize = std::min(13.0, c.fitTextSize(reward, room, 13));
    labelAligned(c, reward, x, 45, rewardSize, 0, kGold.lighter(0.2), kInk, 2);
    return c;
}

Canvas progressFrame() {
    Canvas c(150, 28);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // A radius of 12 is half the height of 24, which makes the ends full half circles.
    c.roundedRect(2, 2, 146, 24, 12);
    c.setColor(Rgba::hex(0x14102a));
    c.fillAndOutline(Rgba::hex(0xbfe0ff), 2.5);
    return c;
}

Canvas progressFill() {
    // 10 px smaller than progressFrame's picture both ways, so when the two are centred on each
    // other a 5 px border of the frame stays visible all round.
    Canvas c(140, 18);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(1, 1, 138, 16, 8);
    // The gradient runs along the bar, from left to right, so the pattern is built by hand and not
    // with setVerticalGradient.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 140, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.85, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo's context holds its own reference to the source, so this only gives up ours; without
    // it the pattern would leak.
    cairo_pattern_destroy(p);
    gloss(c, 1, 1, 138, 16, 8, 0.6);
    return c;
}

Canvas claimedStamp() {
    Canvas c(132, 46);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moving the origin to the picture's middle makes the box turn about its own centre. The box
    // is then given around zero: -60 to 60 across and -18 to 18 down.
    cairo_translate(cr, 66, 23);
    cairo_rotate(cr, -0.06);
    cairo_new_path(cr);
    c.roundedRect(-60, -18, 120, 36, 10);
    c.setColor(Rgba{0.2, 0.7, 0.25, 0.9});
    c.fillAndOutline(kWhite, 3);
    cairo_new_path(cr);
    // A thin second line, 4 px inside the box on every side, gives the look of a rubber stamp.
    c.roundedRect(-56, -14, 112, 28, 8);
    c.setColor(kWhite);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the restore, so the tick and the word stand upright and use plain picture
    // coordinates again.
    drawTick(c, 24, 23, 22);
    label(c, "CLAIMED", 78, 23, 18, 84, kWhite, kInk, 2);
    return c;
}

// The little badge for a button: a red disc with an exclamation mark when something is waiting,
// otherwise a blue one with a star. They are saved as butTip_2 and butTip_1.
Canvas tip(bool waiting) {
    Canvas c(30, 30);
    glossyDisc(c, 15, 15, 12, waiting ? kRed : kBlue, 2.5);
    if (waiting)
        c.text("!", 15, 16, 18, kWhite, kInk, 1.5);
    else
        drawStar(c, 15, 15, 14, true);
    return c;
}

// A daily prize tile: the tile itself, and over it the prize with its amount.
Canvas dayTile() {
    Canvas c(100, 130);
    glossyBox(c, 3, 3, 94, 122, 16, Rgba::hex(0xffe9b0), 3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The window runs from (11, 12) to (89, 90), so its centre is (50, 51), the point where
    // dayPrize centres its rays. Move one and the other has to follow.
    c.roundedRect(11, 12, 78, 78, 12);
    c.setVerticalGradient(12, Rgba::hex(0xfff8e0), 90, Rgba::hex(0xffd680));
    c.fillAndOutline(Rgba::hex(0xc08a2a), 2);
    return c;
}

// Has the same 100 x 130 size as dayTile, so both can be placed at one position. i must be 1 to 3:
// the last branch takes whatever is not 1 or 2, but names[i] has just four entries.
Canvas dayPrize(int i) {
    Canvas c(100, 130);
    rays(c, 50, 51, 50, 12, Rgba{1, 1, 1, 0.8});
    const char* amount = "";
    if (i == 1) {
        drawRuby(c, 38, 56, 34);
        drawRuby(c, 62, 56, 34);
        // The bigger ruby comes last so that it overlaps the pair behind it.
        drawRuby(c, 50, 42, 40);
        amount = "500";
    } else if (i == 2) {
        drawRocket(c, 50, 51, 66, -0.8);
        amount = "x3";
    } else {
        drawDashBolt(c, 52, 51, 56);
        amount = "x3";
    }
    label(c, amount, 50, 78, 24, 80, kWhite, kInk, 3);
    // The empty first entry lets i, which starts at 1, index the array directly.
    const char* names[] = {"", "RUBIES", "ROCKETS", "DASHES"};
    label(c, names[i], 50, 108, 17, 84, kWhite, kInk, 2.5);
    return c;
}

// Takes a std::string because the numbered file names are put together at run time.
void save(AssetSink& sink, const std::string& path, const Canvas& c) {
    sink.savePng(path, c.surface());
}

} // namespace

// Every picture is drawn on a Canvas of its own that lives until the end of its statement, so no
// drawing state passes from one picture to the next.
void drawMissionArt(AssetSink& sink) {
    save(sink, "renwu/bg.png", dialogPanel());
    save(sink, "renwu/titleBg.png", titleRibbon());
    save(sink, "renwu/renwuTitle.png", textPicture(230, 40, "MISSIONS", kWhite));
    save(sink, "renwu/dayTitle.png", textPicture(260, 40, "DAILY REWARD", kWhite));
    save(sink, "renwu/rwTxt.png",
         textPicture(280, 24, "Finish a mission, then claim its prize!", Rgba::hex(0x24509a), kWhite, 2.5));
    save(sink, "renwu/closeBut.png", closeButton());
    save(sink, "renwu/rwItemBg.png", missionRow());
    // Files are numbered from 1 and the table from 0: mission 1 is kMissions[0] and 15.png comes
    // from kMissions[14]. A new mission needs both the array size and this bound raised.
    for (int id = 1; id <= 15; ++id)
        save(sink, "renwu/" + std::to_string(id) + ".png", missionText(kMissions[id - 1]));
    save(sink, "renwu/rwProBg.png", progressFrame());
    save(sink, "renwu/rwPro.png", progressFill());
    save(sink, "renwu/getted.png", claimedStamp());
    save(sink, "renwu/but_get.png", textButton(130, 48, kGreen, "CLAIM"));
    save(sink, "renwu/but_ok.png", textButton(150, 58, kGreen, "OK"));
    save(sink, "renwu/butTip_1.png", tip(false));
    save(sink, "renwu/butTip_2.png", tip(true));
    save(sink, "renwu/dayItemBg.png", dayTile());
    // Keeps i within the range dayPrize accepts.
    for (int i = 1; i <= 3; ++i)
        save(sink, "renwu/day_" + std::to_string(i) + ".png", dayPrize(i));
}

} // namespace ui
