#pragma once
// A plan of the built-in player: what its fingers do in the frames ahead. Frame 0 is the next
// frame: a touch made now reaches the run at that frame's start.

#include <array>
#include <cstdint>

namespace game {

// What a finger can do. The look-ahead plans only the jump and duck pads; the specials' buttons
// are tapped when the plan shows the hero needs them.
enum class TouchMove : std::uint8_t {
    Jump,     // a tap on the jump area
    DuckDown, // a finger put down on the duck area, and held
    DuckUp,   // that finger lifted
    Rockets,  // a tap on the rocket button: a volley clears the screen of obstacles
    Dash,     // a tap on the dash button: the hero flies on out of harm's way
};

struct PlanMove {
    int frame = 0;
    TouchMove move = TouchMove::Jump;
};

struct PlayPlan {
    static constexpr int kMostMoves = 6;
    std::array<PlanMove, kMostMoves> moves{};
    int count = 0;

    /// Adds a move; moves are kept in the order of their frames.
    PlayPlan& then(int frame, TouchMove move) {
        if (count < kMostMoves) {
            moves[static_cast<std::size_t>(count++)] = {frame, move};
        }
        return *this;
    }
    /// The frame of the last move, or -1 for a plan that does nothing.
    int lastFrame() const { return count == 0 ? -1 : moves[static_cast<std::size_t>(count - 1)].frame; }
    /// The frame of the first jump, or -1.
    int firstJump() const {
        for (int i = 0; i < count; ++i) {
            if (moves[static_cast<std::size_t>(i)].move == TouchMove::Jump) {
                return moves[static_cast<std::size_t>(i)].frame;
            }
        }
        return -1;
    }
    int jumps() const {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            n += moves[static_cast<std::size_t>(i)].move == TouchMove::Jump ? 1 : 0;
        }
        return n;
    }
    /// The same plan seen one frame later: moves of frame 0 are done, the others come sooner.
    PlayPlan advanced() const {
        PlayPlan next;
        for (int i = 0; i < count; ++i) {
            const PlanMove& m = moves[static_cast<std::size_t>(i)];
            if (m.frame > 0) {
                next.then(m.frame - 1, m.move);
            }
        }
        return next;
    }
};

} // namespace game
