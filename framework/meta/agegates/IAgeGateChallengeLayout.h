// What a challenge switches on the gate screen: the keypad's buttons (their
// texts and pictures), the layouts of the number, shape, t-shirt and
// drop-down questions, the fail feedback and the exit gate's title. The
// gate's view UI implements it over its scene objects; tests implement it
// with plain records.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace Tamsel::AgeGates {

/// One button of the keypad as a challenge writes it.
class IAgeGateChallengeButton {
public:
    virtual ~IAgeGateChallengeButton() = default;

    virtual bool IsActiveInHierarchy() const = 0;
    /// The text the keypad reports when the button is tapped.
    virtual void SetText(std::string_view text) = 0;
    /// The button's target graphic shows the built-in picture at the path,
    /// tinted; a missing picture leaves the graphic as it was.
    virtual void SetPicture(std::string_view resourcePath, const Engine::Color& tint) = 0;
    /// True when the button carries a t-shirt graphic.
    virtual bool HasShirtGraphic() const = 0;
    /// Puts the built-in picture at the path on the shirt graphic, fully
    /// opaque; the name of the picture shown, empty when it is missing.
    virtual std::string SetShirtPicture(std::string_view resourcePath) = 0;
    virtual void SetShirtAlpha(float alpha) = 0;
};

class IAgeGateChallengeLayout {
public:
    virtual ~IAgeGateChallengeLayout() = default;

    /// The keypad's buttons in keypad order (number, shape and t-shirt buttons).
    virtual std::vector<IAgeGateChallengeButton*> KeypadButtons() = 0;
    /// The object the "ChangeToLayer" parameter moves, with its descendants.
    virtual Engine::Transform* LayerRoot() = 0;

    /// Shapes on: the shapes keypad shown; the prompt, input field, number
    /// keypad and input layout hidden; the top-section background off.
    virtual void SetShapeLayout(bool active) = 0;
    /// The shape question over an app image (and its mask, either may be null).
    virtual void SetShapeImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                                     const std::shared_ptr<Engine::Texture2D>& mask) = 0;
    /// T-shirts on: the t-shirt keypad and exit-gate content shown; the
    /// grey-scale background, close button, prompt, input field, number keypad
    /// and input layout hidden; the top-section background off.
    virtual void SetExitLayout(bool active) = 0;
    /// The exit gate over an app image (and its mask, either may be null).
    virtual void SetExitImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                                    const std::shared_ptr<Engine::Texture2D>& mask) = 0;
    /// Numbers on: input field, number keypad and input layout shown, the
    /// shapes keypad hidden (and the reverse).
    virtual void SetNumberLayout(bool active) = 0;
    /// The drop-down and its confirm button shown, the interactive elements
    /// and the leaving-app disclaimer hidden (and the reverse).
    virtual void SetDropdownLayout(bool active) = 0;
    virtual void SetPromptVisible(bool visible) = 0;
    /// The background stretched vertically between the two anchors.
    virtual void StretchBackground(float minY, float maxY) = 0;

    virtual void AddDropdownOptions(const std::vector<std::string>& options) = 0;
    virtual void SelectDropdownOption(int index) = 0;

    /// The exit gate's title in its four parts, then shown.
    virtual void SetExitTitle(std::string_view firstPart, std::string_view appName, std::string_view middlePart,
                              std::string_view endPart) = 0;
    /// The shake and the fail sound of a wrong answer.
    virtual void DoFailFeedback() = 0;
};

}  // namespace Tamsel::AgeGates
