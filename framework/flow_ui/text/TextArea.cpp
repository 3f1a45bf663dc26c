/*
 * Lays a marked-up text out as word objects under line objects. Awake measures the width of a
 * space, loads the default text, builds the words and then fits the collider; SetText repeats just
 * the build. Build clears the former words and lines, then places word after word at a running
 * advance, where a leading '/', '^', '#' or '@' means a new line, an indent, a picture or bold.
 * Widths are read from renderers, so a word has to exist, scaled and filled, before it can be
 * measured. Centring comes last because it needs the finished lines.
 */
#include "framework/flow_ui/text/TextArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/text/TextMesh.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/text/BoxBounds.h"

namespace Tamsel::UI::Components::Text {

namespace {
constexpr std::string_view kTextAreaLogTag = "TextArea";

/// The world width of the first renderer in the object or its children.
float TextAreaRenderedWidth(const Engine::GameObject& object) {
    const auto* renderer = object.GetComponentInChildren<Engine::Renderer>();
    // Extents are half sizes, hence the factor of 2; an object without a renderer counts as having
    // no width.
    return renderer ? 2.0f * renderer->bounds().extents.x : 0.0f;
}

// The step at i == text.size() adds the last word. Neighbouring separators give empty words, and
// an empty text gives one; Build places these as empty word objects, each followed by a word
// space.
std::vector<std::string> TextAreaSplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '\n') {
            words.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}
}  // namespace

void TextArea::DescribeFields(Engine::FieldTable<TextArea>& f) {
    f.Field("DefaultText", &TextArea::DefaultText);
    f.Field("CharacterSize", &TextArea::CharacterSize);
    f.Field("LetterColor", &TextArea::LetterColor);
    f.Field("LineHeight", &TextArea::LineHeight);
    f.Field("BoldTextOffset", &TextArea::BoldTextOffset);
    f.Field("TextObjects", &TextArea::TextObjects);
    f.Field("ShouldAlignCenter", &TextArea::ShouldAlignCenter);
    f.Field("TextObjectOffsetY", &TextArea::TextObjectOffsetY);
    f.Field("ClippingTextMeshShader", &TextArea::ClippingTextMeshShader);
    f.Field("ClippingImageShader", &TextArea::ClippingImageShader);
    f.Field("ClippingShaderTop", &TextArea::ClippingShaderTop);
    f.Field("ClippingShaderBottom", &TextArea::ClippingShaderBottom);
    f.Field("NormalTextTemplate", &TextArea::NormalTextTemplate);
    f.Field("BoldTextTemplate", &TextArea::BoldTextTemplate);
    f.Field("TextBounds", &TextArea::TextBounds);
}

void TextArea::Awake() {
    // The area shows nothing itself.
    if (auto* ownText = GetComponent<Engine::TextMesh>()) Engine::Object::DestroyImmediate(ownText);
    if (auto* ownRenderer = GetComponent<Engine::MeshRenderer>()) Engine::Object::DestroyImmediate(ownRenderer);
    // Comes before Build, which reads m_WordSpacing for every word it places.
    MeasureWordSpacing();
    // Virtual, so a subclass can supply the first text from elsewhere; it has to leave it in
    // m_Text, where Build reads it.
    LoadDefaultText();
    Build();
    ResizeCollider();
}

void TextArea::SetText(const std::string& text) {
    // The text is stored raw; Build then replaces m_Text with its parsed form.
    m_Text = text;
    Build();
}

void TextArea::LoadDefaultText() { m_Text = DefaultText; }

float TextArea::HalfBoundsWidth() const {
    // The bounds' own transform gives the scale while their object is inactive; without bounds the
    // width is 0.
    return TextBounds ? BoxWorldHalfExtents(*TextBounds, *TextBounds->transform()).x : 0.0f;
}

