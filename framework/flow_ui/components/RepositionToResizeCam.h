// Keeps a world-space UI element at the same relative place when the visible
// area of its orthographic camera differs from a reference size: the
// authored local position is scaled by how much wider or taller the visible
// area is, kept inside the device's safe area, and pushed out of the screen
// areas other elements reserved with the UI service. It repositions when
// created, then only when the visible size changes (checked every frame and
// on every orthographic-size change of the cameras); a display aspect change
// or ForceRefresh always repositions.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/widgets/RepositiontoResizeCamAxis.h"

namespace Engine {
class Camera;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Hardware {
class IDisplay;
}

namespace Tamsel::UI::Components {

class RepositionToResizeCam : public Engine::Behaviour {
public:
    Tamsel::Event<> PositionUpdated;                                              // raised after every reposition
    Engine::Ref<Engine::Camera> Camera;                                           // the GUI camera when left empty
    RepositiontoResizeCamAxis RepositionAxis = RepositiontoResizeCamAxis::XAndY;  // axes that follow the size
    Engine::Vector2 DefaultSize{1024.0f, 768.0f};                                 // reference visible area, world units
    float TweakOffset = 0.0f;                                                     // added to the start position
    bool RespectSafeArea = false;                                                 // measure and clamp by the safe area
    RepositiontoResizeCamAxis SafeAreaAxis = RepositiontoResizeCamAxis::XAndY;    // safe-area axes that apply
    float ScreenHeight = 0.0f;                                                    // visible size of the last reposition
    float ScreenWidth = 0.0f;

    virtual void Refresh() { Refresh(false); }
    /// Measures the visible size and repositions when it changed or when forced.
    virtual void Refresh(bool forceReposition);
    void ForceRefresh() { Refresh(true); }
    /// Takes the GUI camera when none is set and measures; the first run
    /// records the start position.
    virtual void Setup();
    void Reposition() { Reposition(ScreenWidth, ScreenHeight); }
    void Reposition(float screenWidth, float screenHeight);
    virtual Engine::Vector3 GetNewPosition(float screenWidth, float screenHeight);
    /// A hook that can veto a reposition.
    virtual bool ShouldReposition() { return true; }

    /// The visible size in world units; false when there is no camera, its
    /// pixel rectangle has no area or the measured size is empty (the
    /// element then keeps its place).
    static bool GetScreenSize(const Engine::Camera* camera, bool respectSafeArea,
                              RepositiontoResizeCamAxis safeAreaAxis, Engine::Vector2 scaler, float& height,
                              float& width);
    /// The safe rectangle in screen pixels from the display's content area
    /// and content safe area. Without a hardware service or display it is
    /// the camera's whole pixel rectangle (the whole screen without camera),
    /// so that elements keep their places instead of collapsing.
    static Engine::Rect GetSafeArea(RepositiontoResizeCamAxis axis, const Engine::Camera* camera = nullptr);
    /// GetSafeArea(SafeAreaAxis) grown by a pixel on every side.
    Engine::Rect GetIncreasedBorderSafeArea() const;
    /// The position pushed out of the reserved areas, in the service's order.
    static Engine::Vector3 GetUpdatedSafeAreaReservationPosition(Engine::Vector3 position);
    /// Refresh(true); a null display raises ArgumentNullException ("display").
    void OnAspectRatioChanged(Hardware::IDisplay* display);

    Engine::Vector3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(Engine::Vector3 value) { m_StartPosition = value; }
    void SetScaler(Engine::Vector2 value) { _scaler = value; }

    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<RepositionToResizeCam>& f);

protected:
    bool _initialized = false;            // the start position has been recorded
    Engine::Vector2 _scaler{1.0f, 1.0f};  // multiplies the measured width (x) and height (y)
    Engine::Vector3 m_StartPosition;      // the authored local position

private:
    void RecordStartPosition();
    void OnCameraSizeChanged() { Refresh(); }

    std::weak_ptr<Hardware::IDisplay> m_Display;  // whose aspect changes are followed
};

}  // namespace Tamsel::UI::Components
