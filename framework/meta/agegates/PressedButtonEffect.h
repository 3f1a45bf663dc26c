// A gate button's pressed look: an image drawn in opaque black takes the
// highlight colour while the button is held, and turns black again when it
// is released or deselected. Images of other colours are left alone.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Tamsel::UI {
class TUIImage;
}

namespace Tamsel::AgeGates {

class PressedButtonEffect : public UI::TUIButtonEffect {
public:
    Engine::Ref<UI::TUIImage> TUIImage;
    Engine::Color HighlightedColor{53.0f / 255.0f, 53.0f / 255.0f, 53.0f / 255.0f, 1.0f};

    void OnButtonPressed(UI::Interfaces::ITUIButton* button) override;
    void OnButtonReleased(UI::Interfaces::ITUIButton* button) override;
    void OnButtonDeselected(UI::Interfaces::ITUIButton* button) override;

    static void DescribeFields(Engine::FieldTable<PressedButtonEffect>& f);

private:
    void Restore();

    Engine::Color _previousColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Tamsel::AgeGates
