// The engine's 3D text: a text laid out by the engine's layout rules
// (TextLayout.h) and built at once into one quad per visible glyph, which
// the MeshRenderer on the same object draws with the font's material (or
// the renderer's own instance material). The renderer is added when the
// object first becomes active without one. Every change rebuilds the mesh at
// once, so the renderer's bounds read right after a set are current.
//
// Size rule: the text is laid out in pixels of the font at `fontSize` (the
// font's own size for 0), and one pixel is `characterSize` / 10 world units
// in the object's local space (kWorldUnitsPerPixel x characterSize).
//
// Bounds: the renderer's bounds cover the advance boxes of the lines, each
// line-height tall (so the width of "a a" less twice that of "a" is the
// space's advance); the anchor point of that box sits at the object's
// origin; an empty text has zero size at the anchor; the lines align left,
// centre or right within the box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/render/IMeshSource.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class Font;
class Mesh;

class TextMesh final : public Component, public IMeshSource {
public:
    /// World units of one laid-out pixel at character size 1.
    static constexpr float kWorldUnitsPerPixel = 0.1f;

    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string text);
    /// World size of the text: kWorldUnitsPerPixel x this per pixel.
    float characterSize() const { return m_CharacterSize; }
    void setCharacterSize(float size);
    /// Pixel size of the font; 0: the font's own size (a negative size is logged and taken as 0).
    int fontSize() const { return m_FontSize; }
    void setFontSize(int size);
    /// Which point of the text's box sits at the object's origin.
    TextAnchor anchor() const { return m_Anchor; }
    void setAnchor(TextAnchor anchor);
    /// How the lines line up within the box.
    TextAlignment alignment() const { return m_Alignment; }
    void setAlignment(TextAlignment alignment);
    float lineSpacing() const { return m_LineSpacing; }
    void setLineSpacing(float spacing);
    /// Tab stops every this many spaces.
    float tabSize() const { return m_TabSize; }
    void setTabSize(float size);
    bool richText() const { return m_RichText; }
    void setRichText(bool richText);
    /// The vertex colour of every glyph.
    Color color() const { return m_Color; }
    void setColor(Color color);
    /// The font (the default font when none was set). Setting one gives the
    /// renderer the font's material unless the renderer has its own instance.
    std::shared_ptr<Font> font() const;
    void setFont(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return m_FontStyle; }
    void setFontStyle(FontStyle style);

    /// The glyph quads, laid out first when a setting changed since (a text
    /// is laid out, and its font's faces read, only once it is asked for) or
    /// when the font's atlas moved on.
    std::shared_ptr<Mesh> SourceMesh() const override;
    /// Local box of the text (as the renderer's bounds before the transform).
    const Mesh& mesh() const;

    static void DescribeFields(FieldTable<TextMesh>& f);

protected:
    // Both make sure the object has a renderer (added when the text is added
    // to an active object, or when its object first becomes active).
    void EngineAwake() override;
    void EngineActivated() override;

private:
    void Rebuild() const;

    std::string m_Text;            // what is shown
    float m_CharacterSize = 1.0f;  // world size of one character
    int m_FontSize = 0;            // 0: the font's own size
    TextAnchor m_Anchor = TextAnchor::UpperLeft;
    TextAlignment m_Alignment = TextAlignment::Left;
    float m_LineSpacing = 1.0f;
    float m_TabSize = 4.0f;
    bool m_RichText = true;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Font> m_Font;  // null: the default font
    FontStyle m_FontStyle = FontStyle::Normal;

    std::shared_ptr<Mesh> m_Mesh;                   // the glyph quads, in local space
    mutable std::uint64_t m_BuiltAtlasVersion = 0;  // the font atlas version the quads were made for
    mutable const Font* m_BuiltFont = nullptr;      // the font they were made with
    mutable bool m_Dirty = false;                   // a setting changed since they were made
};

}  // namespace Engine
