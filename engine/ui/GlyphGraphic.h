// The base of the canvas graphics drawn from a font's glyph atlas: the text
// and the canvas mesh text. They draw with the font's atlas as their
// texture, rasterise their glyphs at the canvas's pixels per unit, and
// rebuild their geometry when it went stale:
// - at the start of each canvas update, when the atlas they were built for
//   moved on (it grew, so texture corners changed, possibly because of
//   another text or a world text) or the canvas's scale factor changed;
// - within the graphic stage itself, when a graphic rebuilt before them grew
//   the atlas: the late pre-render stage rebuilds every built graphic whose
//   corners moved;
// - when the canvases are drawn, after the cameras: a world text drawn by a
//   camera lays out its glyphs only then, and may grow the atlas after the
//   canvas update built the canvas texts. So a frame never draws stale
//   corners, also the first frame that renders after a quiet spell.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Font;

class GlyphGraphic : public Graphic {
public:
    /// The font the glyphs come from (the default font when none is set).
    virtual std::shared_ptr<Font> shownFont() const = 0;
    /// The font's atlas.
    std::shared_ptr<Texture> mainTexture() const override;
    /// Raster pixels per unit: the canvas's scale factor (1 without a canvas
    /// or for a scale that is not a positive number).
    float pixelsPerUnit() const;

    void Rebuild(CanvasUpdate executing) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Engine use: marks the graphics whose glyphs went stale (see above).
    static void MarkStaleGlyphGraphics();
    /// Engine use, just before the canvases draw: rebuilds at once every
    /// active graphic whose glyphs went stale since it was built.
    static void RebuildStaleGlyphGraphics();

protected:
    /// Subclasses tell what they built their glyphs for, after each build.
    void NoteGlyphsBuilt(std::shared_ptr<Font> font, std::uint64_t atlasVersion, float scale);
    /// True when the atlas moved on or the scale changed since the last build.
    bool GlyphsStale() const;

private:
    static void RefreshMovedGlyphs();

    std::shared_ptr<Font> m_BuiltFont;  // null until built
    std::uint64_t m_BuiltAtlasVersion = 0;
    float m_BuiltScale = 1.0f;
};

}  // namespace Engine
