// Visibility of many small things at once: a culling group holds bounding
// spheres (world centres and radii that their owner moves in place), tests
// them once a frame, after the late update, against its target camera's view
// volume, and sorts each into a distance band measured from a reference
// point (a transform or a fixed position) to the sphere's surface. Each
// sphere whose visibility or band changed since the last test is reported to
// the state-changed callback, on the main thread, in index order; queries
// answer one sphere's state or gather the indices in a state into a buffer
// the caller owns. Nothing is allocated once the spheres are set.
//
// Bands: with distances d0 < d1 < ... < dn-1, band 0 is nearer than d0,
// band i is from d(i-1) up to (not including) d(i), band n is d(n-1) and
// beyond; a sphere exactly at a band's edge is in the farther band. Without
// distances (or without a reference point) every sphere is in band 0.
//
// A group whose target camera is destroyed reports nothing visible and
// raises no callback until a camera is set again.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Transform;

/// A sphere of a culling group: its world centre and radius.
struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    BoundingSphere() = default;
    BoundingSphere(Vector3 position_, float radius_) : position(position_), radius(radius_) {}
};

/// One sphere's change, as the state-changed callback receives it.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    /// The sphere's band now and at the test before.
    int currentDistance = 0;
    int previousDistance = 0;

    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    /// Stops testing for good: the group answers nothing visible and raises
    /// no callback again. The destructor disposes too.
    void Dispose();
    bool disposed() const { return m_Disposed; }

    /// A disabled group keeps its last states and is not tested.
    bool enabled = true;
    /// Called for each sphere whose visibility or band changed; it may change
    /// the group, its spheres and the callback itself (disposing the group
    /// stops the round; destroying the group from its own callback is not allowed).
    /// An empty function clears it.
    void setOnStateChanged(StateChanged callback);

    Camera* targetCamera() const;
    void setTargetCamera(Camera* camera);

    /// Takes the spheres (all of them used); the states start invisible in
    /// band 0. A sphere with a non-finite centre or a negative or non-finite
    /// radius refuses the whole array with a logged error.
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    /// The spheres, for their owner to move in place between tests. A sphere
    /// made invalid there counts as invisible (logged once) until mended.
    std::span<BoundingSphere> boundingSpheres() { return m_Spheres; }
    /// Tests only the first `count` spheres; a count past the array (or
    /// below 0) is refused with a logged error. Spheres left out become
    /// invisible in band 0 without a callback.
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const { return m_Count; }

    /// The band edges, ascending. Non-ascending, negative or non-finite
    /// distances are refused with a logged error; an empty list puts every
    /// sphere in band 0 (with a warning: no caller means to band nothing).
    void SetBoundingDistances(std::span<const float> distances);
    int bandCount() const { return static_cast<int>(m_Distances.size()) + 1; }
    /// Bands are measured from the transform (its position at each test; the
    /// last one read once it is destroyed) or from a fixed position.
    void SetDistanceReferencePoint(Transform* transform);
    void SetDistanceReferencePoint(Vector3 position);

    /// One sphere's state; false and band 0 for an index outside the count.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;
    /// The indices of the spheres in a state, from `firstIndex` on, written
    /// into `result` until it is full; answers how many were written.
    int QueryIndices(bool visible, std::span<int> result, int firstIndex = 0) const;
    int QueryIndices(int distanceIndex, std::span<int> result, int firstIndex = 0) const;
    int QueryIndices(bool visible, int distanceIndex, std::span<int> result, int firstIndex = 0) const;

    /// Tests every enabled group (the frame step after the late update).
    static void EvaluateAll();
    static int activeGroupCount();

private:
    struct SphereState {
        bool visible = false;
        bool invalid = false;
        int band = 0;
    };

    void Evaluate();
    int BandOf(float distance) const;
    void ClearStates(int from);

    std::shared_ptr<const StateChanged> m_OnStateChanged;
    std::vector<BoundingSphere> m_Spheres;
    std::vector<SphereState> m_States;
    std::vector<float> m_Distances;
    int m_Count = 0;
    Ref<Camera> m_TargetCamera;
    bool m_HasCamera = false;  // a camera was set and not yet found destroyed
    Ref<Transform> m_ReferenceTransform;
    bool m_ReferenceIsTransform = false;
    bool m_HasReference = false;
    bool m_ReportedLostReference = false;
    Vector3 m_ReferencePosition;
    bool m_Disposed = false;
};

}  // namespace Engine
