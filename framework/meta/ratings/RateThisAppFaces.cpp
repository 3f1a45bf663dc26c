/*
 * Passes button releases and changes of app focus on to callbacks set from outside. Setting a face
 * callback also hooks this component to that button's released event, and OnDestroy takes the
 * hooks off again. A gain of focus is passed on only after a loss that was itself passed on.
 */
#include "framework/meta/ratings/RateThisAppFaces.h"

#include "engine/content/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/buttons/TUIButton.h"

namespace Tamsel::Meta {

void RateThisAppFaces::SetOnHappyFaceTapped(FaceCallback callback) {
    _onHappyFaceTapped = std::move(callback);
    if (UI::TUIButton* button = _happyFaceButton.get()) button->AddReleased({this, &RateThisAppFaces::OnHappyReleased});
}

void RateThisAppFaces::SetOnNeutralFaceTapped(FaceCallback callback) {
    _onNeutralFaceTapped = std::move(callback);
    if (UI::TUIButton* button = _neutralFaceButton.get())
        button->AddReleased({this, &RateThisAppFaces::OnNeutralReleased});
}

void RateThisAppFaces::OnHappyReleased(UI::Interfaces::ITUIButton* button) {
    if (_onHappyFaceTapped) _onHappyFaceTapped(button);
}

void RateThisAppFaces::OnNeutralReleased(UI::Interfaces::ITUIButton* button) {
    if (_onNeutralFaceTapped) _onNeutralFaceTapped(button);
}

void RateThisAppFaces::OnApplicationFocus(bool focused) {
    if (!focused) {
        // Without a listener the loss is not remembered either, so a later gain stays silent too.
        if (!_onFocusLost) return;
        _lostApplicationFocus = true;
        _onFocusLost();
        return;
    }
    if (!_lostApplicationFocus || !_onFocusGained) return;
    // Cleared before the callback so that one loss gives one gain: the sequence lost, gained,
    // gained calls _onFocusGained once.
    _lostApplicationFocus = false;
    _onFocusGained();
}

void RateThisAppFaces::OnDestroy() {
    // Removal names the same target and method as the setter did; a button that is already gone is
    // skipped.
    if (UI::TUIButton* button = _happyFaceButton.get())
        button->RemoveReleased({this, &RateThisAppFaces::OnHappyReleased});
    if (UI::TUIButton* button = _neutralFaceButton.get())
        button->RemoveReleased({this, &RateThisAppFaces::OnNeutralReleased});
    Behaviour::OnDestroy();
}

void RateThisAppFaces::DescribeFields(Engine::FieldTable<RateThisAppFaces>& f) {
    f.Field("_rectTransform", &RateThisAppFaces::_rectTransform);
    f.Field("_happyFaceButton", &RateThisAppFaces::_happyFaceButton);
    f.Field("_neutralFaceButton", &RateThisAppFaces::_neutralFaceButton);
}

}  // namespace Tamsel::Meta
