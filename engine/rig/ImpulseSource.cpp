/*
 * Starts impulses through ImpulseManager and keeps a short record of them. The other generating
 * methods only fill in a position or velocity and end up in GenerateImpulseAt, so the recording
 * rules live in one place.
 */
#include "engine/rig/ImpulseSource.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/ImpulseManager.h"

namespace Engine::Rig {

void ImpulseSource::GenerateImpulse() { GenerateImpulse(m_DefaultVelocity); }

void ImpulseSource::GenerateImpulse(Vector3 velocity) { GenerateImpulseAt(transform()->position(), velocity); }

void ImpulseSource::GenerateImpulseWithForce(float force) { GenerateImpulse(m_DefaultVelocity * force); }

void ImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) {
    // A refused impulse is neither recorded nor counted.
    if (!ImpulseManager::AddImpulse(m_ImpulseDefinition, position, velocity)) return;
    m_Impulses.push_back({position, velocity});
    // Each call adds one entry, so removing one is enough to hold the limit; the total count keeps
    // growing.
    if (m_Impulses.size() > kRecordedImpulses) m_Impulses.pop_front();
    ++m_ImpulseCount;
}

void ImpulseSource::DescribeFields(FieldTable<ImpulseSource>& f) {
    f.Field("m_ImpulseDefinition", &ImpulseSource::m_ImpulseDefinition);
    f.Field("m_DefaultVelocity", &ImpulseSource::m_DefaultVelocity);
}

}  // namespace Engine::Rig
