/*
 * Finds values in pugixml property-list trees and parses rectangles from text.
 */
#include "PlistReader.h"

#include <cstdio>

std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    std::map<std::string, pugi::xml_node> entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        entries[key.text().get()] = key.next_sibling();
    return entries;
}

pugi::xml_node plistRoot(const pugi::xml_document& doc) {
    return doc.child("plist").child("dict");
}

bool parseRect(const std::string& text, int out[4]) {
    // sscanf's count ignores literal text after the last conversion, so the final brace is read as
    // a fifth value.
    char tail = 0;
    return std::sscanf(text.c_str(), " {{%d,%d},{%d,%d}%c", &out[0], &out[1], &out[2], &out[3], &tail) == 5 &&
           tail == '}';
}
