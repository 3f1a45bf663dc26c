// A world-space 3D text fitted into the box collider on its object: the
// text is wrapped to the box's width (several lines with IsMultiline, else
// one) and its character size shrinks until it fits, never below
// CharacterSizeMin. Setting a text restores the authored character size
// first, so every fit starts from it. A text changed directly on the 3D text
// is refitted after the frame's updates. Car names, scores, counters and
// captions are BoundedTexts or their subclasses.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/math/Color.h"

namespace Engine {
class TextMesh;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {

class TextSizeCalculator;

class BoundedText : public Engine::Behaviour {
public:
    BoundedText();
    ~BoundedText() override;

    /// Raised at the end of every fitting pass.
    Tamsel::Event<> OnTextRefreshed;

    bool IsMultiline = false;                         // wrap into lines and shrink until the height fits
    float CharacterSizeMin = 0.02f;                   // the character size never goes below this
    float MultilineCharacterSizeStep = 0.5f;          // the drop per multi-line attempt
    Engine::Color TextColor{0.0f, 0.0f, 0.0f, 1.0f};  // given to the text's material at initialisation
    bool IgnoreTextColor = false;                     // initialisation leaves the colour alone

    /// Once: takes the object's 3D text, its character size as the default
    /// and its text, fits it, then applies TextColor unless told not to.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// Shows the text, fitted. The text already shown changes nothing (no
    /// fitting, no event).
    virtual void UpdateText(const std::string& text);
    /// A hook for subclasses; returns its argument.
    virtual std::string ParseAndReplaceText(std::string text) { return text; }

    /// Stores the colour and gives it to the 3D text (false) or to its
    /// renderer's own material (true; nothing without a renderer).
    void SetTextColor(Engine::Color color, bool useMaterialColor = false);
    /// Runs the fitting pass.
    void ForceRefresh();

    /// The text as the last fitting pass left it.
    const std::string& CurrentText() const { return _currentText; }
    void SetCurrentText(std::string text) { _currentText = std::move(text); }
    /// The 3D text's character size when the component initialised.
    float DefaultCharacterSize() const { return _defaultCharacterSize; }
    void SetDefaultCharacterSize(float size) { _defaultCharacterSize = size; }

    /// The 3D text fitted (null before initialisation or without one).
    Engine::TextMesh* TextMesh() const;
    /// The measurer (null before initialisation).
    TextSizeCalculator* SizeCalculator() const { return _textSizeCalculator.get(); }

    static void DescribeFields(Engine::FieldTable<BoundedText>& f);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The fitting pass.
    void Refresh();

private:
    bool _cancelRefreshIfTextSizeIsZero = false;              // skip fitting while the text shows nothing
    std::unique_ptr<TextSizeCalculator> _textSizeCalculator;  // made at initialisation
    Engine::Ref<Engine::TextMesh> _textMesh;                  // the text of this object
    bool _isInitialized = false;
    std::string _currentText;
    float _defaultCharacterSize = 0.0f;
};

}  // namespace Tamsel::UI::Components::Text
