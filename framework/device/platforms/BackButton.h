// The phone's back key as a button: each frame, the key going down raises
// Pressed and going up raises Released, while the button is enabled. On a
// keyboard the back key is Escape.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "framework/device/platforms/IButton.h"

namespace Tamsel::Platform {

class BackButton : public Engine::Behaviour, public IButton {
public:
    /// A new object named "BackButton" (kept across scene loads) with the component.
    static BackButton* Create();

    Tamsel::Event<>& Pressed() override { return m_Pressed; }
    Tamsel::Event<>& Released() override { return m_Released; }
    bool IsEnabled() const override { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) override { m_IsEnabled = enabled; }
    void Press() override;
    void Release() override;

    void Update() override;

private:
    Tamsel::Event<> m_Pressed;
    Tamsel::Event<> m_Released;
    bool m_IsEnabled = true;  // events are raised only while set
};

}  // namespace Tamsel::Platform
