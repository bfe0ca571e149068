#pragma once
// Flip-book animations of sheet frames, the way every actor plays them: each frame for the
// same delay, and the picture the sprite showed before comes back when a pass ends.
#include <string>
#include <vector>

namespace engine {
class Action;
class Animate;
} // namespace engine

namespace game {

// One pass over the named frames of the sprite-frame cache, `delay` seconds each.
engine::Animate* createFrameAnimate(const std::vector<std::string>& frameNames, float delay);

// The same pass repeated without end.
engine::Action* createFrameAnimateForever(const std::vector<std::string>& frameNames, float delay);

// The frames a printf-style name with one number gives for 1 to count, in order.
std::vector<std::string> formatNames(const char* format, int count);
// The same for a name with two numbers, the first fixed ("boom_%d_%d.png" with 2 and 3 is
// "boom_2_1.png" to "boom_2_3.png").
std::vector<std::string> formatNames(const char* format, int first, int count);

// A printf-style asset or frame name with one number ("hero%drun_1.png" with 2 is "hero2run_1.png").
std::string formatName(const char* format, int number);
// The same with two numbers ("hero%drun_%d.png" with 2 and 3 is "hero2run_3.png").
std::string formatName(const char* format, int first, int second);

} // namespace game
