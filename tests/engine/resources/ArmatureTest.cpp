/*
 * Writes a small two-bone armature and its pictures to files, registers it, then checks the bones
 * it builds, the events its animations report and the poses between key frames. The Armatures
 * fixture must write the files before it registers them; its create then hooks up the event
 * recorder and adds the armature to the scene, so that stepping frames plays it. The ArmatureFiles
 * tests skip all that and hand text straight to ArmatureReader::parse, checking faults and
 * defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "engine/assets/ArmatureDataManager.h"
#include "engine/assets/ArmatureReader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

// The frame counts and rates set the timing used below: BOSS_1 lasts 48 / 24 = 2 s, or 120 game
// frames, and BOSS_HIT 12 / 24 = 0.5 s, or 30 game frames. The arm keys leave out x at frames 0
// and 48 so that the rest value can be seen at work.
const char* kArmature = R"({
  "format": "runner-armature", "version": 1, "name": "jijia",
  "sheets": ["jijia_parts.plist"],
  "bones": [
    { "name": "body", "parent": "", "frame": "jijia_body.png", "x": 0, "y": 80, "opacity": 200 },
    { "name": "arm", "parent": "body", "picture": "boss/jijia_arm.png", "x": -30, "y": 10,
      "pivotX": 0.9, "pivotY": 0.5, "z": 1 }
  ],
  "animations": [
    { "name": "BOSS_1", "frameCount": 48, "frameRate": 24, "loop": true,
      "tracks": { "arm": [ { "frame": 0, "rotation": 0 }, { "frame": 24, "rotation": -20, "x": -40 },
                           { "frame": 48, "rotation": 0 } ] } },
    { "name": "BOSS_HIT", "frameCount": 12, "frameRate": 24, "loop": false,
      "tracks": { "body": [ { "frame": 0, "opacity": 255 }, { "frame": 12, "opacity": 55 } ] } }
  ]
})";

struct Event {
    MovementEventType type;
    std::string name;
    bool operator==(const Event& o) const { return type == o.type && name == o.name; }
};

// Lets a failed comparison print readable events. The names are indexed by the enum's value, so
// their order must match MovementEventType.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    const char* names[] = {"start", "complete", "loopComplete"};
    return out << names[static_cast<int>(e.type)] << " " << e.name;
}

class Armatures : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeSolidPng("boss/jijia_parts.png", 64, 64);
        writeSolidPng("boss/jijia_arm.png", 40, 10);
        writeFile("boss/jijia_parts.plist",
                  "<plist><dict><key>frames</key><dict><key>jijia_body.png</key><dict><key>frame</key>"
                  "<string>{{0,0},{50,60}}</string><key>offset</key><string>{0,0}</string><key>rotated</"
                  "key><false/>"
                  "<key>sourceSize</key><string>{50,60}</string></dict></dict><key>metadata</key><dict>"
                  "<key>textureFileName</key><string>jijia_parts.png</string></dict></dict></plist>");
        writeFile("boss/jijia.ExportJson", kArmature);
        // Must come last: registering also loads the sheet, so the plist and its picture have to
        // exist by now.
        ArmatureDataManager::getInstance()->addArmatureFileInfo("boss/jijia.ExportJson");
    }
    Armature* create() {
        Armature* armature = Armature::create("jijia");
        // Set before any play call, since START would otherwise be missed. The callback captures
        // the fixture, whose events vector must outlive the armature's playing.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& name) {
                events.push_back({type, name});
            });
        scene->addChild(armature);
        return armature;
    }
    std::vector<Event> events;
};

TEST_F(Armatures, RegisteringLoadsTheSheetsAndBuildsTheBones) {
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("jijia_body.png"));
    Armature* armature = create();
    Node* body = armature->getBone("body");
    Node* arm = armature->getBone("arm");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(arm, nullptr);
    // The arm hangs under the body, so its position is relative to it: (-30, 10) on a body at (0,
    // 80) puts it at (-30, 90) in the armature.
    EXPECT_EQ(arm->getParent(), body);
    EXPECT_EQ(body->getPosition(), Vec2(0, 80));
    EXPECT_EQ(arm->getPosition(), Vec2(-30, 10));
    EXPECT_EQ(armature->getBone("nobody"), nullptr);
    // Both pictures are drawn: the body's frame and the arm's picture.
    EXPECT_EQ(drawNow().size(), 2u);
}

TEST_F(Armatures, ALoopingAnimationReportsStartThenEachPass) {
    create()->getAnimation()->play("BOSS_1");
    stepFrames(60 * 2 * 2 + 5); // a pass is 2 s: a little more than two passes
    // The 245 frames contain the pass ends at 120 and 240 but not the one at 360. A looping
    // animation reports no COMPLETE, only LOOP_COMPLETE for each pass.
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::START, "BOSS_1"},
                                          {MovementEventType::LOOP_COMPLETE, "BOSS_1"},
                                          {MovementEventType::LOOP_COMPLETE, "BOSS_1"}}));
}

TEST_F(Armatures, AOneShotCompletesOnceAndHoldsItsLastFrame) {
    Armature* armature = create();
    // Index 1 is BOSS_HIT, the second animation in the file. It ends after 30 of the 60 frames,
    // which leaves 30 more in which a repeated COMPLETE would show up.
    armature->getAnimation()->playWithIndex(1);
    stepFrames(60);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::START, "BOSS_HIT"},
                                          {MovementEventType::COMPLETE, "BOSS_HIT"}}));
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    // The bone is a plain node and its picture is the first child, which the cast relies on. The
    // 55 comes from the last key at frame 12, not from the bone's rest opacity of 200.
    auto* body = static_cast<Sprite*>(armature->getBone("body")->getChildren().front());
    EXPECT_EQ(body->getOpacity(), 55);
}

TEST_F(Armatures, ACallbackCanChainTheNextAnimation) {
    Armature* armature = create();
    // Takes the place of the recorder set by create, so it has to record the events itself.
    armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* who, MovementEventType type, const std::string& name) {
            events.push_back({type, name});
            if (type == MovementEventType::COMPLETE)
                who->getAnimation()->play("BOSS_1");
        });
    armature->getAnimation()->play("BOSS_HIT");
    // BOSS_HIT ends near frame 30, so BOSS_1 gets about 30 of its 120 frames and cannot report a
    // pass yet. Its START must come after the COMPLETE whose callback asked for it.
    stepFrames(60);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::START, "BOSS_HIT"},
                                          {MovementEventType::COMPLETE, "BOSS_HIT"},
                                          {MovementEventType::START, "BOSS_1"}}));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "BOSS_1");
}

TEST_F(Armatures, KeyFramesAreInterpolatedAndMissingFieldsRest) {
    Armature* armature = create();
    armature->getAnimation()->play("BOSS_1");
    Node* arm = armature->getBone("arm");
    // At game frame 15 the animation is at 15 * 24 / 60 = 6, a quarter of the way to the key at
    // 24. Rotation is then -20 / 4 = -5, and x goes from the rest value -30 a quarter of the way
    // to -40, giving -32.5.
    struct Case {
        int frames; // game frames at 60 per second; the animation runs at 24
        float rotation, x;
    } const cases[] = {
        {0, 0, -30},    {15, -5, -32.5f}, // animation frame 6
        {30, -10, -35},                   // frame 12
        {60, -20, -40},                   // frame 24
        {90, -10, -35},                   // frame 36: halfway back, x from the key towards the rest value
    };
    int stepped = 0;
    for (const Case& c : cases) {
        // The frames in the table are counted from the start, so only the difference is stepped.
        // The first case steps none, which checks that play sets the opening pose by itself.
        stepFrames(c.frames - stepped);
        stepped = c.frames;
        EXPECT_NEAR(arm->getRotation(), c.rotation, 0.05f) << c.frames;
        EXPECT_NEAR(arm->getPositionX(), c.x, 0.05f) << c.frames;
    }
    armature->getAnimation()->stop();
    const float held = arm->getRotation();
    // Twenty more frames would take a playing animation from frame 36 to 44 and the rotation from
    // -10 to about -3.3, so a stop that did nothing would be noticed.
    stepFrames(20);
    EXPECT_EQ(arm->getRotation(), held) << "a stopped armature keeps its pose";
}

TEST_F(Armatures, UnknownNamesLogOnceAndPlayNothing) {
    LogLines log;
    // An unregistered name still gives an armature, not null, and calling play on it must be
    // harmless.
    Armature* ghost = Armature::create("ghost");
    ASSERT_NE(ghost, nullptr);
    ghost->getAnimation()->play("RUN");
    Armature* armature = create();
    armature->getAnimation()->play("DANCE");
    // The repeated call is what tests the logging: two failed plays of one name must leave a
    // single line.
    armature->getAnimation()->play("DANCE");
    stepFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.countContaining({"ghost", "not registered"}), 1);
    EXPECT_EQ(log.countContaining({"jijia", "DANCE"}), 1);
}

TEST(ArmatureFiles, ABrokenFileGivesOneLineNamingFileAndFault) {
    // A valid opening, left unclosed after its comma, so that each case using it adds one faulty
    // part and the closing brace.
    const std::string head = R"({"format":"runner-armature","version":1,"name":"a",)";
    // Each text has one fault, so the message expected is clear. In the ancestor case, for
    // example, b and c name each other: both parents exist, so only following the chain reveals
    // the loop.
    struct Case {
        std::string text;
        const char* fault;
    } const cases[] = {
        {"{\"format\":", "not an armature file"},
        {"[]", "top level is not an object"},
        {R"({"format":"other","version":1,"name":"a"})", "\"format\""},
        {R"({"format":"runner-armature","version":2,"name":"a"})", "version 2"},
        {R"({"format":"runner-armature","version":1})", "no name"},
        {head + R"("bones":[{"name":"b","parent":"nobody"}]})", "unknown parent"},
        {head + R"("bones":[{"name":"b","parent":"c"},{"name":"c","parent":"b"}]})", "own ancestor"},
        {head + R"("bones":[{"name":"b"},{"name":"b"}]})", "two bones"},
        {head + R"("bones":[{"name":"b","x":"left"}]})", "\"x\" is not a number"},
        {head + R"("sheets":["../../x.plist"]})", "outside the asset root"},
        {head + R"("animations":[{"name":"A","frameCount":4,"frameRate":0}]})", "frame rate out of range"},
        {head + R"("animations":[{"name":"A","frameCount":4,"frameRate":5000}]})", "frame rate out of range"},
        {head + R"("animations":[{"name":"A","frameCount":4,"tracks":{"ghost":[]}}]})", "unknown bone"},
        {head +
             R"("bones":[{"name":"b"}],"animations":[{"name":"A","frameCount":4,"tracks":{"b":[{"frame":3},{"frame":1}]}}]})",
         "increasing order"},
        {head +
             R"("bones":[{"name":"b"}],"animations":[{"name":"A","frameCount":4,"tracks":{"b":[{"frame":9}]}}]})",
         "\"frame\""},
        {head + R"("animations":[{"name":"A","frameCount":4,"loop":"yes"}]})", "\"loop\""},
    };
    for (const Case& c : cases) {
        LogLines log;
        ArmatureData data;
        EXPECT_FALSE(ArmatureReader::parse(c.text.data(), c.text.size(), "boss/x.ExportJson", data))
            << c.fault;
        // A failed parse must hand back nothing half read, even where the name "a" was valid and
        // came before the fault.
        EXPECT_TRUE(data.bones.empty() && data.name.empty()) << c.fault;
        // An ASSERT, since the message on the next check reads lines[0], which needs at least one
        // entry.
        ASSERT_EQ(log.lines.size(), 1u) << c.fault;
        EXPECT_EQ(log.countContaining({"boss/x.ExportJson", c.fault}), 1) << log.lines[0];
    }
}

TEST(ArmatureFiles, MissingFieldsTakeTheirDocumentedDefaults) {
    const std::string text = R"({"format":"runner-armature","version":1,"name":"a","bones":[{"name":"b"}],
        "animations":[{"name":"A","frameCount":4}]})";
    ArmatureData data;
    ASSERT_TRUE(ArmatureReader::parse(text.data(), text.size(), "x.ExportJson", data));
    const ArmatureBoneData& b = data.bones.at(0);
    // Compared as one list, so the order of the fields must match the order of the defaults:
    // scales are 1, opacity is 255 and the pivot is the middle, with the rest 0.
    EXPECT_EQ((std::vector<float>{b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.opacity, b.pivotX, b.pivotY}),
              (std::vector<float>{0, 0, 0, 1, 1, 255, 0.5f, 0.5f}));
    EXPECT_EQ(b.z, 0);
    EXPECT_FALSE(data.animations.at(0).loop);
}

} // namespace
