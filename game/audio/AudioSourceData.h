// The settings a 3D sound gives its source, and which mute switch a 3D sound
// obeys. They are the game audio manager's (RXAudioManager::AudioSourceData
// and RXAudioManager::eSfxType); the handlers that apply them share them.
#pragma once

#include "engine/audio/AudioTypes.h"

namespace Tamsel::Racing {

/// Which mute switch of the audio manager a 3D sound obeys.
enum class eSfxType { SFX = 0, MUSIC = 1 };

/// A 3D sound's source settings.
struct AudioSourceData {
    AudioSourceData() = default;
    AudioSourceData(bool isLooping, float volume, float spatialBlend, float minDistance, float maxDistance,
                    Engine::AudioRolloffMode volumeRolloffMode)
        : m_IsLooping(isLooping),
          m_Volume(volume),
          m_SpatialBlend(spatialBlend),
          m_VolumeRolloffMode(volumeRolloffMode),
          m_MinDistance(minDistance),
          m_MaxDistance(maxDistance) {}

    bool m_IsLooping = false;
    float m_Volume = 1.0f;
    float m_SpatialBlend = 0.0f;  // 0 = 2D to 1 = 3D
    Engine::AudioRolloffMode m_VolumeRolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float m_MinDistance = 1.0f;    // world units
    float m_MaxDistance = 500.0f;  // world units
    float m_Spread = 0.0f;         // carried, never applied
};

}  // namespace Tamsel::Racing
