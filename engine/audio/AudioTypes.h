// The plain enumerations of the audio layer, with the engine's name tables
// (engine/content/EnumNames.h), and the registration of the audio types
// (components by name, the "AudioClip" and "AudioMixer" asset types).
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"

namespace Engine {

/// How a positional source fades with distance.
#define ENGINE_AUDIO_ROLLOFF_MODE(X) X(Logarithmic, 0) X(Linear, 1) X(Custom, 2)
ENGINE_ENUM(AudioRolloffMode, int, ENGINE_AUDIO_ROLLOFF_MODE)

/// Where a clip's audio data stands.
#define ENGINE_AUDIO_DATA_LOAD_STATE(X) X(Unloaded, 0) X(Loading, 1) X(Loaded, 2) X(Failed, 3)
ENGINE_ENUM(AudioDataLoadState, int, ENGINE_AUDIO_DATA_LOAD_STATE)

/// How a clip holds its data: decoded once, or kept compressed and decoded as it plays.
#define ENGINE_AUDIO_CLIP_LOAD_TYPE(X) X(DecompressOnLoad, 0) X(CompressedInMemory, 1) X(Streaming, 2)
ENGINE_ENUM(AudioClipLoadType, int, ENGINE_AUDIO_CLIP_LOAD_TYPE)

/// Which clock moves a mixer's snapshot transitions.
#define ENGINE_AUDIO_MIXER_UPDATE_MODE(X) X(Normal, 0) X(UnscaledTime, 1)
ENGINE_ENUM(AudioMixerUpdateMode, int, ENGINE_AUDIO_MIXER_UPDATE_MODE)

/// Registers the audio components and asset types. Safe to call more than once.
void RegisterAudioTypes();

}  // namespace Engine
