/*
 * Keeps parsed armatures by name and remembers which files, by normalized path, have been loaded.
 */
#include "engine/assets/ArmatureDataManager.h"

#include "engine/assets/ArmatureReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    const std::string key = FileUtils::normalize(path);
    if (!key.empty() && _files.count(key) != 0)
        return;
    ArmatureData data;
    if (!ArmatureReader::readFile(path, data))
        return;
    for (const std::string& sheet : data.sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    // Recorded after a successful read, so a file that failed can be tried again.
    _files.insert(key);
    addArmatureData(data);
}

void ArmatureDataManager::addArmatureData(const ArmatureData& data) {
    // An armature with a known name is overwritten in place, so pointers from getArmatureData then
    // see the new data.
    _armatures[data.name] = data;
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : &it->second;
}

void ArmatureDataManager::removeAll() {
    _armatures.clear();
    _files.clear();
}

} // namespace engine