void TextArea::MeasureWordSpacing() {
    if (!NormalTextTemplate) return;
    // The copy hangs under this area, so it is measured under the area's own scale.
    Engine::GameObject* copy = Engine::Instantiate(NormalTextTemplate.get(), transform());
    if (auto* text = copy->GetComponentInChildren<Engine::TextMesh>()) {
        text->setText("a");
        const float a = TextAreaRenderedWidth(*copy);
        text->setText("a a");
        // The gap between two letters is the width of a space: if "a" measures 1.0 and "a a"
        // measures 2.6, the spacing is 2.6 - 2 * 1.0 = 0.6.
        m_WordSpacing = TextAreaRenderedWidth(*copy) - 2.0f * a;
        text->setText(std::string());
    }
    Engine::Object::DestroyImmediate(copy);
}

void TextArea::ResizeCollider() {
    auto* collider = GetComponent<Engine::BoxCollider>();
    if (!collider) {
        Detamsel::LogWarningFormat(kTextAreaLogTag, "The text area {0} has no box collider to fit.",
                                   gameObject()->name());
        return;
    }
    // The bounds are read right after this, so pending transform changes must reach the physics
    // engine first.
    Engine::Physics::SyncTransforms();
    const Engine::Bounds own = collider->bounds();
    const float height = GetFlowTextHeight();
    collider->setSize({2.0f * HalfBoundsWidth(), height, 2.0f * own.extents.z});
    // Puts the top edge at LineHeight and lets the box grow downwards: with LineHeight 1 and
    // height 4 the centre is at -1 and the box runs from -3 to 1.
    collider->setCenter({own.center.x, LineHeight - height / 2.0f, own.center.z});
}

Engine::Transform* TextArea::CreateLine(int index) {
    Engine::GameObject* line = Engine::GameObject::Create("Line" + std::to_string(index), transform());
    // The line starts at the left edge of the bounds. All lines sit at height 0; the vertical step
    // is in the positions of the words and pictures, through the line index.
    line->transform()->setLocalPosition({-HalfBoundsWidth(), 0.0f, 0.0f});
    line->transform()->setLocalRotation(Engine::Quaternion());
    m_Lines.emplace_back(line);
    return line->transform();
}

void TextArea::ClearLines() {
    // Words are destroyed while their lines still exist; the references are tested first, as a
    // word may already be gone.
    for (auto& word : m_TextMeshes)
        if (word) Engine::Object::DestroyImmediate(word.get());
    m_TextMeshes.clear();
    // Pictures are the scene's: they leave the lines before the lines go.
    for (auto& picture : TextObjects) {
        if (!picture) continue;
        // A picture is moved back to the area if one of the lines is its direct parent; left
        // there, it would be destroyed together with that line.
        Engine::Transform* parent = picture->transform()->parent();
        for (auto& line : m_Lines)
            if (line && parent == line->transform()) picture->transform()->SetParent(transform(), true);
    }
    for (auto& line : m_Lines)
        if (line) Engine::Object::DestroyImmediate(line.get());
    m_Lines.clear();
    m_LineCount = 0;
}

void TextArea::PlacePicture(std::string_view word, Engine::Transform* line, int lineIndex, float& advance,
                            float indent) {
    const bool digit = word.size() >= 2 && word[1] >= '0' && word[1] <= '9';
    // One digit is read, so "#2" picks TextObjects[2] and "#12" picks TextObjects[1]. Without a
    // digit the index becomes the list's size, which the next check turns down.
    const std::size_t index = digit ? static_cast<std::size_t>(word[1] - '0') : TextObjects.size();
    if (index >= TextObjects.size() || !TextObjects[index]) {
        Detamsel::LogWarningFormat(kTextAreaLogTag, "The text area {0} has no picture for \"{1}\"; it is skipped.",
                                   gameObject()->name(), word);
        return;
    }
    Engine::GameObject& picture = *TextObjects[index];
    // The parent is set before the width is measured, since the world width depends on the scale
    // of the line.
    picture.transform()->SetParent(line, false);
    const float width = TextAreaRenderedWidth(picture);
    // The position is the picture's centre: with no indent, an advance of 3 and a width of 2 it
    // stands at 4 and covers 3 to 5. No line break is tested here, but the advance counts in the
    // next word's test.
    picture.transform()->setLocalPosition(
        {indent + advance + width / 2.0f, LineHeight * static_cast<float>(lineIndex) + TextObjectOffsetY, 0.0f});
    advance += m_WordSpacing + width;
    ApplyImageClipping(picture);
}

