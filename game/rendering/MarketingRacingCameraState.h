// A free camera for promotional footage during a race, reachable only with
// the engine preference "MarketingCamera" at 1: three buttons enter and leave
// it and step through the prepared static and car poses. While it runs, the
// interface camera is off, the player's screen effects are hidden and the
// camera context refuses every other mode.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine {
class BoxCollider2D;
}

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class MarketingCameraData;

class MarketingRacingCameraState : public RacingCameraState {
public:
    /// The engine preference that makes the camera reachable (1).
    static constexpr std::string_view MARKETING_CAMERA_PREFERENCE = "MarketingCamera";

    Engine::Ref<Engine::Rig::VirtualCamera> m_StaticCamera;
    std::shared_ptr<MarketingCameraData> m_CameraData;
    Engine::Ref<UI::UIButton> m_ToggleStateButton;
    Engine::Ref<UI::UIButton> m_ToggleStaticCameraButton;
    Engine::Ref<UI::UIButton> m_ToggleCarCameraButton;
    Engine::Ref<Engine::BoxCollider2D> m_BottomLeftButton;
    Engine::Ref<Engine::BoxCollider2D> m_BottomMiddleButton;
    /// Set in the scene; not used.
    Engine::Rect m_ButtonRect;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void SetVirtualCameraLayer(int layer, int shakeLayer) override;
    void CreateLookAt() override {}
    void UpdateFOV() override {}
    void ModifyCameraData(bool /*deleteData*/) {}

    void OnToggleStatePressed();
    void OnToggleStaticCameraPressed();
    void OnToggleCarCameraPressed();

    int CurrentStaticCameraIndex() const { return m_CurrentStaticCameraIndex; }
    int CurrentCarCameraIndex() const { return m_CurrentCarCameraIndex; }
    bool IsStaticCameraActive() const { return m_StaticCameraActive; }

    static void DescribeFields(Engine::FieldTable<MarketingRacingCameraState>& fields);

protected:
    void OnDestroy() override;

private:
    void SetCurrentCamera();
    void NextCamera();
    void ResetCameras();
    void PlaceTouchAreas();
    void RemoveButtonHandlers();

    int m_CurrentStaticCameraIndex = 0;
    int m_CurrentCarCameraIndex = 0;
    bool m_StaticCameraActive = true;  // static poses first
    bool m_IsSubscribed = false;       // the buttons' handlers are added
};

}  // namespace Tamsel::Racing
