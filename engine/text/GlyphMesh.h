// What the 3D text and the mesh text share in drawing: filling a mesh with
// one quad per glyph, and making sure their object has a renderer drawing
// with the font's material.
#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Component;
class Font;
class Mesh;

/// Replaces the mesh's content with the glyphs' quads (upper left, upper
/// right, lower right, lower left; two triangles each) scaled from layout
/// pixels to local units, and sets its bounds.
void FillGlyphMesh(Mesh& mesh, const std::vector<TextGlyph>& glyphs, float scale, const Bounds& bounds);

/// Adds a MeshRenderer to the component's object when it has none, and gives
/// a renderer without a material the font's.
void EnsureGlyphRenderer(Component& text, Font& font);

/// Gives the renderer the font's material unless it has an instance material of its own.
void UseFontMaterial(Component& text, Font& font);

}  // namespace Engine
