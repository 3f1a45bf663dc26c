// The car's particle effects by kind.
// Stand-in: the effects themselves (their particle systems, colours and durations).
// It holds which effects play and counts the requests to play one.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleParticleSystemHandler {
public:
    using eVFXType = GameEnums::eVFXType;
    void PlayParticles(eVFXType type, Engine::Color colour, std::optional<float> duration);
    void StopParticles(eVFXType type, bool clearEmittedParticles);
    void ToggleParticles(eVFXType type);
    bool IsPlaying(eVFXType type) const;
    /// Scales an effect's emission (signed: the sign picks the side of a two-sided effect).
    void SetParticlesIntensity(eVFXType type, float intensity);
    float Intensity(eVFXType type) const;

    // --- What tests read: how many times an effect was asked to play.
    int PlayCount() const { return m_PlayCount; }

private:
    std::vector<eVFXType> m_Playing;
    int m_PlayCount = 0;
    std::vector<std::pair<eVFXType, float>> m_Intensities;
};

}  // namespace Tamsel::Racing
