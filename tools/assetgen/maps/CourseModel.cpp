/*
 * Turns designed pieces into one course of boxes and answers which of them lie near an x.
 * layCourse puts flat ground before and after the pieces, shifts each piece's contents by its
 * offset, settles the road order and then fills the buckets. The buckets hold indices into the
 * road, hazard and animal lists, so those lists must not be reordered afterwards. The lookups only
 * read the finished tables.
 */
#include "maps/CourseModel.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

constexpr double kTail = 1400;
constexpr double kPi = 3.14159265358979323846;

// Floor and not a plain cast, so that -10 gives bucket -1 instead of 0; the lookups answer a
// negative bucket with an empty list.
int bucketOf(double x) {
    return int(std::floor(x / kTile));
}

// Both end columns are included, so a box ending exactly at x 80 is also listed in bucket 2, in
// keeping with touches(), where shared edges count. A box wholly outside the course gives a > b
// and is not listed.
void addToBuckets(std::vector<std::vector<int>>& buckets, double left, double right, int index) {
    const int a = std::max(0, bucketOf(left));
    const int b = std::min(int(buckets.size()) - 1, bucketOf(right));
    for (int i = a; i <= b; ++i)
        buckets[i].push_back(index);
}

Hazard hazardFor(const PlacedObject& o, double offset, double margin) {
    Hazard h;
    h.id = o.id;
    h.x = o.x + offset;
    const double w = o.width, ht = o.height;
    if (o.id == 6) {
        // A bolt hurts at three points of its long axis, turned with the object.
        const double a = o.an * kPi / 180.0;
        const double ys[3] = {0.1 * ht, 0.5 * ht, 0.9 * ht};
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int i = 0; i < 3; ++i) {
            // Offset from the anchor before turning. A bolt 100 high with ho 0.5, ve 0 and an 90
            // has its points 10, 50 and 90 above the anchor, and they end up 10, 50 and 90 to its
            // right.
            const double lx = w / 2 - o.ho * w, ly = ys[i] - o.ve * ht;
            // Positive angles turn clockwise on screen (y up).
            const double rx = lx * std::cos(a) + ly * std::sin(a);
            const double ry = -lx * std::sin(a) + ly * std::cos(a);
            h.pts[2 * i] = h.x + rx;
            h.pts[2 * i + 1] = o.y + ry;
            minX = std::min(minX, h.pts[2 * i]);
            maxX = std::max(maxX, h.pts[2 * i]);
            minY = std::min(minY, h.pts[2 * i + 1]);
            maxY = std::max(maxY, h.pts[2 * i + 1]);
        }
        h.points = true;
        // The margin grows only the box; the three points stay exact.
        h.box = {minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
        return h;
    }
    double ho = o.ho, ve = o.ve, y = o.y, sweepLeft = 0, sweepRight = 0;
    if (o.id == 18) {
        // The snowball is re-anchored at its centre, raised by half its height, and rolls
        // 100 units to the left and back.
        ho = 0.5;
        ve = 0.5;
        y = o.y + ht / 2;
        sweepLeft = 100;
    }
    if (o.id == 16) {
        sweepLeft = 50;
        sweepRight = 50;
    } // the spirit patrols 50 each way
    const double left = h.x - 0.3 * w * ho;
    // A mover's box covers its whole sweep, whatever the moment: a spirit with w 100, ho 0.5 and
    // no margin starts at x - 65 and is 112 wide.
    h.box = {left - sweepLeft - margin, y - ht * ve - margin, 0.12 * w + sweepLeft + sweepRight + 2 * margin,
             0.6 * ht + 2 * margin};
    return h;
}

} // namespace

bool touches(const Box& a, const Box& b) {
    return std::min(a.right(), b.right()) >= std::max(a.x, b.x) &&
           std::min(a.top(), b.top()) >= std::max(a.y, b.y);
}

const std::vector<game::MotionRect>& Course::roadsStartingNear(double x) const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::vector<game::MotionRect> none;
    const int b = bucketOf(x);
    return b >= 0 && b < int(roadsFrom.size()) ? roadsFrom[b] : none;
}
// Looks at one column only, while roadsStartingNear also covers the next one.
const std::vector<int>& Course::hazardsNear(double x) const {
    static const std::vector<int> none;
    const int b = bucketOf(x);
    return b >= 0 && b < int(hazardsAt.size()) ? hazardsAt[b] : none;
}
const std::vector<int>& Course::animalsNear(double x) const {
    static const std::vector<int> none;
    const int b = bucketOf(x);
    return b >= 0 && b < int(animalsAt.size()) ? animalsAt[b] : none;
}

