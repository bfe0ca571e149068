#pragma once
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

// Runs a particle-effect file by the particle editors' rules (gravity and radius emitters), so
// its look can be judged from still pictures without the game.
class ParticleSim {
  public:
    struct Particle {
        double x, y;   // design space, y up
        double vx, vy; // gravity emitter
        double radialAccel, tangentialAccel;
        double angle, degreesPerSecond, radius, deltaRadius; // radius emitter
        double r, g, b, a, dr, dg, db, da;
        double size, deltaSize, rotation, deltaRotation;
        double life;
    };

    // Reads the effect; valid() is false when a key is missing or the file is not a plist.
    explicit ParticleSim(const std::filesystem::path& plist);
    bool valid() const { return _valid; }
    double number(const std::string& key) const;
    const std::string& texture() const { return _texture; }
    bool additive() const;

    // Advances the effect with its emitter at (x, y) by one step of dt seconds.
    void step(double x, double y, double dt);
    const std::vector<Particle>& particles() const { return _particles; }

  private:
    void emit(double x, double y);
    double spread(double value, double variance);

    std::map<std::string, double> _n;
    std::string _texture;
    bool _valid = false;
    std::vector<Particle> _particles;
    std::mt19937 _random{12345};
    double _elapsed = 0.0;
    double _emitCounter = 0.0;
};
