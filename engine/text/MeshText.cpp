#include "engine/text/MeshText.h"

#include <algorithm>
#include <cmath>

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

void MeshText::DescribeFields(FieldTable<MeshText>& f) {
    f.Property("m_Text", &MeshText::text, &MeshText::setText);
    f.Property(
        "m_Font", [](const MeshText& t) { return t.m_Font; },
        [](MeshText& t, std::shared_ptr<Font> font) { t.setFont(std::move(font)); });
    f.Property("m_FontSize", &MeshText::fontSize, &MeshText::setFontSize);
    f.Property("m_AutoSize", &MeshText::enableAutoSizing, &MeshText::setEnableAutoSizing);
    f.Property("m_FontSizeMin", &MeshText::fontSizeMin, &MeshText::setFontSizeMin);
    f.Property("m_FontSizeMax", &MeshText::fontSizeMax, &MeshText::setFontSizeMax);
    f.Property("m_Color", &MeshText::color, &MeshText::setColor);
    f.Property("m_OutlineColor", &MeshText::outlineColor, &MeshText::setOutlineColor);
    f.Property("m_OutlineWidth", &MeshText::outlineWidth, &MeshText::setOutlineWidth);
    f.Property("m_RichText", &MeshText::richText, &MeshText::setRichText);
    f.Property("m_Alignment", &MeshText::alignment, &MeshText::setAlignment);
    f.Property("m_WordWrapping", &MeshText::enableWordWrapping, &MeshText::setEnableWordWrapping);
    f.Property("m_RectSize", &MeshText::rectSize, &MeshText::setRectSize);
}

// Every setter changes one value and lays the text out again at once.
#define ENGINE_MESH_TEXT_SETTER(Setter, Type, Member) \
    void MeshText::Setter(Type value) {               \
        if (value == Member) return;                  \
        Member = std::move(value);                    \
        Rebuild();                                    \
    }
ENGINE_MESH_TEXT_SETTER(setFontSize, float, m_FontSize)
ENGINE_MESH_TEXT_SETTER(setEnableAutoSizing, bool, m_AutoSize)
ENGINE_MESH_TEXT_SETTER(setFontSizeMin, float, m_FontSizeMin)
ENGINE_MESH_TEXT_SETTER(setFontSizeMax, float, m_FontSizeMax)
ENGINE_MESH_TEXT_SETTER(setColor, Color, m_Color)
ENGINE_MESH_TEXT_SETTER(setRichText, bool, m_RichText)
ENGINE_MESH_TEXT_SETTER(setAlignment, TextAnchor, m_Alignment)
ENGINE_MESH_TEXT_SETTER(setEnableWordWrapping, bool, m_WordWrapping)
ENGINE_MESH_TEXT_SETTER(setRectSize, Vector2, m_RectSize)
#undef ENGINE_MESH_TEXT_SETTER

void MeshText::setText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    if (!Utf8::IsValid(m_Text))
        Debug::LogWarningFormat("MeshText '{0}': the text is not valid UTF-8; its bad bytes show as U+FFFD.", name());
    Rebuild();
}

void MeshText::setAlpha(float alpha) {
    Color color = m_Color;
    color.a = alpha;
    setColor(color);
}

// The outline is kept for the callers; it does not change the glyph quads.
void MeshText::setOutlineColor(Color32 color) { m_OutlineColor = color; }
void MeshText::setOutlineWidth(float width) { m_OutlineWidth = width; }

std::shared_ptr<Font> MeshText::font() const {
    if (m_Font) return m_Font;
    if (auto own = Font::Load(DEFAULT_FONT)) return own;
    return Font::GetDefault();
}

void MeshText::setFont(std::shared_ptr<Font> font) {
    if (font == m_Font) return;
    m_Font = std::move(font);
    UseFontMaterial(*this, *this->font());
    Rebuild();
}

void MeshText::EngineAwake() { EngineActivated(); }
void MeshText::EngineActivated() { EnsureGlyphRenderer(*this, *font()); }

std::shared_ptr<Mesh> MeshText::SourceMesh() const {
    if (m_BuiltFont != nullptr && m_BuiltFont->atlasVersion() != m_BuiltAtlasVersion) Rebuild();
    return m_Mesh;
}

void MeshText::Rebuild() const {
    m_BuiltFont = nullptr;
    const auto shownFont = font();
    MeshTextLayoutSettings settings;
    settings.font = shownFont.get();
    settings.fontSize = m_FontSize;
    settings.autoSize = m_AutoSize;
    settings.fontSizeMin = m_FontSizeMin;
    settings.fontSizeMax = m_FontSizeMax;
    settings.richText = m_RichText;
    settings.wordWrapping = m_WordWrapping;
    settings.alignment = m_Alignment;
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
    m_BuiltAtlasVersion = shownFont->atlasVersion();
    FillGlyphMesh(*m_Mesh, result.glyphs, kUnitsPerPixel, m_TextBounds);
}

int MeshText::FindIntersectingLink(Vector2 screenPoint, const Camera& camera) const {
    const Transform* t = transform();
    return FindMeshTextLink(m_Info, screenPoint, [&](const Vector3& local) {
        const Vector3 screen = camera.WorldToScreenPoint(t ? t->TransformPoint(local) : local);
        return Vector2{screen.x, screen.y};
    });
}

}  // namespace Engine
