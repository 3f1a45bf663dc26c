/*
 * Turns button presses into accelerate events by switching between two listening states. Waiting,
 * it listens for the down response; once pressed, it listens for fired and cancel instead, and
 * either one leads back to waiting. Only the fired path also dispatches an event, carrying the IDs
 * of the car taken from the context in Init. Showing, hiding and the fan spin are independent of
 * that cycle.
 */
#include "game/racing/mode/AccelerationUIController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/framework/input/UIButtonHoldCanceller.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

void AccelerationUIController::Init(VehicleContext* vehicleContext) {
    // A null context leaves no car: presses are still followed, but TriggerAccelerate then sends
    // nothing.
    m_Vehicle = vehicleContext != nullptr ? vehicleContext->Vehicle() : nullptr;
    ListenForPress();
}

void AccelerationUIController::ListenForPress() {
    UI::UIButton* button = m_AccelerationUIButton.get();
    if (button == nullptr) return;
    // While waiting, fired and cancel are not heard, so a fire that no down came before has no
    // effect.
    button->ButtonFiredResponse.Remove({this, &AccelerationUIController::OnButtonFired});
    button->ButtonCancelResponse.Remove({this, &AccelerationUIController::OnButtonCancel});
    button->ButtonDownResponse.Add({this, &AccelerationUIController::OnButtonDown});
}

void AccelerationUIController::OnButtonDown() {
    UI::UIButton* button = m_AccelerationUIButton.get();
    if (button == nullptr) return;
    // Down is not heard again until this press has been fired or cancelled, so a second down
    // within it changes nothing.
    button->ButtonDownResponse.Remove({this, &AccelerationUIController::OnButtonDown});
    button->ButtonFiredResponse.Add({this, &AccelerationUIController::OnButtonFired});
    button->ButtonCancelResponse.Add({this, &AccelerationUIController::OnButtonCancel});
}

void AccelerationUIController::OnButtonFired() {
    // Listening is restored before the event goes out. If an event handler calls CleanUp, its
    // removals then come last and are not undone by a late ListenForPress.
    ListenForPress();
    TriggerAccelerate();
}

void AccelerationUIController::OnButtonCancel() { ListenForPress(); }

// Does not look at the button's state, so callers can request acceleration without a press;
// without a car the call does nothing.
void AccelerationUIController::TriggerAccelerate() {
    const VehicleComponent* car = m_Vehicle.get();
    if (car == nullptr) return;
    UIButtonFiredEvent fired(UIButtonFiredEvent::eButtonType::ACCELERATE, car->PlayerID(), car->VehicleID());
    Utilities::GameEventDispatcher::DispatchEvent(fired);
}

void AccelerationUIController::ShowButton() {
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(true);
    if (UI::UIButton* button = m_AccelerationUIButton.get()) button->gameObject()->SetActive(true);
    // The fit is redone on each show, so it follows a reference that has moved or been scaled
    // since. Without a collider or a reference the touch area stays as it is.
    Engine::BoxCollider* collider = m_ButtonCollider.get();
    const Engine::Transform* reference = m_ColliderReferenceTransform.get();
    if (collider == nullptr || reference == nullptr) return;
    const Engine::Transform* local = collider->transform();
    // Centre and size are in the collider's local space, hence the inverse transforms. For an
    // unrotated collider at x = 1 with scale 2, a reference at x = 3 with world scale 4 gives
    // centre x = 1 and size x = 2.
    collider->setCenter(local->InverseTransformPoint(reference->position()));
    collider->setSize(local->InverseTransformVector(reference->lossyScale()));
}

// Leaves the button's listeners and the fan spin as they are; CleanUp is what ends those.
void AccelerationUIController::HideButton() {
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(false);
    if (UI::UIButton* button = m_AccelerationUIButton.get()) button->gameObject()->SetActive(false);
}

bool AccelerationUIController::IsShown() const {
    const Engine::GameObject* container = m_VisualContainer.get();
    const UI::UIButton* button = m_AccelerationUIButton.get();
    // Both parts must exist and be active, so a controller lacking its container or its button
    // never reports as shown.
    return container != nullptr && button != nullptr && container->activeSelf() && button->gameObject()->activeSelf();
}

void AccelerationUIController::SetButtonEnable(bool enable) {
    if (UI::UIButton* button = m_AccelerationUIButton.get()) button->SetEnabled(enable);
}

void AccelerationUIController::RotateFanSprite() {
    // The spin loops without end, so an earlier one is stopped first; otherwise a second call
    // would have two tweens turning the fan.
    m_FanRotationTweener.Kill();
    Engine::Transform* fan = m_FanTransform.get();
    if (fan == nullptr) return;
    // The angle is added to the current rotation, and incremental loops carry on from where the
    // last one ended. Direction 1 adds 360 degrees every 0.5 s, -1 turns the other way, and 0.5
    // adds 180 degrees per loop, at half the speed.
    m_FanRotationTweener = Engine::Tweening::DOLocalRotate(fan, {0.0f, 0.0f, 360.0f * m_FanRotationDirection}, 0.5f,
                                                           Engine::Tweening::RotateMode::LocalAxisAdd)
                               .SetEase(Engine::Tweening::Ease::Linear)
                               .SetLoops(-1, Engine::Tweening::LoopType::Incremental);
}

// Either listening state may be current, so all three handlers are removed. Afterwards presses are
// ignored until Init is called again.
void AccelerationUIController::CleanUp() {
    if (UI::UIButton* button = m_AccelerationUIButton.get()) {
        button->ButtonDownResponse.Remove({this, &AccelerationUIController::OnButtonDown});
        button->ButtonFiredResponse.Remove({this, &AccelerationUIController::OnButtonFired});
        button->ButtonCancelResponse.Remove({this, &AccelerationUIController::OnButtonCancel});
    }
    m_FanRotationTweener.Kill();
    m_Vehicle = nullptr;
}

void AccelerationUIController::OnDestroy() { CleanUp(); }

void AccelerationUIController::DescribeFields(Engine::FieldTable<AccelerationUIController>& f) {
    f.Field("m_VisualContainer", &AccelerationUIController::m_VisualContainer);
    f.Field("m_AccelerationUIButton", &AccelerationUIController::m_AccelerationUIButton);
    f.Field("m_AccelerationButtonHoldCanceller", &AccelerationUIController::m_AccelerationButtonHoldCanceller);
    f.Field("m_FanTransform", &AccelerationUIController::m_FanTransform);
    f.Field("m_FanRotationDirection", &AccelerationUIController::m_FanRotationDirection);
    f.Field("m_ButtonCollider", &AccelerationUIController::m_ButtonCollider);
    f.Field("m_ColliderReferenceTransform", &AccelerationUIController::m_ColliderReferenceTransform);
}

}  // namespace Tamsel::Racing
