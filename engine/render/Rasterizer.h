// The software renderer's triangle drawing: it transforms a mesh's vertices,
// clips the triangles against the near and far planes, culls faces as the
// material's shader asks, and fills the pixels inside a viewport rectangle of
// a render texture with depth testing (when the target has a depth buffer).
// A pixel's colour is the main colour x the vertex colour x the main texture
// (tiling and offset applied, sampled with the texture's filter and wrap
// modes) x, for lit shaders, an ambient-plus-directional light term taken per
// face from the normal of the side the camera sees; transparent queues
// blend over what is there, alpha-test queues discard below "_Cutoff".
// Front faces are the ones whose corners run clockwise on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Shader;
class Texture;

/// The lights a lit shader sees.
struct RasterLighting {
    struct Directional {
        Vector3 toLight;  // unit vector towards the light
        Color color;      // colour x intensity
    };
    std::vector<Directional> lights;
};

class Rasterizer {
public:
    /// Draws into the target inside the pixel rectangle (clipped to the target).
    Rasterizer(RenderTexture& target, int x, int y, int width, int height);

    /// Clears the viewport's pixels.
    void Clear(bool clearDepth, bool clearColor, Color color, float depth = 1.0f);

    struct DrawCall {
        const Mesh* mesh = nullptr;
        int submesh = 0;
        /// Object to world (identity for meshes already in world space).
        Matrix4x4 model;
        Matrix4x4 viewProjection;
        const Material* material = nullptr;
        const MaterialPropertyBlock* block = nullptr;
        bool invertCulling = false;
        bool twoSided = false;
        const RasterLighting* lighting = nullptr;
        /// A camera's replacement shader: its programs, culling and depth
        /// writing stand in for the material's shader (the values stay the material's).
        const Shader* replacementShader = nullptr;
    };
    void Draw(const DrawCall& call);

    std::uint64_t trianglesDrawn() const { return m_Triangles; }

    /// Copies `source` over the whole destination, scaled with its filter
    /// mode, through the material's pixel hook when it has one (told the
    /// pass index).
    static void Blit(Texture* source, RenderTexture& destination, Vector2 scale, Vector2 offset,
                     const Material* material, int pass = -1);

private:
    RenderTexture& m_Target;
    int m_X0, m_Y0, m_X1, m_Y1;  // scissor, half-open
    int m_Width;                 // target width
    std::uint64_t m_Triangles = 0;
};

}  // namespace Engine
