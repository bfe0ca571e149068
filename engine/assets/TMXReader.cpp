/*
 * Reads an orthogonal TMX map from XML into a TMXMapInfo. parse loads the XML and builds a
 * ReadContext that the helpers share; readMap checks the map's own attributes, then readChildren
 * walks the elements in document order, hands tilesets, layers and object groups to their readers
 * and recurses into groups. A helper that meets a fatal fault writes it to the context and returns
 * false, which unwinds to parse, where it is logged and the partly filled map is emptied. Map
 * sizes have to be read before the children, which use them as defaults and to flip object
 * positions.
 */
#include "engine/assets/TMXReader.h"

#include <pugixml.hpp>

#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TileDataDecoder.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Our pieces are 44 x 15 tiles; these bounds only keep a broken file from asking for
// gigabytes.
constexpr int kMaxMapSide = 100000;
// 4,194,304 cells take 16 MiB of GIDs at four bytes each. Needed besides the side limit, which
// alone would let far larger layers through.
constexpr long long kMaxTilesPerLayer = 4LL * 1024 * 1024;
constexpr int kMaxTileSide = 4096;
// Bounds the recursion in readChildren: the map's own children are depth 0, so 16 nested groups
// are read and a seventeenth is a fault.
constexpr int kMaxGroupDepth = 16;

// State shared by the helpers during one parse. mapPath, loadFile and map refer to the caller's
// arguments, so a context must not outlive that call; fault is set just before a helper returns
// false.
struct ReadContext {
    const std::string& mapPath;
    std::string mapDirectory;
    const TMXReader::FileLoader& loadFile;
    TMXMapInfo& map;
    std::string fault;
};

// Value does the text-to-number conversion. Type names other than int, float and bool, such as
// color or file, keep the text as a string.
Value propertyValue(const char* type, const char* value) {
    if (std::strcmp(type, "int") == 0)
        return Value(Value(std::string(value)).asInt());
    if (std::strcmp(type, "float") == 0)
        return Value(Value(std::string(value)).asDouble());
    // Exact match, so "True" or "yes" reads as false.
    if (std::strcmp(type, "bool") == 0)
        return Value(std::strcmp(value, "true") == 0 || std::strcmp(value, "1") == 0);
    return Value(std::string(value));
}

void readProperties(const pugi::xml_node& owner, ValueMap& into) {
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        // One pass over the attributes: maps hold hundreds of these.
        const char* name = "";
        const char* type = "string";
        // Null marks a missing attribute, so an attribute that is present but empty stays an empty
        // string and does not fall back to the element's text.
        const char* value = nullptr;
        for (pugi::xml_attribute attribute : property.attributes()) {
            const char* key = attribute.name();
            if (std::strcmp(key, "name") == 0)
                name = attribute.value();
            else if (std::strcmp(key, "type") == 0)
                type = attribute.value();
            else if (std::strcmp(key, "value") == 0)
                value = attribute.value();
        }
        // Multi-line string properties keep their text as the element's content.
        into.insert_or_assign(name, propertyValue(type, value != nullptr ? value : property.child_value()));
    }
}

// ok is only cleared, never set, so a caller starts it at true and can check it once after several
// reads. A missing attribute gives the fallback without a range check; one out of range gives the
// fallback and clears ok: a map width of 100001 yields 0 and false.
int boundedInt(const pugi::xml_node& node, const char* name, int fallback, int low, int high, bool& ok) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return fallback;
    const long long value = attribute.as_llong(fallback);
    if (value < low || value > high) {
        ok = false;
        return fallback;
    }
    return static_cast<int>(value);
}

