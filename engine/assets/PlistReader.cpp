/*
 * Parses XML property lists into nested Values. parse loads the text with pugixml, finds the top
 * dictionary and hands it to convert, which calls itself for array items and goes through
 * convertDict for dictionaries. The first fault stops the descent: its text travels back up
 * through the fault argument, and parse logs it once with the file's name. The caller's map is
 * filled only after the whole tree has converted.
 */
#include "engine/assets/PlistReader.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Real files nest three or four levels; the bound keeps a crafted file from exhausting the stack.
constexpr int kMaxDepth = 64;

// Declared ahead because convertDict and convert call each other.
bool convert(const pugi::xml_node& node, int depth, Value& out, std::string& fault);

bool convertDict(const pugi::xml_node& node, int depth, Value& out, std::string& fault) {
    ValueMap map;
    std::string pendingKey;
    // Tracks whether a key awaits its value; testing pendingKey for emptiness would not do, since
    // an empty <key> is accepted as a key.
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "key") == 0) {
            // A second key before a value replaces the first, and a key left over at the end of
            // the dictionary is dropped.
            pendingKey = child.child_value();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            fault = std::string("value <") + child.name() + "> without a key";
            return false;
        }
        Value value;
        if (!convert(child, depth + 1, value, fault))
            return false;
        // A repeated key overwrites the earlier entry, so the last value wins.
        map[pendingKey] = std::move(value);
        // Each key serves one value; without this reset, a second value in a row would overwrite
        // the first instead of being reported as keyless.
        haveKey = false;
    }
    out = Value(std::move(map));
    return true;
}

bool convert(const pugi::xml_node& node, int depth, Value& out, std::string& fault) {
    // Dictionaries and arrays both descend through here with depth + 1, so this one test bounds
    // the recursion. The top dictionary is depth 0; an element at depth 64 is accepted and one at
    // 65 fails the file.
    if (depth > kMaxDepth) {
        fault = "nested too deeply";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0)
        return convertDict(node, depth, out, fault);
    if (std::strcmp(name, "array") == 0) {
        ValueVector list;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            Value value;
            if (!convert(child, depth + 1, value, fault))
                return false;
            list.push_back(std::move(value));
        }
        out = Value(std::move(list));
        return true;
    }
    // Dates and data blocks stay as their text; nothing is decoded here.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        out = Value(std::string(node.child_value()));
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        // The inner Value wraps the text so that its own conversion yields the number; the outer
        // one stores it as an integer instead of a string.
        out = Value(Value(std::string(node.child_value())).asInt());
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        out = Value(Value(std::string(node.child_value())).asDouble());
        return true;
    }
    if (std::strcmp(name, "true") == 0) {
        out = Value(true);
        return true;
    }
    if (std::strcmp(name, "false") == 0) {
        out = Value(false);
        return true;
    }
    fault = std::string("unknown element <") + name + ">";
    return false;
}
} // namespace

bool PlistReader::parse(const char* data, std::size_t size, const std::string& name, ValueMap& out) {
    out.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        log(LogLevel::Error, "%s: not a property list: XML error \"%s\" at byte %lld", name.c_str(),
            parsed.description(), static_cast<long long>(parsed.offset));
        return false;
    }
    pugi::xml_node root = document.child("plist");
    // The <plist> wrapper is optional: a document whose root is a bare <dict> is accepted too.
    pugi::xml_node top = root ? root.child("dict") : document.child("dict");
    if (!top) {
        log(LogLevel::Error, "%s: not a property list: no top-level <dict>", name.c_str());
        return false;
    }
    Value value;
    std::string fault;
    if (!convert(top, 0, value, fault)) {
        log(LogLevel::Error, "%s: broken property list: %s", name.c_str(), fault.c_str());
        return false;
    }
    out = value.asValueMap();
    return true;
}

ValueMap PlistReader::readFile(const std::string& relativePath) {
    ValueMap result;
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getData(relativePath, bytes))
        return result;
    // The return value can be ignored, because parse logs its own fault and leaves result empty.
    // Callers of readFile therefore cannot tell a failed read from an empty dictionary.
    parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), relativePath, result);
    return result;
}

} // namespace engine
