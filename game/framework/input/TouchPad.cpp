/*
 * Turns finger steps into a stored value by dividing them by the size of the pad's collider.
 * Initialize must run first, from Start or from an owner: it registers for touches, measures the
 * collider and sets the start value. OnTouchMoved then changes the value, and nothing resets it
 * when the finger lifts.
 */
#include "game/framework/input/TouchPad.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kTouchPadLogTag = "TouchPad";
// A pad narrower than this on an axis ignores that axis's steps.
constexpr float kTouchPadMinimumSize = 1e-6f;
}  // namespace

TouchPad::TouchPad() = default;
TouchPad::~TouchPad() = default;

void TouchPad::Start() {
    if (m_InitializeOnStart) Initialize();
}

void TouchPad::OnDestroy() {
    // Initialize may never have run, in which case there is nothing to unregister.
    if (m_TouchableComponent) m_TouchableComponent->UnregisterTouchComponent();
    m_TouchableComponent.reset();
}

void TouchPad::Initialize() {
    if (!m_TouchableComponent)
        m_TouchableComponent = std::make_unique<Input::TouchableComponent>(this, m_SwallowTouches);
    // Set again because a component kept from an earlier Initialize was built with the older
    // setting.
    m_TouchableComponent->GetTouchHandler().SwallowsTouches = m_SwallowTouches;
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    // Zeroed first, so a pad without a collider still claims touches but keeps its value. The size
    // is measured only here; a collider resized later needs another Initialize, which also resets
    // the value.
    m_ColliderSize = {};
    if (const Engine::Collider2D* collider = m_Collider.get()) {
        const Engine::Vector3 size = collider->bounds().size();
        m_ColliderSize = {size.x, size.y};
    } else {
        Debugging::Detamsel::LogErrorFormat(kTouchPadLogTag, this, "[TouchPad] {0} has no collider.",
                                            gameObject()->name());
    }
    m_CurrentValue = m_StartValue;
}

bool TouchPad::OnTouchBegan(const Input::TouchEvent&) { return true; }

// With sensitivity 1, a step of 1 on a pad 4 wide adds 0.25. When both axes count, their shares
// are added into the same value, so moving right and down can cancel out.
void TouchPad::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    const bool countsX = m_Axis != UI::RepositiontoResizeCamAxis::YOnly;
    const bool countsY = m_Axis != UI::RepositiontoResizeCamAxis::XOnly;
    // An axis of no size has no steps to count (rather than steps of infinite size).
    if (countsX && m_ColliderSize.x > kTouchPadMinimumSize)
        m_CurrentValue += touchEvent.DeltaPosition.x * m_Sensitivity / m_ColliderSize.x;
    if (countsY && m_ColliderSize.y > kTouchPadMinimumSize)
        m_CurrentValue += touchEvent.DeltaPosition.y * m_Sensitivity / m_ColliderSize.y;
    // Clamped after both axes: from 0.9, steps of +0.3 and -0.3 end at 0.9, where clamping between
    // them would give 0.7.
    if (m_Clamp) m_CurrentValue = std::clamp(m_CurrentValue, 0.0f, 1.0f);
}

void TouchPad::OnTouchEnded(const Input::TouchEvent&) {}

void TouchPad::DescribeFields(Engine::FieldTable<TouchPad>& f) {
    f.Field("m_TouchPriority", &TouchPad::m_TouchPriority);
    f.Field("m_SwallowTouches", &TouchPad::m_SwallowTouches);
    f.Field("m_Sensitivity", &TouchPad::m_Sensitivity);
    f.Field("m_Clamp", &TouchPad::m_Clamp);
    f.Field("m_Axis", &TouchPad::m_Axis);
    f.Field("m_Collider", &TouchPad::m_Collider);
    f.Field("m_StartValue", &TouchPad::m_StartValue);
    f.Field("m_InitializeOnStart", &TouchPad::m_InitializeOnStart);
}

}  // namespace Tamsel::Racing
