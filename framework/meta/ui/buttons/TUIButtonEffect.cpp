/*
 * Connects an effect to the button on its own object and to the package configuration. Awake looks
 * up the button once, and enabling and disabling add and remove the four handlers on it. The
 * configuration handler instead stays from Awake to OnDestroy, so a disabled effect still receives
 * updates.
 */
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/startup/TUIInitializer.h"

namespace Tamsel::UI {

using Interfaces::ITUIButton;

// The reference holds a Component, so the interface is reached by a cast on each call; the result
// is null once the component is gone.
ITUIButton* TUIButtonEffect::Button() const { return dynamic_cast<ITUIButton*>(_button.get()); }

void TUIButtonEffect::Awake() {
    if (Engine::GameObject* object = gameObject())
        _button = dynamic_cast<Engine::Component*>(object->GetComponent<ITUIButton>());
    TUIInitializer::ConfigurationUpdated().Add({this, &TUIButtonEffect::HandleConfigurationUpdated});
    // A configuration loaded earlier is delivered here, as this effect was not yet listening when
    // it arrived.
    if (const auto& configuration = TUIInitializer::Configuration()) OnConfigurationUpdated(configuration.get());
}

void TUIButtonEffect::OnEnable() {
    ITUIButton* button = Button();
    if (button == nullptr) return;
    button->AddDeselected({this, &TUIButtonEffect::OnButtonDeselected});
    button->AddPressed({this, &TUIButtonEffect::OnButtonPressed});
    button->AddReleased({this, &TUIButtonEffect::OnButtonReleased});
    button->AddSelected({this, &TUIButtonEffect::OnButtonSelected});
    _isSubscribed = true;
}

void TUIButtonEffect::OnDisable() { Unsubscribe(); }

void TUIButtonEffect::Unsubscribe() {
    if (!_isSubscribed) return;
    // Cleared first, so the second call, from OnDestroy after OnDisable, does nothing.
    _isSubscribed = false;
    ITUIButton* button = Button();
    if (button == nullptr) return;
    button->RemoveDeselected({this, &TUIButtonEffect::OnButtonDeselected});
    button->RemovePressed({this, &TUIButtonEffect::OnButtonPressed});
    button->RemoveReleased({this, &TUIButtonEffect::OnButtonReleased});
    button->RemoveSelected({this, &TUIButtonEffect::OnButtonSelected});
}

void TUIButtonEffect::OnDestroy() {
    Unsubscribe();
    _button = nullptr;
    TUIInitializer::ConfigurationUpdated().Remove({this, &TUIButtonEffect::HandleConfigurationUpdated});
}

void TUIButtonEffect::DescribeFields(Engine::FieldTable<TUIButtonEffect>& f) {
    f.Field("ConfigID", &TUIButtonEffect::ConfigID);
}

}  // namespace Tamsel::UI
