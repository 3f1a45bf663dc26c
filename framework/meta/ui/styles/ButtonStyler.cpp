/*
 * Hands a style's colour blocks to a button, which is either set in the asset or found on the same
 * object. Two stored flags choose which of the blocks are passed on.
 */
#include "framework/meta/ui/styles/ButtonStyler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

void ButtonStyler::Awake() {
    if (!_button) _button = GetComponent<TUIButton>();
}

void ButtonStyler::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    // Looked up here as well, since a style may arrive before Awake has run.
    if (!_button) _button = GetComponent<TUIButton>();
    TUIButton* button = _button.get();
    // The background bit gates both blocks: a mask of Text alone (4) lacks bit 1, so the label's
    // colours are left alone too.
    if (button == nullptr || !TUIStyleResource::ShouldStyleBackground(button->ActiveStyleMask())) return;
    if (_isBackgroundStyled) button->SetBackgroundColors(style->ButtonColors());
    if (_isForegroundStyled) button->SetForegroundColors(style->ButtonTextColors());
}

void ButtonStyler::DescribeFields(Engine::FieldTable<ButtonStyler>& f) {
    f.Field("_button", &ButtonStyler::_button);
    f.Field("_isBackgroundStyled", &ButtonStyler::_isBackgroundStyled);
    f.Field("_isForegroundStyled", &ButtonStyler::_isForegroundStyled);
}

}  // namespace Tamsel::UI
