#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/assets/ArmatureData.h"

namespace engine {

// The registry of armature files: register an ".ExportJson" once, then create armatures by name.
class ArmatureDataManager {
  public:
    // The process-wide registry.
    static ArmatureDataManager* getInstance();

    // Reads an armature file (relative to the asset root), loads the sheets it names into the
    // sprite-frame cache and registers its armature. A file already registered is skipped; a
    // missing or broken one logs one line and registers nothing.
    void addArmatureFileInfo(const std::string& path);
    // Registers armature data directly (tests, generated content).
    void addArmatureData(const ArmatureData& data);
    // The armature with that name, or null.
    const ArmatureData* getArmatureData(const std::string& name) const;
    // Forgets every armature and registered file (tests).
    void removeAll();

  private:
    std::map<std::string, ArmatureData> _armatures;
    std::set<std::string> _files;
};

} // namespace engine
