#pragma once
#include <map>
#include <string>

// One particle effect file in the particle editors' property-list layout. Starts from quiet
// defaults (nothing moves, white, normal blending) so each effect states only what makes it
// what it is.
class ParticleDescription {
  public:
    // texture is the particle picture's path relative to the plist's folder.
    explicit ParticleDescription(const std::string& texture);

    // Sets a real-valued key (sizes, speeds, colours 0..1, angles in degrees, seconds).
    ParticleDescription& set(const std::string& key, double value);
    // Sets a key with its variance, the common pair `key` / `keyVariance`.
    ParticleDescription& vary(const std::string& key, double value, double variance);
    // Colour keys: prefix is "startColor" or "finishColor", components 0..1.
    ParticleDescription& color(const std::string& prefix, double r, double g, double b, double a);
    ParticleDescription& colorVariance(const std::string& prefix, double r, double g, double b, double a);
    // Additive glow (src-alpha, one) instead of normal alpha blending.
    ParticleDescription& additive();
    // The XML property list.
    std::string plist() const;

  private:
    std::map<std::string, double> _reals;
    std::map<std::string, int> _integers;
    std::string _texture;
};
