/*
 * Walks a set of hero states through a course frame by frame and reports whether one gets past the
 * end, what the best one collected and which pickups lie on ways that got through. Each frame
 * branches every state into no input, a jump press and a duck switch; the stepper moves each copy
 * and either kills it or lets it collect, and survivors that look alike are merged. The steps
 * between frames are kept, so that after a success they can be walked backwards to mark reachable
 * pickups. If a frame leaves no survivor, its furthest death becomes the blocker text.
 */
#include "maps/RunSearch.h"

#include "game/actors/motion/HeroBoxes.h"
#include "maps/CourseHero.h"
#include "maps/MapGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace maps {
namespace {

constexpr int kAnimalWeight = 15;
// Above this many states after a frame, the search trims them by score.
constexpr size_t kMaxNodes = 600; // an animal is worth this many coins when choosing a way

struct Node {
    Hero hero;
    int coins = 0;
    // Coins plus kAnimalWeight per animal: 3 coins and 1 animal give 18. It decides which of two
    // merged states stays, which states survive trimming and which way is best.
    int score = 0;
    std::array<std::uint8_t, 25> animals{};
    // Recent pickups, so a coin or an animal is not counted twice; a small ring is enough
    // because the hero leaves them behind within a few columns.
    std::array<int, 24> takenCoins{};
    std::array<int, 6> takenAnimals{};
    std::uint8_t coinCursor = 0, animalCursor = 0;
    // What this frame's step touched and where it came from, so that once the search is over
    // only the ways that got through count as reaching something.
    int parent = -1;
    std::array<int, 2> touchedCoins{-1, -1};
    std::array<int, 2> touchedAnimals{-1, -1};
};

// One step from a hero state of the previous frame into one of this frame. Equal states are
// merged, so a state has as many incoming steps as ways that led to it.
struct Step {
    int parent;
    int child;
    std::array<int, 2> coins, animals;
};

// Keeps the first two touches of a frame in free slots, -1 meaning free; a third is dropped.
void noteTouch(std::array<int, 2>& slots, int what) {
    if (slots[0] < 0)
        slots[0] = what;
    else if (slots[1] < 0)
        slots[1] = what;
}

enum class Death { None, Obstacle, Missile, Fell, PushedOff };

struct Outcome {
    Death death = Death::None;
    int what = 0;     // obstacle kind
    double where = 0; // course x
};

// Looks for x + 1 because the ring stores keys that way; otherwise coin or animal 0 would match
// the empty slots and count as taken from the start.
template <size_t N> bool contains(const std::array<int, N>& v, int x) {
    return std::find(v.begin(), v.end(), x + 1) != v.end();
}
// Once the ring is full, the cursor wraps round and the oldest entry is overwritten.
template <size_t N> void remember(std::array<int, N>& v, std::uint8_t& cursor, int x) {
    v[cursor] = x + 1; // 0 marks an empty slot
    cursor = std::uint8_t((cursor + 1) % N);
}

class Stepper {
  public:
    Stepper(const Course& course, bool collect) : _c(course), _collect(collect) {}