// Serves embedded and external tilesets; directory is the folder of the file that holds node,
// since picture paths are relative to it. Tile sizes left out default to the map's.
bool readTilesetBody(ReadContext& context, const pugi::xml_node& node, const std::string& directory,
                     TMXTilesetInfo& tileset) {
    bool ok = true;
    tileset.name = node.attribute("name").as_string();
    tileset.tileWidth = boundedInt(node, "tilewidth", context.map.tileWidth, 0, kMaxTileSide, ok);
    tileset.tileHeight = boundedInt(node, "tileheight", context.map.tileHeight, 0, kMaxTileSide, ok);
    tileset.spacing = boundedInt(node, "spacing", 0, 0, kMaxTileSide, ok);
    tileset.margin = boundedInt(node, "margin", 0, 0, kMaxTileSide, ok);
    tileset.tileCount = boundedInt(node, "tilecount", 0, 0, 1 << 24, ok);
    tileset.columns = boundedInt(node, "columns", 0, 0, 1 << 16, ok);
    if (!ok) {
        context.fault = "tileset \"" + tileset.name + "\" has an impossible size";
        return false;
    }
    pugi::xml_node image = node.child("image");
    if (image) {
        const std::string source = image.attribute("source").as_string();
        tileset.imagePath = FileUtils::resolveRelative(directory, source);
        // An empty result for a named picture means it lies outside the root; that is logged but
        // not fatal, and a tileset naming no picture stays silent.
        if (tileset.imagePath.empty() && !source.empty()) {
            log(LogLevel::Error, "%s: tileset picture \"%s\" is outside the asset root",
                context.mapPath.c_str(), source.c_str());
        }
        tileset.imageWidth = boundedInt(image, "width", 0, 0, 1 << 16, ok);
        tileset.imageHeight = boundedInt(image, "height", 0, 0, 1 << 16, ok);
    }
    return true;
}

bool readTileset(ReadContext& context, const pugi::xml_node& node) {
    TMXTilesetInfo tileset;
    const long long firstGid = node.attribute("firstgid").as_llong(1);
    // The upper limit keeps the top four bits clear, where TMX stores flip flags in a GID.
    if (firstGid < 1 || firstGid > 0x0FFFFFFF) {
        context.fault = "tileset with an impossible firstgid";
        return false;
    }
    // firstgid comes from the map's element even for an external tileset; readTilesetBody never
    // touches it.
    tileset.firstGid = static_cast<std::uint32_t>(firstGid);
    const std::string source = node.attribute("source").as_string();
    if (source.empty()) {
        if (!readTilesetBody(context, node, context.mapDirectory, tileset))
            return false;
        context.map.tilesets.push_back(std::move(tileset));
        return true;
    }
    // An external tileset: its picture path is relative to the .tsx file, not the map.
    const std::string tsxPath = FileUtils::resolveRelative(context.mapDirectory, source);
    std::string text;
    if (tsxPath.empty()) {
        log(LogLevel::Error, "%s: tileset file \"%s\" is outside the asset root", context.mapPath.c_str(),
            source.c_str());
    } else if (context.loadFile && context.loadFile(tsxPath, text)) {
        // In an external file, bad XML or a missing tileset element is logged and the map goes on,
        // but an impossible size fails the whole map through the fault.
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        pugi::xml_node body = document.child("tileset");
        if (!parsed || !body) {
            log(LogLevel::Error, "%s: not a tileset file (%s)", tsxPath.c_str(),
                parsed ? "no <tileset>" : parsed.description());
        } else if (!readTilesetBody(context, body, FileUtils::directoryOf(tsxPath), tileset)) {
            context.fault = tsxPath + ": " + context.fault;
            return false;
        }
    }
    // A tileset we could not read still takes its GIDs, so the others keep their numbers.
    context.map.tilesets.push_back(std::move(tileset));
    return true;
}

