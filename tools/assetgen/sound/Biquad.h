#pragma once

namespace snd {

// A second-order filter section; the voice formants and drum colour are built from these.
class Biquad {
  public:
    // Band-pass with 0 dB peak at centreHz.
    void setBandPass(double centreHz, double q);
    void setLowPass(double cutoffHz, double q);
    void setHighPass(double cutoffHz, double q);
    // Filters one sample, keeping the state for the next.
    float process(float x);

  private:
    void setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

} // namespace snd
