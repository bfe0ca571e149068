#pragma once
#include "engine/action/IPercentTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A sprite shown in part: a bar that grows from its midpoint as the percentage rises. The
// change rate says which axes the bar grows along (1, 0: left-right only); the midpoint says
// where it grows from (0, y: from the left edge). Anchor (0.5, 0.5); the content size is the
// sprite's.
class ProgressTimer : public Node, public IPercentTarget {
  public:
    enum class Type { RADIAL, BAR };

    // A timer showing `sprite` (retained, not added as a child).
    static ProgressTimer* create(Sprite* sprite);

    // Only BAR is drawn cropped; RADIAL draws the whole picture (one warning).
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Where the bar grows from, as a fraction of the picture (each component 0..1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // How much each axis takes part in the growth (each component 0..1).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Filled share, 0..100 (values outside are clamped).
    void setPercentage(float percentage) override;
    float getPercentage() const override { return _percentage; }
    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite);

    // The shown part of the picture as fractions of the content: (min x, min y, width, height).
    Rect getVisibleFraction() const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    ProgressTimer();
    using Node::init;
    bool init(Sprite* sprite);

  private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    float _percentage = 0.0f;
};

} // namespace engine
