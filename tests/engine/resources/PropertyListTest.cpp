/*
 * Checks the path from property-list text to sprite frames. Value converts between types,
 * PlistReader turns text into a ValueMap of such values, and SpriteFrameCache reads a sheet file
 * into named frames that point into a cached texture. The first tests work on text in memory; the
 * SpriteSheets tests write a picture and its sheet to disk and then ask the cache for frames by
 * name. Faults must leave the output empty or clipped and log one line naming the file or frame.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ResourceFixture.h"
#include "engine/assets/PlistReader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Value.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

// Integers are cut towards zero, so 3.7 gives 3 and -1.25 gives -1. The truth value comes from the
// number itself and not from its integer: 0.5 is 0 as an int yet true. Text that is no number
// reads as 0 and false. 1e300 stops at the largest int, but gives 0 as a float.
TEST(ValueReading, ConvertsTheWayDataFilesMeanIt) {
    struct Case {
        Value value;
        int asInt;
        float asFloat;
        const char* asString;
        bool asBool;
    } const cases[] = {
        {Value(12), 12, 12.0f, "12", true},
        {Value(3.7), 3, 3.7f, "3.7", true},
        {Value(0.5f), 0, 0.5f, "0.5", true},
        {Value("42"), 42, 42.0f, "42", true},
        {Value("-1.25"), -1, -1.25f, "-1.25", true},
        {Value("ground"), 0, 0.0f, "ground", false},
        {Value(true), 1, 1.0f, "true", true},
        {Value(), 0, 0.0f, "", false},
        {Value(1e300), 2147483647, 0.0f, "1e+300", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.asString;
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat) << c.asString;
        EXPECT_EQ(c.value.asString(), c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.asString;
    }
}

bool parse(const std::string& text, ValueMap& out) {
    // The path only serves to name the source in log lines; the data comes from the text, so no
    // such file has to exist.
    return PlistReader::parse(text.data(), text.size(), "effect/x.plist", out);
}

TEST(PropertyLists, ReadsEveryKindOfValue) {
    ValueMap out;
    // Line breaks and indentation between the elements are part of this text and must not turn
    // into values.
    ASSERT_TRUE(parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>i</key><integer>-3</integer><key>r</key><real>2.5</real><key>s</key><string>a b</string>
        <key>t</key><true/><key>f</key><false/>
        <key>list</key><array><integer>1</integer><string>x</string></array>
        <key>nested</key><dict><key>k</key><string>v</string></dict>
        </dict></plist>)",
                      out));
    EXPECT_EQ(out["i"].asInt(), -3);
    EXPECT_FLOAT_EQ(out["r"].asFloat(), 2.5f);
    EXPECT_EQ(out["s"].asString(), "a b");
    EXPECT_TRUE(out["t"].asBool());
    EXPECT_FALSE(out["f"].asBool());
    // Stops the test here if the array is too short, since the next line reads its second element.
    ASSERT_EQ(out["list"].asValueVector().size(), 2u);
    EXPECT_EQ(out["list"].asValueVector()[1].asString(), "x");
    EXPECT_EQ(out["nested"].asValueMap().at("k").asString(), "v");
}

TEST(PropertyLists, ABrokenFileGivesOneLineNamingFileAndFault) {
    // Two rows are broken as XML, the unclosed string and the empty text. The other three are good
    // XML in the wrong shape for a property list.
    struct Case {
        const char* text;
        const char* fault;
    } const cases[] = {
        {"<plist><dict><key>a</key><string>unclosed</dict></plist>", "XML error"},
        {"<plist><array/></plist>", "no top-level <dict>"},
        {"<plist><dict><string>no key</string></dict></plist>", "without a key"},
        {"<plist><dict><key>a</key><blob/></dict></plist>", "unknown element <blob>"},
        {"", "XML error"},
    };
    for (const Case& c : cases) {
        LogLines log;
        // The old entry shows that a failed parse empties the map, even where the fault comes
        // after parsing has begun.
        ValueMap out{{"stale", Value(1)}};
        EXPECT_FALSE(parse(c.text, out)) << c.text;
        EXPECT_TRUE(out.empty()) << c.text;
        // Must stop on failure, because the message below reads the first line.
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_EQ(log.countContaining({"effect/x.plist", c.fault}), 1) << log.lines[0];
    }
}

TEST(PropertyLists, DeepNestingIsRefusedNotRecursedInto) {
    std::string text = "<plist><dict><key>a</key>";
    // All 200 arrays are closed again, so the text is well formed and depth is the only reason to
    // refuse it. A reader calling itself once per level would let the file decide how much stack
    // is used.
    for (int i = 0; i < 200; ++i)
        text += "<array>";
    for (int i = 0; i < 200; ++i)
        text += "</array>";
    text += "</dict></plist>";
    LogLines log;
    ValueMap out;
    EXPECT_FALSE(parse(text, out));
    EXPECT_EQ(log.countContaining({"nested too deeply"}), 1);
}

class SpriteSheets : public ResourceTest {
  protected:
    // Builds one entry of the "frames" dictionary. Rectangles are written as "{{x,y},{w,h}}",
    // points and sizes as "{a,b}"; entries are simply joined before they go to writeSheet.
    static std::string frameEntry(const char* name, const char* frame, const char* offset, const char* source,
                                  bool rotated = false) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + frame +
               "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
               (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + source +
               "</string></dict>";
    }
    // The texture name is relative to the sheet's own folder: "hero1F.png" in "hero/hero1F.plist"
    // means "hero/hero1F.png".
    void writeSheet(const std::string& path, const std::string& frames, const std::string& textureFile) {
        writeFile(path, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
                            frames +
                            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                            "<key>textureFileName</key><string>" +
                            textureFile + "</string></dict></dict></plist>");
    }
};

TEST_F(SpriteSheets, FramesGiveTheirRectanglesOffsetsAndSizes) {
    writeSolidPng("hero/hero1F.png", 128, 64);
    writeSheet("hero/hero1F.plist",
               frameEntry("run_1.png", "{{0,0},{72,60}}", "{0,0}", "{72,60}") +
                   frameEntry("run_2.png", "{{74,2},{40,30}}", "{2,-3}", "{48,40}") +
                   frameEntry("turned.png", "{{120,0},{10,2}}", "{0,0}", "{10,2}", true),
               "hero1F.png");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("hero/hero1F.plist");
    struct Case {
        const char* name;
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated;
    } const cases[] = {
        {"run_1.png", Rect(0, 0, 72, 60), Vec2(0, 0), Size(72, 60), false},
        {"run_2.png", Rect(74, 2, 40, 30), Vec2(2, -3), Size(48, 40), false},
        {"turned.png", Rect(120, 0, 10, 2), Vec2(0, 0), Size(10, 2), true},
    };
    // No test code loads this picture, so finding it shows that adding the sheet brought it into
    // the texture cache.
    Texture* sheet = TextureCache::getInstance()->getTextureForKey("hero/hero1F.png");
    ASSERT_NE(sheet, nullptr);
    for (const Case& c : cases) {
        SpriteFrame* frame = cache->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getTexture(), sheet) << c.name;
    }
}

// Both sheets define "shared.png" and the later one replaces the earlier. The second also names
// "two.png" inside, but the picture passed to the call takes precedence over it.
TEST_F(SpriteSheets, NamesAreGlobalAndTheGivenPictureWins) {
    writeSolidPng("a/one.png", 16, 16);
    writeSolidPng("b/two.png", 32, 32);
    writeSolidPng("b/other.png", 64, 64);
    writeSheet("a/one.plist", frameEntry("shared.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}"), "one.png");
    writeSheet("b/two.plist", frameEntry("shared.png", "{{4,4},{8,8}}", "{0,0}", "{8,8}"), "two.png");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("a/one.plist");
    cache->addSpriteFramesWithFile("b/two.plist", "b/other.png");
    SpriteFrame* frame = cache->getSpriteFrameByName("shared.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect().origin, Vec2(4, 4));
    // The three pictures differ in width, so 64 can only be "b/other.png"; 32 would mean the
    // sheet's own name was used.
    EXPECT_EQ(frame->getTexture()->getWidth(), 64);
}

TEST_F(SpriteSheets, AFrameReachingOutsideItsPictureIsClippedWithOneLine) {
    writeSolidPng("s/pic.png", 20, 20);
    // From x = 10 only 10 of the 30 columns fit into a picture 20 wide, so the width is cut to 10.
    // Downwards 10 + 5 = 15 fits, so the height stays 5.
    writeSheet("s/pic.plist", frameEntry("big.png", "{{10,10},{30,5}}", "{0,0}", "{30,5}"), "pic.png");
    LogLines log;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("s/pic.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("big.png")->getRect(),
              Rect(10, 10, 10, 5));
    EXPECT_EQ(log.countContaining({"s/pic.plist", "big.png", "outside"}), 1);
}

TEST_F(SpriteSheets, MissingSheetsAndNamesLogOnceAndAddNothing) {
    LogLines log;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("hero/none.plist");
    // The cache is shared through getInstance, so this also relies on every test starting with an
    // empty one.
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(cache->getSpriteFrameByName("nobody.png"), nullptr);
    // The second request must give null again, but without a second log line.
    EXPECT_EQ(cache->getSpriteFrameByName("nobody.png"), nullptr);
    EXPECT_EQ(log.countContaining({"hero/none.plist"}), 1);
    EXPECT_EQ(log.countContaining({"nobody.png"}), 1);
}

} // namespace
