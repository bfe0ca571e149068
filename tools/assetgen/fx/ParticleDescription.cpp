/*
 * Builds the text of one particle effect file from key and value pairs. The constructor fills in a
 * full set of defaults, the chained setters overwrite them, and plist() turns the result into XML.
 * Every setter ends in set(), which sends a key to the integer or the real map, and that choice
 * decides the tag it is written with. Setters return the object itself, so calls can be chained,
 * and the last value set for a key wins.
 */
#include "fx/ParticleDescription.h"

#include <cstdio>

namespace {
// Keys that readers expect as whole numbers.
bool isIntegerKey(const std::string& key) {
    // A key listed here is stored as an int and written as <integer>; any other key becomes a
    // <real>.
    return key == "maxParticles" || key == "emitterType" || key == "blendFuncSource" ||
           key == "blendFuncDestination";
}

std::string formatReal(double v) {
    char buf[32];
    // Keeps four significant digits, not four decimals: 0.123456 becomes 0.1235, and 20000 becomes
    // 2e+04. Short values stay short, so 0.5 is written as 0.5.
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// These are the OpenGL blend factor values, written to the file as plain numbers.
constexpr int kSrcAlpha = 770;
constexpr int kOneMinusSrcAlpha = 771;
constexpr int kOne = 1;
} // namespace

ParticleDescription::ParticleDescription(const std::string& texture) : _texture(texture) {
    // Defaults are stored under the same keys the setters use, so an effect replaces them in
    // place: a maxParticles of 24 overwrites the 50 here.
    _integers = {{"maxParticles", 50},
                 {"emitterType", 0},
                 {"blendFuncSource", kSrcAlpha},
                 {"blendFuncDestination", kOneMinusSrcAlpha}};
    const char* zeroed[] = {"angle",
                            "angleVariance",
                            "speed",
                            "speedVariance",
                            "gravityx",
                            "gravityy",
                            "radialAcceleration",
                            "radialAccelVariance",
                            "tangentialAcceleration",
                            "tangentialAccelVariance",
                            "particleLifespanVariance",
                            "startParticleSizeVariance",
                            "finishParticleSizeVariance",
                            "rotationStart",
                            "rotationStartVariance",
                            "rotationEnd",
                            "rotationEndVariance",
                            "sourcePositionx",
                            "sourcePositiony",
                            "sourcePositionVariancex",
                            "sourcePositionVariancey",
                            "maxRadius",
                            "maxRadiusVariance",
                            "minRadius",
                            "minRadiusVariance",
                            "rotatePerSecond",
                            "rotatePerSecondVariance",
                            "startColorVarianceRed",
                            "startColorVarianceGreen",
                            "startColorVarianceBlue",
                            "startColorVarianceAlpha",
                            "finishColorVarianceRed",
                            "finishColorVarianceGreen",
                            "finishColorVarianceBlue",
                            "finishColorVarianceAlpha"};
    // Writing zeros explicitly means these keys appear in the file even when an effect does not
    // mention them.
    for (const char* key : zeroed)
        _reals[key] = 0.0;
    // A negative duration stands for an emitter that runs until it is stopped; burst effects
    // replace it with a time in seconds.
    _reals["duration"] = -1.0;
    _reals["particleLifespan"] = 1.0;
    _reals["startParticleSize"] = 16.0;
    _reals["finishParticleSize"] = 16.0;
    _reals["emissionRate"] = 50.0;
    // Both colours are white, but the final alpha is 0, so by default particles fade out over
    // their life.
    color("startColor", 1, 1, 1, 1);
    color("finishColor", 1, 1, 1, 0);
}

// Integer keys drop the fraction, so 45.9 is stored as 45. Key names are not checked: an unknown
// one is added as a real and written out with the rest.
ParticleDescription& ParticleDescription::set(const std::string& key, double value) {
    if (isIntegerKey(key))
        _integers[key] = static_cast<int>(value);
    else
        _reals[key] = value;
    return *this;
}

// For example, vary("speed", 110, 50) sets speed to 110 and speedVariance to 50.
ParticleDescription& ParticleDescription::vary(const std::string& key, double value, double variance) {
    set(key, value);
    // The editors shorten two variance names; everything else appends "Variance".
    if (key == "radialAcceleration")
        return set("radialAccelVariance", variance);
    if (key == "tangentialAcceleration")
        return set("tangentialAccelVariance", variance);
    return set(key + "Variance", variance);
}

// The component name is appended to the prefix, so "startColor" sets startColorRed,
// startColorGreen, startColorBlue and startColorAlpha.
ParticleDescription& ParticleDescription::color(const std::string& prefix, double r, double g, double b,
                                                double a) {
    set(prefix + "Red", r);
    set(prefix + "Green", g);
    set(prefix + "Blue", b);
    return set(prefix + "Alpha", a);
}

// Here "Variance" goes before the component, as in startColorVarianceRed, so vary() cannot build
// these keys.
ParticleDescription& ParticleDescription::colorVariance(const std::string& prefix, double r, double g,
                                                        double b, double a) {
    set(prefix + "VarianceRed", r);
    set(prefix + "VarianceGreen", g);
    set(prefix + "VarianceBlue", b);
    return set(prefix + "VarianceAlpha", a);
}

ParticleDescription& ParticleDescription::additive() {
    set("blendFuncSource", kSrcAlpha);
    // With a destination factor of one, the background is kept and each particle adds its light,
    // so overlapping particles grow brighter.
    return set("blendFuncDestination", kOne);
}

std::string ParticleDescription::plist() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    // std::map iterates in key order, so the same settings give the same text whatever order the
    // setters were called in.
    for (const auto& [key, value] : _integers)
        out += "    <key>" + key + "</key>\n    <integer>" + std::to_string(value) + "</integer>\n";
    for (const auto& [key, value] : _reals)
        out += "    <key>" + key + "</key>\n    <real>" + formatReal(value) + "</real>\n";
    out += "    <key>textureFileName</key>\n    <string>" + _texture + "</string>\n";
    out += "</dict>\n</plist>\n";
    return out;
}
