/*
 * Keeps a count of visible spheres and raises notifications only when that count changes.
 * Initialize builds the engine group and its spheres, hooks its state callback and takes the first
 * count; from then on the callback leads to UpdateState, which recounts through the group. Update
 * moves the spheres, and CleanUp ends the cycle for good, since Initialize refuses to run after
 * it. Sphere i belongs to location i throughout, so the location list must keep its size and order
 * once the group exists.
 */
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/LODHelper.h"

namespace KOVA::Culling {

void CullingGroupHandler::DescribeFields(Engine::FieldTable<CullingGroupHandler>& fields) {
    fields.Field("m_BoundingSphereLocations", &CullingGroupHandler::m_BoundingSphereLocations);
    fields.Field("m_UseScaleAsRadius", &CullingGroupHandler::m_UseScaleAsRadius);
    fields.Field("m_BoundingSpheresRadius", &CullingGroupHandler::m_BoundingSpheresRadius);
    fields.Field("m_CameraName", &CullingGroupHandler::m_CameraName);
    fields.Field("m_IsStatic", &CullingGroupHandler::m_IsStatic);
    fields.Field("m_ForceVisible", &CullingGroupHandler::m_ForceVisible);
    fields.Field("m_DistanceBands", &CullingGroupHandler::m_DistanceBands);
    fields.Field("m_ShiftDistancesForLowEnd", &CullingGroupHandler::m_ShiftDistancesForLowEnd);
    fields.Field("m_CullingData", &CullingGroupHandler::m_CullingData);
}

void CullingGroupHandler::SetBoundingSphereLocations(std::vector<Engine::Transform*> locations) {
    m_BoundingSphereLocations.assign(locations.begin(), locations.end());
}

// The span is a view into the group, so it must not be held past CleanUp, which disposes the
// group.
std::span<const Engine::BoundingSphere> CullingGroupHandler::Spheres() const {
    if (m_Group == nullptr) return {};
    return m_Group->boundingSpheres();
}

Engine::Vector3 CullingGroupHandler::Center() const {
    if (!m_BoundingSphereLocations.empty())
        if (Engine::Transform* first = m_BoundingSphereLocations.front().get()) return first->position();
    return transform()->position();
}

// With a local scale of (1, 3, 2) and a sphere radius of 2 the result is 6.
float CullingGroupHandler::Radius() const {
    const Engine::Vector3 scale = transform()->localScale();
    return std::max({scale.x, scale.y, scale.z}) * m_BoundingSpheresRadius;
}

// With scale as radius only the location's x scale counts; otherwise all spheres share the radius
// derived from the handler's own scale.
float CullingGroupHandler::SphereRadius(const Engine::Transform& location) const {
    return m_UseScaleAsRadius ? location.localScale().x : Radius();
}

// The flags make this run once, which also matters for the distance bands, because they are
// shifted in place and a second run would pull them in again.
void CullingGroupHandler::Initialize() {
    if (m_Initialized || m_HasCleanedUp) return;
    m_Initialized = true;
    m_PreviousPosition = transform()->position();

    m_Group = std::make_unique<Engine::CullingGroup>();
    if (!Tamsel::Cameras::CameraManager::IsInstanceNull())
        if (Engine::Camera* camera = (*Tamsel::Cameras::CameraManager::Instance())[m_CameraName])
            m_Group->setTargetCamera(camera);
    // A missing camera is logged but does not stop the setup; the distance bands are then left
    // out, as they need the camera's transform as reference.
    if (m_Group->targetCamera() == nullptr) Tamsel::Debugging::Detamsel::LogError(LOG_TAG, NO_CAMERA_ERROR, this);

    std::vector<Engine::BoundingSphere> spheres;
    spheres.reserve(m_BoundingSphereLocations.size());
    for (const auto& location : m_BoundingSphereLocations)
        spheres.emplace_back(location ? location->position() : transform()->position(),
                             location ? SphereRadius(*location) : Radius());
    // The visibility query writes its indices here, so there must be a slot for each sphere before
    // UpdateState runs.
    m_TempResults.assign(spheres.size(), 0);
    m_Group->SetBoundingSpheres(std::move(spheres));
    m_Group->setOnStateChanged([this](const Engine::CullingGroupEvent& event) { OnCullingStateChanged(event); });

    if (!m_DistanceBands.empty() && m_Group->targetCamera() != nullptr) {
        if (LODHelper::IsLowEnd() && m_ShiftDistancesForLowEnd && m_CullingData != nullptr) {
            const float shift = Engine::Mathf::Clamp01(m_CullingData->LowEndDistanceBandShift());
            float previous = 0.0f;
            for (float& band : m_DistanceBands) {
                // Each band moves towards the unshifted value of the band before it, so that value
                // is saved before the change. With bands 20 and 60 and a shift of 0.5, the first
                // becomes 10 and the second 40, not 35. Ascending bands stay in order.
                const float before = band;
                band += (previous - band) * shift;
                previous = before;
            }
        }
        m_Group->SetDistanceReferencePoint(m_Group->targetCamera()->transform());
        m_Group->SetBoundingDistances(m_DistanceBands);
    }
    // Takes the starting count, as the callback reports only later changes.
    UpdateState();
}

// With three spheres, going from 0 to 3 raises first visible and then all visible, 3 to 2 raises
// nothing, 2 to 3 raises all visible again and 2 to 0 raises invisible. A group that starts with
// none visible raises nothing, because the count already is 0. Forced visibility counts all
// locations without asking the group.
void CullingGroupHandler::UpdateState() {
    const int count = m_ForceVisible       ? static_cast<int>(m_BoundingSphereLocations.size())
                      : m_Group != nullptr ? m_Group->QueryIndices(true, m_TempResults)
                                           : 0;
    if (count == m_NumVisible) return;
    const int previous = m_NumVisible;
    m_NumVisible = count;
    if (count == 0) {
        OnAllSpheresInvisible();
        return;
    }
    if (previous == 0) OnFirstSphereVisible();
    if (count == static_cast<int>(m_BoundingSphereLocations.size())) OnAllSphereVisible();
}

// The event's details are ignored: a full recount gives the same answer whichever sphere changed.
// Subclasses can override this to see single changes.
void CullingGroupHandler::OnCullingStateChanged(const Engine::CullingGroupEvent&) { UpdateState(); }

void CullingGroupHandler::OnFirstSphereVisible() { m_OnBecomeVisible.Invoke(this); }

void CullingGroupHandler::OnAllSpheresInvisible() { m_OnBecomeInvisible.Invoke(this); }

// Tests the live locations, not the group's spheres, so it also works before Initialize. Squared
// lengths avoid a square root, and a point exactly on the radius is outside.
bool CullingGroupHandler::IsPointWithinGroup(Engine::Vector3 position) const {
    for (const auto& location : m_BoundingSphereLocations) {
        if (!location) continue;
        const float radius = SphereRadius(*location);
        if ((location->position() - position).sqrMagnitude() < radius * radius) return true;
    }
    return false;
}

void CullingGroupHandler::UpdateCamera(Engine::Camera* camera) {
    if (m_Group != nullptr) m_Group->setTargetCamera(camera);
}

void CullingGroupHandler::Update() {
    if (m_IsStatic || !m_Initialized || m_Group == nullptr) return;
    const Engine::Vector3 position = transform()->position();
    // The limit is on the squared distance, so moves shorter than 0.00001 units are ignored. They
    // still add up, because the stored position is left unchanged until the limit is reached.
    if ((position - m_PreviousPosition).sqrMagnitude() < 1e-10f) return;
    m_PreviousPosition = position;
    std::span<Engine::BoundingSphere> spheres = m_Group->boundingSpheres();
    // Positions are written in place through the span, without building a new array. Radii keep
    // their values from Initialize.
    for (std::size_t i = 0; i < spheres.size() && i < m_BoundingSphereLocations.size(); ++i)
        if (const auto& location = m_BoundingSphereLocations[i]) spheres[i].position = location->position();
}

void CullingGroupHandler::CleanUp() {
    // A call before Initialize does nothing and does not block a later Initialize. The second call
    // that OnDestroy makes after an explicit CleanUp is harmless for the same reason.
    if (!m_Initialized || m_HasCleanedUp) return;
    m_Initialized = false;
    m_HasCleanedUp = true;
    m_OnBecomeVisible.Clear();
    m_OnBecomeInvisible.Clear();
    if (m_Group != nullptr) {
        // The callback captures this, so it is detached before the group is disposed and cannot
        // reach the handler during or after that.
        m_Group->setOnStateChanged(nullptr);
        m_Group->Dispose();
        m_Group.reset();
    }
}

void CullingGroupHandler::OnDestroy() { CleanUp(); }

}  // namespace KOVA::Culling