void TextArea::Build() {
    m_Text = ParseAndReplaceText(m_Text);
    m_Words = TextAreaSplitWords(m_Text);
    // Runs before the check below, so an area lacking its bounds or templates ends up empty
    // instead of keeping old words.
    ClearLines();
    if (!TextBounds || !NormalTextTemplate || !BoldTextTemplate) {
        Detamsel::LogErrorFormat(kTextAreaLogTag, "The text area {0} needs its text bounds and both word templates.",
                                 gameObject()->name());
        return;
    }

    m_LineCount += 1;
    Engine::Transform* line = CreateLine(0);
    int lineIndex = 0;
    float indent = 0.0f;
    float advance = 0.0f;
    const float lineHeight = LineHeight;
    const float spacing = m_WordSpacing;
    const float fullWidth = 2.0f * HalfBoundsWidth();

    for (const std::string& entry : m_Words) {
        std::string_view word = entry;
        // The rest of such a word is ignored. The index counts down (0, -1, -2), so a positive
        // LineHeight places later lines lower.
        if (!word.empty() && word[0] == '/') {
            m_LineCount += 1;
            line = CreateLine(--lineIndex);
            indent = 0.0f;
            advance = 0.0f;
            continue;
        }
        // The mark is taken off and the rest is read on, so "^@word" is indented and bold and
        // "^#1" is an indented picture. In "@^word" the '^' is shown as text. The indent holds
        // until the next line begins.
        if (!word.empty() && word[0] == '^') {
            word.remove_prefix(1);
            indent = 4.0f * spacing;
        }
        if (!word.empty() && word[0] == '#') {
            PlacePicture(word, line, lineIndex, advance, indent);
            continue;
        }

        const bool bold = !word.empty() && word[0] == '@';
        if (bold) word.remove_prefix(1);
        Engine::GameObject* object = Engine::Instantiate((bold ? BoldTextTemplate : NormalTextTemplate).get(), line);
        Engine::Transform* placed = object->transform();
        auto* text = object->GetComponentInChildren<Engine::TextMesh>();
        if (text)
            if (auto* renderer = text->GetComponent<Engine::Renderer>())
                if (auto material = renderer->material()) material->setColor(LetterColor);
        placed->setLocalPosition({advance + indent, lineHeight * static_cast<float>(lineIndex), 0.0f});
        // Scale and text are both set before the width is read below, as both change it.
        placed->setLocalScale({CharacterSize, CharacterSize, CharacterSize});
        if (text) text->setText(std::string(word));
        const float width = TextAreaRenderedWidth(*object);
        advance += spacing + width;

        // The advance includes the space after the word. With a full width of 10, spacing 0.5,
        // advance 7 and a word of 2.8 the sum is 10.3, so the word moves to a new line, where the
        // advance restarts at 0.5 + 2.8 = 3.3.
        if (indent + advance > fullWidth) {
            m_LineCount += 1;
            line = CreateLine(--lineIndex);
            // Lines broken for width take this indent, while lines begun with '/' start at 0.
            indent = GetLineBreakIndentation();
            placed->SetParent(line, false);
            placed->setLocalPosition({indent, lineHeight * static_cast<float>(lineIndex), 0.0f});
            advance = spacing + width;
        }
        // Applied after the line break, which sets the position anew and would wipe out the
        // offset. Words that follow move along by its x part.
        if (bold) {
            placed->setLocalPosition(placed->localPosition() + BoldTextOffset);
            advance += BoldTextOffset.x;
        }
        ApplyTextClipping(*object);
        // ClearLines destroys the words through this list and CenterLines measures them through
        // it.
        m_TextMeshes.emplace_back(object);
    }

    if (ShouldAlignCenter) CenterLines();
}

