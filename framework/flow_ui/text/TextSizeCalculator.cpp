/*
 * Measures by making the 3D text show a piece of text and reading its renderer bounds, so each
 * measurement briefly changes what the mesh shows. The constructor seeds a table of character
 * widths; measuring a text clears and reseeds that table, then adds each new character as it is
 * met. The helper that shows a piece does not put the old text back, so its callers remember and
 * restore it. Without a mesh the sizes are 0 and nothing is measured.
 */
#include "framework/flow_ui/text/TextSizeCalculator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::UI::Components::Text {

namespace {
float TextRendererWidth(const Engine::TextMesh& text) {
    // Extents are half the size of the bounds, hence the doubling; a text without a renderer
    // counts as width 0.
    const auto* renderer = text.GetComponent<Engine::Renderer>();
    return renderer ? 2.0f * renderer->bounds().extents.x : 0.0f;
}
}  // namespace

TextSizeCalculator::TextSizeCalculator(Engine::TextMesh* textMesh) : _textMesh(textMesh) { GetSpace(); }

float TextSizeCalculator::Width() { return _textMesh ? GetTextWidth(_textMesh->text()) : 0.0f; }

float TextSizeCalculator::Height() const {
    if (!_textMesh) return 0.0f;
    const auto* renderer = _textMesh->GetComponent<Engine::Renderer>();
    return renderer ? 2.0f * renderer->bounds().extents.y : 0.0f;
}

void TextSizeCalculator::Reset() {
    _characterDict.clear();
    GetSpace();
}

void TextSizeCalculator::GetSpace() {
    if (!_textMesh) return;
    const std::string remembered = _textMesh->text();
    const float a = RenderedWidth("a");
    const float aa = RenderedWidth("a a");
    // If "a" is 10 wide and "a a" is 25, the space is 25 - 2 x 10 = 5.
    _characterDict[U' '] = aa - 2.0f * a;
    _characterDict[U'a'] = a;
    _textMesh->setText(remembered);
}

// Callers must have checked that the mesh is set, since it is dereferenced here without a test.
float TextSizeCalculator::RenderedWidth(const std::string& shown) {
    Engine::TextMesh& text = *_textMesh;
    text.setText(shown);
    Engine::GameObject* object = text.gameObject();
    if (object->activeInHierarchy()) return TextRendererWidth(text);

    // An object under an inactive parent has no bounds: it is read detached
    // from its parent, then put back where it was.
    Engine::Transform* transform = object->transform();
    // Parent and sibling index are read before detaching, because afterwards the transform no
    // longer knows them.
    Engine::Transform* parent = transform->parent();
    const int siblingIndex = transform->GetSiblingIndex();
    if (!object->activeSelf())
        Detamsel::LogWarning("The renderer: " + object->name() +
                             " is deactivated so bounds were unable to be calculated for text width calculations.");
    transform->SetParent(nullptr, true);
    const float width = TextRendererWidth(text);
    if (parent != nullptr) {
        transform->SetParent(parent, true);
        transform->SetSiblingIndex(siblingIndex);
    }
    return width;
}

float TextSizeCalculator::GetTextWidth(std::string_view measured) {
    if (!_textMesh) return 0.0f;
    // A copy: the text may be the one shown, which changes while measuring.
    const std::string text(measured);
    // The widths are measured afresh on each call, so a change to the mesh since the last one is
    // taken into account. The reset puts the shown text back, so the text remembered below is the
    // real one.
    Reset();
    // A tag left open by an earlier text must not hide this one's characters.
    _ignore = false;
    const std::string remembered = _textMesh->text();
    const bool richText = _textMesh->richText();
    float widest = 0.0f;
    float line = 0.0f;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto rune = Extensions::Unicode::Decode(text, offset);
        const char32_t c = rune.Value;
        // Each line is summed on its own: with widths a = 10, b = 12 and c = 8, "ab", a line break
        // and "c" give 22 and 8, so the result is 22.
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
        } else if (auto found = _characterDict.find(c); found != _characterDict.end()) {
            // The table is searched before the tag tests. With rich text on, "<" and ">" are still
            // recognised, as their branches never add them to the table.
            line += found->second;
        } else if (richText && c == U'<') {
            _ignore = true;
        } else if (richText && c == U'>') {
            _ignore = false;
        } else if (!_ignore) {
            // The whole byte sequence of the character is cut out, so one of several bytes is
            // shown intact.
            const float width = RenderedWidth(text.substr(offset, rune.Length));
            _characterDict.emplace(c, width);
            line += width;
        }
        offset += rune.Length;
    }
    _textMesh->setText(remembered);
    // The last line has no line break after it to compare it, so it is compared here.
    return std::max(widest, line);
}

}  // namespace Tamsel::UI::Components::Text