    // One update of the run layer at this scroll, with everything it tests after the move.
    Outcome update(Node& n, double scroll, double dt) const {
        stepHero(n.hero, _c, scroll, dt);
        const game::HeroMotion& h = n.hero.motion;
        const game::MotionPoint feet = h.position;
        const double px = feet.x + scroll;
        // Deaths are tested before pickups, so a hero that dies in this update collects nothing in
        // it.
        if (game::outOfPlay(feet))
            return {feet.x < game::kPushedOffX ? Death::PushedOff : Death::Fell, 0, px};
        const bool duck = h.state == game::HeroState::Ducking;
        const Box rockBox = courseBox(game::obstacleBox(feet, duck, false), scroll);
        for (int i : _c.hazardsNear(px)) {
            const Hazard& z = _c.hazards[i];
            if (!touches(z.box, rockBox))
                continue;
            if (!z.points)
                return {Death::Obstacle, z.id, z.x};
            // For hazards with three points, the outer box is only a first filter. Half of the
            // width it has beyond the points' spread becomes the margin round each point: a box 50
            // wide over points spanning 40 gives m = 5, so three squares of 10 x 10 are tested.
            const double m = (z.box.w - (std::max({z.pts[0], z.pts[2], z.pts[4]}) -
                                         std::min({z.pts[0], z.pts[2], z.pts[4]}))) /
                             2;
            for (int k = 0; k < 3; ++k)
                if (touches({z.pts[2 * k] - m, z.pts[2 * k + 1] - m, 2 * m, 2 * m}, rockBox))
                    return {Death::Obstacle, z.id, z.x};
        }
        // Missiles are tested in screen coordinates, hence the scroll of 0 here, while hazards and
        // pickups use course coordinates.
        const Box missileBox = courseBox(game::missileBox(feet, duck), 0);
        for (const Missile& m : _c.missiles) {
            if (scroll < m.markX)
                continue;
            // The missile starts just beyond x 800 when the scroll reaches its mark and moves two
            // units left per unit scrolled: 100 units after the mark its centre is at 600 plus
            // half its width. Once it is wholly left of x 0 it is skipped.
            const double mx = 800 + kMissileWidth / 2 - 2 * (scroll - m.markX);
            if (mx < -kMissileWidth / 2)
                continue;
            if (touches({mx - 0.4 * kMissileWidth, m.y - 0.4 * kMissileHeight, 0.6 * kMissileWidth,
                         0.7 * kMissileHeight},
                        missileBox))
                return {Death::Missile, 19, m.markX};
        }
        if (_collect) {
            collectCoin(n, feet, scroll, duck);
            collectAnimal(n, feet, scroll, duck);
        }
        return {};
    }

  private:
    void collectCoin(Node& n, game::MotionPoint feet, double scroll, bool duck) const {
        const game::MotionPoint point = game::coinPickupPoint(feet);
        const Box pick = courseBox(game::coinBox(point, duck, false), scroll);
        // Only the column under the pickup point is searched, and a point outside the course has
        // none.
        const int col = int(std::floor((point.x + scroll) / kTile));
        if (col < 0 || col >= int(_c.coinColumns.size()))
            return;
        for (int row = 0; row < kRows; ++row) {
            if (!_c.coinColumns[col][row])
                continue;
            // The same number indexes coinReached: column 40, row 3 gives 483. Row 0 is the top
            // one, so the tile's y below is flipped: row 11 lies at y 0, row 0 at y 440.
            const int key = col * kRows + row;
            if (!touches(
                    {double(col * kTile), double((kRows - 1 - row) * kTile), double(kTile), double(kTile)},
                    pick))
                continue;
            // Noted even if this state already holds the coin, so the touch is still recorded for
            // the walk back. A taken coin does not end the loop, which lets another coin in the
            // column be picked up in the same frame.
            noteTouch(n.touchedCoins, key);
            if (contains(n.takenCoins, key))
                continue;
            remember(n.takenCoins, n.coinCursor, key);
            ++n.coins;
            ++n.score;
            return; // one coin a frame
        }
    }

    void collectAnimal(Node& n, game::MotionPoint feet, double scroll, bool duck) const {
        const Box eat = courseBox(game::animalBox(feet, duck, false), scroll);
        const auto& near = _c.animalsNear(feet.x + scroll);
        for (auto it = near.rbegin(); it != near.rend(); ++it) {
            if (!touches(_c.animals[*it].box, eat))
                continue;
            noteTouch(n.touchedAnimals, *it);
            if (contains(n.takenAnimals, *it))
                continue;
            remember(n.takenAnimals, n.animalCursor, *it);
            ++n.animals[_c.animals[*it].id];
            n.score += kAnimalWeight;
            return; // one animal a frame
        }
    }