Course layCourse(const std::vector<const PieceDesign*>& pieces, double margin) {
    Course c;
    c.length = kLeadIn + kPieceWidth * double(pieces.size());
    const double total = c.length + kTail;
    // A right edge at exactly total falls in bucket total / 40, which takes one bucket more than
    // the rounded-up length.
    const int buckets = int(std::ceil(total / kTile)) + 1;
    c.roadsAt.resize(buckets);
    c.hazardsAt.resize(buckets);
    c.animalsAt.resize(buckets);
    c.coinColumns.assign(buckets, {});

    // Roads keep the game's test order: the two live pieces alternate between slot 1 (odd
    // pieces) and slot 2 (even pieces), slot 1 first; the lead-in and tail count as neighbours.
    struct Pending {
        Box box;
        int slot;
        int piece;
        int index;
    };
    std::vector<Pending> pending;
    pending.push_back({{0, 0, kLeadIn, double(kJoinHeight)}, 1, -1, 0});
    pending.push_back(
        {{c.length, 0, kTail, double(kJoinHeight)}, int(pieces.size() % 2) + 1, int(pieces.size()), 0});
    for (size_t k = 0; k < pieces.size(); ++k) {
        const double offset = kLeadIn + kPieceWidth * double(k);
        const PieceDesign& p = *pieces[k];
        for (size_t i = 0; i < p.roads.size(); ++i) {
            Box b = p.roads[i].box;
            b.x += offset;
            pending.push_back({b, int(k % 2) + 1, int(k), int(i)});
        }
        for (const PlacedObject& o : p.objects) {
            if (o.id == 19) {
                c.missiles.push_back({o.x + offset, o.y + 30});
                continue;
            }
            if (o.animal) {
                // The box is a part of the picture, centred on the anchor and without margin: a
                // 100 x 80 animal of kind 12 gets 50 x 40.
                const double f = o.id >= 12 ? 0.5 : 0.6;
                const double w = f * o.width, h = f * o.height;
                c.animals.push_back({o.id, {o.x + offset - w / 2, o.y - h / 2, w, h}});
                continue;
            }
            c.hazards.push_back(hazardFor(o, offset, margin));
        }
        for (int col = 0; col < kColumns; ++col) {
            const int bucket = int((offset + col * kTile) / kTile);
            for (int row = 0; row < kRows; ++row)
                c.coinColumns[bucket][row] = p.coin[row][col];
        }
    }
    // With four pieces the order is lead-in, piece 0, piece 2, tail, then pieces 1 and 3. It must
    // be settled before the buckets are filled, since they store positions in this order.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.slot != b.slot)
            return a.slot < b.slot;
        if (a.piece != b.piece)
            return a.piece < b.piece;
        return a.index < b.index;
    });
    for (size_t i = 0; i < pending.size(); ++i) {
        c.roads.push_back({pending[i].box, int(i)});
        addToBuckets(c.roadsAt, pending[i].box.x, pending[i].box.right(), int(i));
    }
    c.roadsFrom.resize(buckets);
    for (int b = 0; b < buckets; ++b) {
        std::vector<int> near = c.roadsAt[b];
        if (b + 1 < buckets)
            near.insert(near.end(), c.roadsAt[b + 1].begin(), c.roadsAt[b + 1].end());
        // Sorting the indices brings back the test order, and a road reaching into both columns is
        // then kept once.
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (int i : near) {
            const Box& r = c.roads[i].box;
            c.roadsFrom[b].push_back({r.x, r.y, r.w, r.h});
        }
    }
    for (size_t i = 0; i < c.hazards.size(); ++i)
        addToBuckets(c.hazardsAt, c.hazards[i].box.x, c.hazards[i].box.right(), int(i));
    for (size_t i = 0; i < c.animals.size(); ++i)
        addToBuckets(c.animalsAt, c.animals[i].box.x, c.animals[i].box.right(), int(i));
    return c;
}

} // namespace maps
