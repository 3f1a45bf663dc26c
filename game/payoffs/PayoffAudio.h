// The payoff scenes' sound verbs: a flat effect by key, and a jingle played
// once as the music (not looping).
#pragma once

#include <string_view>

namespace Tamsel::Racing::PayoffAudio {

/// The timer delay of every payoff voice-over.
constexpr float VOICE_OVER_DELAY = 0.5f;

void PlaySound(std::string_view key);
void PlayJingle(std::string_view music);

}  // namespace Tamsel::Racing::PayoffAudio
