// A styled toggle drawn as a button: its background and label colours
// follow its state like a button's, and while it is on it keeps the
// pressed look (its resting colours), also after the pointer leaves and
// after deselection.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"
#include "engine/ui/ColorBlock.h"
#include "framework/meta/ui/toggles/TUIToggle.h"

namespace Engine {
class Font;
}

namespace Tamsel::UI {

class TUIText;

class TUIToggleButton : public TUIToggle {
public:
    /// The label's text; empty without a label.
    std::string Text() const;
    void SetText(std::string value);
    std::shared_ptr<Engine::Font> Font() const;
    Engine::FontStyle FontStyle() const;
    void SetFontStyle(Engine::FontStyle value);

    TUIText* Label() const { return _text.get(); }
    /// For code that builds a toggle button: its label.
    void SetLabel(TUIText* label);
    const Engine::ColorBlock& BackgroundColors() const { return _backgroundColors; }
    const Engine::ColorBlock& TextColors() const { return _textColors; }

    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    void Awake() override;
    void OnEnable() override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    static void DescribeFields(Engine::FieldTable<TUIToggleButton>& f);

protected:
    enum class ColorState { Normal, Highlighted, Pressed };

    void OnValueChanged(bool value) override;
    void DoStateTransition(SelectionState state, bool instant) override;
    void ApplyColors(ColorState state, bool immediate = false);
    /// Pressed when on, else normal.
    void ApplyRestingColors(bool immediate = false);

private:
    Engine::Ref<TUIText> _text;
    Engine::ColorBlock _backgroundColors;
    Engine::ColorBlock _textColors;
};

}  // namespace Tamsel::UI
