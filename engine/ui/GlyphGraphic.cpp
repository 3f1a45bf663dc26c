/*
 * Keeps canvas graphics built from a font atlas in step with that atlas. A build records its font,
 * atlas version and scale through NoteGlyphsBuilt, and GlyphsStale compares that record with the
 * present. Three passes over one shared list of enabled graphics use the answer: one marks stale
 * graphics dirty, one repairs them in the late pre-render stage, and one rebuilds them at once
 * before drawing. Rebuilding can itself grow an atlas, so the two rebuilding passes repeat up to a
 * fixed limit.
 */
#include "engine/ui/GlyphGraphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

/// Rescans within one graphic stage (each can only follow a growth of the atlas).
constexpr int kGlyphGraphicRefreshPasses = 3;

struct GlyphGraphicState {
    std::vector<Ref<GlyphGraphic>> enabled;  // enabled glyph graphics, in enable order
    bool atlasGrew = false;                  // a rebuild of this graphic stage grew an atlas
};

GlyphGraphicState& GlyphGraphicStatics() {
    static GlyphGraphicState s_State;
    // The hook is registered once, on the first call; its lambda calls back in here only at reset,
    // when both statics are already set up.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.GlyphGraphic", [] { GlyphGraphicStatics() = GlyphGraphicState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

std::shared_ptr<Texture> GlyphGraphic::mainTexture() const {
    const std::shared_ptr<Font> font = shownFont();
    if (!font) return Graphic::mainTexture();
    return font->atlasTexture();
}

float GlyphGraphic::pixelsPerUnit() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    // A scale of 0, a negative one, infinity or NaN all give 1, so glyphs are never rasterised at
    // an unusable size.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void GlyphGraphic::NoteGlyphsBuilt(std::shared_ptr<Font> font, std::uint64_t atlasVersion, float scale) {
    m_BuiltFont = std::move(font);
    m_BuiltAtlasVersion = atlasVersion;
    m_BuiltScale = scale;
}

bool GlyphGraphic::GlyphsStale() const {
    // A graphic that was never built is not stale; its dirty flag brings about the first build.
    if (!m_BuiltFont) return false;
    return m_BuiltFont->atlasVersion() != m_BuiltAtlasVersion || m_BuiltScale != pixelsPerUnit();
}

void GlyphGraphic::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::PreRender) {
        const std::shared_ptr<Font> font = shownFont();
        // The version is compared across the build: 4 before and 5 after means this build grew the
        // atlas, so graphics built earlier in the stage may hold old corners.
        const std::uint64_t before = font ? font->atlasVersion() : 0;
        Graphic::Rebuild(executing);
        if (font && font->atlasVersion() != before) GlyphGraphicStatics().atlasGrew = true;
        return;
    }
    if (executing == CanvasUpdate::LatePreRender) RefreshMovedGlyphs();
}

void GlyphGraphic::RefreshMovedGlyphs() {
    auto& s = GlyphGraphicStatics();
    // The first graphic to get here repairs the whole list and clears the flag, so the calls from
    // the others in the same stage end at once.
    for (int pass = 0; pass < kGlyphGraphicRefreshPasses && s.atlasGrew; ++pass) {
        s.atlasGrew = false;
        // A copy, because a rebuild runs subclass code that might enable or disable graphics and
        // change the list.
        const std::vector<Ref<GlyphGraphic>> graphics = s.enabled;
        for (const Ref<GlyphGraphic>& ref : graphics) {
            GlyphGraphic* graphic = ref.get();
            if (graphic == nullptr || graphic->verticesDirty() || !graphic->GlyphsStale()) continue;
            const std::shared_ptr<Font> font = graphic->shownFont();
            const std::uint64_t before = font ? font->atlasVersion() : 0;
            graphic->UpdateGeometry();
            if (font && font->atlasVersion() != before) s.atlasGrew = true;
        }
    }
    // Cleared even when the passes ran out, so the next stage starts fresh; what is still stale is
    // found by the later checks.
    s.atlasGrew = false;
}

void GlyphGraphic::RebuildStaleGlyphGraphics() {
    auto& s = GlyphGraphicStatics();
    for (int pass = 0; pass < kGlyphGraphicRefreshPasses; ++pass) {
        bool grew = false;
        const std::vector<Ref<GlyphGraphic>> graphics = s.enabled;
        for (const Ref<GlyphGraphic>& ref : graphics) {
            GlyphGraphic* graphic = ref.get();
            // Unlike the late pre-render pass this one does not skip dirty graphics, since no
            // further rebuild comes before the draw.
            if (graphic == nullptr || !graphic->IsActive() || !graphic->GlyphsStale()) continue;
            const std::shared_ptr<Font> font = graphic->shownFont();
            const std::uint64_t before = font ? font->atlasVersion() : 0;
            graphic->UpdateGeometry();
            if (font && font->atlasVersion() != before) grew = true;
        }
        if (!grew) break;
    }
}

void GlyphGraphic::MarkStaleGlyphGraphics() {
    auto& s = GlyphGraphicStatics();
    // Handles whose graphic is gone are dropped here, before the copy is taken.
    std::erase_if(s.enabled, [](const Ref<GlyphGraphic>& ref) { return ref.get() == nullptr; });
    const std::vector<Ref<GlyphGraphic>> graphics = s.enabled;
    for (const Ref<GlyphGraphic>& ref : graphics)
        if (GlyphGraphic* graphic = ref.get(); graphic && graphic->GlyphsStale()) graphic->SetVerticesDirty();
}

void GlyphGraphic::OnEnable() {
    auto& s = GlyphGraphicStatics();
    s.enabled.emplace_back(this);
    Canvas::willRenderCanvases.Add(&GlyphGraphic::MarkStaleGlyphGraphics);
    Graphic::OnEnable();
}

void GlyphGraphic::OnDisable() {
    auto& s = GlyphGraphicStatics();
    std::erase_if(s.enabled,
                  [this](const Ref<GlyphGraphic>& ref) { return ref.get() == nullptr || ref.get() == this; });
    Graphic::OnDisable();
}

}  // namespace Engine
