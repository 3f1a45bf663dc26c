/*
 * Lays text out in a canvas rectangle and turns the glyphs into quads. Changes of text, font or
 * sizing mark the layout stale; readers call EnsureLayout, which runs LayOut only if that flag is
 * set or the rectangle's size, its pivot or the canvas scale differs from what the last run
 * recorded. OnPopulateMesh lays out regardless, then passes the glyphs to the vertex helper. The
 * cached layout is mutable, so const readers may rewrite it.
 */
#include "engine/ui/CanvasMeshText.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/text/Font.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/text/MeshText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

CanvasMeshText::CanvasMeshText() = default;
CanvasMeshText::~CanvasMeshText() = default;

void CanvasMeshText::setText(std::string text) {
    if (text == m_Text) return;
    // Comes after the equality test, so setting the same bad text again does not repeat the
    // warning. The text is stored either way.
    if (!Utf8::IsValid(text))
        Debug::LogWarningFormat("CanvasMeshText '{0}': the text is not valid UTF-8; its bad bytes show as U+FFFD.",
                                name());
    SetTextProperty(m_Text, std::move(text));
}

void CanvasMeshText::setFont(std::shared_ptr<Font> font) {
    if (font == m_Style.font) return;
    m_Style.font = std::move(font);
    m_LayoutDirty = true;
    SetAllDirty();
}

// The fallback is looked up on each call and not stored in m_Style.font, which stays null to mean
// the default.
std::shared_ptr<Font> CanvasMeshText::shownFont() const {
    if (m_Style.font) return m_Style.font;
    if (auto own = Font::Load(MeshText::DEFAULT_FONT)) return own;
    return Font::GetDefault();
}

// A refused size leaves the old one in place. NaN must not get through: it is unequal even to
// itself, so SetTextProperty would see a change on every call.
#define ENGINE_CANVAS_MESH_TEXT_SIZE_SETTER(Setter, Member, Field) \
    void CanvasMeshText::Setter(float size) {                      \
        if (!std::isfinite(size)) {                                \
            UIValueChecks::ReportNonFinite(*this, Field);          \
            return;                                                \
        }                                                          \
        SetTextProperty(Member, size);                             \
    }
ENGINE_CANVAS_MESH_TEXT_SIZE_SETTER(setFontSize, m_Style.fontSize, "fontSize")
ENGINE_CANVAS_MESH_TEXT_SIZE_SETTER(setFontSizeMin, m_Style.fontSizeMin, "fontSizeMin")
ENGINE_CANVAS_MESH_TEXT_SIZE_SETTER(setFontSizeMax, m_Style.fontSizeMax, "fontSizeMax")
#undef ENGINE_CANVAS_MESH_TEXT_SIZE_SETTER

void CanvasMeshText::setEnableAutoSizing(bool enabled) { SetTextProperty(m_Style.autoSize, enabled); }
void CanvasMeshText::setRichText(bool richText) { SetTextProperty(m_Style.richText, richText); }
void CanvasMeshText::setAlignment(TextAnchor alignment) { SetTextProperty(m_Style.alignment, alignment); }
void CanvasMeshText::setEnableWordWrapping(bool enabled) { SetTextProperty(m_Style.wordWrapping, enabled); }

void CanvasMeshText::setAlpha(float alpha) {
    Color color = m_Color;
    color.a = alpha;
    setColor(color);
}

void CanvasMeshText::LayOut() const {
    const std::shared_ptr<Font> font = shownFont();
    const RectTransform* rect = rectTransform();
    MeshTextLayoutSettings settings;
    settings.font = font.get();
    m_Style.ApplyTo(settings);
    // Without a rectangle the text gets a zero size and a centred pivot. EnsureLayout has to use
    // the same fallbacks, or its comparison would fail and each read would lay out again.
    settings.extents = rect ? rect->rect().size() : Vector2{};
    settings.pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    settings.rasterScale = pixelsPerUnit();
    settings.color = m_Color;
    m_Layout = LayOutMeshText(m_Text, settings);
    m_LayoutDirty = false;
    m_LaidExtents = settings.extents;
    m_LaidPivot = settings.pivot;
    m_LaidScale = settings.rasterScale;
}

