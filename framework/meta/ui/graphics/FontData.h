// The text settings a text pool gives every text it makes (the canvas
// text's own defaults unless set): font, size, style, alignment, overflow,
// line spacing, best fit and rich text.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"

namespace Engine {
class Font;
class Text;
}  // namespace Engine

namespace Tamsel::UI {

struct FontData {
    std::shared_ptr<Engine::Font> font;  // null: the default font
    int fontSize = 14;
    Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    Engine::HorizontalWrapMode horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
    Engine::VerticalWrapMode verticalOverflow = Engine::VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = true;

    /// Writes every setting onto the text.
    void ApplyTo(Engine::Text& text) const;

    static void DescribeFields(Engine::FieldTable<FontData>& f);
};

}  // namespace Tamsel::UI
