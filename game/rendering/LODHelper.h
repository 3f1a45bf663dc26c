// The sandbox's level-of-detail arithmetic and the low-end flag that the
// device tiers set at start-up (the tier manager's low-memory flag): culling
// groups shorten their distance bands and level-of-detail groups move their
// transitions towards coarser levels on a low-end device. The tiers also
// answer whether the stadium's high-end physics is on, which gates the
// world objects' high-end-only triggers.
#pragma once

namespace Engine {
class Camera;
class LODGroup;
class Transform;
}  // namespace Engine

namespace KOVA::Culling {

class LODHelper {
public:
    LODHelper() = delete;

    static bool IsLowEnd() { return s_IsLowEnd; }
    static void SetIsLowEnd(bool value);
    /// The tier manager's answer; false while no tier manager answers.
    static bool IsHighEndPhysicsOn() { return s_HighEndPhysicsQuery != nullptr && s_HighEndPhysicsQuery(); }
    /// Who answers IsHighEndPhysicsOn (the tier manager at start-up; null: nobody).
    static void SetHighEndPhysicsQuery(bool (*query)());

    /// The first level whose transition height is at most the group's
    /// relative height for the camera (the engine's current camera when
    /// none); the level count when none is.
    static int GetVisibleLOD(const Engine::LODGroup& group, const Engine::Camera* camera = nullptr);
    /// The group's screen-relative height: its world size at its reference
    /// point's distance from the camera, that distance divided by the quality
    /// settings' level-of-detail bias.
    static float GetRelativeHeight(const Engine::LODGroup& group, const Engine::Camera& camera);
    /// (size / 2) over the orthographic size, or over tan(fov / 2) × distance.
    static float DistanceToRelativeHeight(const Engine::Camera& camera, float distance, float size);
    /// The group's level count.
    static int GetMaxLOD(const Engine::LODGroup& group);
    /// World-space scale × the group's size.
    static float GetWorldSpaceSize(const Engine::LODGroup& group);
    /// The largest absolute component of the transform's world scale.
    static float GetWorldSpaceScale(const Engine::Transform& transform);

private:
    static inline bool s_IsLowEnd = false;
    static inline bool (*s_HighEndPhysicsQuery)() = nullptr;
};

}  // namespace KOVA::Culling
