#pragma once
// The application the runner plays until the game library provides its own.

#include <string>

#include "engine/host/Application.h"

namespace desktop {

class DemoApplication : public engine::Application {
  public:
    explicit DemoApplication(std::string assetRoot);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    std::string windowTitle() const override { return "runner (engine demo)"; }

  private:
    std::string _assetRoot;
};

} // namespace desktop
