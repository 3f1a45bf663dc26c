// The path a newly won car drives into the main menu's mini garage. The
// anchors are laid out over another camera's view (the anchor camera); each
// anchor after the first is seen through that camera and brought into the
// menu's world through the target camera at its own depth, so the car
// follows, in 3D, a path drawn on the screen. Near its end the car turns
// toward the garage.
#pragma once

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/menus/DoAnimationPath.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class MainMenuGarageManager;
class RXMainMenuContext;

class CarToGaragePath : public DoAnimationPath {
public:
    static constexpr float DELAY_TIME = 0.25f;
    static constexpr Engine::Vector3 CAR_END_ROTATION{0.0f, 40.0f, 0.0f};
    static const std::vector<float>& DEFAULT_DEPTH_TARGETS();

    // Set in the scene.
    Engine::Ref<Engine::Camera> m_AnchorCamera;                  // the camera the anchors are seen through
    Engine::Ref<Engine::Camera> m_TargetCamera;                  // the camera whose world the car moves in
    std::vector<float> m_TargetDepth = DEFAULT_DEPTH_TARGETS();  // one depth per path anchor
    Engine::Ref<Engine::Transform> m_MoveTarget;
    Engine::Ref<MainMenuGarageManager> m_GarageManager;
    Engine::Ref<RXMainMenuContext> m_MainMenuContext;  // the menu the garage stands in

    /// Remembers where the car starts (the first time), then the waypoints.
    void Initialize() override;
    /// Drives the car along the path over `duration`, turning it toward the
    /// garage from 0.25 s in; the garage plays its arrival at the end.
    void DoPath(float duration);
    /// Puts the car back at its start and drives the path without an arrival.
    void DoPath_Debug();
    void Reset() override;
    /// The editor's check: one depth per anchor (padded with zeros or trimmed).
    void OnValidate();

    static void DescribeFields(Engine::FieldTable<CarToGaragePath>& f);

protected:
    void GenerateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& anchors) override;
    void OnDestroy() override;

private:
    void OnPathDone();

    std::optional<Engine::Vector3> m_InitialPosition;  // the car's world position before its first path
    Engine::Tweening::Tween m_RotateTween;
};

}  // namespace Tamsel::Racing
