/*
 * Keeps one mesh and its text info in step with a text, its style and its rectangle. Changes to
 * the layout's inputs end in Rebuild, which lays the text out, stores the measurements and refills
 * the same mesh object. SourceMesh rebuilds once more when the font's atlas has moved on since the
 * last build. The renderer's material is handled apart from the layout, when the font changes or
 * the component becomes active.
 */
#include "engine/text/MeshText.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/text/GlyphMesh.h"
#include "engine/text/Utf8.h"

namespace Engine {

MeshText::MeshText() : m_Mesh(std::make_shared<Mesh>()) { m_Mesh->setName("MeshText"); }

MeshText::~MeshText() = default;

// Text, colour and size are registered with their setters, while the style is embedded as a
// member, so its values do not pass through setFont or setFontSize; OnAfterDeserialize makes up
// for that.
void MeshText::DescribeFields(FieldTable<MeshText>& f) {
    f.Property("m_Text", &MeshText::text, &MeshText::setText);
    f.Embed(&MeshText::m_Style);
    f.Property("m_Color", &MeshText::color, &MeshText::setColor);
    f.Property("m_RectSize", &MeshText::rectSize, &MeshText::setRectSize);
}

// The style is read and copied whole: the renderer takes a new font's
// material, and the text is laid out again, as the setters do.
void MeshText::OnAfterDeserialize() {
    // Compares the stored fonts, not the resolved ones, so a style that stays without a font
    // leaves the renderer's material alone.
    if (m_Style.font != m_MaterialFont) {
        m_MaterialFont = m_Style.font;
        UseFontMaterial(*this, *font());
    }
    Rebuild();
}

// Every setter changes one value and lays the text out again at once.
#define ENGINE_MESH_TEXT_SETTER(Setter, Type, Member) \
    void MeshText::Setter(Type value) {               \
        if (value == Member) return;                  \
        Member = std::move(value);                    \
        Rebuild();                                    \
    }
// An equal value returns before any layout runs; a NaN size is unequal even to itself and lays the
// text out on each call.
ENGINE_MESH_TEXT_SETTER(setFontSize, float, m_Style.fontSize)
ENGINE_MESH_TEXT_SETTER(setEnableAutoSizing, bool, m_Style.autoSize)
ENGINE_MESH_TEXT_SETTER(setFontSizeMin, float, m_Style.fontSizeMin)
ENGINE_MESH_TEXT_SETTER(setFontSizeMax, float, m_Style.fontSizeMax)
ENGINE_MESH_TEXT_SETTER(setColor, Color, m_Color)
ENGINE_MESH_TEXT_SETTER(setRichText, bool, m_Style.richText)
ENGINE_MESH_TEXT_SETTER(setAlignment, TextAnchor, m_Style.alignment)
ENGINE_MESH_TEXT_SETTER(setEnableWordWrapping, bool, m_Style.wordWrapping)
ENGINE_MESH_TEXT_SETTER(setRectSize, Vector2, m_RectSize)
#undef ENGINE_MESH_TEXT_SETTER

void MeshText::setText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    if (!Utf8::IsValid(m_Text))
        Debug::LogWarningFormat("MeshText '{0}': the text is not valid UTF-8; its bad bytes show as U+FFFD.", name());
    Rebuild();
}

// Goes through setColor, so an unchanged alpha costs no layout.
void MeshText::setAlpha(float alpha) {
    Color color = m_Color;
    color.a = alpha;
    setColor(color);
}

// The outline is kept for the callers; it does not change the glyph quads.
void MeshText::setOutlineColor(Color32 color) { m_Style.outlineColor = color; }
void MeshText::setOutlineWidth(float width) { m_Style.outlineWidth = width; }

// The fallback is returned but not stored: m_Style.font stays null, and the choice is made anew on
// each call.
std::shared_ptr<Font> MeshText::font() const {
    if (m_Style.font) return m_Style.font;
    if (auto own = Font::Load(DEFAULT_FONT)) return own;
    return Font::GetDefault();
}

void MeshText::setFont(std::shared_ptr<Font> font) {
    if (font == m_Style.font) return;
    m_Style.font = std::move(font);
    // Recorded here so that OnAfterDeserialize does not hand out the same material again. The line
    // after it uses the resolved font, because a null argument means going back to the default.
    m_MaterialFont = m_Style.font;
    UseFontMaterial(*this, *this->font());
    Rebuild();
}

// Running both is harmless, since EnsureGlyphRenderer adds or assigns only what is missing.
void MeshText::EngineAwake() { EngineActivated(); }
void MeshText::EngineActivated() { EnsureGlyphRenderer(*this, *font()); }

std::shared_ptr<Mesh> MeshText::SourceMesh() const {
    // Atlas growth changes texture coordinates without any setter being called, so it is noticed
    // here, when the mesh is asked for. This is why Rebuild is const and its results are mutable.
    if (m_BuiltFont != nullptr && m_BuiltFont->atlasVersion() != m_BuiltAtlasVersion) Rebuild();
    return m_Mesh;
}

void MeshText::Rebuild() const {
    // Cleared first, so an empty text leaves it null and SourceMesh skips the version check.
    m_BuiltFont = nullptr;
    const auto shownFont = font();
    MeshTextLayoutSettings settings;
    settings.font = shownFont.get();
    m_Style.ApplyTo(settings);
    // From local units to layout pixels: the default 20 by 5 rectangle becomes 200 by 50. Negative
    // sizes count as zero.
    settings.extents = {std::max(0.0f, m_RectSize.x) / kUnitsPerPixel, std::max(0.0f, m_RectSize.y) / kUnitsPerPixel};
    settings.color = m_Color;
    settings.unitsPerPixel = kUnitsPerPixel;
    MeshTextLayoutResult result = LayOutMeshText(m_Text, settings);
    m_Info = std::move(result.info);
    m_FontSizeUsed = result.fontSizeUsed;
    m_PreferredWidth = result.preferredWidth;
    m_PreferredHeight = result.preferredHeight;
    m_TextBounds = result.textBounds;
    if (m_Text.empty()) {
        m_Mesh->Clear();
        m_Mesh->setBounds(Bounds());
        return;
    }
    m_BuiltFont = shownFont.get();
    // Read after the layout, so that growth during it is already counted and does not cause
    // another rebuild.
    m_BuiltAtlasVersion = shownFont->atlasVersion();
    FillGlyphMesh(*m_Mesh, result.glyphs, kUnitsPerPixel, m_TextBounds);
}

int MeshText::FindIntersectingLink(Vector2 screenPoint, const Camera& camera) const {
    // Without a transform, local points are taken as world points.
    const Transform* t = transform();
    return FindMeshTextLink(m_Info, screenPoint, [&](const Vector3& local) {
        const Vector3 screen = camera.WorldToScreenPoint(t ? t->TransformPoint(local) : local);
        return Vector2{screen.x, screen.y};
    });
}

}  // namespace Engine
