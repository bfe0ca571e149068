// Loading one map piece the way the run does when it lays the next stretch of road: a
// 1400 x 480 TMX file (35 x 12 tiles of 40) with three tile layers in three encodings and 60
// objects with their properties. Pictures are already in the texture cache, as they are after
// the first piece of a run.
#include <benchmark/benchmark.h>

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TMXReader.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/scene/TMXTiledMap.h"

namespace {

// The XML built below spells 35, 12 and 40 out as text, so changing a constant here means changing
// those literals too; otherwise a layer holds more or fewer gids than its declared width and
// height call for.
constexpr int kColumns = 35;
constexpr int kRows = 12;
constexpr int kTile = 40;
constexpr int kObjects = 60;

// Turns each three bytes into four digits of six bits. A short last group is padded with '=': the
// single byte 0x01 gives n = 0x010000, so the digits are 0 and 16, and the result is "AQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero, so the last group can be shifted like a full one.
        const std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Lays the gids out as TMX tile data, four bytes each with the lowest first whatever the machine's
// byte order (13 becomes 0D 00 00 00), then deflates them in a single call.
std::vector<std::uint8_t> compressed(const std::vector<std::uint32_t>& gids, bool gzip) {
    std::vector<std::uint8_t> raw;
    for (std::uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8)
            raw.push_back(static_cast<std::uint8_t>(gid >> shift));
    z_stream stream{};
    // Window bits of 15 give a zlib header and trailer; adding 16 makes zlib write the gzip
    // wrapper instead. The choice must match the compression attribute the caller puts on the
    // layer.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, because deflate is called just once with Z_FINISH and no loop would
    // hand it more output space.
    std::vector<std::uint8_t> out(deflateBound(&stream, raw.size()) + 32);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer down to the bytes really written, so no trailing zeros get into the base64
    // text.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string layerXml(const char* name, const std::string& data) {
    return std::string(" <layer name=\"") + name + "\" width=\"35\" height=\"12\">\n  " + data +
           "\n </layer>\n";
}

std::string pieceXml() {
    std::vector<std::uint32_t> ground(kColumns * kRows, 0), coins(kColumns * kRows, 0),
        decor(kColumns * kRows, 0);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int i = row * kColumns + column;
            // Fills the bottom three rows except columns 4, 13, 22 and 31, which stay 0, the empty
            // gid. The gids run from 1 to 9: row 10, column 5 gives 1 + 3 + 2 = 6.
            if (row >= 9 && column % 9 != 4)
                ground[i] = 1 + (row - 9) * 3 + column % 3;
            // 13 is the firstgid of the coin tileset, just after the road tileset's 1 to 12, so
            // this layer draws from the second picture.
            if (row == 6 && column % 2 == 0)
                coins[i] = 13;
            if (row == 8 && column % 5 == 1)
                decor[i] = 10;
        }
    std::string csv;
    for (std::size_t i = 0; i < ground.size(); ++i)
        csv += std::to_string(ground[i]) + (i + 1 < ground.size() ? "," : "");
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
        "renderorder=\"right-down\" width=\"35\" height=\"12\" tilewidth=\"40\" tileheight=\"40\" "
        "infinite=\"0\">\n"
        " <tileset firstgid=\"1\" name=\"road\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"12\" "
        "columns=\"3\">\n"
        "  <image source=\"road.png\" width=\"120\" height=\"160\"/>\n </tileset>\n"
        " <tileset firstgid=\"13\" name=\"coin\" tilewidth=\"40\" tileheight=\"40\" tilecount=\"1\" "
        "columns=\"1\">\n"
        "  <image source=\"coin.png\" width=\"40\" height=\"40\"/>\n </tileset>\n";
    xml += layerXml("ground", "<data encoding=\"csv\">\n" + csv + "\n</data>");
    xml += layerXml("coin", "<data encoding=\"base64\" compression=\"zlib\">" +
                                base64(compressed(coins, false)) + "</data>");
    xml += layerXml("decor", "<data encoding=\"base64\" compression=\"gzip\">" +
                                 base64(compressed(decor, true)) + "</data>");
    const char* groups[] = {"road", "roadblock", "animal"};
    for (int g = 0; g < 3; ++g) {
        xml += std::string(" <objectgroup name=\"") + groups[g] + "\">\n";
        for (int i = 0; i < kObjects / 3; ++i) {
            // Ids stay unique across the groups: 1 to 20, 101 to 120 and 201 to 220.
            const int id = g * 100 + i + 1;
            // With 20 objects a group, x runs from 0 to 1330, so the last one, 60 wide, ends at
            // 1390, inside the 1400 of the map. y cycles through 300, 310, 320 and 330.
            xml += "  <object id=\"" + std::to_string(id) + "\" name=\"o" + std::to_string(id) +
                   "\" type=\"ground\" x=\"" + std::to_string(i * 70) + "\" y=\"" +
                   std::to_string(300 + i % 4 * 10) +
                   "\" width=\"60\" height=\"40\">\n   <properties>\n"
                   "    <property name=\"AN\" type=\"float\" value=\"0\"/>\n"
                   "    <property name=\"HO\" type=\"float\" value=\"0.5\"/>\n"
                   "    <property name=\"ID\" type=\"int\" value=\"" +
                   std::to_string(1 + i % 20) +
                   "\"/>\n"
                   "    <property name=\"MO\" type=\"float\" value=\"0\"/>\n"
                   "    <property name=\"RO\" type=\"float\" value=\"0\"/>\n"
                   "    <property name=\"VE\" type=\"float\" value=\"0\"/>\n"
                   "   </properties>\n  </object>\n";
        }
        xml += " </objectgroup>\n";
    }
    return xml + "</map>\n";
}

