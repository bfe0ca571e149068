#pragma once
#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture;

// One corner of a quad: design coordinates (y up) and texture coordinates (0..1, v = 0 at
// the picture's top row).
struct Vertex {
    float x = 0.0f, y = 0.0f;
    float u = 0.0f, v = 0.0f;
};

// A textured (or solid) quad ready for a renderer.
struct Quad {
    enum Corner { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };
    Vertex v[4];
    Color4B color;                    // tint and opacity, premixed
    const Texture* texture = nullptr; // nullptr draws a solid colour
    BlendMode blend = BlendMode::Normal;
};

} // namespace engine