bool readLayer(ReadContext& context, const pugi::xml_node& node) {
    TMXLayerInfo layer;
    layer.name = node.attribute("name").as_string();
    bool ok = true;
    layer.width = boundedInt(node, "width", context.map.width, 0, kMaxMapSide, ok);
    layer.height = boundedInt(node, "height", context.map.height, 0, kMaxMapSide, ok);
    // Multiplied as 64 bits: two sides of 100000 make 10,000,000,000, more than an int holds.
    const long long count = static_cast<long long>(layer.width) * layer.height;
    if (!ok || count > kMaxTilesPerLayer) {
        context.fault = "layer \"" + layer.name + "\" has an impossible size";
        return false;
    }
    layer.visible = node.attribute("visible").as_int(1) != 0;
    layer.opacity = node.attribute("opacity").as_float(1.0f);
    // Written as a negated range test so that NaN, for which the comparisons are false, also
    // becomes 1.
    if (!(layer.opacity >= 0.0f && layer.opacity <= 1.0f))
        layer.opacity = 1.0f;
    readProperties(node, layer.properties);

    pugi::xml_node data = node.child("data");
    const std::string encoding = data.attribute("encoding").as_string();
    if (data.child("chunk")) {
        context.fault = "layer \"" + layer.name + "\" is an infinite-map layer, which we do not read";
        return false;
    }
    if (encoding.empty()) {
        // The oldest layout: one <tile gid=".."/> element per cell.
        layer.gids.assign(static_cast<std::size_t>(count), 0);
        std::size_t index = 0;
        for (pugi::xml_node tile : data.children("tile")) {
            // Tested before the write, so index never passes the end of gids; a surplus tile is a
            // fault, not ignored.
            if (index == layer.gids.size()) {
                context.fault = "layer \"" + layer.name + "\": more tiles than the layer holds";
                return false;
            }
            layer.gids[index++] = tile.attribute("gid").as_uint(0) & ~TileDataDecoder::kFlipFlags;
        }
    } else {
        std::string fault;
        // The decoder is told how many cells the layer has; its own message comes back in fault
        // and gets the layer's name in front.
        if (!TileDataDecoder::decode(data.child_value(), encoding, data.attribute("compression").as_string(),
                                     static_cast<std::size_t>(count), layer.gids, fault)) {
            context.fault = "layer \"" + layer.name + "\": " + fault;
            return false;
        }
    }
    // Layers inside groups land in this same flat list, in document order; the group's own
    // attributes are not read.
    context.map.layers.push_back(std::move(layer));
    return true;
}

void readObjectGroup(ReadContext& context, const pugi::xml_node& node) {
    TMXObjectGroupInfo group;
    group.name = node.attribute("name").as_string();
    readProperties(node, group.properties);
    const double mapHeight = static_cast<double>(context.map.height) * context.map.tileHeight;
    for (pugi::xml_node object : node.children("object")) {
        double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
        const char* name = "";
        const char* type = nullptr;
        const char* typeClass = "";
        // Default-made attributes are null and test false, which later tells a missing one from
        // one set to 0; a null id reads as 0.
        pugi::xml_attribute gid, id, rotation;
        for (pugi::xml_attribute attribute : object.attributes()) {
            const char* key = attribute.name();
            if (std::strcmp(key, "x") == 0)
                x = attribute.as_double();
            else if (std::strcmp(key, "y") == 0)
                y = attribute.as_double();
            else if (std::strcmp(key, "width") == 0)
                width = attribute.as_double();
            else if (std::strcmp(key, "height") == 0)
                height = attribute.as_double();
            else if (std::strcmp(key, "name") == 0)
                name = attribute.value();
            else if (std::strcmp(key, "type") == 0)
                type = attribute.value();
            // Newer Tiled versions write the type as "class".
            else if (std::strcmp(key, "class") == 0)
                typeClass = attribute.value();
            else if (std::strcmp(key, "gid") == 0)
                gid = attribute;
            else if (std::strcmp(key, "id") == 0)
                id = attribute;
            else if (std::strcmp(key, "rotation") == 0)
                rotation = attribute;
        }
        // Tiled measures y down from the map's top edge to a rectangle's top edge, but to a
        // tile object's bottom edge; we want the lower-left corner with y up.
        const double bottomFromTop = gid ? y : y + height;
        ValueMap values;
        values.emplace("x", Value(x));
        // With 15 rows of 32 pixels mapHeight is 480: a rectangle at y 100 and 50 high has its
        // bottom at 150 and gets y 330, while a tile object at y 100 gets 380.
        values.emplace("y", Value(mapHeight - bottomFromTop));
        values.emplace("width", Value(width));
        values.emplace("height", Value(height));
        values.emplace("name", Value(name));
        // type wins when both attributes are there, even if it is empty; class counts only without
        // it.
        values.emplace("type", Value(type != nullptr ? type : typeClass));
        values.emplace("id", Value(id.as_int(0)));
        if (rotation)
            values.emplace("rotation", Value(rotation.as_double()));
        if (gid)
            values.emplace("gid", Value(static_cast<int>(gid.as_uint() & ~TileDataDecoder::kFlipFlags)));
        // Comes after the built-in keys, so a custom property with the same name as one of them,
        // such as "name", replaces it: readProperties assigns over existing entries.
        readProperties(object, values);
        group.objects.push_back(std::move(values));
    }
    context.map.objectGroups.push_back(std::move(group));
}

