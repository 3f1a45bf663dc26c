/*
 * Swaps an image's colour for the time a button is held, after passing each event on to the base
 * effect. The saved colour doubles as the state: opaque black means a press waits to be undone,
 * and white means nothing is pending. Release and deselection both end in Restore, so whichever
 * comes first does the work and the other changes nothing.
 */
#include "framework/meta/agegates/PressedButtonEffect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::AgeGates {

namespace {
constexpr Engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Exact comparison: black with an alpha of 0.99 does not count.
bool IsOpaqueBlack(const Engine::Color& c) {
    return c.r == kOpaqueBlack.r && c.g == kOpaqueBlack.g && c.b == kOpaqueBlack.b && c.a == kOpaqueBlack.a;
}
}  // namespace

void PressedButtonEffect::DescribeFields(Engine::FieldTable<PressedButtonEffect>& f) {
    f.Field("TUIImage", &PressedButtonEffect::TUIImage);
    f.Field("HighlightedColor", &PressedButtonEffect::HighlightedColor);
    f.Field("_previousColor", &PressedButtonEffect::_previousColor);
}

void PressedButtonEffect::OnButtonPressed(UI::Interfaces::ITUIButton* button) {
    UI::TUIButtonEffect::OnButtonPressed(button);
    UI::TUIImage* image = TUIImage.get();
    // A second press before release finds the highlight colour here, which by default is not
    // black, and so leaves the saved black untouched.
    if (image == nullptr || !IsOpaqueBlack(image->color())) return;
    _previousColor = image->color();
    image->setColor(HighlightedColor);
}

void PressedButtonEffect::OnButtonReleased(UI::Interfaces::ITUIButton* button) {
    UI::TUIButtonEffect::OnButtonReleased(button);
    Restore();
}

void PressedButtonEffect::OnButtonDeselected(UI::Interfaces::ITUIButton* button) {
    UI::TUIButtonEffect::OnButtonReleased(button);
    Restore();
}

void PressedButtonEffect::Restore() {
    UI::TUIImage* image = TUIImage.get();
    if (image == nullptr || !IsOpaqueBlack(_previousColor)) return;
    image->setColor(_previousColor);
    // Forget the press: a later press of an image of another colour must not
    // turn it black on release.
    _previousColor = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace Tamsel::AgeGates
