#pragma once
// Frame names are global in the game's frame cache: a name used by two sheets would make one
// picture silently replace another. This reads back the sheets this module wrote and fails the
// run on any name that appears twice.
#include "common/AssetSink.h"

#include <string>
#include <vector>

void checkFrameNamesUnique(AssetSink& sink, const std::vector<std::string>& plists);
