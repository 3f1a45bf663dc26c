// What a listener of a captured run reads beside its WAV (--audio-capture):
// the frame each music track starts in, the frame each voice-over line
// starts in and its length, the frames the
// game was paused in, and player one's speed through a race (its speed over
// its car's top speed, the ratio its engine sound follows). The lines start
// "rallux: audio:".
//
// --mute switches the sound off as the settings screen's switches (not built
// yet) would.
#pragma once

#include <ostream>

#include "app/runner/HeadlessRunner.h"

namespace Tamsel::Racing {

RunnerStep AudioListeningStep(std::ostream& out);

/// --mute KINDS ("all", or music, sfx, vo joined by commas): those of the
/// player's music, sound-effect and voice-over preferences off before
/// anything boots, and the audio manager's switches off as soon as it is there.
RunnerStep MuteStep(const std::string& kinds);

}  // namespace Tamsel::Racing