void writePicture(const std::filesystem::path& path, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 200);
    stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4);
}

// Writes the piece and its pictures once into a temp asset root.
const std::string& pieceText() {
    // A static local, so the set-up runs on the first call only, whichever benchmark a filter lets
    // run first.
    static const std::string text = [] {
        // mkdtemp overwrites the X's in place, hence a mutable string that afterwards holds the
        // real folder name.
        std::string folder = (std::filesystem::temp_directory_path() / "runner-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        const std::filesystem::path root(folder);
        std::filesystem::create_directories(root / "map");
        const std::string xml = pieceXml();
        std::ofstream(root / "map" / "piece.tmx") << xml;
        writePicture(root / "map" / "road.png", 120, 160);
        writePicture(root / "map" / "coin.png", 40, 40);
        engine::FileUtils::getInstance()->setAssetRoot(folder);
        // The atexit handler must be a plain function pointer, so its lambda can't capture; it
        // reaches the path through this static. Being constructed before the handler is
        // registered, the string is still alive when the handler runs.
        static const std::string toRemove = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(toRemove, ignored);
        });
        // Needs the asset root set above, since the path is relative to it.
        engine::TextureCache::getInstance()->addImage("map/road.png");
        engine::TextureCache::getInstance()->addImage("map/coin.png");
        return xml;
    }();
    return text;
}

void BM_LoadMapPiece(benchmark::State& state) {
    pieceText();
    for (auto _ : state) {
        engine::TMXTiledMap* map = engine::TMXTiledMap::create("map/piece.tmx");
        benchmark::DoNotOptimize(map->getObjectGroup("animal")->getObjects().size());
        // Part of the timed work: it keeps the maps of earlier iterations from piling up in the
        // pool.
        engine::AutoreleasePool::getInstance().clear();
    }
}
BENCHMARK(BM_LoadMapPiece)->Unit(benchmark::kMicrosecond);

void BM_ParseMapPiece(benchmark::State& state) {
    const std::string& text = pieceText();
    for (auto _ : state) {
        // A fresh result for each pass, so layers from one parse don't add to the next.
        engine::TMXMapInfo info;
        engine::TMXReader::parse(text.data(), text.size(), "map/piece.tmx", info, nullptr);
        benchmark::DoNotOptimize(info.layers.size());
    }
}
BENCHMARK(BM_ParseMapPiece)->Unit(benchmark::kMicrosecond);

void BM_DrawMapPiece(benchmark::State& state) {
    pieceText();
    engine::TMXTiledMap* map = engine::TMXTiledMap::create("map/piece.tmx");
    // Holds a reference of our own for the whole loop, given back by the release below before the
    // pool is cleared.
    map->retain();
    engine::DrawList list;
    for (auto _ : state) {
        // Without this the list would grow by a whole map with each iteration, and later passes
        // would measure something else.
        list.clear();
        map->visit(list, engine::AffineTransform::IDENTITY);
        benchmark::DoNotOptimize(list.size());
    }
    map->release();
    engine::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_DrawMapPiece)->Unit(benchmark::kMicrosecond);

} // namespace
