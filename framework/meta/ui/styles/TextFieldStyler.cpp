/*
 * Copies two colours of a style onto the graphics of a text field.
 */
#include "framework/meta/ui/styles/TextFieldStyler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

void TextFieldStyler::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    // Either reference may be unset without holding back the other. The colours are copied, so a
    // later edit of the style needs another SetStyle.
    if (Engine::Graphic* background = _background.get()) background->setColor(style->NeutralColor());
    if (Engine::Graphic* text = _text.get()) text->setColor(style->TextColor());
}

void TextFieldStyler::DescribeFields(Engine::FieldTable<TextFieldStyler>& f) {
    f.Field("_background", &TextFieldStyler::_background);
    f.Field("_text", &TextFieldStyler::_text);
}

}  // namespace Tamsel::UI
