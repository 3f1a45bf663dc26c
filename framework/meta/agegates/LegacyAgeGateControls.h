// The older gate screens' controls under the gate controller's interfaces:
// a keypad of world-space buttons (a fired button reports its id), labels of
// 3D text, and a view UI that shows or hides the screen's objects and
// reports its close buttons. The controller runs them without a styled view
// UI and skips what needs one.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateViewUi.h"

namespace Engine {
class GameObject;
class TextMesh;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::AgeGates::Legacy::UI {

// It listens to its buttons through the observer base and passes a tap on through the
// ButtonReleased event, which comes from a base class and is not declared here. Taps are handled
// only between OnEnable and OnDisable.
class LegacyAgeGateKeypad : public Patterns::Observer::SubjectObserver, public IAgeGateKeypad {
public:
    bool EnableOkButton() const override { return _enableOkButton; }
    // The value is only stored for the getter to return; no button is shown, hidden or enabled by
    // it. The same goes for SetEnableResetInputButton.
    void SetEnableOkButton(bool enable) override { _enableOkButton = enable; }
    bool EnableResetInputButton() const override { return _enableResetInputButton; }
    void SetEnableResetInputButton(bool enable) override { _enableResetInputButton = enable; }
    bool IsInteractable() const override { return _isInteractable; }
    /// Enables or disables every button.
    void SetInteractable(bool interactable) override;

    /// Stops observing the old buttons, then observes the new ones.
    void SetButtons(const std::vector<Tamsel::UI::UIButton*>& buttons);
    /// A tap on the button of that index (down, up, fire).
    void PressButton(int index);

    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<LegacyAgeGateKeypad>& f);

private:
    // This is the one place that registers and unregisters, and it is safe to repeat with the same
    // value. Code that changes _uiButtons has to call it with false before the change and with
    // true after it.
    void Observe(bool observe);

    // The position in this list is the index that PressButton takes, while the id reported for a
    // tap is the button's own UIButtonID; the two need not be equal. Entries may be null.
    std::vector<Engine::Ref<Tamsel::UI::UIButton>> _uiButtons;
    bool _isInteractable = true;
    bool _enableResetInputButton = false;
    bool _enableOkButton = false;
    // Only Observe may write this flag. If it differed from the real registrations, the next
    // Observe call would skip work that is needed.
    bool _observing = false;
};

// These screens have one title, so the bottom, middle and top titles have no text behind them:
// their setters drop the value and their getters return an empty string. A caller that writes one
// of them cannot read it back.
class LegacyAgeGateLabels : public Engine::Behaviour, public IAgeGateLabels {
public:
    std::string BottomTitle() const override { return {}; }
    void SetBottomTitle(std::string_view) override {}
    std::string ChallengePrompt() const override { return Read(_challengePromptText); }
    // Through Write this also shows or hides the label's object, so code that switches the same
    // object by other means can be overruled by the next text.
    void SetChallengePrompt(std::string_view value) override { Write(_challengePromptText, value); }
    std::string DetailedMessage() const override { return Read(_detailedMessage); }
    void SetDetailedMessage(std::string_view value) override { Write(_detailedMessage, value); }
    std::string MiddleTitle() const override { return {}; }
    void SetMiddleTitle(std::string_view) override {}
    std::string Title() const override { return Read(_titleText); }
    void SetTitle(std::string_view value) override { Write(_titleText, value); }
    std::string TopTitle() const override { return {}; }
    void SetTopTitle(std::string_view) override {}
    std::string UserInput() const override { return Read(_userInputText); }
    void SetUserInput(std::string_view value) override { Write(_userInputText, value); }

    // Any of the four may be null; reading that text then gives an empty string and writing it
    // does nothing.
    void SetTexts(Engine::TextMesh* challengePrompt, Engine::TextMesh* title, Engine::TextMesh* userInput,
                  Engine::TextMesh* detailedMessage);

    static void DescribeFields(Engine::FieldTable<LegacyAgeGateLabels>& f);

private:
    static std::string Read(const Engine::Ref<Engine::TextMesh>& text);
    static void Write(const Engine::Ref<Engine::TextMesh>& text, std::string_view value);

    Engine::Ref<Engine::TextMesh> _challengePromptText;
    Engine::Ref<Engine::TextMesh> _titleText;
    Engine::Ref<Engine::TextMesh> _userInputText;
    Engine::Ref<Engine::TextMesh> _detailedMessage;
};

// It takes the plain Observer base because it has no event of its own: a close goes out through
// the CloseButtonAction it inherits. It does not implement IAgeGateChallengeLayout, so it gives a
// challenge no layout to switch.
class LegacyAgeGateViewUi : public Patterns::Observer::Observer, public IAgeGateViewUi {
public:
    void SetFullScreenCloseButtonEnabled(bool enabled) override;
    void SetShowChallengeMessage(bool show) override;
    void SetShowCloseButton(bool show) override;
    void SetShowLeavingAppDisclaimer(bool show) override;
    void SetShowTitle(bool show) override;

    Tamsel::UI::UIButton* CloseButton() const;
    Tamsel::UI::UIButton* FullScreenCloseButton() const;
    // The registration moves from the old buttons to the new ones, so this may be called while the
    // screen is active. Either button may be null.
    void SetCloseButtons(Tamsel::UI::UIButton* closeButton, Tamsel::UI::UIButton* fullScreenCloseButton);
    // Only the references are stored; the objects keep their current visibility until one of the
    // setters runs.
    void SetObjects(Engine::GameObject* leavingAppDisclaimer, Engine::GameObject* title,
                    Engine::GameObject* challengeMessage);
    // It is public, so other code can ask for the close without a tap; both ways end in the same
    // CloseButtonAction.
    void OnCloseButtonReleased();

    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<LegacyAgeGateViewUi>& f);

private:
    void Observe(bool observe);

    Engine::Ref<Tamsel::UI::UIButton> _closeButton;
    Engine::Ref<Tamsel::UI::UIButton> _fullScreenCloseButton;
    Engine::Ref<Engine::GameObject> _leavingAppDisclaimerText;
    Engine::Ref<Engine::GameObject> _titleText;
    Engine::Ref<Engine::GameObject> _challengeMessage;
    // The flags do not reach the scene by themselves: each object keeps its own active state until
    // the matching setter is called.
    bool _showLeavingAppDisclaimer = true;
    bool _showCloseButton = true;
    bool _showChallengeMessage = true;
    bool _showTitle = true;
    bool _fullScreenCloseButtonEnabled = true;
    // It follows the same rule as the keypad's flag: Observe alone changes it.
    bool _observing = false;
};

}  // namespace Tamsel::AgeGates::Legacy::UI
