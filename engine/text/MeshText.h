// The text-mesh library's text, in the world: a text in a rectangle of the
// object's local space (`rectSize`, centred on the object), laid out by the
// engine's layout rules with word wrapping and auto sizing, drawn as glyph
// quads by the MeshRenderer on the same object (added when missing), and
// described after each change by its text info: every shown character with
// its box, every line, and every <link="id">…</link> of the rich text
// (MeshTextLayout.h). The canvas variant is engine/ui/CanvasMeshText.h.
//
// Size rule: the font size is in pixels of the font, and ten pixels make one
// local unit (the 3D text's rule at character size 1). Outline colour and
// width are kept for the callers and the shader; the glyphs are drawn in
// the face colour only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/IMeshSource.h"
#include "engine/text/MeshTextLayout.h"
#include "engine/text/MeshTextStyle.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class Camera;
class Font;
class Mesh;

class MeshText final : public Component, public IMeshSource {
public:
    /// Local units of one laid-out pixel.
    static constexpr float kUnitsPerPixel = 0.1f;
    /// The font a mesh text without one uses: the library's own, without the CJK fallback.
    static constexpr const char* DEFAULT_FONT = "Fonts/MeshText/DejaVuSans";

    MeshText();
    ~MeshText() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string text);
    /// The font (DEFAULT_FONT, else the engine's default, when none was set).
    std::shared_ptr<Font> font() const;
    void setFont(std::shared_ptr<Font> font);
    float fontSize() const { return m_Style.fontSize; }
    void setFontSize(float size);
    /// With auto sizing, the size is the largest from min to max that fits the rectangle.
    bool enableAutoSizing() const { return m_Style.autoSize; }
    void setEnableAutoSizing(bool enabled);
    float fontSizeMin() const { return m_Style.fontSizeMin; }
    void setFontSizeMin(float size);
    float fontSizeMax() const { return m_Style.fontSizeMax; }
    void setFontSizeMax(float size);
    /// The size the last layout used.
    float fontSizeUsed() const { return m_FontSizeUsed; }
    Color color() const { return m_Color; }
    void setColor(Color color);
    float alpha() const { return m_Color.a; }
    void setAlpha(float alpha);
    Color32 outlineColor() const { return m_Style.outlineColor; }
    void setOutlineColor(Color32 color);
    float outlineWidth() const { return m_Style.outlineWidth; }
    void setOutlineWidth(float width);
    bool richText() const { return m_Style.richText; }
    void setRichText(bool richText);
    TextAnchor alignment() const { return m_Style.alignment; }
    void setAlignment(TextAnchor alignment);
    bool enableWordWrapping() const { return m_Style.wordWrapping; }
    void setEnableWordWrapping(bool enabled);
    /// The rectangle's size in local units, centred on the object.
    Vector2 rectSize() const { return m_RectSize; }
    void setRectSize(Vector2 size);

    /// The layout as it stands (rebuilt at every change).
    const MeshTextInfo& textInfo() const { return m_Info; }
    /// The size the text wants without wrapping (width) and wrapped at the
    /// rectangle's width (height), at the current font size, in local units.
    float preferredWidth() const { return m_PreferredWidth; }
    float preferredHeight() const { return m_PreferredHeight; }
    /// The local box of the laid-out text.
    const Bounds& textBounds() const { return m_TextBounds; }

    /// The index (into textInfo().linkInfo) of the link whose characters lie
    /// under the screen point as the camera sees them, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera& camera) const;

    std::shared_ptr<Mesh> SourceMesh() const override;

    static void DescribeFields(FieldTable<MeshText>& f);
    void OnAfterDeserialize();

protected:
    // Both make sure the object has a renderer (added when the text is added
    // to an active object, or when its object first becomes active).
    void EngineAwake() override;
    void EngineActivated() override;

private:
    void Rebuild() const;

    std::string m_Text;
    MeshTextStyle m_Style;  // a null font: DEFAULT_FONT
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 m_RectSize{20.0f, 5.0f};
    std::shared_ptr<Font> m_MaterialFont;  // the font whose material the renderer was given last

    std::shared_ptr<Mesh> m_Mesh;
    mutable MeshTextInfo m_Info;
    mutable float m_FontSizeUsed = 0.0f;
    mutable float m_PreferredWidth = 0.0f;
    mutable float m_PreferredHeight = 0.0f;
    mutable Bounds m_TextBounds;
    mutable std::uint64_t m_BuiltAtlasVersion = 0;
    mutable const Font* m_BuiltFont = nullptr;
};

}  // namespace Engine
