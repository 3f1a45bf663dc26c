#include "framework/meta/ui/buttons/TUIButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "framework/meta/ui/styles/PlatformUtility.h"

namespace Tamsel::UI {

TUIStyleMask TUIButton::ActiveStyleMask() {
    if (!_isStyleMaskInitialized) {
        const TUIStyleMask* platformMask = PlatformSpecificStyleMasks.Find(PlatformUtility::GetTargetPlatform());
        _activeStyleMask = platformMask != nullptr ? *platformMask : DefaultStyleMask;
        _isStyleMaskInitialized = true;
    }
    return _activeStyleMask;
}

void TUIButton::SetForegroundColors(const Engine::ColorBlock& value) {
    _textColors = value;
    if (Engine::Graphic* label = _text.get(); label != nullptr && _isTextStyled) label->setColor(value.normalColor);
}

void TUIButton::DescribeFields(Engine::FieldTable<TUIButton>& f) {
    f.Field("DefaultStyleMask", &TUIButton::DefaultStyleMask);
    f.Field("PlatformSpecificStyleMasks", &TUIButton::PlatformSpecificStyleMasks);
    f.Field("_text", &TUIButton::_text);
    f.Field("_isTextStyled", &TUIButton::_isTextStyled);
    f.Field("_textColors", &TUIButton::_textColors);
}

}  // namespace Tamsel::UI
