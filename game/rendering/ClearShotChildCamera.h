// A camera that a piece of track carries for the race's cinematic camera: it
// sits on a rig virtual camera near the piece and names the stretch of track
// it must see. Before the cinematic camera adopts it, it checks that at
// least one of five points of that stretch is in plain view (each tested by
// a ray from both ends against its collision extension's obstacles); while
// it is the live shot the game runs at its target speed, reached at once or
// over its lerp time. Adopted, it moves under the cinematic camera's rig and
// goes back under its piece on clean-up.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Transform;
namespace Rig {
class CollisionExtension;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Curves {
class BezierPath;
}

namespace Tamsel::Racing {

class ClearShotChildCamera : public Engine::Behaviour {
public:
    static constexpr int NUM_POINTS_TO_VALIDATE = 5;
    static constexpr int RAYCAST_HIT_COUNT = 20;
    using RaycastHits = std::array<Engine::RaycastHit, RAYCAST_HIT_COUNT>;

    /// The stretch of track the camera must see; none accepts the camera as it is.
    Engine::Ref<Curves::BezierPath> m_Path;
    /// Editor drawing only.
    bool m_DrawGizmo = false;
    Engine::Ref<Engine::Rig::VirtualCamera> m_Camera;
    /// The obstacles' layer mask, the tags that never block and the distance kept from the target.
    Engine::Ref<Engine::Rig::CollisionExtension> m_Collider;
    /// The game speed while this camera is live.
    float m_TargetSpeed = 0.5f;
    /// Seconds to reach that speed; 0 sets it at once.
    float m_LerpDuration = 0.0f;

    Engine::Rig::VirtualCamera* Camera() const;
    float TargetSpeed() const { return m_TargetSpeed; }
    float LerpDuration() const { return m_LerpDuration; }
    const RaycastHits& CachedRaycastHits() const { return m_CachedRaycastHits; }

    /// Switches the camera on; false (and the camera off again) when every point of its path is hidden.
    bool ValidatePosition();
    /// Moves the camera under `parent`, remembering where it was.
    void Initialize(Engine::Transform* parent);
    /// Moves the camera back under its piece.
    void CleanUp();

    /// A ray from the start: true at the first hit whose tag the collider's ignore-tag text does not contain.
    static bool EvaluateRaycast(const Engine::Rig::CollisionExtension* collider, RaycastHits& cachedRaycastHits,
                                Engine::Vector3 raycastStart, Engine::Vector3 raycastDirection, float raycastDistance,
                                int layerMask);

    static void DescribeFields(Engine::FieldTable<ClearShotChildCamera>& fields);

protected:
    /// Picks up the virtual camera and the collision extension of its own object when they are not set.
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> m_OriginalParent;  // the piece's node it came from
    RaycastHits m_CachedRaycastHits{};                // reused by every cast
};

}  // namespace Tamsel::Racing
