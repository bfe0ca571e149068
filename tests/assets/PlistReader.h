#pragma once
#include <pugixml.hpp>

#include <map>
#include <string>

// Reads the key/value pairs of a property-list <dict> element.
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict);
// The top-level <dict> of a loaded property list (empty node if there is none).
pugi::xml_node plistRoot(const pugi::xml_document& doc);
// "{{x,y},{w,h}}" as four integers; false when the text is not in that shape.
bool parseRect(const std::string& text, int out[4]);
