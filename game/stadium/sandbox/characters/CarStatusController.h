// The truck's car status.
// Stand-in: the surface statuses with their trails, sounds, cleaning glint and spin-out, which come with the truck presentation.
// Here only its default particle systems, which the parked truck stops and
// plays again when it drives.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace KOVA::Characters {

class CarStatusController : public BaseCharacterController {
public:
    void AddDefaultParticleSystem(Engine::ParticleSystem* system) { _defaultParticleSystems.emplace_back(system); }
    /// Plays the default particle systems.
    void EnableDefaultParticleSystem();
    /// Stops every status effect.
    void DisableAllVFX();

    static void DescribeFields(Engine::FieldTable<CarStatusController>& fields);

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _defaultParticleSystems;
};

}  // namespace KOVA::Characters
