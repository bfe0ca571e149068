#pragma once
#include <filesystem>
#include <vector>

// Writes one picture with a row per particle effect: stills of it at three moments, each cell a
// half-size view of the 800 x 480 screen, so size and reach can be judged against the screen.
bool writeParticleSheet(const std::filesystem::path& root, const std::vector<std::filesystem::path>& effects,
                        const std::filesystem::path& out);
