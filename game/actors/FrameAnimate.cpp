/*
 * Expands printf-style frame names and turns them into sprite-frame animations. formatNames
 * collects numbered names through formatName, createFrameAnimate adds those frames to an animation
 * in list order, and createFrameAnimateForever wraps the same pass in an endless repeat.
 */
#include "game/actors/FrameAnimate.h"

#include <cstdio>

#include "engine/action/Animate.h"
#include "engine/action/RepeatForever.h"
#include "engine/scene/Animation.h"

namespace game {

engine::Animate* createFrameAnimate(const std::vector<std::string>& frameNames, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& name : frameNames)
        animation->addSpriteFrameWithName(name);
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(true);
    return engine::Animate::create(animation);
}

engine::Action* createFrameAnimateForever(const std::vector<std::string>& frameNames, float delay) {
    return engine::RepeatForever::create(createFrameAnimate(frameNames, delay));
}

std::string formatName(const char* format, int number) {
    // Room for 63 characters and the closing zero; snprintf cuts a longer name short instead of
    // writing past the end.
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::vector<std::string> formatNames(const char* format, int count) {
    std::vector<std::string> names;
    // Numbering starts at 1, so a count of 0 or less gives an empty list.
    for (int number = 1; number <= count; ++number)
        names.push_back(formatName(format, number));
    return names;
}

std::string formatName(const char* format, int first, int second) {
    char name[64];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}

std::vector<std::string> formatNames(const char* format, int first, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(formatName(format, first, number));
    return names;
}

} // namespace game
