/*
 * Finds a picture's canvas size by scanning the obstacle table, then the animal table; an unknown
 * name is reported through the sink.
 */
#include "run/ObjectArtTable.h"

#include "common/ObjectSizes.h"

#include <string>

Canvas objectCanvas(AssetSink& sink, std::string_view picture) {
    for (const ObjectArt& a : kObstacleArt)
        if (a.picture == picture)
            return Canvas(a.width, a.height);
    for (const ObjectArt& a : kAnimalArt)
        if (a.picture == picture)
            return Canvas(a.width, a.height);
    sink.fail("run art: no size for " + std::string(picture));
    return Canvas(1, 1);
}
