/*
 * Picks one colour out of a style by the stored colour type and sets it on the target graphic.
 * SetStyle deals with a missing style or target, while the static ColorOf only makes the choice
 * and needs no component.
 */
#include "framework/meta/ui/styles/GraphicColorStyler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "framework/core/extensions/Color32Extensions.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

Engine::Color32 GraphicColorStyler::ColorOf(const TUIStyleResource& style, ColorType type) {
    using Extensions::Color32Extensions;
    switch (type) {
        case ColorType::Neutral:
            return style.NeutralColor();
        case ColorType::NeutralInverted:
            // Worked out from the style at each call: the default neutral white (255, 255, 255,
            // 255) becomes black (0, 0, 0, 255).
            return Color32Extensions::Invert(style.NeutralColor(), false);
        case ColorType::Primary:
            return style.PrimaryColor();
        case ColorType::PrimaryInverted:
            return Color32Extensions::Invert(style.PrimaryColor(), false);
        case ColorType::TextInverted:
            return Color32Extensions::Invert(style.TextColor(), false);
        case ColorType::Default:
        case ColorType::Text:
        default:
            return style.TextColor();
    }
}

void GraphicColorStyler::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    // The colour is set once, at this call; a target or colour type changed later shows only after
    // the next SetStyle.
    if (Engine::Graphic* target = _target.get()) target->setColor(ColorOf(*style, _colorType));
}

void GraphicColorStyler::DescribeFields(Engine::FieldTable<GraphicColorStyler>& f) {
    f.Field("_target", &GraphicColorStyler::_target);
    f.Field("_colorType", &GraphicColorStyler::_colorType);
}

}  // namespace Tamsel::UI
