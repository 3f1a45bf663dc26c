/*
 * Hands the scene's particle pools to the provider at initialisation, with this object's
 * transform, and lets the provider clean up when the service does.
 */
#include "game/stadium/effects/SandboxVFXHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Services {

void SandboxVFXHandler::DescribeFields(Engine::FieldTable<SandboxVFXHandler>& fields) {
    fields.Field("m_ParticlePools", &SandboxVFXHandler::m_ParticlePools);
}

void SandboxVFXHandler::Initialize() { m_ParticleProvider.Initialize(m_ParticlePools, transform()); }

void SandboxVFXHandler::CleanUp() { m_ParticleProvider.CleanUp(); }

}  // namespace KOVA::Services
