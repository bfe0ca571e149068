#include "sound/MusicTracks.h"

namespace snd {
namespace {
// The five loops. Run tunes are quick and bright, the menu tune slower, the boss tune minor
// and pounding, the bonus tune the fastest and sparkliest (the bonus stage is a treat).
constexpr SongPlan kSongs[] = {
    // Menu: an easy-going tune under the title screens.
    {"sound/bg.mp3",
     112.0,
     60,
     false,
     12,
     {0, 5, 3, 4},
     4,
     "x.......x.......",
     "....x.......x...",
     "x.g.x.g.x.g.x.g.",
     "R.....5.R...O...",
     "ABAC",
     LeadTone::Soft,
     true,
     11u},
    // First run tune.
    {"sound/game1.mp3",
     140.0,
     55,
     false,
     16,
     {0, 4, 5, 3},
     4,
     "x...x...x...x...",
     "....x.......x...",
     "x.xgx.xgx.xgx.xo",
     "R.R.O.R.R.R.O.5.",
     "ABACDBAC",
     LeadTone::Pulse,
     false,
     23u},
    // Second run tune, so alternate runs do not sound alike.
    {"sound/game2.mp3",
     148.0,
     57,
     false,
     16,
     {5, 3, 0, 4, 5, 3, 1, 4},
     8,
     "x.....x.x.......",
     "....x.......x..g",
     "xgxgxgxgxgxgxgxo",
     "R..R..R.5..5..O.",
     "ABACABDC",
     LeadTone::Square,
     false,
     37u},
    // Boss fight: minor key, driving sixteenth bass.
    {"sound/boss.mp3",
     156.0,
     52,
     true,
     16,
     {0, 0, 5, 6, 0, 0, 3, 4},
     8,
     "x..x..x.x..x..x.",
     "....x.......x...",
     "xxxxxxxxxxxxxxxx",
     "RRRRRRRROOOORRRR",
     "ABACABDC",
     LeadTone::Square,
     false,
     41u},
    // Bonus stage.
    {"sound/game3.mp3",
     168.0,
     53,
     false,
     16,
     {0, 3, 4, 0, 5, 3, 1, 4},
     8,
     "x...x...x...x...",
     "....x.......x...",
     "xgxoxgxoxgxoxgxo",
     "R.O.R.O.5.O.R.O.",
     "ABACABAC",
     LeadTone::Pulse,
     true,
     53u},
};
} // namespace

std::span<const SongPlan> musicTracks() {
    return kSongs;
}

} // namespace snd
