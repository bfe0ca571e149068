#pragma once
// Looks up the fixed picture size of a map object by its picture name.
#include "common/AssetSink.h"
#include "common/Canvas.h"

#include <string_view>

// A blank canvas of the size the object tables fix for `picture`; records a failure (and returns
// a 1x1 canvas) when the name is in neither table, so a renamed picture cannot slip through.
Canvas objectCanvas(AssetSink& sink, std::string_view picture);
