/*
 * Connects a scene object to the touch system and forwards the start of a touch to one callback.
 * Awake creates and registers the touch component, and OnDestroy takes it out again and clears the
 * callback. The material shown is set from outside through SetButtonState; a tap alone does not
 * change it.
 */
#include "framework/tracks/utilities/tools/TrackHandlerButton.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

TrackHandlerButton::TrackHandlerButton() = default;
TrackHandlerButton::~TrackHandlerButton() = default;

void TrackHandlerButton::DescribeFields(Engine::FieldTable<TrackHandlerButton>& f) {
    f.Field("Renderer", &TrackHandlerButton::Renderer);
    f.Field("EnabledMaterial", &TrackHandlerButton::EnabledMaterial);
    f.Field("DisabledMaterial", &TrackHandlerButton::DisabledMaterial);
}

void TrackHandlerButton::Awake() {
    // A second Awake keeps the existing component instead of registering another one.
    if (m_TouchComponent) return;
    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::Medium);
    m_TouchComponent->GetTouchHandler().SwallowsTouches = true;
}

void TrackHandlerButton::OnDestroy() {
    UnregisterTouchComponent();
    OnButtonTaped = nullptr;
}

bool TrackHandlerButton::OnTouchBegan(const Input::TouchEvent&) {
    if (OnButtonTaped) {
        // The handler may destroy the button: call a copy.
        auto handler = OnButtonTaped;
        handler(this);
    }
    // The result is the same with or without a callback.
    return true;
}

void TrackHandlerButton::SetButtonState(bool isEnabled) {
    // Without a renderer the call does nothing; the state is not remembered for later.
    if (Engine::Renderer* renderer = Renderer.get())
        renderer->setSharedMaterial(isEnabled ? EnabledMaterial : DisabledMaterial);
}

void TrackHandlerButton::UnregisterTouchComponent() {
    if (!m_TouchComponent) return;
    // Unregister first, while the component still exists; the reset then destroys it and makes a
    // repeated call return early.
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
