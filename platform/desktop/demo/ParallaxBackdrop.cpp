#include "platform/desktop/demo/ParallaxBackdrop.h"

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace desktop::demo {

namespace {

struct LayerPicture {
    const char* path;
    float speed; // design units per second; the road itself moves at 350
};

// Far layers crawl and near ones hurry; the nearest stays well below the road's speed so
// the street in front still looks like the thing the hero runs on.
constexpr LayerPicture kLayers[] = {
    {"bg/bg_1_1.jpg", 12.0f},
    {"bg/bg_1_2.png", 45.0f},
    {"bg/bg_1_3.png", 95.0f},
    {"bg/bg_1_4.png", 170.0f},
};

// A layer narrower than the screen would leave gaps between its two copies, so a missing
// picture (a small placeholder) is stretched to this width.
constexpr float kMinimumWidth = 800.0f;

} // namespace

ParallaxBackdrop* ParallaxBackdrop::create() {
    return engine::createAutoreleased<ParallaxBackdrop>();
}

bool ParallaxBackdrop::init() {
    if (!Node::init())
        return false;
    int z = 0;
    for (const LayerPicture& layer : kLayers) {
        Strip strip;
        strip.speed = layer.speed;
        for (int i = 0; i < 2; ++i) {
            engine::Sprite* copy = engine::Sprite::create(layer.path);
            copy->setAnchorPoint({0.0f, 0.0f});
            const engine::Size size = copy->getContentSize();
            if (size.width < kMinimumWidth && size.width > 0.0f)
                copy->setScaleX(kMinimumWidth / size.width);
            strip.width = std::fmax(size.width, kMinimumWidth);
            copy->setPosition(strip.width * static_cast<float>(i), 0.0f);
            addChild(copy, z);
            strip.copies[i] = copy;
        }
        _strips.push_back(strip);
        ++z;
    }
    scheduleUpdate();
    return true;
}

void ParallaxBackdrop::update(float dt) {
    for (Strip& strip : _strips) {
        for (engine::Sprite* copy : strip.copies) {
            float x = copy->getPositionX() - strip.speed * dt;
            // The copy that left the screen goes behind its twin, keeping the seam exact.
            if (x <= -strip.width)
                x += 2.0f * strip.width;
            copy->setPositionX(x);
        }
    }
}

} // namespace desktop::demo
