// The source of camera shakes: an impulse definition and a default velocity.
// Each GenerateImpulse starts an impulse with the definition as it is at that
// moment (callers set the sustain time, say, before a shake), at the source's
// position or a given one, with the default velocity or a given one; the
// impulse listeners whose channel mask meets the definition's channels feel
// it. The source remembers the latest impulses it generated (at most
// kRecordedImpulses, oldest first) and how many in all.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/ImpulseDefinition.h"

namespace Engine::Rig {

class ImpulseSource : public Behaviour {
public:
    static constexpr std::size_t kRecordedImpulses = 32;

    /// One impulse the source generated.
    struct GeneratedImpulse {
        Vector3 position;
        Vector3 velocity;
    };

    ImpulseDefinition m_ImpulseDefinition;
    Vector3 m_DefaultVelocity = Vector3(0, -1, 0);

    /// A shake from the source's position with the default velocity.
    void GenerateImpulse();
    /// A shake with a velocity (its direction and strength); a velocity that
    /// is not finite is refused (logged).
    void GenerateImpulse(Vector3 velocity);
    /// A shake of the default velocity scaled by `force`.
    void GenerateImpulseWithForce(float force);
    /// A shake from another position.
    void GenerateImpulseAt(Vector3 position, Vector3 velocity);

    /// The latest impulses it generated, oldest first.
    const std::deque<GeneratedImpulse>& Impulses() const { return m_Impulses; }
    /// Every impulse it generated.
    std::size_t ImpulseCount() const { return m_ImpulseCount; }

    static void DescribeFields(FieldTable<ImpulseSource>& fields);

private:
    std::deque<GeneratedImpulse> m_Impulses;
    std::size_t m_ImpulseCount = 0;
};

}  // namespace Engine::Rig
