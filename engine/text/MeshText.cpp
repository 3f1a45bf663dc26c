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
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

int MeshTextPixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(std::isfinite(size) ? size : 0.0f)), 1, Font::kMaxPixelSize);
}

/// Whether the point lies in the quad (corners in order, either winding).
bool MeshTextQuadContains(const Vector2 (&quad)[4], Vector2 point) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return anyPositive != anyNegative;  // a point on a degenerate (zero-width) quad is not in it
}

}  // namespace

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
    m_Info = {};
    m_TextBounds = Bounds();
    m_PreferredWidth = m_PreferredHeight = 0.0f;
    m_BuiltFont = nullptr;
    m_FontSizeUsed = static_cast<float>(MeshTextPixelSize(m_FontSize));
    if (m_Text.empty()) {
        m_Mesh->Clear();
        m_Mesh->setBounds(Bounds());
        return;
    }
    const auto shownFont = font();
    Font& f = *shownFont;
    const Vector2 extents{std::max(0.0f, m_RectSize.x) / kUnitsPerPixel, std::max(0.0f, m_RectSize.y) / kUnitsPerPixel};
    TextLayoutSettings settings;
    settings.font = &f;
    settings.fontSize = MeshTextPixelSize(m_FontSize);
    settings.richText = m_RichText;
    settings.linkTags = m_RichText;
    settings.wrap = m_WordWrapping;
    settings.wrapWidth = extents.x;
    if (m_AutoSize)
        settings.fontSize = FindBestFitSize(m_Text, settings, MeshTextPixelSize(m_FontSizeMin),
                                            MeshTextPixelSize(m_FontSizeMax), extents);
    m_FontSizeUsed = static_cast<float>(settings.fontSize);
    const TextLayout layout = LayOutText(m_Text, settings);
    TextLayoutSettings oneLine = settings;
    oneLine.wrap = false;
    m_PreferredWidth = LayOutText(m_Text, oneLine).width * kUnitsPerPixel;
    m_PreferredHeight = layout.height * kUnitsPerPixel;

    const TextBlockPlacement placement = PlaceTextBlock(layout, extents, {0.5f, 0.5f}, m_Alignment, false);
    const auto glyphs = PlaceTextGlyphs(layout, f, placement.lineOrigins, 1.0f, m_Color);
    m_BuiltFont = &f;
    m_BuiltAtlasVersion = f.atlasVersion();

    // The text info: shown characters only, with their advance boxes.
    std::vector<int> shownIndex(layout.characters.size(), -1);
    std::vector<bool> drawn(layout.characters.size(), false);
    for (const auto& g : glyphs) drawn[static_cast<std::size_t>(g.character)] = true;
    const float u = kUnitsPerPixel;
    for (std::size_t l = 0; l < placement.visibleLines; ++l) {
        const auto& line = layout.lines[l];
        MeshTextLineInfo lineInfo;
        lineInfo.firstCharacterIndex = m_Info.characterCount();
        lineInfo.width = line.width * u;
        lineInfo.lineHeight = line.height * u;
        const float top = placement.lineTops[l], bottom = top - line.height, x0 = placement.lineOrigins[l].x;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            const auto& c = layout.characters[static_cast<std::size_t>(k)];
            if (c.isTag) continue;
            shownIndex[static_cast<std::size_t>(k)] = m_Info.characterCount();
            MeshTextCharacterInfo info;
            info.character = c.code;
            info.index = k;
            info.lineNumber = static_cast<int>(l);
            info.isVisible = drawn[static_cast<std::size_t>(k)];
            const float left = (x0 + c.x) * u, right = (x0 + c.x + c.advance) * u;
            info.bottomLeft = {left, bottom * u, 0.0f};
            info.topLeft = {left, top * u, 0.0f};
            info.topRight = {right, top * u, 0.0f};
            info.bottomRight = {right, bottom * u, 0.0f};
            m_Info.characterInfo.push_back(info);
        }
        lineInfo.characterCount = m_Info.characterCount() - lineInfo.firstCharacterIndex;
        lineInfo.lastCharacterIndex = lineInfo.firstCharacterIndex + std::max(0, lineInfo.characterCount - 1);
        m_Info.lineInfo.push_back(lineInfo);
    }
    for (const auto& link : layout.links) {
        MeshTextLinkInfo info;
        info.linkId = link.id;
        info.linkTextfirstCharacterIndex = m_Info.characterCount();
        bool first = true;
        for (int k = link.firstCharacter; k < link.firstCharacter + link.characterCount; ++k) {
            const int shown = shownIndex[static_cast<std::size_t>(k)];
            if (shown < 0) continue;
            if (first) info.linkTextfirstCharacterIndex = shown;
            first = false;
            ++info.linkTextLength;
        }
        m_Info.linkInfo.push_back(info);
    }

    m_TextBounds.center = {(placement.left + placement.width * 0.5f) * u, (placement.top - placement.height * 0.5f) * u,
                           0.0f};
    m_TextBounds.extents = {placement.width * u * 0.5f, placement.height * u * 0.5f, 0.0f};
    FillGlyphMesh(*m_Mesh, glyphs, u, m_TextBounds);
}

int MeshText::FindIntersectingLink(Vector2 screenPoint, const Camera& camera) const {
    const Transform* t = transform();
    for (std::size_t i = 0; i < m_Info.linkInfo.size(); ++i) {
        const auto& link = m_Info.linkInfo[i];
        for (int k = link.linkTextfirstCharacterIndex;
             k < link.linkTextfirstCharacterIndex + link.linkTextLength && k < m_Info.characterCount(); ++k) {
            const auto& c = m_Info.characterInfo[static_cast<std::size_t>(k)];
            const Vector3 corners[4] = {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight};
            Vector2 quad[4];
            for (int j = 0; j < 4; ++j) {
                const Vector3 world = t ? t->TransformPoint(corners[j]) : corners[j];
                const Vector3 screen = camera.WorldToScreenPoint(world);
                quad[j] = {screen.x, screen.y};
            }
            if (MeshTextQuadContains(quad, screenPoint)) return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Engine
