/*
 * Fills a ParticleData from the dictionary of a particle file. fromDictionary first requires two
 * keys, then copies the fields through small helpers that replace a missing or unusable number
 * with a default. Some results rest on earlier ones: the derived emission rate needs the clamped
 * particle maximum and the life. Last, it picks a path for the picture, looking beside the
 * particle file before falling back to the asset root.
 */
#include "engine/assets/ParticleData.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    const auto it = map.find(key);
    if (it == map.end())
        return fallback;
    // A NaN or infinity counts as missing, so such values do not spread into the simulation or
    // into the integer casts made from these results.
    const float value = it->second.asFloat();
    return std::isfinite(value) ? value : fallback;
}

// GL factor numbers are small; anything else is not a factor and falls back.
std::uint32_t blendFactor(const ValueMap& map, const char* key, std::uint32_t fallback) {
    const float value = number(map, key, static_cast<float>(fallback));
    return value >= 0.0f && value <= 65535.0f ? static_cast<std::uint32_t>(value) : fallback;
}

// Tells an absent key from one whose value equals the default, which number cannot do.
bool has(const ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// Builds four keys from one prefix: "startColor" reads "startColorRed", "startColorGreen" and so
// on. Each channel falls back separately, so a file may give only some of them.
Color4F color(const ValueMap& map, const char* prefix, float fallback) {
    const std::string p(prefix);
    return Color4F{number(map, (p + "Red").c_str(), fallback), number(map, (p + "Green").c_str(), fallback),
                   number(map, (p + "Blue").c_str(), fallback), number(map, (p + "Alpha").c_str(), fallback)};
}
} // namespace

bool ParticleData::fromDictionary(const ValueMap& d, const std::string& path, ParticleData& out) {
    out = ParticleData{};
    if (!has(d, "maxParticles") || !has(d, "particleLifespan")) {
        log(LogLevel::Error, "%s: not a particle description (no maxParticles or particleLifespan)",
            path.c_str());
        return false;
    }
    const float requested = number(d, "maxParticles");
    // Clamped while still a float, because casting an out-of-range float to int is undefined. A
    // request for 8000 gives 5000 and the warning below; a negative one gives 0 without a log
    // line.
    out.maxParticles = static_cast<int>(std::clamp(requested, 0.0f, static_cast<float>(kMaxParticlesCap)));
    if (requested > kMaxParticlesCap) {
        log(LogLevel::Warn, "%s: maxParticles %.0f held to %d", path.c_str(), requested, kMaxParticlesCap);
    }
    out.duration = number(d, "duration", -1.0f);
    // Only exactly 1 selects the radius emitter; a missing key or another number means gravity.
    out.emitterType = number(d, "emitterType") == 1.0f ? EmitterType::Radius : EmitterType::Gravity;
    out.angle = number(d, "angle");
    out.angleVar = number(d, "angleVariance");
    // A negative life becomes 0. The rate derived further down uses this value: 100 particles
    // living 2 seconds give 50 a second, and a life of 0 gives a rate of 0 instead of a division
    // by zero.
    out.life = std::max(0.0f, number(d, "particleLifespan"));
    out.lifeVar = number(d, "particleLifespanVariance");
    out.startSize = number(d, "startParticleSize");
    out.startSizeVar = number(d, "startParticleSizeVariance");
    out.endSize = number(d, "finishParticleSize", -1.0f);
    out.endSizeVar = number(d, "finishParticleSizeVariance");
    out.startSpin = number(d, "rotationStart");
    out.startSpinVar = number(d, "rotationStartVariance");
    out.endSpin = number(d, "rotationEnd");
    out.endSpinVar = number(d, "rotationEndVariance");
    out.sourcePosition = Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    out.sourcePositionVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    // Base colours default to opaque white and variances to 0, so a file without colours gets
    // white particles with no colour spread.
    out.startColor = color(d, "startColor", 1.0f);
    out.startColorVar = color(d, "startColorVariance", 0.0f);
    out.endColor = color(d, "finishColor", 1.0f);
    out.endColorVar = color(d, "finishColorVariance", 0.0f);
    // Without these keys the result is ordinary straight-alpha blending.
    out.blendFunc.src = blendFactor(d, "blendFuncSource", blend::SRC_ALPHA);
    out.blendFunc.dst = blendFactor(d, "blendFuncDestination", blend::ONE_MINUS_SRC_ALPHA);
    out.gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    out.speed = number(d, "speed");
    out.speedVar = number(d, "speedVariance");
    out.radialAccel = number(d, "radialAcceleration");
    // The editor writes these two variances under short names; accept the long ones too.
    out.radialAccelVar = number(d, "radialAccelVariance", number(d, "radialAccelerationVariance"));
    out.tangentialAccel = number(d, "tangentialAcceleration");
    out.tangentialAccelVar =
        number(d, "tangentialAccelVariance", number(d, "tangentialAccelerationVariance"));
    // The file's maximum radius is where a particle starts and its minimum is where it ends.
    out.startRadius = number(d, "maxRadius");
    out.startRadiusVar = number(d, "maxRadiusVariance");
    out.endRadius = number(d, "minRadius");
    out.endRadiusVar = number(d, "minRadiusVariance");
    out.rotatePerSecond = number(d, "rotatePerSecond");
    out.rotatePerSecondVar = number(d, "rotatePerSecondVariance");
    // Without a rate in the file, the system emits just fast enough to keep its maximum alive.
    out.emissionRate = has(d, "emissionRate") ? std::max(0.0f, number(d, "emissionRate"))
                                              : (out.life > 0.0f ? out.maxParticles / out.life : 0.0f);

    // An absent or empty name leaves texturePath empty, and the description still counts as valid.
    const auto texture = d.find("textureFileName");
    if (texture != d.end() && !texture->second.asString().empty()) {
        const std::string name = texture->second.asString();
        FileUtils* files = FileUtils::getInstance();
        // The file's path is normalised first because directoryOf expects "/" separators. For
        // "fx/fire.plist" naming "fire.png", "fx/fire.png" is tried first and "fire.png" is used
        // if that is absent.
        const std::string besideFile =
            FileUtils::resolveRelative(FileUtils::directoryOf(FileUtils::normalize(path)), name);
        if (!besideFile.empty() && files->isFileExist(besideFile)) {
            out.texturePath = besideFile;
        } else {
            // Not beside the file: the name is taken from the asset root (a missing picture is
            // reported when it is loaded).
            const std::string fromRoot = FileUtils::normalize(name);
            // A name such as "../img/a.png" is refused from the root yet may resolve beside the
            // file; keeping that path gives the loader something to name when it reports the
            // missing picture.
            out.texturePath = fromRoot.empty() ? besideFile : fromRoot;
        }
    }
    return true;
}

} // namespace engine
