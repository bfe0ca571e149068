#pragma once
#include "sound/PcmBuffer.h"
#include "sound/VoiceShape.h"

namespace snd {

// Renders a voice cry, normalised, with soft edges.
PcmBuffer speak(const VoiceShape& shape);

} // namespace snd