    const Course& _c;
    bool _collect;
};

// Packs what decides a hero's future into one number, rounded so that nearly equal states merge: x
// to 1 unit, y to 2, vertical speed to 20, in 16 bits each. Negative values wrap within their
// field: a speed of -40 becomes -2 and is stored as 0xFFFE. The state has four bits, so its values
// must stay below 16 or they would run into the duck flag. Coins are left out on purpose of
// merging by score.
std::uint64_t keyOf(const Hero& hero) {
    const game::HeroMotion& h = hero.motion;
    const auto q = [](double v, double step) {
        return std::uint64_t(std::int64_t(std::lround(v / step)) & 0xFFFF);
    };
    return q(h.position.x, 1) | q(h.position.y, 2) << 16 | q(h.velocity.y, 20) << 32 |
           std::uint64_t(h.state) << 48 | std::uint64_t(hero.duckHeld) << 52 |
           std::uint64_t(hero.grounded) << 53;
}

std::string deathText(const Outcome& o) {
    switch (o.death) {
    case Death::Obstacle:
        return "every way hits the " + std::string(kindName(o.what)) + " at " + describeCourseX(o.where);
    case Death::Missile:
        return "every way is hit by the missile of the mark at " + describeCourseX(o.where);
    case Death::Fell:
        return "every way falls into the gap near " + describeCourseX(o.where);
    case Death::PushedOff:
        return "a wall pushes every way off the screen near " + describeCourseX(o.where);
    case Death::None:
        break;
    }
    return "no way through";
}

} // namespace

std::string describeCourseX(double x) {
    if (x < kLeadIn)
        return "the start of piece 1";
    const int piece = int((x - kLeadIn) / kPieceWidth) + 1;
    // Example: 2040 units past the lead-in is piece 2, x 640, column 17.
    const int local = int(std::lround(x - kLeadIn - (piece - 1) * kPieceWidth));
    return "piece " + std::to_string(piece) + " x " + std::to_string(local) + " (column " +
           std::to_string(local / kTile + 1) + ")";
}

