/*
 * Reads the particle file at the path into plain data and builds an autoreleased system from it.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include "engine/assets/PlistReader.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& path) {
    ParticleData data;
    ParticleData::fromDictionary(PlistReader::readFile(path), path, data);
    return createAutoreleased<ParticleSystemQuad>(data);
}

} // namespace engine
