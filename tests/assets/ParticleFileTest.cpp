// Particle files must hold every key the particle reader needs, with values it can use, and the
// effects the game removes after a fixed time must have finished by then.
#include "AssetTree.h"
#include "BinaryHeaders.h"
#include "PlistReader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

namespace {
// readEffect records a fault for each of these that is missing or not a number, so a new entry
// here makes the key mandatory in every effect file. The tests look values up by these exact
// spellings, and a key they use must stay in this list or at() throws.
const char* const kNumberKeys[] = {"maxParticles",
                                   "duration",
                                   "emitterType",
                                   "angle",
                                   "angleVariance",
                                   "speed",
                                   "speedVariance",
                                   "gravityx",
                                   "gravityy",
                                   "radialAcceleration",
                                   "radialAccelVariance",
                                   "tangentialAcceleration",
                                   "tangentialAccelVariance",
                                   "particleLifespan",
                                   "particleLifespanVariance",
                                   "startParticleSize",
                                   "startParticleSizeVariance",
                                   "finishParticleSize",
                                   "finishParticleSizeVariance",
                                   "rotationStart",
                                   "rotationStartVariance",
                                   "rotationEnd",
                                   "rotationEndVariance",
                                   "sourcePositionx",
                                   "sourcePositiony",
                                   "sourcePositionVariancex",
                                   "sourcePositionVariancey",
                                   "startColorRed",
                                   "startColorGreen",
                                   "startColorBlue",
                                   "startColorAlpha",
                                   "startColorVarianceRed",
                                   "startColorVarianceGreen",
                                   "startColorVarianceBlue",
                                   "startColorVarianceAlpha",
                                   "finishColorRed",
                                   "finishColorGreen",
                                   "finishColorBlue",
                                   "finishColorAlpha",
                                   "finishColorVarianceRed",
                                   "finishColorVarianceGreen",
                                   "finishColorVarianceBlue",
                                   "finishColorVarianceAlpha",
                                   "maxRadius",
                                   "maxRadiusVariance",
                                   "minRadius",
                                   "rotatePerSecond",
                                   "rotatePerSecondVariance",
                                   "blendFuncSource",
                                   "blendFuncDestination",
                                   "emissionRate"};

// One particle file as read by readEffect. numbers is sure to hold every key of kNumberKeys only
// when faults is empty, so check faults before calling at().
struct Effect {
    std::string path;
    std::map<std::string, double> numbers;
    std::string texture;
    std::vector<std::string> faults;
};

// Collects problems instead of stopping at the first, except for unreadable XML, where nothing
// more can be read. It does not fail the test itself; the caller decides what a fault means.
Effect readEffect(const std::string& rel) {
    Effect e{rel, {}, {}, {}};
    pugi::xml_document doc;
    if (!doc.load_file((generatedTree().root() / rel).c_str())) {
        e.faults.push_back("not readable XML");
        return e;
    }
    // A file without a top-level dict gives no entries, so every key ends up as a fault below.
    const auto entries = dictEntries(plistRoot(doc));
    for (const char* key : kNumberKeys) {
        const auto it = entries.find(key);
        // The element's tag name is its type. A missing key, or a key with no element after it,
        // gives an empty string and is turned down just like a string or boolean value.
        const std::string type = it == entries.end() ? "" : it->second.name();
        if (type != "real" && type != "integer") {
            e.faults.push_back(std::string("no number for ") + key);
            continue;
        }
        e.numbers[key] = std::atof(it->second.text().get());
    }
    if (const auto it = entries.find("textureFileName"); it != entries.end())
        e.texture = it->second.text().get();
    else
        e.faults.push_back("no textureFileName");
    return e;
}
} // namespace

TEST(ParticleFile, EveryEffectIsCompleteAndUsable) {
    // With an empty list the loop would pass without checking anything, so the test shows as
    // skipped instead.
    if (generatedTree().effectPlists().empty())
        GTEST_SKIP() << "no particle files generated yet";
    for (const auto& rel : generatedTree().effectPlists()) {
        const Effect e = readEffect(rel);
        EXPECT_TRUE(e.faults.empty()) << rel << ": " << (e.faults.empty() ? "" : e.faults.front());
        // A faulty effect may lack keys, and at() would then throw and end the test before the
        // remaining files are checked.
        if (!e.faults.empty())
            continue;
        const auto& n = e.numbers;
        EXPECT_TRUE(n.at("emitterType") == 0 || n.at("emitterType") == 1) << rel;
        EXPECT_GT(n.at("maxParticles"), 0) << rel;
        EXPECT_GT(n.at("emissionRate"), 0) << rel;
        EXPECT_GT(n.at("particleLifespan"), 0) << rel;
        // Either -1, which the test below takes as endless emission, or a positive length; 0 and
        // other negatives fail.
        EXPECT_TRUE(n.at("duration") == -1 || n.at("duration") > 0) << rel;
        // Colour channels are fractions, so a value on a 0 to 255 scale, such as 128, fails here.
        for (const char* key :
             {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
              "finishColorGreen", "finishColorBlue", "finishColorAlpha"}) {
            EXPECT_GE(n.at(key), 0.0) << rel << " " << key;
            EXPECT_LE(n.at(key), 1.0) << rel << " " << key;
        }
        // The texture path is relative to the effect's own folder.
        const auto folder = std::filesystem::path(rel).parent_path();
        // pngSize also returns nothing for a file it cannot open, so this one check covers both a
        // missing texture and a wrong format.
        EXPECT_TRUE(pngSize(generatedTree().root() / folder / e.texture).has_value())
            << rel << ": texture '" << e.texture << "' is not a PNG next to it";
    }
}

TEST(ParticleFile, EffectsFitTheTimeTheGameShowsThem) {
    // The game removes the pickup effects after a fixed time, and adds a firework every second
    // without removing any, so each burst must be over soon. The ones it keeps until it removes
    // them itself (magnet, dash, snow) must run forever or they would die out while shown.
    struct Case {
        const char* path;
        double shownSeconds; // -1: shown until the game removes it
    };
    const Case cases[] = {
        {"effect/jinB_1.plist", 1.5},    {"effect/bigtou_1.plist", 2.0},   {"effect/cishi_1.plist", -1},
        {"hero/renwu_star_1.plist", -1}, {"effect/beijing_xue.plist", -1}, {"effect/win_01.plist", 3.0},
    };
    for (const Case& c : cases) {
        // Checked apart from readEffect, which would turn a missing file into a fault, and faults
        // are skipped below without a failure.
        if (!generatedTree().hasFile(c.path)) {
            ADD_FAILURE() << c.path << " is missing";
            continue;
        }
        const Effect e = readEffect(c.path);
        if (!e.faults.empty())
            continue; // reported by the completeness test
        const double duration = e.numbers.at("duration");
        if (c.shownSeconds < 0) {
            EXPECT_EQ(duration, -1) << c.path << " must emit for as long as it is shown";
        } else {
            // The last particle can appear as late as duration and live for its lifespan plus the
            // full variance. With 0.3 s, 0.8 s and 0.2 s that is 1.3 s, within the 1.5 s allowed
            // for jinB_1.
            const double lastDeath =
                duration + e.numbers.at("particleLifespan") + e.numbers.at("particleLifespanVariance");
            // Without this check an endless effect could pass as a burst: a duration of -1 makes
            // the sum smaller, not larger.
            EXPECT_GT(duration, 0) << c.path << " is a burst and must stop emitting";
            EXPECT_LE(lastDeath, c.shownSeconds) << c.path << " would be cut off while particles still live";
        }
    }
}
