// The sprite of world-space UI elements, in the part the game relies on so
// far: its tint. The colour is written into the vertex colours of the mesh
// its object's mesh filter holds (the sprite takes its own copy of that
// mesh), one entry per vertex, and its alpha is the alpha drawn; fading sets
// the alpha alone. Picking images from a sprite atlas, choosing the atlas
// resolution and building the mesh from it come with the atlas data.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Color.h"

namespace Engine {
class Mesh;
}

namespace Tamsel::Sprites {

class TamselSprite : public Engine::Behaviour {
public:
    /// The tint written to every vertex; its alpha is the alpha drawn.
    const Engine::Color& Color() const { return _color; }
    /// A colour closer than 1e-10 (squared, over the four channels) changes
    /// nothing; another becomes the tint, its alpha the recorded alpha.
    void SetColor(const Engine::Color& value);

    /// The alpha set last through SetAlpha or SetColor.
    float Alpha() const { return _alpha; }
    /// Records the alpha and makes it the tint's alpha.
    void SetAlpha(float value);

    /// Whether the mesh gets vertex colours (true unless changed at run time).
    bool UseVertexColor() const { return _useVertexColor; }
    void SetUseVertexColor(bool value);

    /// Writes the tint into every vertex colour of the sprite's mesh (when
    /// it has one and uses vertex colours).
    virtual void UpdateColors();

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<TamselSprite>& fields) {
        fields.Field("_color", &TamselSprite::_color);
        fields.Field("_alpha", &TamselSprite::_alpha);
    }

protected:
    /// Makes `alpha` the tint's alpha and rewrites the vertex colours (while
    /// the game runs; the tint is left alone in an editor outside play).
    virtual void ApplyAlpha(float alpha);

private:
    /// The sprite's own mesh: the mesh filter's instance, null when the
    /// object has no mesh filter or the filter no mesh.
    Engine::Mesh* SpriteMesh() const;

    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};  // the tint
    float _alpha = 1.0f;                           // the alpha set last
    std::vector<Engine::Color> _meshColors;        // one per vertex, reused between writes
    bool _useVertexColor = true;                   // run time only
};

}  // namespace Tamsel::Sprites
