// Places its node on a sphere around a centre node, by two angles in
// half-turns (φ from the centre's z axis, θ around it from its x axis), and
// optionally turns it to face outwards, then rolls it by a yaw about its
// forward axis. Runs only when Refresh is called.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class SpherizePosition : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_SphereCentre;  // the centre; its rotation turns the sphere
    float m_Radius = 0.0f;
    bool m_FaceDirection = true;  // face away from the centre
    float m_Theta = 0.0f;         // half-turns around the centre's z axis
    float m_Phi = 0.0f;           // half-turns from the centre's z axis
    float m_Yaw = 0.0f;           // half-turns about the node's forward axis

    /// Places the node; nothing without a centre.
    void Refresh();

    static void DescribeFields(Engine::FieldTable<SpherizePosition>& fields);
};

}  // namespace Tamsel::Racing
