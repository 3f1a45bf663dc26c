/*
 * Decides whether a track piece's camera is usable and lends it to the cinematic rig.
 * ValidatePosition casts rays between the camera and sample points on its path, sharing one hit
 * buffer. Initialize then moves the object under the rig, and CleanUp undoes that using the
 * remembered parent.
 */
#include "game/rendering/ClearShotChildCamera.h"

#include <span>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rig/CollisionExtension.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"

namespace Tamsel::Racing {

Engine::Rig::VirtualCamera* ClearShotChildCamera::Camera() const { return m_Camera.get(); }

void ClearShotChildCamera::Awake() {
    if (m_Camera.get() == nullptr) m_Camera = GetComponent<Engine::Rig::VirtualCamera>();
    if (m_Collider.get() == nullptr) m_Collider = GetComponent<Engine::Rig::CollisionExtension>();
}

// Accepts the camera at the first visible point, so all five must be blocked for a rejection.
bool ClearShotChildCamera::ValidatePosition() {
    Engine::Rig::VirtualCamera* camera = m_Camera.get();
    // Comes before the early return, so a camera without a path, or one rejected earlier, is also
    // left on when accepted.
    if (camera != nullptr) camera->setEnabled(true);
    const Curves::BezierPath* path = m_Path.get();
    if (path == nullptr) return true;
    const Engine::Rig::CollisionExtension* collider = m_Collider.get();
    const int layerMask = collider != nullptr ? collider->m_CollideAgainst : Engine::Physics::DefaultRaycastLayers;
    const float m = collider != nullptr ? collider->m_MinimumDistanceFromTarget : 0.0f;
    const Engine::Vector3 p = camera != nullptr ? camera->transform()->position() : transform()->position();
    for (int i = 0; i < NUM_POINTS_TO_VALIDATE; ++i) {
        // Spreads the points evenly with both ends included: 0, 0.25, 0.5, 0.75 and 1.
        const float ratio = static_cast<float>(i) / static_cast<float>(NUM_POINTS_TO_VALIDATE - 1);
        const Engine::Vector3 q = path->GetPointOnPath(ratio, Engine::Space::World);
        const Engine::Vector3 d = q - p;
        const float length = d.magnitude();
        // A point practically on the camera has no usable direction; zero avoids dividing by a
        // length near 0.
        const Engine::Vector3 u = length > 1e-5f ? d / length : Engine::Vector3::zero;
        // Tests the same segment from each end, so an obstacle reported by only one ray still
        // counts. With a length of 10 and m of 1, the first ray covers 9 units from the camera and
        // the second starts 1 unit short of the point and runs 9 back; obstacles within that last
        // unit do not block.
        const bool obstructed = EvaluateRaycast(collider, m_CachedRaycastHits, p, d, length - m, layerMask) ||
                                EvaluateRaycast(collider, m_CachedRaycastHits, q - u * m, -d, length - m, layerMask);
        if (!obstructed) return true;
    }
    if (camera != nullptr) camera->setEnabled(false);
    return false;
}

bool ClearShotChildCamera::EvaluateRaycast(const Engine::Rig::CollisionExtension* collider,
                                           RaycastHits& cachedRaycastHits, Engine::Vector3 raycastStart,
                                           Engine::Vector3 raycastDirection, float raycastDistance, int layerMask) {
    // Only the first count entries belong to this cast; later ones may be left from an earlier
    // ray. The buffer holds at most 20 hits.
    const int count = Engine::Physics::RaycastNonAlloc(raycastStart, raycastDirection, std::span(cachedRaycastHits),
                                                       raycastDistance, layerMask);
    const std::string_view ignored = collider != nullptr ? std::string_view(collider->m_IgnoreTag) : std::string_view();
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* hit = cachedRaycastHits[static_cast<std::size_t>(i)].collider.get();
        if (hit == nullptr) continue;
        // The tag is searched for inside the whole ignore text, so one text can name several tags.
        // Hits with an ignored tag are passed over and the search goes on behind them.
        if (ignored.find(hit->gameObject()->tag()) == std::string_view::npos) return true;
    }
    return false;
}

void ClearShotChildCamera::Initialize(Engine::Transform* parent) {
    // Must be read before SetParent, which replaces it.
    m_OriginalParent = transform()->parent();
    transform()->SetParent(parent);
    m_CachedRaycastHits.fill({});
}

void ClearShotChildCamera::CleanUp() {
    // If the piece's node no longer exists, the camera stays where it is.
    if (Engine::Transform* parent = m_OriginalParent.get()) transform()->SetParent(parent);
    m_OriginalParent = nullptr;
    m_CachedRaycastHits.fill({});
}

void ClearShotChildCamera::DescribeFields(Engine::FieldTable<ClearShotChildCamera>& fields) {
    using C = ClearShotChildCamera;
    fields.Field("m_Path", &C::m_Path);
    fields.Field("m_DrawGizmo", &C::m_DrawGizmo);
    fields.Field("m_Camera", &C::m_Camera);
    fields.Field("m_Collider", &C::m_Collider);
    fields.Field("m_TargetSpeed", &C::m_TargetSpeed);
    fields.Field("m_LerpDuration", &C::m_LerpDuration);
}

}  // namespace Tamsel::Racing
