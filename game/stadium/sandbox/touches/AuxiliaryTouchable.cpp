/*
 * Gives another touchable extra touch areas: touches arriving here are passed on to the main
 * touchable set by Initialize. Initialize also builds and registers the touch component, and
 * Cleanup or the destructor unregisters it. Between those calls the component's handler is what
 * the allow-list and cancel methods work on; without a component they do nothing.
 */
#include "game/stadium/sandbox/touches/AuxiliaryTouchable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace KOVA::Touches {

AuxiliaryTouchable::AuxiliaryTouchable() = default;

AuxiliaryTouchable::~AuxiliaryTouchable() {
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
}

void AuxiliaryTouchable::Initialize(Tamsel::Input::ITouchable* mainTouchable) {
    if (mainTouchable == nullptr) return;
    m_MainTouchable = mainTouchable;
    // A repeated call only swaps the main touchable. The swallow, multi-touch and priority
    // settings are applied once, when the component is built, so later changes to them need a
    // Cleanup and a new Initialize.
    if (m_TouchComponent) return;
    m_TouchComponent = std::make_unique<Tamsel::Input::TouchableComponent>(this, m_IsSwallowingTouch);
    Tamsel::Input::TouchHandler& handler = m_TouchComponent->GetTouchHandler();
    handler.SwallowsTouches = m_IsSwallowingTouch;
    handler.HandleMultipleTouch = m_HandleMultiTouch;
    handler.SetPriority(m_TouchPriority);
    m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
}

void AuxiliaryTouchable::SetIsHandlingTouches(bool value) {
    // The colliders are touched only when the value changes, so setting the same value again does
    // not bring them back in line.
    if (value == m_IsHandlingTouches) return;
    m_IsHandlingTouches = value;
    for (const auto& bounds : m_BoundsColliders)
        if (Engine::BoxCollider* collider = bounds.get()) collider->setEnabled(value);
}

void AuxiliaryTouchable::Cleanup() {
    m_MainTouchable = nullptr;
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
    // Dropping the component lets the next Initialize build and register a new one.
    m_TouchComponent.reset();
}

void AuxiliaryTouchable::CancelCurrentTouch() {
    if (m_TouchComponent) m_TouchComponent->GetTouchHandler().CancelAllTouches();
}

void AuxiliaryTouchable::AddToAllowableTouches() {
    // The manager is tested before Instance() is called, and without one there is no list to
    // change.
    if (Tamsel::Input::TouchManager::IsInstanceNull() || !m_TouchComponent) return;
    Tamsel::Input::TouchManager::Instance()->AddToAllowableTouches(&m_TouchComponent->GetTouchHandler());
}

void AuxiliaryTouchable::RemoveFromAllowableTouches() {
    if (Tamsel::Input::TouchManager::IsInstanceNull() || !m_TouchComponent) return;
    Tamsel::Input::TouchManager::Instance()->RemoveFromAllowableTouches(&m_TouchComponent->GetTouchHandler());
}

bool AuxiliaryTouchable::OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) {
    // Only the start of a touch depends on m_IsHandlingTouches. Moves and ends are still forwarded
    // after handling is turned off, so a touch already begun can finish on the main touchable.
    if (!m_IsHandlingTouches || m_MainTouchable == nullptr) return false;
    return m_MainTouchable->OnTouchBegan(touchEvent);
}

void AuxiliaryTouchable::OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) {
    if (m_MainTouchable != nullptr) m_MainTouchable->OnTouchMoved(touchEvent);
}

void AuxiliaryTouchable::OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) {
    if (m_MainTouchable != nullptr) m_MainTouchable->OnTouchEnded(touchEvent);
}

void AuxiliaryTouchable::SetBoundsColliders(std::vector<Engine::BoxCollider*> colliders) {
    // Replaces the whole list and leaves each collider's enabled state as it was until the
    // handling flag next changes.
    m_BoundsColliders.assign(colliders.begin(), colliders.end());
}

void AuxiliaryTouchable::DescribeFields(Engine::FieldTable<AuxiliaryTouchable>& fields) {
    fields.Field("m_IsSwallowingTouch", &AuxiliaryTouchable::m_IsSwallowingTouch);
    fields.Field("m_HandleMultiTouch", &AuxiliaryTouchable::m_HandleMultiTouch);
    fields.Field("m_TouchPriority", &AuxiliaryTouchable::m_TouchPriority);
    fields.Field("m_BoundsColliders", &AuxiliaryTouchable::m_BoundsColliders);
}

}  // namespace KOVA::Touches
