#include "game/rendering/VFXHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void VFXHandler::Initialize() {
    if (m_ArePoolsFilled) return;
    m_ArePoolsFilled = true;
    for (const sParticlePool& pool : m_ParticlePools) m_ParticleProvider.AddParticlePool(pool, transform());
}

void VFXHandler::DescribeFields(Engine::FieldTable<VFXHandler>& fields) {
    fields.Field("m_ParticlePools", &VFXHandler::m_ParticlePools);
    fields.Field("m_InGameLight", &VFXHandler::m_InGameLight);
}

}  // namespace Tamsel::Racing
