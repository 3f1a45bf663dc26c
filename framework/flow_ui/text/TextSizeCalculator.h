// Measures texts on a 3D text itself: a character's width is read from the
// text's renderer bounds while it shows that character alone, and a text's
// width is the sum of its characters' widths, line by line (the widest line
// counts). The space's width is what "a a" is wider than twice "a". With
// rich text on, characters inside "<...>" that were not measured yet add
// nothing. Widths and heights are world units.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Object.h"

namespace Engine {
class TextMesh;
}

namespace Tamsel::UI::Components::Text {

class TextSizeCalculator {
public:
    explicit TextSizeCalculator(Engine::TextMesh* textMesh);

    /// The width of the text shown now.
    float Width();
    /// The rendered height of the text shown now.
    float Height() const;
    /// The width of the widest line of `text`; the text shown is kept.
    float GetTextWidth(std::string_view text);
    /// Forgets the measured characters and measures the seeds again.
    void Reset();

    /// The measured characters (the seeds and those of the last call).
    const std::unordered_map<char32_t, float>& CharacterWidths() const { return _characterDict; }

private:
    /// Seeds the table with the space and the letter a.
    void GetSpace();
    /// The rendered width of the 3D text showing `shown`.
    float RenderedWidth(const std::string& shown);

    Engine::Ref<Engine::TextMesh> _textMesh;             // the text measured on
    std::unordered_map<char32_t, float> _characterDict;  // rendered width by character
    bool _ignore = false;                                // inside a rich-text tag
};

}  // namespace Tamsel::UI::Components::Text
