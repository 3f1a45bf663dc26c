/*
 * Passes touches on an extra area to a main touchable that it refers to but does not own.
 * Initialize has to supply that target before a touch can be claimed; SetIsHandlingTouches then
 * moves the touch component in and out of registration. The flag gates only the start of a touch:
 * moves and ends are forwarded whatever it says, as long as there is a target.
 */
#include "game/grid/AuxiliaryTouchable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Tamsel::Racing {

AuxiliaryTouchable::AuxiliaryTouchable() = default;

AuxiliaryTouchable::~AuxiliaryTouchable() {
    // The component was built with this object as its receiver, so it is unregistered before
    // either is destroyed.
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
}

void AuxiliaryTouchable::Initialize(Input::ITouchable* mainTouchable) {
    if (mainTouchable == nullptr) return;
    m_MainTouchable = mainTouchable;
    // A repeated call only swaps the target; the component and its registration stay as they are.
    if (m_TouchComponent) return;
    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
    m_TouchComponent->GetTouchHandler().SetPriority(Input::TouchPriority::High);
}

void AuxiliaryTouchable::SetIsHandlingTouches(bool value) {
    if (value == m_IsHandlingTouches) return;
    m_IsHandlingTouches = value;
    if (!m_TouchComponent) return;
    // Unregistering on both paths means an earlier registration is dropped before a new one is
    // made.
    m_TouchComponent->UnregisterTouchComponent();
    if (value) m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::High);
}

void AuxiliaryTouchable::Cleanup() {
    m_MainTouchable = nullptr;
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

bool AuxiliaryTouchable::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsHandlingTouches || m_MainTouchable == nullptr) return false;
    return m_MainTouchable->OnTouchBegan(touchEvent);
}

void AuxiliaryTouchable::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    if (m_MainTouchable != nullptr) m_MainTouchable->OnTouchMoved(touchEvent);
}

void AuxiliaryTouchable::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    if (m_MainTouchable != nullptr) m_MainTouchable->OnTouchEnded(touchEvent);
}

void AuxiliaryTouchable::DescribeFields(Engine::FieldTable<AuxiliaryTouchable>& fields) {
    fields.Field("m_IsHandlingTouches", &AuxiliaryTouchable::m_IsHandlingTouches);
}

}  // namespace Tamsel::Racing
