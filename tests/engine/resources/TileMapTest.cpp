/*
 * Checks that tile maps written as TMX text come back as the right layers, objects, properties and
 * drawn tiles. The helpers at the top build that text: a tile list becomes bytes, is optionally
 * compressed, then turned into base64 or CSV and wrapped in a layer and a map. The fixture's
 * load() writes the text under the asset root and creates the map from it, so most tests cover the
 * path from file to sprites. Broken and missing maps are tested too, through the log lines they
 * cause and the empty map they give.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "engine/assets/TMXReader.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"

using namespace engine;
using resourcetest::LogLines;
using resourcetest::ResourceTest;

namespace {

// The tiles every encoding below must give: 4 x 3, row 0 at the top, some cells empty.
const std::vector<std::uint32_t> kTiles = {1, 2, 0, 3, 0, 0, 4, 0, 2, 2, 2, 5};

// Three bytes form one 24-bit number that is cut into four 6-bit digits. Bytes missing at the end
// count as zero, and their digits become '='. A single byte 1 gives n = 0x010000, so the digits
// are 0 and 16 and the text is "AQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Tile numbers are stored as four bytes, lowest first, whatever the byte order of the machine:
// 0x80000001 becomes 01 00 00 80. The 12 tiles of a full layer make 48 bytes.
std::vector<std::uint8_t> littleEndian(const std::vector<std::uint32_t>& gids) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(gid >> shift));
    }
    return bytes;
}

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& in, bool gzip) {
    z_stream stream{};
    // A window size of 15 bits gives a zlib stream. Adding 16 asks zlib for a gzip header and
    // trailer around the same deflate data.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after the init because it depends on the stream's settings. With that
    // much room, the single Z_FINISH call below can write the whole stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, in.size()) + 32);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case, so it is cut to the bytes really written. The total
    // is read before deflateEnd, while the stream is still live.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string csv(const std::vector<std::uint32_t>& gids) {
    // The line breaks at both ends make the reader cope with white space around the numbers. No
    // comma follows the last one: {7, 0} gives "7,0" between two breaks.
    std::string out = "\n";
    for (std::size_t i = 0; i < gids.size(); ++i)
        out += std::to_string(gids[i]) + (i + 1 < gids.size() ? "," : "\n");
    return out;
}

std::string dataElement(const std::string& encoding, const std::string& compression,
                        const std::vector<std::uint32_t>& gids) {
    // The raw bytes serve only the base64 forms. CSV is built from the numbers themselves and
    // ignores the compression argument.
    const std::vector<std::uint8_t> raw = littleEndian(gids);
    if (encoding == "csv")
        return "<data encoding=\"csv\">" + csv(gids) + "</data>";
    if (compression.empty())
        return "<data encoding=\"base64\">\n   " + base64(raw) + "\n  </data>";
    return "<data encoding=\"base64\" compression=\"" + compression + "\">" +
           base64(compress(raw, compression == "gzip")) + "</data>";
}

// A 4 x 3 map of 32-unit tiles (so 96 units high) with one embedded tileset.
std::string mapWith(const std::string& body, int width = 4, int height = 3) {
    // The 96 x 64 picture holds 3 x 2 tiles, so this tileset owns GIDs 1 to 6 and a further one
    // can start at 7. The width and height arguments change only the map element; layers built by
    // layer() stay 4 x 3.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
           " <tileset firstgid=\"1\" name=\"road\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"6\" "
           "columns=\"3\">\n"
           "  <image source=\"road.png\" width=\"96\" height=\"64\"/>\n </tileset>\n" +
           body + "</map>\n";
}

std::string layer(const std::string& name, const std::string& data) {
    // The size is fixed at 4 x 3, so data with more or fewer than 12 tiles contradicts it. The
    // broken map cases rely on that.
    return " <layer id=\"1\" name=\"" + name + "\" width=\"4\" height=\"3\">\n  " + data + "\n </layer>\n";
}

class TileMaps : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The tileset names its picture road.png, which is looked up beside the map file. With
        // maps saved under map/, that resolves to map/road.png.
        writeSolidPng("map/road.png", 96, 64);
    }
    TMXTiledMap* load(const std::string& text, const std::string& path = "map/piece.tmx") {
        // The file is written anew on each call, so a test can load several texts in turn under
        // one path.
        writeFile(path, text);
        return TMXTiledMap::create(path);
    }
};

TEST_F(TileMaps, EveryLayerEncodingGivesTheSameTiles) {
    struct Case {
        const char* encoding;
        const char* compression;
    } const cases[] = {{"csv", ""}, {"base64", ""}, {"base64", "zlib"}, {"base64", "gzip"}};
    for (const Case& c : cases) {
        // A new collector per case starts with no lines, so a message from one encoding cannot be
        // blamed on the next.
        LogLines log;
        TMXTiledMap* map = load(mapWith(layer("coin", dataElement(c.encoding, c.compression, kTiles))));
        TMXLayer* coins = map->getLayer("coin");
        ASSERT_NE(coins, nullptr) << c.encoding << c.compression;
        std::vector<std::uint32_t> read;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                read.push_back(coins->getTileGIDAt(column, row));
        EXPECT_EQ(read, kTiles) << c.encoding << " " << c.compression;
        // The streamed message is evaluated only when the check fails, and then there is a first
        // line to show.
        EXPECT_TRUE(log.lines.empty()) << c.encoding << c.compression << ": " << log.lines.front();
    }
}

TEST_F(TileMaps, FlipFlagsAreNotPartOfTheTileNumber) {
    std::vector<std::uint32_t> flipped = kTiles;
    // The top three bits of a GID are flip flags. Cell 0 becomes 0x80000001 and cell 3 becomes
    // 0x60000003, yet they must read back as 1 and 3, or the tile lookup would go far beyond the
    // tileset.
    flipped[0] |= 0x80000000u;
    flipped[3] |= 0x40000000u | 0x20000000u;
    TMXTiledMap* map = load(mapWith(layer("l", dataElement("base64", "zlib", flipped))));
    EXPECT_EQ(map->getLayer("l")->getTileGIDAt(0, 0), 1u);
    EXPECT_EQ(map->getLayer("l")->getTileGIDAt(3, 0), 3u);
}

TEST_F(TileMaps, ObjectsReportTheirLowerLeftCornerWithYUp) {
    // 480 units high: 15 rows of 32.
    const std::string objects =
        " <objectgroup id=\"2\" name=\"road\">\n"
        "  <object id=\"1\" type=\"ground\" x=\"10\" y=\"100\" width=\"60\" height=\"40\"/>\n"
        "  <object id=\"2\" x=\"0\" y=\"440\" width=\"1400\" height=\"40\"/>\n"
        "  <object id=\"3\" name=\"cat\" gid=\"2\" x=\"200.5\" y=\"300\" width=\"32\" height=\"32\"/>\n"
        "  <object id=\"4\" class=\"platform\" x=\"5\" y=\"0\" width=\"8\" height=\"8\"/>\n"
        " </objectgroup>\n";
    // The file measures y downwards to an object's top edge, so the result is 480 - y - height:
    // 480 - 100 - 40 = 340 for the first. The object with a gid is already measured to its bottom,
    // so 480 - 300 = 180.
    TMXTiledMap* map = load(mapWith(objects, 44, 15));
    const std::vector<ValueMap>& road = map->getObjectGroup("road")->getObjects();
    // Stops the test on a wrong count, because the loop below uses the same index for the objects
    // and the four expected rows.
    ASSERT_EQ(road.size(), 4u);
    struct Expected {
        float x, y, width, height;
        const char* type;
        const char* name;
    } const expected[] = {
        {10, 340, 60, 40, "ground", ""},
        {0, 0, 1400, 40, "", ""},
        {200.5f, 180, 32, 32, "", "cat"}, // a tile object's y is already its bottom edge
        {5, 472, 8, 8, "platform", ""},
    };
    for (std::size_t i = 0; i < road.size(); ++i) {
        const ValueMap& o = road[i];
        EXPECT_FLOAT_EQ(o.at("x").asFloat(), expected[i].x) << i;
        EXPECT_FLOAT_EQ(o.at("y").asFloat(), expected[i].y) << i;
        EXPECT_FLOAT_EQ(o.at("width").asFloat(), expected[i].width) << i;
        EXPECT_FLOAT_EQ(o.at("height").asFloat(), expected[i].height) << i;
        // The kind may be written as type or as class, and both arrive under "type". Where the
        // file gives no type or name, the entry is still there with an empty string.
        EXPECT_EQ(o.at("type").asString(), expected[i].type) << i;
        EXPECT_EQ(o.at("name").asString(), expected[i].name) << i;
    }
}

TEST_F(TileMaps, CustomPropertiesKeepTheirTypes) {
    const std::string objects = " <objectgroup id=\"2\" name=\"animal\">\n"
                                "  <object id=\"1\" name=\"bear\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">\n"
                                "   <properties>\n"
                                "    <property name=\"ID\" type=\"int\" value=\"7\"/>\n"
                                "    <property name=\"HO\" type=\"float\" value=\"0.5\"/>\n"
                                "    <property name=\"flag\" type=\"bool\" value=\"true\"/>\n"
                                "    <property name=\"note\" value=\"plain text\"/>\n"
                                "    <property name=\"long\">line one\nline two</property>\n"
                                "   </properties>\n"
                                "  </object>\n"
                                " </objectgroup>\n";
    TMXTiledMap* map = load(mapWith(objects));
    const ValueMap& bear = map->getObjectGroup("animal")->getObjects().at(0);
    // The stored type is checked as well as the value, because a string "7" might also convert to
    // the number 7.
    EXPECT_EQ(bear.at("ID").getType(), Value::Type::Int);
    EXPECT_EQ(bear.at("ID").asInt(), 7);
    EXPECT_FLOAT_EQ(bear.at("HO").asFloat(), 0.5f);
    EXPECT_TRUE(bear.at("flag").asBool());
    EXPECT_EQ(bear.at("note").asString(), "plain text");
    // A property without a value attribute takes the text inside its element, line break included.
    EXPECT_EQ(bear.at("long").asString(), "line one\nline two");
}

TEST_F(TileMaps, SizesAndTilePositionsFollowTheGrid) {
    TMXTiledMap* map = load(mapWith(layer("ground", dataElement("csv", "", kTiles))));
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(32, 32));
    TMXLayer* ground = map->getLayer("ground");
    EXPECT_EQ(ground->getLayerSize(), Size(4, 3));
    struct Case {
        int column, row;
        bool hasTile;
        Vec2 position;
    } const cases[] = {
        {0, 0, true, Vec2(0, 64)},                                               // row 0 is the top row
        {3, 2, true, Vec2(96, 0)}, {2, 0, false, Vec2()}, {4, 0, false, Vec2()}, // outside the layer
        {-1, 1, false, Vec2()},
    };
    // Rows count from the top but y goes up, so y = (3 - 1 - row) * 32, which is 64 for row 0 and
    // 0 for row 2. Cell (2, 0) lies inside the layer but holds tile 0, which means empty, so it
    // has no sprite.
    for (const Case& c : cases) {
        Sprite* tile = ground->getTileAt(c.column, c.row);
        EXPECT_EQ(tile != nullptr, c.hasTile) << c.column << "," << c.row;
        if (tile == nullptr)
            continue;
        EXPECT_EQ(tile->getPosition(), c.position);
        EXPECT_EQ(tile->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(ground->getTileAt(c.column, c.row), tile) << "the same sprite each time";
    }
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
}

TEST_F(TileMaps, TilesShowTheirPartOfTheTilesetPicture) {
    // GID 5 is the second tile of the second row in a 3-column tileset.
    TMXTiledMap* map = load(mapWith(layer("ground", dataElement("csv", "", kTiles))));
    Sprite* tile = map->getLayer("ground")->getTileAt(3, 2);
    ASSERT_NE(tile, nullptr);
    // The tileset starts at 1, so GID 5 has index 4: column 4 % 3 = 1 and row 4 / 3 = 1, which
    // puts the region at (32, 32).
    EXPECT_EQ(tile->getTextureRect(), Rect(32, 32, 32, 32));
    EXPECT_EQ(tile->getTexture(), TextureCache::getInstance()->getTextureForKey("map/road.png"));
}

TEST_F(TileMaps, ALayerDrawsAsOneRunAndHiddenTilesStayOut) {
    TMXTiledMap* map = load(mapWith(layer("coin", dataElement("csv", "", kTiles))));
    scene->addChild(map);
    // Four of the 12 entries in kTiles are 0 and draw nothing, which leaves 8 quads.
    const std::size_t filled = 8;
    EXPECT_EQ(drawNow().size(), filled);

    TMXLayer* coins = map->getLayer("coin");
    coins->getTileAt(0, 0)->setVisible(false);
    // Asking for a tile's sprite must neither drop its quad nor draw it a second time; the count
    // below would show either.
    coins->getTileAt(3, 2); // handed out but still shown
    const DrawList& list = drawNow();
    EXPECT_EQ(list.size(), filled - 1);
    const Texture* texture = TextureCache::getInstance()->getTextureForKey("map/road.png");
    for (const Quad& quad : list.quads())
        EXPECT_EQ(quad.texture, texture);
    // The hidden tile's corner (0, 64) appears in no quad.
    for (const Quad& quad : list.quads()) {
        EXPECT_FALSE(quad.v[Quad::BottomLeft].x == 0.0f && quad.v[Quad::BottomLeft].y == 64.0f);
    }
    stepFrames(2);
    EXPECT_FALSE(coins->getTileAt(0, 0)->isVisible()) << "a hidden tile stays hidden";
    EXPECT_EQ(drawNow().size(), filled - 1);
}

TEST_F(TileMaps, ExternalTilesetsFindTheirPictureBesideTheTilesetFile) {
    writeSolidPng("pics/coin.png", 32, 32);
    writeFile(
        "tiles/coin.tsx",
        "<?xml version=\"1.0\"?><tileset name=\"coin\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"1\" "
        "columns=\"1\"><image source=\"../pics/coin.png\" width=\"32\" height=\"32\"/></tileset>");
    // Each path is relative to the file that names it: from map/ the tileset is tiles/coin.tsx,
    // and from tiles/ its picture is pics/coin.png. Resolving the picture from the map's folder
    // would give the same result here, since both folders sit directly under the root.
    const std::string body = " <tileset firstgid=\"7\" source=\"../tiles/coin.tsx\"/>\n" +
                             layer("coin", dataElement("csv", "", {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    LogLines log;
    TMXTiledMap* map = load(mapWith(body));
    Sprite* coin = map->getLayer("coin")->getTileAt(0, 0);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getTexture(), TextureCache::getInstance()->getTextureForKey("pics/coin.png"));
    // The same layer mixes both tilesets: GID 7 falls to the external one, while GID 1 still
    // belongs to the embedded road.
    EXPECT_EQ(map->getLayer("coin")->getTileAt(3, 2)->getTexture(),
              TextureCache::getInstance()->getTextureForKey("map/road.png"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TileMaps, TilesetPicturesOutsideTheRootAreRefused) {
    const std::string text =
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
        "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\">"
        "<image source=\"../../outside.png\" width=\"8\" height=\"8\"/></tileset></map>";
    TMXMapInfo info;
    LogLines log;
    // The reader gets the text directly, so no map file is written, and the path serves for
    // resolving names and for the log. From map/, the first ".." reaches the root and the second
    // leaves it. Parsing still succeeds; only the picture path is left empty.
    ASSERT_TRUE(TMXReader::parse(text.data(), text.size(), "map/p.tmx", info, nullptr));
    ASSERT_EQ(info.tilesets.size(), 1u);
    EXPECT_TRUE(info.tilesets[0].imagePath.empty());
    EXPECT_EQ(log.countContaining({"map/p.tmx", "../../outside.png", "outside the asset root"}), 1);
}

TEST_F(TileMaps, ABrokenMapGivesOneLineNamingFileAndFaultAndAnEmptyMap) {
    const std::vector<std::uint32_t> tooFew(kTiles.begin(), kTiles.end() - 1);
    std::vector<std::uint8_t> truncated = compress(littleEndian(kTiles), false);
    // Half a zlib stream still starts with a valid header but ends too early, so the fault shows
    // up only while unpacking.
    truncated.resize(truncated.size() / 2);
    struct Case {
        std::string text;
        const char* fault;
    } const cases[] = {
        {"<map><layer>", "XML error"},
        {"<tileset/>", "no <map> element"},
        {mapWith(layer("l", dataElement("csv", "", tooFew))), "fewer tiles"},
        {mapWith(layer("l", "<data encoding=\"csv\">1,2,x</data>")), "other than tile numbers"},
        {mapWith(layer("l", "<data encoding=\"base64\">AAAA!!</data>")), "broken base64"},
        {mapWith(
             layer("l", "<data encoding=\"base64\" compression=\"zlib\">" + base64(truncated) + "</data>")),
         "zlib"},
        {mapWith(layer("l", "<data encoding=\"base64\" compression=\"zstd\">AAAA</data>")),
         "unsupported compression"},
        {mapWith(layer("l", dataElement("base64", "gzip", std::vector<std::uint32_t>(13, 1)))),
         "more tile data"},
        {"<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
         "isometric"},
        {"<map width=\"-4\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "impossible map"},
        {"<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"><layer "
         "name=\"big\"/></map>",
         "impossible size"},
    };
    // Each text has one kind of fault, and its log line must contain both the path and the given
    // words. The tile counts miss 12 by one on either side, with 11 and 13. The largest map asks
    // for 100000 * 100000 cells, which is more than 32 bits can count.
    for (const Case& c : cases) {
        LogLines log;
        TMXTiledMap* map = load(c.text, "map/bad.tmx");
        ASSERT_NE(map, nullptr) << c.fault;
        EXPECT_EQ(map->getChildrenCount(), 0u) << c.fault;
        EXPECT_EQ(map->getMapSize(), Size(0, 0)) << c.fault;
        // A group that does not exist can still be asked for its objects and gives an empty list,
        // so callers need no null check here, unlike with getLayer.
        EXPECT_TRUE(map->getObjectGroup("road")->getObjects().empty());
        EXPECT_EQ(log.countContaining({"map/bad.tmx", c.fault}), 1)
            << c.fault << ": " << (log.lines.empty() ? "" : log.lines.front());
    }
}

TEST_F(TileMaps, AMissingMapIsAnEmptyMap) {
    LogLines log;
    TMXTiledMap* map = TMXTiledMap::create("map/none.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLayer("coin"), nullptr);
    EXPECT_TRUE(map->getObjectGroup("road")->getObjects().empty());
    // A missing file ends in the same empty map as a broken one, and the log line names the path,
    // so the two can be told apart.
    EXPECT_EQ(log.countContaining({"map/none.tmx", "missing"}), 1);
}

} // namespace
