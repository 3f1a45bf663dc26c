// The gate screen's view UI: it shows or hides the close buttons, the title,
// the challenge message and the leaving-app disclaimer as the request asks,
// switches the layouts of the number, shape, t-shirt and drop-down questions
// for the challenges, and gives the fail feedback (a shake, when the screen
// has a shake transform, and the fail sound in every case).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/meta/agegates/IAgeGateChallengeLayout.h"
#include "framework/meta/ui/buttons/ITUIButton.h"

namespace Engine {
class AudioClip;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class TUIButton;
class TUIDropdown;
class TUIImage;
class TUIText;
}  // namespace Tamsel::UI

namespace Tamsel::AgeGates {

class AgeGateKeypad;
class AgeGateLabels;
class ChallengePromptDebugUI;
class ExitGateTitleText;

// Both the styled view UI below and LegacyAgeGateViewUi implement this interface, so a new pure
// virtual here needs a body in both classes. Code that holds only this type can work with either
// kind of screen.
class IAgeGateViewUi {
public:
    virtual ~IAgeGateViewUi() = default;
    // There is room for one handler: assigning a second one replaces the first. It is empty until
    // somebody assigns it, and calling an empty std::function throws, so an implementer has to
    // test it before the call, as LegacyAgeGateViewUi does.
    std::function<void()> CloseButtonAction;
    virtual void SetFullScreenCloseButtonEnabled(bool enabled) = 0;
    virtual void SetShowChallengeMessage(bool show) = 0;
    virtual void SetShowCloseButton(bool show) = 0;
    virtual void SetShowLeavingAppDisclaimer(bool show) = 0;
    virtual void SetShowTitle(bool show) = 0;
};

// One object plays two roles: the code that runs the screen sees it as IAgeGateViewUi, and a
// challenge sees it as IAgeGateChallengeLayout. The older screens' view UI has only the first
// role.
class AgeGateViewUi : public Engine::Behaviour, public IAgeGateViewUi, public IAgeGateChallengeLayout {
public:
    // The constructor and destructor are only declared here because ButtonSlot is an incomplete
    // type in this header. Destroying the vector of unique_ptr needs the full type, so neither may
    // be defaulted inline.
    AgeGateViewUi();
    ~AgeGateViewUi() override;

    // IAgeGateViewUi.
    bool FullScreenCloseButtonEnabled() const { return _fullScreenCloseButtonEnabled; }
    /// Enables or disables the full-screen close button (it stays visible).
    void SetFullScreenCloseButtonEnabled(bool enabled) override;
    void SetShowChallengeMessage(bool show) override;
    void SetShowCloseButton(bool show) override;
    void SetShowLeavingAppDisclaimer(bool show) override;
    void SetShowTitle(bool show) override;

    // This call and the next two belong to neither interface, so a caller needs the concrete class
    // to reach them. Code written against IAgeGateViewUi alone has to do without them.
    void SetShowExitGateESRBLogo(bool visible);
    /// The detailed message shown and the title layout hidden (or the reverse).
    void SetDetailedMessageActive(bool active);
    /// The prompt, input field, keypads, drop-down and its confirm button together.
    void SetInteractiveUIElementsActive(bool active);

    // IAgeGateChallengeLayout.
    std::vector<IAgeGateChallengeButton*> KeypadButtons() override;
    Engine::Transform* LayerRoot() override;
    void SetShapeLayout(bool active) override;
    void SetShapeImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                             const std::shared_ptr<Engine::Texture2D>& mask) override;
    void SetExitLayout(bool active) override;
    void SetExitImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                            const std::shared_ptr<Engine::Texture2D>& mask) override;
    void SetNumberLayout(bool active) override;
    void SetDropdownLayout(bool active) override;
    void SetPromptVisible(bool visible) override;
    void StretchBackground(float minY, float maxY) override;
    void AddDropdownOptions(const std::vector<std::string>& options) override;
    void SelectDropdownOption(int index) override;
    // The parts come in the same order as in ExitGateTitleText::SetText, where the app's name also
    // replaces each marker inside the first part.
    void SetExitTitle(std::string_view firstPart, std::string_view appName, std::string_view middlePart,
                      std::string_view endPart) override;
    void DoFailFeedback() override;

    // These getters hand out plain pointers read from the references, with no check, so a caller
    // has to expect null for a piece that the screen does not have.
    AgeGateKeypad* Keypad() const { return _keypad.get(); }
    AgeGateLabels* Labels() const { return _labels.get(); }
    ChallengePromptDebugUI* DebugPromptText() const { return _debugPromptText.get(); }
    UI::TUIButton* CloseButton() const { return _closeButton.get(); }
    UI::TUIButton* FullScreenCloseButton() const { return _fullScreenCloseButton.get(); }
    UI::TUIDropdown* Dropdown() const { return _dropdown.get(); }
    UI::TUIButton* DropdownConfirmButton() const { return _dropDownConfirmButton.get(); }
    // The reference points at the view's own member and is valid only as long as the view lives.
    // Copy the shared_ptr to keep the sound for longer.
    const std::shared_ptr<Engine::AudioClip>& ExitGateFailSFX() const { return _exitGateFailSFX; }

    /// For code that builds a gate screen: its close buttons, its keypad and
    /// the fail feedback (the shake transform may be null).
    void SetCloseButtons(UI::TUIButton* closeButton, UI::TUIButton* fullScreenCloseButton,
                         UI::TUIButton* exitGateBackButton);
    // Only the reference changes: unlike LegacyAgeGateKeypad::SetButtons, this call neither ends
    // nor starts any observation.
    void SetKeypad(AgeGateKeypad* keypad) { _keypad = Engine::Ref<AgeGateKeypad>(keypad); }
    void SetFailFeedback(Engine::Transform* shakeTransform, std::shared_ptr<Engine::AudioClip> sound);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<AgeGateViewUi>& f);

