/*
 * Reads TMX text by plain text search, with no XML tree behind it. readTmx takes the map header
 * first, because the layer sizes and the y flip of the objects depend on it, then scans the text
 * again from the start for layers and once more for object groups. nextTag finds each opening tag
 * and hands back its text, from which attr picks single values. On failure the reason goes into
 * error, and the map may already hold what was read up to then.
 */
#include "maps/TmxReadBack.h"

#include <cstdlib>

namespace maps {
namespace {

// The value of attribute `name` inside the tag text, or "".
std::string attr(const std::string& tag, const std::string& name) {
    // The leading space makes the match start at a whole attribute name; without it a search for
    // width would also hit the end of tilewidth.
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const size_t start = at + key.size();
    const size_t end = tag.find('"', start);
    return end == std::string::npos ? std::string{} : tag.substr(start, end - start);
}

// A missing attribute comes out as 0, because attr gives an empty string and strtod converts
// nothing.
double number(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// The next tag starting with `<name` from `from`; its text up to '>' in `tag`.
size_t nextTag(const std::string& text, const std::string& name, size_t from, std::string& tag) {
    for (size_t at = text.find("<" + name, from); at != std::string::npos;
         at = text.find("<" + name, at + 1)) {
        // The name has to end here. Otherwise a search for object would also stop at objectgroup,
        // and one for property at properties.
        const char after = text[at + 1 + name.size()];
        if (after != ' ' && after != '>' && after != '/')
            continue;
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            return std::string::npos;
        tag = text.substr(at, end - at + 1);
        return at;
    }
    return std::string::npos;
}

} // namespace

bool readTmx(const std::string& text, TmxMap& map, std::string& error) {
    std::string tag;
    if (nextTag(text, "map", 0, tag) == std::string::npos) {
        error = "no <map> element";
        return false;
    }
    if (attr(tag, "orientation") != "orthogonal") {
        error = "not orthogonal";
        return false;
    }
    map.width = std::atoi(attr(tag, "width").c_str());
    map.height = std::atoi(attr(tag, "height").c_str());
    map.tileWidth = std::atoi(attr(tag, "tilewidth").c_str());
    map.tileHeight = std::atoi(attr(tag, "tileheight").c_str());
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
        error = "bad map size";
        return false;
    }
    const double pixelHeight = double(map.height * map.tileHeight);

    for (size_t at = nextTag(text, "layer", 0, tag); at != std::string::npos;
         at = nextTag(text, "layer", at + 1, tag)) {
        const std::string name = attr(tag, "name");
        const size_t data = text.find("<data encoding=\"csv\">", at);
        // When the data tag was not found this search starts at npos and fails too, so both
        // results can be tested together below.
        const size_t end = text.find("</data>", data);
        if (data == std::string::npos || end == std::string::npos) {
            error = "layer " + name + " without csv data";
            return false;
        }
        std::vector<int> gids;
        // 21 is the length of the data tag searched for above, so p starts at the first character
        // after it.
        const char* p = text.c_str() + data + 21;
        const char* stop = text.c_str() + end;
        while (p < stop) {
            char* next = nullptr;
            const long v = std::strtol(p, &next, 10);
            // strtol skips line breaks by itself but converts nothing at a comma. Stepping one
            // character on gets past it and keeps the loop from standing still.
            if (next == p) {
                ++p;
                continue;
            }
            gids.push_back(int(v));
            p = next;
        }
        if (int(gids.size()) != map.width * map.height) {
            error = "layer " + name + " has " + std::to_string(gids.size()) + " tiles";
            return false;
        }
        map.layers[name] = std::move(gids);
    }

    for (size_t at = nextTag(text, "objectgroup", 0, tag); at != std::string::npos;
         at = nextTag(text, "objectgroup", at + 1, tag)) {
        const std::string group = attr(tag, "name");
        const size_t groupEnd = text.find("</objectgroup>", at);
        // Taking the reference creates the entry, so a group without objects still appears in the
        // map with an empty list.
        std::vector<TmxObject>& objects = map.groups[group];
        std::string objectTag;
        for (size_t o = nextTag(text, "object", at + 1, objectTag); o != std::string::npos && o < groupEnd;
             o = nextTag(text, "object", o + 1, objectTag)) {
            TmxObject obj;
            obj.width = number(attr(objectTag, "width"));
            obj.height = number(attr(objectTag, "height"));
            obj.x = number(attr(objectTag, "x"));
            // Tiled measures down to the top edge, the game up to the lower one. In a map 480
            // high, y 360 with height 40 becomes 480 - 360 - 40 = 80.
            obj.y = pixelHeight - number(attr(objectTag, "y")) - obj.height;
            obj.type = attr(objectTag, "type");
            obj.name = attr(objectTag, "name");
            // A tag ending in a slash has no properties. Searching on from it would run to the
            // closing tag of a later object and take over that object's properties.
            if (objectTag.size() >= 2 && objectTag[objectTag.size() - 2] != '/') {
                const size_t close = text.find("</object>", o);
                std::string prop;
                for (size_t q = nextTag(text, "property", o, prop); q != std::string::npos && q < close;
                     q = nextTag(text, "property", q + 1, prop))
                    obj.properties[attr(prop, "name")] = attr(prop, "value");
            }
            objects.push_back(std::move(obj));
        }
    }
    return true;
}

} // namespace maps
