/*
 * Checks particle systems loaded from property-list files: how the file's values reach the
 * emitter, how many particles may live at once, and when a system leaves the scene. Tests start
 * from one set of emitter values, change a few, write them out as a file and create the system
 * from it. The life-cycle tests then add it to the scene and step frames of 1/60 s, so frame
 * counts stand for times. Emission rate, duration and life together decide what must be seen at
 * each checkpoint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "ResourceFixture.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/ParticleSystemQuad.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

// A particle file from key -> value pairs (numbers as <real>, the texture name as <string>).
std::string particleFile(const std::map<std::string, double>& numbers, const std::string& texture = "") {
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and -1 becomes "-1.000000".
    // Keys and texture name go in unescaped, so they must not contain '<' or '&'.
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : numbers)
        text += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    // An empty name leaves the key out altogether rather than writing an empty string.
    if (!texture.empty())
        text += "<key>textureFileName</key><string>" + texture + "</string>";
    return text + "</dict></plist>";
}

// The common starting point that tests override key by key. A duration of -1 means endless. At
// 1000 particles a second the 50 places are full after about 0.05 s, and a particle lives 1.5 to
// 2.5 s.
std::map<std::string, double> gravityEmitter() {
    return {{"maxParticles", 50},
            {"duration", -1},
            {"emitterType", 0},
            {"particleLifespan", 2},
            {"particleLifespanVariance", 0.5},
            {"angle", 90},
            {"angleVariance", 30},
            {"speed", 100},
            {"speedVariance", 20},
            {"gravityx", 0},
            {"gravityy", -50},
            {"startParticleSize", 8},
            {"finishParticleSize", 2},
            {"startColorRed", 1},
            {"startColorGreen", 1},
            {"startColorBlue", 1},
            {"startColorAlpha", 1},
            {"finishColorAlpha", 0},
            {"blendFuncSource", 770},
            {"blendFuncDestination", 1},
            {"sourcePositionx", 5},
            {"sourcePositiony", 7},
            {"emissionRate", 1000}};
}

class Particles : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeSolidPng("effect/particle_star.png", 8, 8);
    }
    // Every call rewrites the same file, and the default texture name is relative to its folder
    // "effect/".
    ParticleSystem* load(const std::map<std::string, double>& numbers,
                         const std::string& texture = "particle_star.png") {
        writeFile("effect/fx.plist", particleFile(numbers, texture));
        return ParticleSystemQuad::create("effect/fx.plist");
    }
};

TEST_F(Particles, TheFileSetsTheEmitter) {
    ParticleSystem* system = load(gravityEmitter());
    const ParticleData& d = system->getData();
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_EQ(d.emitterType, ParticleData::EmitterType::Gravity);
    EXPECT_EQ(d.gravity, Vec2(0, -50));
    // The file gives the factors as the numbers 770 and 1; they must arrive as SRC_ALPHA and ONE.
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{blend::SRC_ALPHA, blend::ONE}));
    EXPECT_EQ(system->getPosition(), Vec2(5, 7));
    EXPECT_EQ(system->getTexture(),
              TextureCache::getInstance()->getTextureForKey("effect/particle_star.png"));
}

// Beside the file the name would mean "effect/shared/glow.png", which is not written here, so the
// search has to go on to "shared/glow.png" at the root.
TEST_F(Particles, TheTextureIsLookedForBesideTheFileThenAtTheRoot) {
    writeSolidPng("shared/glow.png", 4, 4);
    ParticleSystem* system = load(gravityEmitter(), "shared/glow.png");
    EXPECT_EQ(system->getTexture(), TextureCache::getInstance()->getTextureForKey("shared/glow.png"));
}

TEST_F(Particles, WithoutARateTheSystemKeepsItsMaximumAlive) {
    auto numbers = gravityEmitter();
    numbers.erase("emissionRate");
    // The variance of 0.5 is still in the file and must not change the result: 50 / 2 = 25.
    EXPECT_FLOAT_EQ(load(numbers)->getEmissionRate(), 25.0f); // 50 particles over a 2 s life
}

TEST_F(Particles, NeverMoreThanTheMaximumAreAlive) {
    // The first row wants about 17 new particles a frame and is full after some three frames. The
    // second wants 1000 in a single step with room for 50. The third asks for a billion places,
    // which must be cut to the built-in cap.
    struct Case {
        const char* what;
        double maxParticles, rate;
        float dt;
    } const cases[] = {
        {"fast emitter", 50, 1000, 1.0f / 60},
        {"one long frame", 50, 1000, 1.0f},
        {"huge file maximum", 1e9, 1e9, 1.0f / 60},
    };
    for (const Case& c : cases) {
        auto numbers = gravityEmitter();
        numbers["maxParticles"] = c.maxParticles;
        numbers["emissionRate"] = c.rate;
        LogLines log;
        ParticleSystem* system = load(numbers);
        scene->addChild(system);
        // Highest count seen. Comparing it with the maximum after the loop keeps the test from
        // passing on a system that emits too little.
        int most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            stepFrames(1, c.dt);
            most = std::max(most, system->getParticleCount());
            ASSERT_LE(system->getParticleCount(), system->getTotalParticles()) << c.what;
        }
        EXPECT_EQ(most, system->getTotalParticles()) << c.what << ": the system fills up";
        EXPECT_LE(system->getTotalParticles(), ParticleData::kMaxParticlesCap);
        // Each living particle draws one quad. The system is alone in the scene, which is why it
        // is removed again at the end of the round.
        EXPECT_EQ(drawNow().size(), static_cast<std::size_t>(system->getParticleCount()));
        system->removeFromParent();
    }
}

TEST_F(Particles, AFiniteSystemRemovesItselfWhenItsLastParticleDies) {
    auto numbers = gravityEmitter();
    numbers["duration"] = 0.5;
    // With no variance every particle lives exactly 2 s, so none born before emission ends at 0.5
    // s can outlast 2.5 s.
    numbers["particleLifespanVariance"] = 0;
    ParticleSystem* system = load(numbers);
    scene->addChild(system);
    stepFrames(30); // 0.5 s: emitting ends
    // Two spare frames cover rounding in the summed frame times, so that emission has surely
    // ended.
    stepFrames(2);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
    stepFrames(60); // the last ones, born at 0.5 s, die at 2.5 s
    EXPECT_EQ(system->getParent(), scene) << "still showing its last particles";
    // Makes 30 + 2 + 60 + 65 = 157 frames, about 2.6 s, which is past the last possible death at
    // 2.5 s. The system may be destroyed by then, so the check below asks the scene and not the
    // system.
    stepFrames(65);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Emission ends at 0.25 s and the last particle dies by 0.75 s, but the action fires at 1.5 s. At
// 60 frames, or 1 s, the system must be empty yet still in the scene; at 100 frames the action has
// removed it.
TEST_F(Particles, AFiniteSystemWaitsForTheActionsTheGameRunsOnIt) {
    auto numbers = gravityEmitter();
    numbers["duration"] = 0.25;
    numbers["particleLifespan"] = 0.5;
    numbers["particleLifespanVariance"] = 0;
    ParticleSystem* system = load(numbers);
    scene->addChild(system);
    int removals = 0;
    // The game's own removal comes long after the last particle has died.
    system->runAction(Sequence::create(DelayTime::create(1.5f), CallFuncN::create([&removals](Node* node) {
                                           // Counted so that removal by the action can be told
                                           // from the system removing itself, which would leave
                                           // this at 0.
                                           ++removals;
                                           node->removeFromParent();
                                       })));
    stepFrames(60);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene) << "left early, dropping the game's callback";
    stepFrames(40);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Particles, AnEndlessSystemStaysAfterItIsStopped) {
    ParticleSystem* system = load(gravityEmitter());
    scene->addChild(system);
    stepFrames(10);
    system->stopSystem();
    // 240 frames are 4 s, well past the longest life of 2.5 s. Running empty must not remove a
    // system whose duration is endless.
    stepFrames(240);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
}

TEST_F(Particles, RadiusEmittersCircleTheirCentre) {
    // One particle on a circle: equal minimum and maximum radius keep its distance at 60, and a 10
    // s life keeps it the same particle throughout.
    ParticleSystem* system = load({{"maxParticles", 1},
                                   {"duration", -1},
                                   {"emitterType", 1},
                                   {"particleLifespan", 10},
                                   {"maxRadius", 60},
                                   {"minRadius", 60},
                                   {"rotatePerSecond", 90},
                                   {"startParticleSize", 4},
                                   {"finishParticleSize", -1},
                                   {"emissionRate", 100}});
    system->setPosition(400, 240);
    scene->addChild(system);
    for (int i = 0; i < 4; ++i) {
        // 15 frames are 0.25 s, or 22.5 degrees at 90 degrees a second, so the four samples span a
        // quarter turn.
        stepFrames(15);
        const DrawList& list = drawNow();
        ASSERT_EQ(list.size(), 1u);
        const Quad& q = list.quads()[0];
        // Corners 0 and 3 lie opposite each other, so their mean is the particle's centre.
        const Vec2 centre((q.v[0].x + q.v[3].x) / 2, (q.v[0].y + q.v[3].y) / 2);
        EXPECT_NEAR(centre.distance(Vec2(400, 240)), 60.0f, 0.5f);
        EXPECT_NEAR(q.v[3].x - q.v[0].x, 4.0f, 0.01f) << "size -1 keeps the start size";
    }
}

TEST_F(Particles, AFileThatIsNoParticleDescriptionGivesAQuietSystem) {
    // A readable property list without any emitter values, so the refusal must come from its
    // content. The caller still gets a system that can be added and stepped.
    writeFile("effect/bad.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    LogLines log;
    ParticleSystem* system = ParticleSystemQuad::create("effect/bad.plist");
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    stepFrames(30);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(log.countContaining({"effect/bad.plist", "not a particle description"}), 1);
}

} // namespace
