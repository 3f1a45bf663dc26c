/*
 * Fits a 3D text into its box collider by wrapping it and reducing its character size. Initialize
 * records the authored size and makes the measurer; UpdateText and LateUpdate put that size back
 * before calling Refresh, which does the fitting. Refresh ends by storing the fitted text, and
 * LateUpdate compares against that copy to notice text set from elsewhere.
 */
#include "framework/flow_ui/text/BoundedText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/text/BoxBounds.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "framework/flow_ui/text/TextSizeCalculator.h"

namespace Tamsel::UI::Components::Text {

// Defined here, where TextSizeCalculator is complete, because the header only declares it and the
// unique_ptr member needs the full type to delete it.
BoundedText::BoundedText() = default;
BoundedText::~BoundedText() = default;

void BoundedText::DescribeFields(Engine::FieldTable<BoundedText>& f) {
    f.Field("IsMultiline", &BoundedText::IsMultiline);
    f.Field("CharacterSizeMin", &BoundedText::CharacterSizeMin);
    f.Field("MultilineCharacterSizeStep", &BoundedText::MultilineCharacterSizeStep);
    f.Field("TextColor", &BoundedText::TextColor);
    f.Field("IgnoreTextColor", &BoundedText::IgnoreTextColor);
    f.Field("_cancelRefreshIfTextSizeIsZero", &BoundedText::_cancelRefreshIfTextSizeIsZero);
}

Engine::TextMesh* BoundedText::TextMesh() const { return _textMesh.get(); }

void BoundedText::Initialize() {
    if (_isInitialized) return;
    // Set before the work below, since SetTextColor calls Initialize again and would otherwise
    // recurse without end.
    _isInitialized = true;
    _textMesh = GetComponent<Engine::TextMesh>();
    if (_textMesh) {
        // Read before Refresh, which may shrink the size.
        _defaultCharacterSize = _textMesh->characterSize();
        _currentText = _textMesh->text();
        _textSizeCalculator = std::make_unique<TextSizeCalculator>(_textMesh.get());
    }
    Refresh();
    if (!IgnoreTextColor) SetTextColor(TextColor, true);
}

void BoundedText::Start() { Initialize(); }

// The measurer was made with a plain pointer to the text. Once it is gone, Refresh returns at its
// first check.
void BoundedText::OnDestroy() { _textSizeCalculator.reset(); }

void BoundedText::LateUpdate() {
    // If Refresh returns early, _currentText keeps its old value and the next frame tries again.
    if (!_isInitialized || !_textMesh || _currentText == _textMesh->text()) return;
    if (_textMesh->characterSize() != _defaultCharacterSize) _textMesh->setCharacterSize(_defaultCharacterSize);
    Refresh();
}

void BoundedText::UpdateText(const std::string& text) {
    Initialize();
    if (!_textMesh || text == _textMesh->text()) return;
    // Refresh only ever reduces the size, so without this a short text would stay as small as the
    // long one before it.
    if (_textMesh->characterSize() != _defaultCharacterSize) _textMesh->setCharacterSize(_defaultCharacterSize);
    _textMesh->setText(text);
    Refresh();
}

void BoundedText::SetTextColor(Engine::Color color, bool useMaterialColor) {
    // Runs before the colour is stored: a first call applies the old TextColor during
    // initialisation, and the new one then replaces it.
    Initialize();
    TextColor = color;
    if (!_textMesh) return;
    if (!useMaterialColor) {
        _textMesh->setColor(color);
        return;
    }
    if (auto* renderer = _textMesh->GetComponent<Engine::Renderer>())
        if (auto material = renderer->material()) material->setColor(color);
}

void BoundedText::ForceRefresh() { Refresh(); }

void BoundedText::Refresh() {
    if (!_textMesh || !_textSizeCalculator) return;
    Engine::TextMesh& text = *_textMesh;
    TextSizeCalculator& measurer = *_textSizeCalculator;
    // Leaves before _currentText is updated and without raising the event.
    if (_cancelRefreshIfTextSizeIsZero && measurer.Height() == 0.0f && measurer.Width() == 0.0f) return;

    // Without a collider nothing is fitted, yet the text is still recorded and the event raised.
    if (const auto* collider = GetComponent<Engine::BoxCollider>()) {
        const Engine::Vector3 half = BoxWorldHalfExtents(*collider, *transform());
        // Measured unturned, so the bounds are the text's own width and height.
        Engine::Transform& textTransform = *text.transform();
        const Engine::Quaternion rotation = textTransform.rotation();
        textTransform.setRotation(Engine::Quaternion());

        const float lineWidth = 2.0f * half.x;
        const auto width = [&measurer](std::string_view shown) { return measurer.GetTextWidth(shown); };
        const std::string formatted = LocalizedTextUtility::FormatMultiline(text.text(), lineWidth, width);
        if (IsMultiline) {
            // Each attempt wraps this unwrapped text afresh, because smaller characters allow more
            // on a line and the earlier breaks would no longer suit.
            const std::string unformatted = text.text();
            text.setText(formatted);
            while (measurer.Height() > 2.0f * half.y && text.characterSize() > CharacterSizeMin) {
                text.setText(unformatted);
                // With size 2, step 0.5 and minimum 0.02 the attempts use 1.5, 1, 0.5 and then
                // 0.02, where the loop ends. The step must be above zero for the size to get
                // there.
                text.setCharacterSize(std::max(text.characterSize() - MultilineCharacterSizeStep, CharacterSizeMin));
                measurer.Reset();
                text.setText(LocalizedTextUtility::FormatMultiline(unformatted, lineWidth, width));
            }
        } else {
            std::string oneLine = formatted;
            std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
            text.setText(oneLine);
        }

        const float shownWidth = measurer.Width();
        // Applies in both modes, for instance to a line that wrapping left too wide. A box width
        // of 4 and a text width of 5 turn size 0.5 into 0.4. The first test keeps an empty text
        // from dividing by zero.
        if (shownWidth > 0.0f && lineWidth / shownWidth < 1.0f) {
            const float size = text.characterSize();
            text.setCharacterSize(std::max(size * lineWidth / shownWidth, CharacterSizeMin));
        }
        textTransform.setRotation(rotation);
    }

    // Taken after fitting, line breaks included, so LateUpdate sees no change next frame; handlers
    // of the event below already find the new text.
    _currentText = text.text();
    OnTextRefreshed.Invoke();
}

}  // namespace Tamsel::UI::Components::Text
