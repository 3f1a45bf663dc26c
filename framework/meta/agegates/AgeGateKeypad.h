// The gate screen's keypad: digit buttons and, in the same list, the shape
// or t-shirt buttons of the other layouts, with the OK and reset buttons. A
// released digit button reports its number and its (localised) label; any
// other button reports its text, which the challenge wrote.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/buttons/TUIButton.h"

namespace Tamsel::UI {
class TUIText;
}

namespace Tamsel::AgeGates {

/// A digit button: its number is what the keypad reports.
class AgeGateKeypadButton : public UI::TUIButton {
public:
    int ButtonNumber() const { return _buttonNumber; }
    void SetButtonNumber(int number) { _buttonNumber = number; }

    static void DescribeFields(Engine::FieldTable<AgeGateKeypadButton>& f);

private:
    int _buttonNumber = 0;
};

class IAgeGateKeypad {
public:
    virtual ~IAgeGateKeypad() = default;
    /// (value, localized value) of a released button.
    Tamsel::Event<std::string, std::string> ButtonReleased;
    Tamsel::Event<> OkButtonReleased;
    Tamsel::Event<> ResetInputButtonReleased;

    virtual bool EnableOkButton() const = 0;
    virtual void SetEnableOkButton(bool enable) = 0;
    virtual bool EnableResetInputButton() const = 0;
    virtual void SetEnableResetInputButton(bool enable) = 0;
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

class AgeGateKeypad : public Engine::Behaviour, public IAgeGateKeypad {
public:
    bool EnableOkButton() const override { return _enableOkButton; }
    void SetEnableOkButton(bool enable) override;
    bool EnableResetInputButton() const override { return _enableResetInputButton; }
    void SetEnableResetInputButton(bool enable) override;
    bool IsInteractable() const override { return _isInteractable; }
    /// Sets every button's interactability, the OK and reset buttons' too.
    void SetInteractable(bool interactable) override;

    const std::vector<Engine::Ref<UI::TUIButton>>& Buttons() const { return _buttons; }
    const std::vector<Engine::Ref<UI::TUIText>>& ButtonDigitTexts() const { return _buttonDigitTexts; }
    UI::TUIButton* OkButton() const { return _okButton.get(); }
    UI::TUIButton* ResetInputButton() const { return _resetInputButton.get(); }

    /// For code that builds a keypad: its buttons, OK and reset buttons.
    void SetButtons(std::vector<UI::TUIButton*> buttons, UI::TUIButton* okButton, UI::TUIButton* resetInputButton);

    /// Selects the button of that index and taps it (enter, down, up).
    void PressButton(int index);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<AgeGateKeypad>& f);

private:
    void OnButtonReleased(UI::Interfaces::ITUIButton* button);
    void OnOkReleased(UI::Interfaces::ITUIButton* button);
    void OnResetReleased(UI::Interfaces::ITUIButton* button);

    std::vector<Engine::Ref<UI::TUIButton>> _buttons;
    std::vector<Engine::Ref<UI::TUIText>> _buttonDigitTexts;
    Engine::Ref<UI::TUIButton> _resetInputButton;
    Engine::Ref<UI::TUIButton> _okButton;
    bool _isInteractable = true;
    bool _enableResetInputButton = false;
    bool _enableOkButton = false;
};

}  // namespace Tamsel::AgeGates
