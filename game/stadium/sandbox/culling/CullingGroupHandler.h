// One engine culling group of bounding spheres, one per location, tested
// against the camera the camera manager names ("GameplayCamera" by default):
// it counts the visible spheres and tells its subclass and listeners when
// the first becomes visible, when all are visible and when none is any
// more. A group that is not static follows its locations when its own
// transform moves. On a low-end device its distance bands are pulled in by
// the limits' shift. The sphere and result arrays are allocated once.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/render/CullingGroup.h"
#include "game/stadium/sandbox/culling/TamselLODLimits.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace KOVA::Culling {

class CullingGroupHandler : public Engine::Behaviour {
public:
    using HandlerEvent = Tamsel::Event<CullingGroupHandler*>;

    static constexpr std::string_view GAMEPLAY_CAMERA_NAME = "GameplayCamera";
    static constexpr std::string_view LOG_TAG = "Culling";
    static constexpr std::string_view NO_CAMERA_ERROR = "Could not find MainCamera for Culling";

    bool IsAllVisible() const { return m_NumVisible == static_cast<int>(m_BoundingSphereLocations.size()); }
    bool IsAnyVisible() const { return m_NumVisible > 0; }
    bool IsInvisible() const { return m_NumVisible == 0; }
    bool IsInitialized() const { return m_Initialized; }
    int NumVisible() const { return m_NumVisible; }
    /// The first location's position, else the component's.
    Engine::Vector3 Center() const;
    /// The largest component of the local scale × the spheres' radius.
    float Radius() const;
    bool IsSimpleGroup() const { return m_BoundingSphereLocations.size() == 1 && !m_UseScaleAsRadius; }
    Engine::CullingGroup* Group() const { return m_Group.get(); }
    /// The group's spheres (empty before Initialize).
    std::span<const Engine::BoundingSphere> Spheres() const;
    const std::vector<float>& DistanceBands() const { return m_DistanceBands; }

    void AddOnBecomeVisible(HandlerEvent::Handler handler) { m_OnBecomeVisible.Add(std::move(handler)); }
    void RemoveOnBecomeVisible(const HandlerEvent::Handler& handler) { m_OnBecomeVisible.Remove(handler); }
    void AddOnBecomeInvisible(HandlerEvent::Handler handler) { m_OnBecomeInvisible.Add(std::move(handler)); }
    void RemoveOnBecomeInvisible(const HandlerEvent::Handler& handler) { m_OnBecomeInvisible.Remove(handler); }

    // Settings (scene data; tests set them before Initialize).
    void SetBoundingSphereLocations(std::vector<Engine::Transform*> locations);
    void SetUseScaleAsRadius(bool value) { m_UseScaleAsRadius = value; }
    void SetBoundingSpheresRadius(float radius) { m_BoundingSpheresRadius = radius; }
    void SetCameraName(std::string name) { m_CameraName = std::move(name); }
    void SetIsStatic(bool value) { m_IsStatic = value; }
    void SetForceVisible(bool value) { m_ForceVisible = value; }
    void SetDistanceBands(std::vector<float> bands) { m_DistanceBands = std::move(bands); }
    void SetShiftDistancesForLowEnd(bool value) { m_ShiftDistancesForLowEnd = value; }
    void SetCullingData(std::shared_ptr<TamselLODLimits> limits) { m_CullingData = std::move(limits); }

    /// Creates the group on the named camera, builds the spheres and takes
    /// the first count (once).
    virtual void Initialize();
    /// Drops the listeners and disposes the group (once, after Initialize).
    virtual void CleanUp();
    /// Recounts the visible spheres and raises what the change means.
    void UpdateState();
    /// Strictly inside any sphere.
    bool IsPointWithinGroup(Engine::Vector3 position) const;
    void UpdateCamera(Engine::Camera* camera);

    static void DescribeFields(Engine::FieldTable<CullingGroupHandler>& fields);

protected:
    void Update() override;
    void OnDestroy() override;
    virtual void OnCullingStateChanged(const Engine::CullingGroupEvent& event);
    virtual void OnFirstSphereVisible();
    virtual void OnAllSphereVisible() {}
    virtual void OnAllSpheresInvisible();

    HandlerEvent m_OnBecomeVisible;
    HandlerEvent m_OnBecomeInvisible;

private:
    float SphereRadius(const Engine::Transform& location) const;

    // Settings.
    std::vector<Engine::Ref<Engine::Transform>> m_BoundingSphereLocations;
    bool m_UseScaleAsRadius = false;
    float m_BoundingSpheresRadius = 1.0f;
    std::string m_CameraName = std::string(GAMEPLAY_CAMERA_NAME);
    bool m_IsStatic = true;
    bool m_ForceVisible = false;
    std::vector<float> m_DistanceBands;  // ascending
    bool m_ShiftDistancesForLowEnd = false;
    std::shared_ptr<TamselLODLimits> m_CullingData;
    // State.
    std::unique_ptr<Engine::CullingGroup> m_Group;
    Engine::Vector3 m_PreviousPosition;
    std::vector<int> m_TempResults;  // one slot per sphere, for the visibility query
    int m_NumVisible = 0;
    bool m_Initialized = false;
    bool m_HasCleanedUp = false;
};

}  // namespace KOVA::Culling
