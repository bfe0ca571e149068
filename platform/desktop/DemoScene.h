#pragma once
// The scene the runner shows until the game itself plugs in: a sky, a road, a few things
// moving with actions and a caption, so a developer can see the window, the renderer and
// the main loop work.

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace desktop {

class DemoScene : public engine::Layer {
  public:
    /// A scene holding one demo layer; pictures come from assetRoot when they exist there.
    static engine::Scene* createScene(const std::string& assetRoot);
    static DemoScene* create(const std::string& assetRoot);

    bool init(const std::string& assetRoot);

  private:
    void addBackdrop();
    void addMovers();
    void addPictures(const std::string& assetRoot);
};

} // namespace desktop
