#include "game/stadium/sandbox/characters/CarStatusController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace KOVA::Characters {

void CarStatusController::EnableDefaultParticleSystem() {
    for (const auto& system : _defaultParticleSystems)
        if (Engine::ParticleSystem* playing = system.get()) playing->Play();
}

void CarStatusController::DisableAllVFX() {
    for (const auto& system : _defaultParticleSystems)
        if (Engine::ParticleSystem* stopped = system.get()) stopped->Stop();
}

void CarStatusController::DescribeFields(Engine::FieldTable<CarStatusController>& fields) {
    fields.Field("_defaultParticleSystems", &CarStatusController::_defaultParticleSystems);
}

}  // namespace KOVA::Characters