void CanvasMeshText::EnsureLayout() const {
    const RectTransform* rect = rectTransform();
    const Vector2 extents = rect ? rect->rect().size() : Vector2{};
    const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    // The colour is not compared: a new colour moves no glyph, and OnPopulateMesh lays out again
    // before drawing, so the drawn glyphs carry the current one.
    if (m_LayoutDirty || extents != m_LaidExtents || pivot != m_LaidPivot || m_LaidScale != pixelsPerUnit()) LayOut();
}

void CanvasMeshText::ForceMeshUpdate() {
    LayOut();
    SetVerticesDirty();
}

// The reference points into m_Layout, which the next layout overwrites; copy what must outlast a
// change.
const MeshTextInfo& CanvasMeshText::textInfo() const {
    EnsureLayout();
    return m_Layout.info;
}

const Bounds& CanvasMeshText::textBounds() const {
    EnsureLayout();
    return m_Layout.textBounds;
}

float CanvasMeshText::fontSizeUsed() const {
    EnsureLayout();
    return m_Layout.fontSizeUsed;
}

float CanvasMeshText::preferredWidth() const {
    EnsureLayout();
    return m_Layout.preferredWidth;
}

// The height depends on the rectangle's current width. A width set just before this read is
// noticed by the extents test in EnsureLayout, so the text is wrapped again first.
float CanvasMeshText::preferredHeight() const {
    EnsureLayout();
    return m_Layout.preferredHeight;
}

int CanvasMeshText::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    EnsureLayout();
    const Transform* t = transform();
    return FindMeshTextLink(m_Layout.info, screenPoint, [&](const Vector3& local) {
        return RectTransformUtility::WorldToScreenPoint(camera, t ? t->TransformPoint(local) : local);
    });
}

void CanvasMeshText::OnRectTransformDimensionsChange() {
    // Set before the base class reacts, so that a size read during its handling already gets a new
    // layout.
    m_LayoutDirty = true;
    GlyphGraphic::OnRectTransformDimensionsChange();
}

void CanvasMeshText::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // Laid out afresh: the glyphs carry the colour and the atlas corners.
    LayOut();
    const std::shared_ptr<Font> font = shownFont();
    // Noted after LayOut, so the atlas version and m_LaidScale are those that go with the glyphs
    // added below.
    NoteGlyphsBuilt(font, font->atlasVersion(), m_LaidScale);
    for (const TextGlyph& g : m_Layout.glyphs) {
        const Color color(g.color);
        vh.AddQuad({{g.minX, g.maxY, 0.0f}, {g.maxX, g.maxY, 0.0f}, {g.maxX, g.minY, 0.0f}, {g.minX, g.minY, 0.0f}},
                   color,
                   {{g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}});
    }
}

void CanvasMeshText::OnAfterDeserialize() {
    GlyphGraphic::OnAfterDeserialize();
    // Loading writes the fields directly and bypasses the setters, so their finite-number checks
    // are made here, with 36, 18, 72 and 0 as the fallbacks.
    UIValueChecks::Finite(m_Style.fontSize, 36.0f, *this, "m_FontSize");
    UIValueChecks::Finite(m_Style.fontSizeMin, 18.0f, *this, "m_FontSizeMin");
    UIValueChecks::Finite(m_Style.fontSizeMax, 72.0f, *this, "m_FontSizeMax");
    UIValueChecks::Finite(m_Style.outlineWidth, 0.0f, *this, "m_OutlineWidth");
    if (!Utf8::IsValid(m_Text))
        Debug::LogWarningFormat("CanvasMeshText '{0}': the text is not valid UTF-8; its bad bytes show as U+FFFD.",
                                name());
    m_LayoutDirty = true;
}

void CanvasMeshText::DescribeFields(FieldTable<CanvasMeshText>& f) {
    f.Field("m_Text", &CanvasMeshText::m_Text);
    f.Embed(&CanvasMeshText::m_Style);
}

}  // namespace Engine
