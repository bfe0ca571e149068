#include "sound/Mp3Encoder.h"

#include "sound/SoundConstants.h"

#include <lame/lame.h>

#include <cstring>
#include <memory>

namespace snd {
namespace {
struct LameCloser {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};
} // namespace

std::vector<std::uint8_t> Mp3Encoder::encode(const std::vector<float>& pcm) {
    std::unique_ptr<lame_global_flags, LameCloser> gf(lame_init());
    if (!gf) {
        _error = "lame_init failed";
        return {};
    }
    lame_set_in_samplerate(gf.get(), kSampleRate);
    lame_set_out_samplerate(gf.get(), kSampleRate);
    lame_set_num_channels(gf.get(), 1);
    lame_set_mode(gf.get(), MONO);
    lame_set_VBR(gf.get(), vbr_off);
    lame_set_brate(gf.get(), _kbps);
    // Quality 5 sounds the same as 2 on these simple synth tones and encodes about twice as fast.
    lame_set_quality(gf.get(), 5);
    lame_set_bWriteVbrTag(gf.get(), 1);
    lame_set_write_id3tag_automatic(gf.get(), 0);
    if (lame_init_params(gf.get()) < 0) {
        _error = "lame_init_params refused the settings";
        return {};
    }

    const int count = static_cast<int>(pcm.size());
    std::vector<std::uint8_t> out(static_cast<size_t>(count) * 5 / 4 + 7200 * 2);
    int written = lame_encode_buffer_ieee_float(gf.get(), pcm.data(), pcm.data(), count, out.data(),
                                                static_cast<int>(out.size()));
    if (written < 0) {
        _error = "lame_encode_buffer failed (" + std::to_string(written) + ")";
        return {};
    }
    const int flushed =
        lame_encode_flush(gf.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) {
        _error = "lame_encode_flush failed";
        return {};
    }
    out.resize(static_cast<size_t>(written + flushed));

    // The encoder reserved the first frame for the tag; it can only be filled in now that the
    // frame count and padding are known.
    std::uint8_t tag[2880];
    const size_t tagSize = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
    if (tagSize == 0 || tagSize > sizeof tag || tagSize > out.size()) {
        _error = "no room for the gapless tag frame";
        return {};
    }
    std::memcpy(out.data(), tag, tagSize);
    return out;
}

} // namespace snd
