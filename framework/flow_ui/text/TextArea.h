// A block of running text laid out word by word inside the width of a box:
// every word becomes an object of its own with a 3D text (made from the
// normal or the bold word template), words flow into lines that wrap at the
// box's width, and a small markup asks for more:
//   "/"   (a word that begins with it) breaks the line; the word is not shown
//   "^"   indents the line by four word spacings (a wrapped line starts at 0)
//   "#n"  places inline picture n of TextObjects (one digit)
//   "@"   makes the word bold
// Lines are objects "Line0", "Line-1", ... under the area, each word under
// its line. Words and pictures can draw with clipping shaders that hide
// what lies above ClippingShaderTop or below ClippingShaderBottom.
// Every layout starts afresh: the lines of the one before are removed.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {

class TextArea : public Engine::Behaviour {
public:
    std::string DefaultText;                                   // loaded when the area is created
    float CharacterSize = 1.0f;                                // local scale of each word object
    Engine::Color LetterColor{0.0f, 0.0f, 0.0f, 1.0f};         // material colour of each word
    float LineHeight = 50.0f;                                  // distance between lines, local units
    Engine::Vector3 BoldTextOffset;                            // added to each bold word; x widens the advance
    std::vector<Engine::Ref<Engine::GameObject>> TextObjects;  // inline pictures, by index
    bool ShouldAlignCenter = false;                            // centre each line after layout
    float TextObjectOffsetY = 0.0f;                            // extra height of inline pictures
    std::string ClippingTextMeshShader;                        // shader name for word texts ("": none)
    std::string ClippingImageShader;                           // shader name for pictures ("": none)
    Engine::Ref<Engine::Transform> ClippingShaderTop;          // its world height is the upper clip limit
    Engine::Ref<Engine::Transform> ClippingShaderBottom;       // its world height is the lower clip limit
    Engine::Ref<Engine::GameObject> NormalTextTemplate;        // copied for every normal word
    Engine::Ref<Engine::GameObject> BoldTextTemplate;          // copied for every bold word
    Engine::Ref<Engine::BoxCollider> TextBounds;               // its width is the line width

    /// Shows the text, laid out again.
    void SetText(const std::string& text);
    /// LineHeight x (LineCount + 1).
    float GetFlowTextHeight() const { return LineHeight * static_cast<float>(LineCount() + 1); }

    virtual std::string ParseAndReplaceText(std::string text) { return text; }
    /// Text = DefaultText.
    virtual void LoadDefaultText();
    /// The x at which a wrapped line starts.
    virtual float GetLineBreakIndentation() { return 0.0f; }
    /// Lays the text out again.
    virtual void Build();

    const std::string& Text() const { return m_Text; }
    const std::vector<std::string>& Words() const { return m_Words; }
    /// The word objects of the last layout.
    const std::vector<Engine::Ref<Engine::GameObject>>& TextMeshes() const { return m_TextMeshes; }
    int LineCount() const { return m_LineCount; }
    float WordSpacing() const { return m_WordSpacing; }

    static void DescribeFields(Engine::FieldTable<TextArea>& f);

protected:
    void Awake() override;

    std::string m_Text;  // the text being shown

private:
    /// Measures the space between words on a copy of the normal template.
    void MeasureWordSpacing();
    /// Fits the area's own box collider around the lines.
    void ResizeCollider();
    Engine::Transform* CreateLine(int index);
    /// Takes the pictures back from the lines and removes the lines.
    void ClearLines();
    void PlacePicture(std::string_view word, Engine::Transform* line, int lineIndex, float& advance, float indent);
    void CenterLines();
    void ApplyTextClipping(Engine::GameObject& word) const;
    void ApplyImageClipping(Engine::GameObject& picture) const;
    float HalfBoundsWidth() const;

    std::vector<std::string> m_Words;                           // the words of the last layout
    std::vector<Engine::Ref<Engine::GameObject>> m_TextMeshes;  // the word objects of the last layout
    std::vector<Engine::Ref<Engine::GameObject>> m_Lines;       // the line objects of the last layout
    int m_LineCount = 0;                                        // lines of the last layout
    float m_WordSpacing = 1.0f;                                 // the width of a space, once measured
};

}  // namespace Tamsel::UI::Components::Text
