#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FixedStep.h"
#include "engine/scene/Scene.h"

namespace resourcetest {

constexpr float kFrame = engine::kFixedStep;

// Collects log lines while alive instead of printing them.
class LogLines {
  public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Lines that contain every one of the given pieces.
    int countContaining(const std::vector<std::string>& pieces) const;

    std::vector<std::string> lines;
};

// A fresh director and empty caches, with the asset root in a temp folder the test fills
// with its own small files. Proves at teardown that nothing was left alive.
class ResourceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the asset root (folders made as needed).
    void writeFile(const std::string& relativePath, const std::string& content);
    // Writes a PNG whose pixel (x, y) (row 0 at the top) is `pixel(x, y)`.
    void writePng(const std::string& relativePath, int width, int height,
                  const std::function<engine::Color4B(int x, int y)>& pixel);
    // Writes a PNG of one colour.
    void writeSolidPng(const std::string& relativePath, int width, int height,
                       engine::Color4B color = engine::Color4B::WHITE);
    // Writes a JPEG of one colour.
    void writeJpeg(const std::string& relativePath, int width, int height, engine::Color4B color);
    // Steps whole frames at a fixed dt without drawing.
    void stepFrames(int frames, float dt = kFrame);
    // The quads of the running scene right now.
    const engine::DrawList& drawNow();

    std::filesystem::path root;
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;

  private:
    long _baseline = 0;
};

} // namespace resourcetest
