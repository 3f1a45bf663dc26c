/*
 * Tests the spheres of registered groups in one shared frame step and reports only differences
 * from the stored states. Constructing a group registers it and installs the step; the step
 * records the LOD selections, then walks a snapshot of the registry. A group takes its camera's
 * planes once, then works out a visibility and a band per sphere and stores them before calling
 * back. Queries read those stored states, so between steps they answer as of the last test.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/PlayerLoop.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/LODGroup.h"
#include "engine/render/VisibilityStep.h"

namespace Engine {

namespace {

struct CullingGroupRegistry {
    std::vector<CullingGroup*> groups;
    // The round being evaluated: a group destroyed during it clears its slot.
    std::vector<CullingGroup*> round;
};

CullingGroupRegistry& Registry() {
    // Never destroyed: groups held by other statics unregister as the process exits.
    static CullingGroupRegistry& s_Registry = *new CullingGroupRegistry();
    return s_Registry;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A radius of 0 is valid and stands for a point.
bool IsValid(const BoundingSphere& sphere) {
    return IsFinite(sphere.position) && std::isfinite(sphere.radius) && sphere.radius >= 0.0f;
}

}  // namespace

void VisibilityStep::Ensure() {
    static bool s_Added = false;
    if (s_Added) return;
    // Set once for the process, so any number of groups share a single step.
    s_Added = true;
    // After every late update (the camera rig's included) and before the
    // frame's pictures: what is tested is where things ended up.
    PlayerLoop::AddDefaultStep(PlayerLoopPhase::PostLateUpdate, PlayerLoop::Place::First,
                               {std::string(kTag), &VisibilityStep::Run});
}

void VisibilityStep::Run() {
    LODGroup::RecordSelections();
    CullingGroup::EvaluateAll();
}

CullingGroup::CullingGroup() {
    Registry().groups.push_back(this);
    VisibilityStep::Ensure();
}

CullingGroup::~CullingGroup() {
    Dispose();
    // Dispose leaves the pointer in the running round, where EvaluateAll would dereference it; a
    // null slot makes it skip a group destroyed by another group's callback.
    for (CullingGroup*& slot : Registry().round)
        if (slot == this) slot = nullptr;
}

void CullingGroup::Dispose() {
    // Lets the destructor run after an explicit Dispose. The spheres and count stay, but the
    // cleared states make queries answer invisible and band 0.
    if (m_Disposed) return;
    m_Disposed = true;
    std::erase(Registry().groups, this);
    m_OnStateChanged.reset();
    ClearStates(0);
}

// Counts groups not yet disposed, disabled ones included.
int CullingGroup::activeGroupCount() { return static_cast<int>(Registry().groups.size()); }

void CullingGroup::setOnStateChanged(StateChanged callback) {
    if (callback)
        m_OnStateChanged = std::make_shared<const StateChanged>(std::move(callback));
    else
        m_OnStateChanged.reset();
}

Camera* CullingGroup::targetCamera() const { return m_TargetCamera.get(); }

void CullingGroup::setTargetCamera(Camera* camera) {
    m_TargetCamera = camera;
    // Stays false for a deliberate null, so Evaluate does not mistake it for a destroyed camera
    // and warn. Clearing the camera hides the spheres at once, without callbacks, and leaves their
    // bands as they were.
    m_HasCamera = camera != nullptr;
    if (camera == nullptr)
        for (SphereState& state : m_States) state.visible = false;
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    // The whole array is checked before anything is stored, so a refusal keeps the previous
    // spheres, states and count.
    for (std::size_t i = 0; i < spheres.size(); ++i)
        if (!IsValid(spheres[i])) {
            Debug::LogErrorFormat(
                "CullingGroup: the spheres are refused: sphere {0} has a non-finite centre or a negative or "
                "non-finite radius ({1}).",
                i, spheres[i].radius);
            return;
        }
    m_Spheres = std::move(spheres);
    // With fresh states, the next test reports spheres in view again even when the same array is
    // set twice.
    m_States.assign(m_Spheres.size(), SphereState{});
    m_Count = static_cast<int>(m_Spheres.size());
}

void CullingGroup::SetBoundingSphereCount(int count) {
    if (count < 0 || count > static_cast<int>(m_Spheres.size())) {
        Debug::LogErrorFormat("CullingGroup: a used count of {0} is refused; the group holds {1} spheres.", count,
                              m_Spheres.size());
        return;
    }
    // Blanks the states left out, so they start afresh if the count grows again: going from 10 to
    // 4 clears 4 to 9.
    if (count < m_Count) ClearStates(count);
    m_Count = count;
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances) {
    // BandOf searches the edges by bisection, which needs them in ascending order. A refused list
    // leaves the old edges in use.
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (!std::isfinite(distances[i]) || distances[i] < 0.0f || (i > 0 && distances[i] <= distances[i - 1])) {
            Debug::LogErrorFormat(
                "CullingGroup: the distance bands are refused: distance {0} ({1}) is not finite, not positive or "
                "not above the one before.",
                i, distances[i]);
            return;
        }
    if (distances.empty()) Debug::LogWarning("CullingGroup: no distance bands are given; every sphere is in band 0.");
    m_Distances.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(Transform* transform) {
    m_ReferenceTransform = transform;
    m_ReferenceIsTransform = true;
    m_HasReference = transform != nullptr;
    m_ReportedLostReference = false;
    // Read at once, so there is a last known point to measure from even if the transform is
    // destroyed before the first test.
    if (transform != nullptr) m_ReferencePosition = transform->position();
}

void CullingGroup::SetDistanceReferencePoint(Vector3 position) {
    m_ReferenceTransform.reset();
    // Stops Evaluate from refreshing the position from a transform.
    m_ReferenceIsTransform = false;
    m_HasReference = true;
    m_ReferencePosition = position;
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < m_Count && m_States[static_cast<std::size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
    return index >= 0 && index < m_Count ? m_States[static_cast<std::size_t>(index)].band : 0;
}

namespace {
template <typename Match>
int Gather(int count, int firstIndex, std::span<int> result, Match&& match) {
    // A full buffer may leave matches unread; the caller resumes one past the last index written.
    // With matches 2, 5 and 9 and room for two, the first call writes 2 and 5, and a second from
    // firstIndex 6 writes 9.
    int written = 0;
    for (int i = std::max(firstIndex, 0); i < count && written < static_cast<int>(result.size()); ++i)
        if (match(i)) result[static_cast<std::size_t>(written++)] = i;
    return written;
}
}  // namespace

int CullingGroup::QueryIndices(bool visible, std::span<int> result, int firstIndex) const {
    return Gather(m_Count, firstIndex, result, [&](int i) { return IsVisible(i) == visible; });
}

int CullingGroup::QueryIndices(int distanceIndex, std::span<int> result, int firstIndex) const {
    return Gather(m_Count, firstIndex, result, [&](int i) { return GetDistance(i) == distanceIndex; });
}

int CullingGroup::QueryIndices(bool visible, int distanceIndex, std::span<int> result, int firstIndex) const {
    return Gather(m_Count, firstIndex, result,
                  [&](int i) { return IsVisible(i) == visible && GetDistance(i) == distanceIndex; });
}

void CullingGroup::ClearStates(int from) {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < m_States.size(); ++i)
        m_States[i] = SphereState{};
}

int CullingGroup::BandOf(float distance) const {
    // The first edge the distance has not reached; at an edge, the farther band.
    const auto edge = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    // With edges 10 and 20, a distance of 9 gives band 0, 10 gives band 1 and 25 gives band 2.
    return static_cast<int>(edge - m_Distances.begin());
}

void CullingGroup::EvaluateAll() {
    CullingGroupRegistry& registry = Registry();
    // A copy of the list, so that callbacks may make and destroy groups; its
    // storage is kept from frame to frame.
    registry.round.assign(registry.groups.begin(), registry.groups.end());
    // Groups made by a callback are not in this round and are first tested in the next one. A
    // group disposed during the round keeps its slot, and Evaluate returns at once for it.
    for (std::size_t i = 0; i < registry.round.size(); ++i)
        if (CullingGroup* group = registry.round[i]) group->Evaluate();
    registry.round.clear();
}

void CullingGroup::Evaluate() {
    if (m_Disposed || !enabled) return;
    const Camera* camera = m_TargetCamera.get();
    if (camera == nullptr) {
        // Tells a destroyed camera from one never set; clearing the flag makes the warning come
        // once.
        if (m_HasCamera) {
            m_HasCamera = false;
            Debug::LogWarning(
                "CullingGroup: its target camera was destroyed; no sphere counts as visible until a camera is set.");
            for (SphereState& state : m_States) state.visible = false;
        }
        return;
    }
    // Taken once for the whole pass, so a callback that moves the camera does not change what the
    // remaining spheres are tested against.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    if (m_ReferenceIsTransform && m_HasReference) {
        if (const Transform* reference = m_ReferenceTransform.get()) {
            m_ReferencePosition = reference->position();
        } else if (!m_ReportedLostReference) {
            m_ReportedLostReference = true;
            Debug::LogWarning(
                "CullingGroup: its distance reference transform was destroyed; bands are measured from where it "
                "was last.");
        }
    }
    const bool banded = m_HasReference && !m_Distances.empty();
    // The count and the disposed flag are read again for each sphere, because a callback may
    // replace or shrink the spheres or dispose the group.
    for (int i = 0; i < m_Count && !m_Disposed; ++i) {
        const BoundingSphere sphere = m_Spheres[static_cast<std::size_t>(i)];
        SphereState& state = m_States[static_cast<std::size_t>(i)];
        bool visible = false;
        // An invalid sphere keeps its stored band, so only a loss of visibility can be reported
        // for it.
        int band = state.band;
        if (!IsValid(sphere)) {
            if (!state.invalid) {
                state.invalid = true;
                Debug::LogErrorFormat(
                    "CullingGroup: sphere {0} has a non-finite centre or a negative or non-finite radius; it counts "
                    "as invisible.",
                    i);
            }
        } else {
            // Once mended, a sphere that breaks again is logged again.
            state.invalid = false;
            visible = GeometryUtility::TestPlanesSphere(planes, sphere.position, sphere.radius);
            // Measured to the surface and held at 0 when the reference is inside: a centre 12 away
            // with radius 3 gives 9, and one 2 away gives 0 instead of -1.
            band = banded
                       ? BandOf(std::max(Vector3::Distance(sphere.position, m_ReferencePosition) - sphere.radius, 0.0f))
                       : 0;
        }
        if (visible == state.visible && band == state.band) continue;
        CullingGroupEvent change{i, visible, state.visible, band, state.band};
        // Stored before the call, so queries inside the callback see the new state. The reference
        // must not be used after the call, since replacing the spheres may reallocate m_States.
        state.visible = visible;
        state.band = band;
        if (m_OnStateChanged) {
            // This copy keeps the function alive while it runs, even if it replaces or clears
            // itself or disposes the group.
            const std::shared_ptr<const StateChanged> callback = m_OnStateChanged;
            (*callback)(change);
        }
    }
}

}  // namespace Engine
