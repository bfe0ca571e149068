#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

// Encodes mono float PCM to a constant-bit-rate MP3 that starts with a LAME "Info" frame.
// That frame records the encoder delay and padding, so decoders trim them: a 0.3 s effect
// plays 0.3 s and a music loop has no gap at its seam.
class Mp3Encoder {
  public:
    explicit Mp3Encoder(int kbps) : _kbps(kbps) {}
    // The whole file; empty with error() set when the encoder refuses.
    std::vector<std::uint8_t> encode(const std::vector<float>& pcm);
    const std::string& error() const { return _error; }

  private:
    int _kbps;
    std::string _error;
};

} // namespace snd
