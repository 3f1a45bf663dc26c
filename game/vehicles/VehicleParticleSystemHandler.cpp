#include "game/vehicles/VehicleParticleSystemHandler.h"

#include <algorithm>

namespace Tamsel::Racing {

void VehicleParticleSystemHandler::PlayParticles(eVFXType type, Engine::Color /*colour*/,
                                                 std::optional<float> /*duration*/) {
    ++m_PlayCount;
    if (!IsPlaying(type)) m_Playing.push_back(type);
}

void VehicleParticleSystemHandler::StopParticles(eVFXType type, bool /*clearEmittedParticles*/) {
    std::erase(m_Playing, type);
}

void VehicleParticleSystemHandler::ToggleParticles(eVFXType type) {
    if (IsPlaying(type))
        StopParticles(type, false);
    else
        PlayParticles(type, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, std::nullopt);
}

bool VehicleParticleSystemHandler::IsPlaying(eVFXType type) const {
    return std::find(m_Playing.begin(), m_Playing.end(), type) != m_Playing.end();
}

void VehicleParticleSystemHandler::SetParticlesIntensity(eVFXType type, float intensity) {
    for (auto& [kind, value] : m_Intensities) {
        if (kind == type) {
            value = intensity;
            return;
        }
    }
    m_Intensities.emplace_back(type, intensity);
}

float VehicleParticleSystemHandler::Intensity(eVFXType type) const {
    for (const auto& [kind, value] : m_Intensities) {
        if (kind == type) return value;
    }
    return 0.0f;
}

}  // namespace Tamsel::Racing
