#pragma once

namespace engine {

// A node with a 0..100 fill (a progress bar implements it).
class IPercentTarget {
  public:
    virtual ~IPercentTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

} // namespace engine