RunResult searchRun(const Course& course, const RunOptions& options) {
    RunResult result;
    result.coinReached.assign(course.coinColumns.size() * kRows, false);
    result.animalReached.assign(course.animals.size(), false);
    const Stepper stepper(course, options.collect);
    std::vector<std::vector<Step>> history;
    std::vector<Step> steps;
    std::vector<int> remap;

    // The hero arrives running on the lead-in, 100 units before the first piece.
    double scroll = kLeadIn - 100 - game::kHeroHomeX;
    std::vector<Node> nodes(1);
    std::unordered_map<std::uint64_t, int> index;
    std::vector<Node> next;
    while (scroll + game::kHeroHomeX < course.length + 60) {
        ++result.frames;
        next.clear();
        index.clear();
        steps.clear();
        Outcome lastDeath;
        double lastDeathX = -1;
        for (size_t from = 0; from < nodes.size(); ++from) {
            const Node& n = nodes[from];
            // With a setting of 4, presses in the air are tried in frames 4, 8, 12 and so on. The
            // setting must not be 0, since it is a divisor.
            const bool airPress = result.frames % options.airPressEvery == 0;
            // 0 no input, 1 jump press, 2 switch the duck area
            for (int action = 0; action < 3; ++action) {
                Node child = n;
                child.parent = int(from);
                child.touchedCoins = {-1, -1};
                child.touchedAnimals = {-1, -1};
                if (action == 1) {
                    // A hero on its feet but not grounded is throttled like one in the air; a
                    // grounded hero may jump in every frame.
                    const bool first = game::onItsFeet(n.hero.motion.state);
                    if (first && !n.hero.grounded && !airPress)
                        continue;
                    if (!first && (!options.doubleJump || !airPress))
                        continue;
                    if (game::pressJump(child.hero.motion) == game::JumpKind::None)
                        continue;
                    // The jump steps the update once at once with 0.05 s, before this frame's scroll.
                    const Outcome o = stepper.update(child, scroll, game::kJumpStepTime);
                    if (o.death != Death::None) {
                        // Keeps the furthest death of this frame, the later one on a tie, so the
                        // blocker names the spot the last heroes got to.
                        if (o.where >= lastDeathX) {
                            lastDeath = o;
                            lastDeathX = o.where;
                        }
                        continue;
                    }
                }
                if (action == 2) {
                    if (!n.hero.grounded)
                        continue;
                    child.hero.duckHeld = !child.hero.duckHeld;
                }
                // A jump child reaches this as its second update of the frame, so its touches from
                // both updates share the same two slots.
                const Outcome o = stepper.update(child, scroll + kScrollStep, kFrame);
                if (o.death != Death::None) {
                    if (o.where >= lastDeathX) {
                        lastDeath = o;
                        lastDeathX = o.where;
                    }
                    continue;
                }
                const std::uint64_t key = keyOf(child.hero);
                const auto found = index.find(key);
                int at = int(next.size());
                if (found == index.end()) {
                    index.emplace(key, at);
                    next.push_back(child);
                } else {
                    at = found->second;
                    // Only a strictly higher score replaces the merged state. The step below is
                    // recorded either way, with this child's own touches, so what a poorer way
                    // touched is not lost.
                    if (next[at].score < child.score)
                        next[at] = child;
                }
                steps.push_back({int(from), at, child.touchedCoins, child.touchedAnimals});
            }
        }
        scroll += kScrollStep;
        if (next.empty()) {
            result.blocker = deathText(lastDeath);
            result.reached = lastDeathX;
            return result;
        }
        // Keep the search bounded: when too many hero states are alive, the richest survive.
        remap.assign(next.size(), 0);
        int kept = 0;
        if (next.size() > kMaxNodes) {
            std::vector<int> scores;
            for (const Node& n : next)
                scores.push_back(n.score);
            std::nth_element(scores.begin(), scores.begin() + kMaxNodes, scores.end(), std::greater<int>());
            // The score just past the first kMaxNodes in descending order. Higher scores all stay;
            // ties with it are taken in order while fewer than kMaxNodes are kept.
            const int cut = scores[kMaxNodes];
            for (size_t i = 0; i < next.size(); ++i) {
                // The new index is never above i, so moving nodes down in place cannot overwrite
                // one that is still to be read.
                remap[i] =
                    next[i].score > cut || (next[i].score == cut && kept < int(kMaxNodes)) ? kept++ : -1;
                if (remap[i] >= 0)
                    next[remap[i]] = next[i];
            }
            next.resize(size_t(kept));
        } else {
            for (size_t i = 0; i < next.size(); ++i)
                remap[i] = int(i);
        }
        nodes.swap(next);
        history.emplace_back();
        // Steps into dropped states go too, and child indices are renumbered; parents already use
        // the numbering left by the frame before.
        for (const Step& st : steps)
            if (remap[st.child] >= 0)
                history.back().push_back({st.parent, remap[st.child], st.coins, st.animals});
        double furthest = 0;
        for (const Node& n : nodes)
            furthest = std::max(furthest, n.hero.motion.position.x + scroll);
        result.reached = furthest;
    }
    const Node* best = &nodes.front();
    for (const Node& n : nodes)
        if (n.score > best->score)
            best = &n;
    result.passed = true;
    // Walk back from the heroes that got through: what their ways touched is reachable.
    std::vector<char> alive(nodes.size(), 1);
    // sizes[f] counts the states before frame f, starting with the single hero. Each kept state
    // has at least one step leading to it, so the highest child index plus one is the count.
    std::vector<int> sizes; // hero states alive after each frame
    sizes.push_back(1);
    for (const auto& frame : history) {
        int most = 0;
        for (const Step& st : frame)
            most = std::max(most, st.child + 1);
        sizes.push_back(most);
    }
    // Going backwards, alive marks the states after frame f that lead to the end. Steps into them
    // mark their touches as reached and pass the mark on to their parents; steps into dead ends
    // add nothing.
    for (size_t f = history.size(); f-- > 0;) {
        std::vector<char> before(size_t(sizes[f]) + 1, 0);
        for (const Step& st : history[f]) {
            if (!alive[st.child])
                continue;
            for (int c : st.coins)
                if (c >= 0)
                    result.coinReached[c] = true;
            for (int a : st.animals)
                if (a >= 0)
                    result.animalReached[a] = true;
            before[st.parent] = 1;
        }
        alive.swap(before);
    }
    result.coins = best->coins;
    for (int k = 0; k < 25; ++k)
        result.animals[k] = best->animals[k];
    return result;
}

} // namespace maps
