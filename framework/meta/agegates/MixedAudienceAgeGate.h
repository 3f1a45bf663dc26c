// The mixed-audience gate: it asks the player's age (up to three digits)
// with a clear button and a validate check mark that lights up once a
// plausible age is typed (after the configured delay, or at once at three
// digits). An age in range passes and is kept as the user's birth year.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "framework/meta/agegates/AgeGate.h"

namespace Engine {
class Sprite;
}

namespace Tamsel::UI {
class TUIImage;
}

namespace Tamsel::AgeGates {

class MixedAudienceAgeGate : public AgeGate {
public:
    static constexpr std::string_view PassedMixedAudienceAgeGate = "PASSED_MIXED_AUDIENCE_AGE_GATE";
    static constexpr int MaxDigits = 3;

    MixedAudienceAgeGate();
    ~MixedAudienceAgeGate() override;

    void OnButtonReleased(std::string value, std::string localizedValue) override;
    void Backspace() override;

    /// True once the gate passed with an age above the user's adulthood age.
    bool HasSucceededGate() const { return _hasSucceededGate; }
    /// True while the validate button shows its valid look.
    bool IsValidateButtonActive() const { return _validLook; }

    /// For code that builds the gate: its clear and validate buttons and the
    /// check mark's pictures (unpressed, pressed) for the valid state.
    void SetButtons(UI::TUIButton* clearButton, UI::TUIButton* validateButton, UI::TUIImage* validateButtonImage);
    void SetValidatedLook(std::shared_ptr<Engine::Sprite> unpressed, std::shared_ptr<Engine::Sprite> pressed,
                          Engine::Color color);

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<MixedAudienceAgeGate>& f);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnChallengeSucceeded() override;

private:
    void OnKeypadButtonReleased(std::string value, std::string localizedValue);
    void OnValidateButtonReleased(UI::Interfaces::ITUIButton* button);
    void OnClearButtonReleased(UI::Interfaces::ITUIButton* button);
    void OnValidAgeTimerCompleted(Timing::ITimer& timer);
    void CaptureInitialLook();
    void SetValidateButtonActive();
    void RestoreInitialLook();

    Engine::Ref<UI::TUIButton> _clearButton;
    Engine::Ref<UI::TUIButton> _validateButton;
    Engine::Ref<UI::TUIImage> _validateButtonImage;
    std::shared_ptr<Engine::Sprite> _validatedCheckmarkSpriteUnpressed;
    std::shared_ptr<Engine::Sprite> _validatedCheckmarkSpritePressed;
    Engine::Color _validatedCheckmarkSpritePressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Engine::Sprite> _checkmarkSpriteUnpressed;
    std::shared_ptr<Engine::Sprite> _checkmarkSpritePressed;
    Engine::Color _checkmarkSpriteUnPressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::unique_ptr<Timing::AutoTimer> _validAgeTimer;
    bool _hasSucceededGate = false;
    bool _validLook = false;
    bool _lookCaptured = false;
};

}  // namespace Tamsel::AgeGates
