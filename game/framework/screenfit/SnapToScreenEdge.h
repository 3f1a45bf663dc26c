// The screen-fit component that places its node's world x and y as
// fractions of the GUI camera's visible size, optionally inside the
// cutout-free part of the screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/widgets/RepositiontoResizeCamAxis.h"

namespace Engine {
class Camera;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class SnapToScreenEdge : public Engine::Behaviour {
public:
    UI::RepositiontoResizeCamAxis m_RepositionAxis = UI::RepositiontoResizeCamAxis::XAndY;
    bool m_RespectSafeArea = false;
    Engine::Ref<Engine::Camera> m_Camera;
    float m_ScreenPositionRatio_X = 0.0f;
    float m_ScreenPositionRatio_Y = 0.0f;

    /// Takes the GUI camera and follows the cameras' orthographic-size changes.
    void Setup();
    /// Places the world x and y at the ratios of the visible size.
    void Reposition();
    /// The visible size: 2 × the camera's orthographic size high and that
    /// times its aspect wide (the screen's pixels without camera), times the
    /// safe-area ratios when they are respected.
    void SetScreenDimensions(float& width, float& height);
    /// (1 − 2 × the cutouts' summed heights / screen width, 1 − 2 × their
    /// summed widths / screen height), each kept within 0..1; (1, 1) without
    /// a display.
    static Engine::Vector2 GetSafeAreaRatiosForSymmetricInsets();
    Engine::Vector3 Position() const { return m_Position; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<SnapToScreenEdge>& f);

private:
    Engine::Vector3 m_Position;  // the last position set
    bool m_Subscribed = false;   // Reposition follows the size changes
};

}  // namespace Tamsel::Racing
