// A player's acceleration button: every press sends one accelerate request
// for the player's car (a cancelled touch sends none; a long hold sends one
// when the hold canceller fires the button), with a fan sprite that can spin.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/racing/hud/RaceControlWidgets.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class UIButtonHoldCanceller;
class VehicleComponent;
class VehicleContext;

class AccelerationUIController : public Engine::Behaviour, public IRaceButtonUI {
public:
    // --- Set with the scene
    Engine::Ref<Engine::GameObject> m_VisualContainer;  // the button's visuals
    Engine::Ref<UI::UIButton> m_AccelerationUIButton;
    Engine::Ref<UIButtonHoldCanceller> m_AccelerationButtonHoldCanceller;
    Engine::Ref<Engine::Transform> m_FanTransform;
    float m_FanRotationDirection = 1.0f;
    Engine::Ref<Engine::BoxCollider> m_ButtonCollider;            // optional: fitted on show
    Engine::Ref<Engine::Transform> m_ColliderReferenceTransform;  // optional: what it fits

    /// Listens to the button's down response only.
    void Init(VehicleContext* vehicleContext);
    void CleanUp() override;
    /// The visuals and the button on, the touch area fitted to the reference.
    void ShowButton();
    void HideButton();
    void SetButtonEnable(bool enable);
    bool IsShown() const override;
    // --- The HUD's race button.
    void Initialize(VehicleContext* vehicleContext) override { Init(vehicleContext); }
    void Show() override { ShowButton(); }
    void Hide() override { HideButton(); }
    void SetEnabled(bool enabled) override { SetButtonEnable(enabled); }
    UI::UIButton* AccelerationUIButton() const { return m_AccelerationUIButton.get(); }
    /// Fires as a tap would.
    void TriggerAccelerate();
    /// A full turn about the fan's own z axis every 0.5 s, for ever.
    void RotateFanSprite();

    static void DescribeFields(Engine::FieldTable<AccelerationUIController>& f);

protected:
    void OnDestroy() override;

private:
    void OnButtonDown();
    void OnButtonFired();
    void OnButtonCancel();
    void ListenForPress();

    Engine::Ref<VehicleComponent> m_Vehicle;       // the car whose context Init was given
    Engine::Tweening::Tween m_FanRotationTweener;  // the running fan spin
};

}  // namespace Tamsel::Racing