private:
    // The type stays private and undefined here, so its layout can change without touching the
    // code that includes this header.
    class ButtonSlot;

    void OnCloseReleased(UI::Interfaces::ITUIButton* button);
    // It is static because it works on the object it is given and needs no state of the view.
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);
    void ShowAppImage(const Engine::Ref<UI::TUIImage>& target, const std::shared_ptr<Engine::Texture2D>& image);

    Engine::Ref<UI::TUIButton> _closeButton;
    Engine::Ref<UI::TUIButton> _fullScreenCloseButton;
    Engine::Ref<UI::TUIButton> _exitGateBackButton;
    Engine::Ref<UI::TUIButton> _dropDownConfirmButton;
    Engine::Ref<Engine::RectTransform> _closeButtonGraphic;
    Engine::Ref<UI::TUIText> _leavingAppDisclaimerText;
    // The flags start as true, the same starting values as in LegacyAgeGateViewUi, so both kinds
    // of screen begin from "everything shown".
    bool _showLeavingAppDisclaimer = true;
    bool _showCloseButton = true;
    bool _showChallengeMessage = true;
    bool _showTitle = true;
    // This is the value that FullScreenCloseButtonEnabled returns, so it has to follow each change
    // made through the setter.
    bool _fullScreenCloseButtonEnabled = true;
    Engine::Ref<Engine::GameObject> _challengeMessage;
    Engine::Ref<Engine::GameObject> _titleText;
    Engine::Ref<Engine::GameObject> _challengePromptText;
    Engine::Ref<Engine::GameObject> _userInputField;
    Engine::Ref<Engine::GameObject> _keypadNumbers;
    Engine::Ref<Engine::GameObject> _inputLayout;
    Engine::Ref<Engine::GameObject> _detailedMessage;
    Engine::Ref<Engine::GameObject> _titleLayoutElement;
    Engine::Ref<Engine::GameObject> _keypadShapes;
    Engine::Ref<Engine::GameObject> _keypadTShirt;
    Engine::Ref<Engine::GameObject> _exitGateContent;
    Engine::Ref<Engine::GameObject> _exitGateESRBLogo;
    Engine::Ref<UI::TUIImage> _topSectionBackground;
    Engine::Ref<UI::TUIImage> _appImage;
    Engine::Ref<UI::TUIImage> _titleBackground;
    Engine::Ref<UI::TUIImage> _exitGateAppImage;
    Engine::Ref<UI::TUIImage> _backgroundGrayscaleImage;
    Engine::Ref<UI::TUIImage> _keypadBackground;
    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<AgeGateKeypad> _keypad;
    Engine::Ref<AgeGateLabels> _labels;
    Engine::Ref<ChallengePromptDebugUI> _debugPromptText;
    Engine::Ref<Engine::Transform> _ageGateFailShakeTransform;
    Engine::Ref<ExitGateTitleText> _exitGateTitleText;
    std::shared_ptr<Engine::AudioClip> _exitGateFailSFX;
    Engine::Ref<UI::TUIDropdown> _dropdown;
    // The tween is a member, so its handle outlasts the call that sets it.
    Engine::Tweening::Tween _punchTween;
    // The view owns the slots. Each one is allocated by itself, so a plain pointer to a slot stays
    // valid when the vector grows, but not once that slot is removed or the view is destroyed.
    std::vector<std::unique_ptr<ButtonSlot>> _slots;
};

}  // namespace Tamsel::AgeGates
