/*
 * Builds an endless scale animation from a table: each row becomes a ScaleTo, a rest follows, and
 * the whole sequence repeats on the node.
 */
#include "game/core/TxtAction.h"

#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

// One squash-and-stretch step: the scale per axis (times s) reached after the step's duration.
struct PulseStep {
    float scaleX;
    float scaleY;
    float seconds;
};

// With s 0.5 the first row scales to 0.65 by 0.4. The last row returns to s, so the node rests
// undistorted; one cycle lasts 2.75 seconds.
constexpr PulseStep kPulse[] = {
    {1.3f, 0.8f, 0.1f}, {0.8f, 1.2f, 0.1f}, {1.2f, 1.2f, 0.1f}, {0.8f, 1.2f, 0.1f}, {1.0f, 1.0f, 0.1f},
};
constexpr float kPulseRestSeconds = 2.25f;

} // namespace

void runTxtAct(engine::Node* node, float s) {
    if (node == nullptr) {
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    for (const PulseStep& step : kPulse) {
        steps.push_back(engine::ScaleTo::create(step.seconds, step.scaleX * s, step.scaleY * s));
    }
    steps.push_back(engine::DelayTime::create(kPulseRestSeconds));
    node->runAction(engine::RepeatForever::create(engine::Sequence::createWithList(steps)));
}

} // namespace game
