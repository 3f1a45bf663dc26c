// The verbs the game's sound players play their keys with: a flat (2D)
// effect through the audio manager, a positional one or a positional loop
// through the game audio manager, and the tagged flat loops. A key that
// names no clip is logged once and stays silent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/AudioSourceData.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing::Audio::GameSFX {

/// Plays the key as a flat effect (not localized, volume 1), after `delay` seconds.
void PlayFlat(std::string_view key, float delay = 0.0f);
/// A uniform integer in min..maxExclusive - 1 (min for an empty range) from
/// the sound choices' own random source, seeded from the run's seed: which
/// of a few sounds plays draws nothing from the game's source, so what is
/// heard never changes what happens.
int ChoiceRange(int min, int maxExclusive);
/// One of the keys, drawn uniformly (from the sound choices' source).
const std::string& Pick(const std::vector<std::string>& keys);
/// The key followed by a uniform integer in first..last (from the sound choices' source).
std::string Numbered(std::string_view prefix, int first, int last);
/// Plays the key under the sender's transform; the handler keeps its own settings without a preset.
void Play3D(Engine::GameObject* sender, std::string_view key, const std::optional<AudioSourceData>& preset);
/// Starts the flat loop of a tag (volume 1, no fade-in).
void PlayLoop(std::string_view tag, std::string_view start, std::string_view loop, std::string_view end);
/// Stops the flat loop of a tag; its end part plays unless `fadeOut`.
void StopLoop(std::string_view tag, bool fadeOut = false);
/// Whether a flat loop of the tag exists.
bool HasLoop(std::string_view tag);
/// Forgets which keys were reported missing (engine reset).
void ForgetMissingKeys();

}  // namespace Tamsel::Racing::Audio::GameSFX