void TextArea::CenterLines() {
    struct LineExtent {
        // NaN stands for an edge not measured yet. Starting from 0 would pull world position 0
        // into lines that lie wholly to one side of it.
        float right = std::numeric_limits<float>::quiet_NaN();
        float left = std::numeric_limits<float>::quiet_NaN();
    };
    std::map<Engine::Transform*, LineExtent> extents;
    auto measure = [&](const Engine::GameObject& object) {
        const auto* renderer = object.GetComponent<Engine::Renderer>();
        if (!renderer) renderer = object.GetComponentInChildren<Engine::Renderer>();
        if (!renderer) return;
        Engine::Transform* parent = object.transform()->parent();
        const bool onLine = std::any_of(m_Lines.begin(), m_Lines.end(),
                                        [parent](const auto& line) { return line && line->transform() == parent; });
        if (!onLine) return;  // a picture the text does not place stays where it is
        const Engine::Bounds bounds = renderer->bounds();
        LineExtent& extent = extents[parent];
        const float right = bounds.center.x + bounds.extents.x;
        const float left = bounds.center.x - bounds.extents.x;
        extent.right = std::isnan(extent.right) ? right : std::max(extent.right, right);
        extent.left = std::isnan(extent.left) ? left : std::min(extent.left, left);
    };
    for (const auto& word : m_TextMeshes)
        if (word) measure(*word);
    for (const auto& picture : TextObjects)
        if (picture) measure(*picture);

    // Lines centre on the centre of the text bounds.
    Engine::Physics::SyncTransforms();
    // CenterLines needs TextBounds to be set; Build returns before this call when it is not.
    const float target = TextBounds->bounds().center.x;
    for (auto& [line, extent] : extents) {
        Engine::Vector3 position = line->position();
        // A line reaching from 1 to 5 has its middle at 3, so a target of 5 moves it by 2. Moving
        // the line object carries its words and pictures along.
        position.x += target - (extent.right + extent.left) / 2.0f;
        line->setPosition(position);
    }
}

void TextArea::ApplyTextClipping(Engine::GameObject& word) const {
    auto* text = word.GetComponentInChildren<Engine::TextMesh>();
    auto* renderer = text ? text->GetComponent<Engine::Renderer>() : nullptr;
    auto shader = ClippingTextMeshShader.empty() ? nullptr : Engine::Shader::Find(ClippingTextMeshShader);
    if (!renderer || !shader) return;
    auto material = renderer->material();
    if (!material) return;
    // Read before the shader changes and written back afterwards, so the letter colour that Build
    // set carries over.
    const Engine::Color kept = material->color();
    material->setShader(shader);
    material->SetColor("_Color", kept);
    // The marker's world height is copied as a number, so moving the marker later has no effect
    // until the clipping is applied again.
    if (ClippingShaderTop) material->SetFloat("_PositionTop", ClippingShaderTop->position().y);
    if (ClippingShaderBottom) material->SetFloat("_PositionBottom", ClippingShaderBottom->position().y);
}

void TextArea::ApplyImageClipping(Engine::GameObject& picture) const {
    auto shader = ClippingImageShader.empty() ? nullptr : Engine::Shader::Find(ClippingImageShader);
    if (!shader) return;
    for (auto* renderer : picture.GetComponentsInChildren<Engine::Renderer>()) {
        // Tested first because the lines below use the renderer's material without a check.
        if (!renderer->sharedMaterial()) continue;
        auto material = renderer->material();
        material->setShader(shader);
        if (ClippingShaderTop) material->SetFloat("_PositionTop", ClippingShaderTop->position().y);
        if (ClippingShaderBottom) material->SetFloat("_PositionBottom", ClippingShaderBottom->position().y);
    }
}

}  // namespace Tamsel::UI::Components::Text
