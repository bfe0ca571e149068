#include "common/Modules.h"
#include "sound/Mp3Encoder.h"
#include "sound/MusicTracks.h"
#include "sound/SongComposer.h"
#include "sound/SoundEffects.h"

#include <string>
#include <thread>

namespace {
// Effects are short and sharp, so they get the higher rate; long soft loops do fine with less.
constexpr int kEffectKbps = 128;
constexpr int kMusicKbps = 96;

void encodeAndSave(AssetSink& sink, const std::string& path, const snd::PcmBuffer& pcm, int kbps) {
    snd::Mp3Encoder encoder(kbps);
    const auto bytes = encoder.encode(pcm.samples());
    if (bytes.empty()) {
        sink.fail(path + ": " + encoder.error());
        return;
    }
    sink.saveBytes(path, bytes);
}

void writeMusic(AssetSink& sink, size_t first, size_t step) {
    const auto songs = snd::musicTracks();
    for (size_t i = first; i < songs.size(); i += step) {
        snd::SongComposer composer(songs[i]);
        encodeAndSave(sink, songs[i].path, composer.render(), kMusicKbps);
    }
}
} // namespace

void generateSounds(AssetSink& sink) {
    // Music is most of this module's time: half the tunes go on a second thread while this one
    // also does the effects.
    std::thread helper(writeMusic, std::ref(sink), 1, 2);
    writeMusic(sink, 0, 2);
    for (const auto& effect : snd::soundEffects())
        encodeAndSave(sink, effect.path, effect.make(), kEffectKbps);
    helper.join();
}
