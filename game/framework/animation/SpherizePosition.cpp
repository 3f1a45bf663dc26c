/*
 * Refresh turns the two angles into an offset in the centre's own axes, rotates that into world
 * space and adds it to the centre's position. Facing reuses the same world offset, and the roll is
 * applied last, on top of the facing.
 */
#include "game/framework/animation/SpherizePosition.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void SpherizePosition::DescribeFields(Engine::FieldTable<SpherizePosition>& f) {
    f.Field("m_SphereCentre", &SpherizePosition::m_SphereCentre);
    f.Field("m_Radius", &SpherizePosition::m_Radius);
    f.Field("m_FaceDirection", &SpherizePosition::m_FaceDirection);
    f.Field("m_Theta", &SpherizePosition::m_Theta);
    f.Field("m_Phi", &SpherizePosition::m_Phi);
    f.Field("m_Yaw", &SpherizePosition::m_Yaw);
}

void SpherizePosition::Refresh() {
    Engine::Transform* centre = m_SphereCentre.get();
    if (!centre) return;
    const float theta = m_Theta * std::numbers::pi_v<float>;
    const float phi = m_Phi * std::numbers::pi_v<float>;
    // With radius 2, theta 0 and phi 0.5 the offset is (2, 0, 0); with phi 0 it is (0, 0, 2)
    // whatever theta is.
    const Vector3 localOffset =
        Vector3(std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)) * m_Radius;
    const Vector3 worldOffset = centre->rotation() * localOffset;
    Engine::Transform* node = transform();
    node->setPosition(centre->position() + worldOffset);
    if (m_FaceDirection) {
        const float length = worldOffset.magnitude();
        // A near-zero offset, as with radius 0, has no direction and dividing by its length would
        // blow up, so a zero vector is passed.
        node->setForward(length < 1e-5f ? Vector3() : worldOffset / length);
    }
    node->Rotate(node->forward(), m_Yaw * 180.0f, Engine::Space::Self);
}

}  // namespace Tamsel::Racing
