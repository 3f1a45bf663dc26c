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

}  // namespace Tamsel::Racing
