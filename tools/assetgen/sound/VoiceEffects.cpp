// The heroes' cries. Heroes 1 and 3 share the boy's voice, hero 2 has the girl's.
#include "sound/SoundEffects.h"
#include "sound/VoiceSynth.h"

namespace snd {
namespace {
constexpr Vowel kUh{640, 1190, 2390}; // "hup"
constexpr Vowel kA{780, 1200, 2500};  // "ha"
constexpr Vowel kI{300, 2200, 2950};  // the "y" of "yah"
constexpr Vowel kO{570, 840, 2410};   // "ow"
constexpr Vowel kU{330, 870, 2240};   // its closing "w"

// A child's voice; the girl's sits higher in pitch and in formants.
constexpr double kBoyPitch = 260.0;
constexpr double kGirlPitch = 390.0;
constexpr double kBoyTract = 1.12;
constexpr double kGirlTract = 1.25;

VoiceShape hup(double pitch, double tract, std::uint32_t seed) {
    return {0.2, pitch * 0.95, pitch * 1.2, pitch * 1.1, 0.6, kUh, kA, 0.035, tract, seed};
}
VoiceShape yah(double pitch, double tract, std::uint32_t seed) {
    return {0.38, pitch * 1.0, pitch * 1.45, pitch * 1.2, 0.45, kI, kA, 0.0, tract, seed};
}
VoiceShape ow(double pitch, double tract, std::uint32_t seed) {
    return {0.42, pitch * 1.35, pitch * 1.5, pitch * 0.8, 0.15, kO, kU, 0.01, tract, seed};
}
} // namespace

PcmBuffer makeJumpBoy1() {
    return speak(hup(kBoyPitch, kBoyTract, 61u));
}
PcmBuffer makeJumpBoy2() {
    return speak(yah(kBoyPitch, kBoyTract, 62u));
}
PcmBuffer makeJumpGirl1() {
    return speak(hup(kGirlPitch, kGirlTract, 63u));
}
PcmBuffer makeJumpGirl2() {
    return speak(yah(kGirlPitch, kGirlTract, 64u));
}
PcmBuffer makeHurtBoy() {
    return speak(ow(kBoyPitch, kBoyTract, 65u));
}
PcmBuffer makeHurtGirl() {
    return speak(ow(kGirlPitch, kGirlTract, 66u));
}

} // namespace snd
