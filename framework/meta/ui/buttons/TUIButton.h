// The styled button: the engine's button with a label and two colour blocks.
// Stand-in: the styled button's pointer events (Pressed, Released, Selected, Deselected) and state fades; only its colours and style mask.
// The label's colour block stands beside the button's own (background)
// block, and a style mask per platform says which parts of a style it takes.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "framework/meta/ui/styles/PlatformStyleMaskDictionary.h"
#include "framework/meta/ui/styles/TUIStyleMask.h"

namespace Engine {
class Graphic;
}

namespace Tamsel::UI {

class TUIButton : public Engine::Button {
public:
    TUIStyleMask DefaultStyleMask = static_cast<TUIStyleMask>(0);  // the mask where the platform has no entry
    PlatformStyleMaskDictionary PlatformSpecificStyleMasks;

    /// The platform's mask, else the default; resolved on first use and kept.
    TUIStyleMask ActiveStyleMask();

    /// The engine button's colour block.
    const Engine::ColorBlock& BackgroundColors() const { return colors(); }
    void SetBackgroundColors(const Engine::ColorBlock& value) { setColors(value); }
    /// The label's colour block; setting it applies its normal colour to the label.
    const Engine::ColorBlock& ForegroundColors() const { return _textColors; }
    void SetForegroundColors(const Engine::ColorBlock& value);

    Engine::Graphic* Text() const { return _text.get(); }

    static void DescribeFields(Engine::FieldTable<TUIButton>& f);

private:
    Engine::Ref<Engine::Graphic> _text;
    bool _isTextStyled = true;
    Engine::ColorBlock _textColors;
    TUIStyleMask _activeStyleMask = static_cast<TUIStyleMask>(0);
    bool _isStyleMaskInitialized = false;
};

}  // namespace Tamsel::UI
