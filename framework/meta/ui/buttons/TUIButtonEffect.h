// The base of the small components that give a styled button (or toggle)
// its behaviour: it finds the button of its object when created, listens to
// the button's four events while enabled (so several effects on one button
// run in the order they were enabled), and hears the UI package
// configuration when it loads and whenever it updates.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/buttons/ITUIButton.h"

namespace Tamsel::UI {

class TamselUIConfiguration;

class TUIButtonEffect : public Engine::Behaviour {
public:
    /// The key of this effect's settings in the configuration's button effects.
    std::string ConfigID;

    /// The button this effect follows, or null (none on the object, or gone).
    Interfaces::ITUIButton* Button() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIButtonEffect>& f);

protected:
    virtual void OnButtonDeselected(Interfaces::ITUIButton* button) { (void)button; }
    virtual void OnButtonPressed(Interfaces::ITUIButton* button) { (void)button; }
    virtual void OnButtonReleased(Interfaces::ITUIButton* button) { (void)button; }
    virtual void OnButtonSelected(Interfaces::ITUIButton* button) { (void)button; }
    virtual void OnConfigurationUpdated(TamselUIConfiguration* config) { (void)config; }

private:
    void HandleConfigurationUpdated(TamselUIConfiguration* config) { OnConfigurationUpdated(config); }
    void Unsubscribe();

    Engine::Ref<Engine::Component> _button;  // the component that implements ITUIButton
    bool _isSubscribed = false;
};

}  // namespace Tamsel::UI