bool readChildren(ReadContext& context, const pugi::xml_node& parent, int depth) {
    if (depth > kMaxGroupDepth) {
        context.fault = "layer groups nested too deeply";
        return false;
    }
    // Elements with other names are skipped. The first fault stops the walk with the map partly
    // filled; parse empties it.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        const char* name = child.name();
        if (std::strcmp(name, "tileset") == 0) {
            if (!readTileset(context, child))
                return false;
        } else if (std::strcmp(name, "layer") == 0) {
            if (!readLayer(context, child))
                return false;
        } else if (std::strcmp(name, "objectgroup") == 0) {
            readObjectGroup(context, child);
        } else if (std::strcmp(name, "group") == 0) {
            if (!readChildren(context, child, depth + 1))
                return false;
        }
    }
    return true;
}

bool readMap(ReadContext& context, const pugi::xml_node& root) {
    TMXMapInfo& map = context.map;
    bool ok = true;
    map.width = boundedInt(root, "width", 0, 0, kMaxMapSide, ok);
    map.height = boundedInt(root, "height", 0, 0, kMaxMapSide, ok);
    map.tileWidth = boundedInt(root, "tilewidth", 0, 0, kMaxTileSide, ok);
    map.tileHeight = boundedInt(root, "tileheight", 0, 0, kMaxTileSide, ok);
    if (!ok) {
        context.fault = "impossible map or tile size";
        return false;
    }
    if (root.attribute("infinite").as_int(0) != 0) {
        context.fault = "infinite maps are not supported";
        return false;
    }
    // A missing orientation counts as orthogonal.
    const char* orientation = root.attribute("orientation").as_string("orthogonal");
    if (std::strcmp(orientation, "orthogonal") != 0) {
        context.fault = std::string("orientation \"") + orientation + "\" is not supported";
        return false;
    }
    readProperties(root, map.properties);
    return readChildren(context, root, 0);
}
} // namespace

bool TMXReader::parse(const char* data, std::size_t size, const std::string& mapPath, TMXMapInfo& out,
                      const FileLoader& loadFile) {
    // Emptied first, so a caller reusing one TMXMapInfo gets no leftovers, and every return of
    // false leaves it empty.
    out = TMXMapInfo{};
    pugi::xml_document document;
    // load_buffer works on its own copy, so data is not changed and need not outlive this call.
    const pugi::xml_parse_result parsed = document.load_buffer(data, size);
    if (!parsed) {
        log(LogLevel::Error, "%s: not a TMX map: XML error \"%s\" at byte %lld", mapPath.c_str(),
            parsed.description(), static_cast<long long>(parsed.offset));
        return false;
    }
    pugi::xml_node root = document.child("map");
    if (!root) {
        log(LogLevel::Error, "%s: not a TMX map: no <map> element", mapPath.c_str());
        return false;
    }
    ReadContext context{mapPath, FileUtils::directoryOf(mapPath), loadFile, out, {}};
    if (!readMap(context, root)) {
        log(LogLevel::Error, "%s: broken TMX map: %s", mapPath.c_str(), context.fault.c_str());
        out = TMXMapInfo{};
        return false;
    }
    return true;
}

bool TMXReader::readFile(const std::string& mapPath, TMXMapInfo& out) {
    out = TMXMapInfo{};
    std::string text;
    // A failed read logs nothing here; out is already empty.
    if (!FileUtils::getInstance()->getString(mapPath, text))
        return false;
    const FileLoader loader = [](const std::string& path, std::string& content) {
        return FileUtils::getInstance()->getString(path, content);
    };
    return parse(text.data(), text.size(), mapPath, out, loader);
}

} // namespace engine
