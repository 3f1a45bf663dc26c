// Shaders by name and the global shader state. A shader here is a named
// description: its properties with defaults, its queue, culling and depth
// writing, whether it takes lighting, and optional C++ hooks that the
// software renderer runs for its vertices and pixels (so game code can give
// its own shaders a real effect in the picture). Looking a shader up by a
// name nobody registered gives null: a normal result, as in the engine.
// Global values (floats, colours, vectors, textures, arrays) and global
// keywords are kept here by name.
//
// Two effects come from a material's values whatever the shader: the stencil
// (a material with a float "_StencilComp", set or declared by its shader,
// tests each pixel's stored stencil value against "_StencilRef" by that
// comparison, a CompareFunction, 0 for no test, and where it draws applies
// "_StencilOp", a StencilOp, default Keep) and colour writing (a "_ColorMask"
// of 0 draws no colour, so a mask only marks the stencil). A fill shader's
// cut-off is the shader's own (Description::fillCutoff).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Material;
class Texture;

/// One property a shader declares.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    /// Float and range defaults in x; colours and vectors in all four.
    Vector4 defaultValue;
    /// Default texture: "white", "black", "grey" or "" (none).
    std::string defaultTexture = "white";
};

/// What a pixel hook receives.
struct FragmentInput {
    const Material* material = nullptr;
    Vector2 uv;         // main texture coordinates, tiling applied
    Color vertexColor;  // interpolated vertex colour
    Color baseColor;    // main colour x vertex colour x main texture (a lit shader's face light is applied after)
    Vector3 worldPosition;
    Vector3 worldNormal;  // filled for programs that ask for it (ShaderProgram::worldNormal)
    int pass = -1;        // a blit's pass index (-1: every pass); -1 for drawn geometry
};

/// C++ stand-ins for a shader's programs; both optional.
struct ShaderProgram {
    /// Moves a vertex (world space), e.g. a height offset.
    std::function<Vector3(const Material& material, Vector3 worldPosition)> vertex;
    using Fragment = std::function<Color(const FragmentInput& input)>;
    /// The pixel's colour.
    Fragment fragment;
    /// Optional: the pixel program for one draw call's material, made once per
    /// call so the material's properties are read once, not at every pixel.
    /// Drawn geometry uses it in place of `fragment` when set.
    std::function<Fragment(const Material& material)> bindFragment;
    /// The program reads FragmentInput::worldNormal (interpolated and
    /// normalised at every pixel, so only for programs that ask).
    bool worldNormal = false;
};

class Shader : public Object {
public:
    /// What a shader is made from.
    struct Description {
        std::string name;
        int renderQueue = 2000;
        std::vector<ShaderProperty> properties;
        std::map<std::string, std::string> tags;
        CullMode cull = CullMode::Back;
        bool zWrite = true;
        /// Takes the directional lights and ambient colour into account.
        bool lit = false;
        /// Draws the image only up to its fill end along the main texture's u
        /// (a bar filled to a fraction): the material's "_Cutoff", or with a
        /// vector "_CutoffRange" (x from, y to) x + (y - x) x "_Cutoff".
        bool fillCutoff = false;
        int maximumLOD = -1;
        ShaderProgram program;
    };

    explicit Shader(Description description);

    /// The shader registered under the name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Registers (or replaces the description of) a shader by its name and
    /// returns it; materials already using the name see the new description.
    /// Registrations last for the whole run (an engine reset keeps them).
    static std::shared_ptr<Shader> Register(Description description);
    /// Every registered shader name, sorted.
    static std::vector<std::string> RegisteredNames();

    int renderQueue() const { return m_Description.renderQueue; }
    bool isSupported() const { return true; }
    int maximumLOD() const { return m_Description.maximumLOD; }
    void setMaximumLOD(int lod) { m_Description.maximumLOD = lod; }
    CullMode cull() const { return m_Description.cull; }
    bool zWrite() const { return m_Description.zWrite; }
    bool lit() const { return m_Description.lit; }
    bool fillCutoff() const { return m_Description.fillCutoff; }
    const ShaderProgram& program() const { return m_Description.program; }
    /// A tag's value, or "" when the shader has no such tag.
    std::string GetTag(std::string_view tag) const;

    int GetPropertyCount() const { return static_cast<int>(m_Description.properties.size()); }
    /// Index of the declared property, or -1.
    int FindPropertyIndex(std::string_view name) const;
    std::string GetPropertyName(int index) const;
    ShaderPropertyType GetPropertyType(int index) const;
    float GetPropertyDefaultFloatValue(int index) const;
    Vector4 GetPropertyDefaultVectorValue(int index) const;
    const ShaderProperty* FindProperty(std::string_view name) const;

    // Property names as numbers, stable for the run.
    static int PropertyToID(std::string_view name);
    /// The name of an id; "" for an id never handed out.
    static const std::string& IDToName(int id);

    // Global values.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalFloat(int id, float value) { SetGlobalFloat(IDToName(id), value); }
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalFloat(name, static_cast<float>(value)); }
    static int GetGlobalInt(std::string_view name) { return static_cast<int>(GetGlobalFloat(name)); }
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalColor(int id, Color value) { SetGlobalColor(IDToName(id), value); }
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalVector(int id, Vector4 value) { SetGlobalVector(IDToName(id), value); }
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
        SetGlobalTexture(IDToName(id), std::move(value));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    static void SetGlobalFloatArray(std::string_view name, std::vector<float> values);
    static std::vector<float> GetGlobalFloatArray(std::string_view name);
    /// Copies the values into the global's own array (reusing its storage).
    static void SetGlobalVectorArray(std::string_view name, std::span<const Vector4> values);
    static void SetGlobalVectorArray(int id, std::span<const Vector4> values) {
        SetGlobalVectorArray(IDToName(id), values);
    }
    static std::vector<Vector4> GetGlobalVectorArray(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static std::vector<std::string> EnabledGlobalKeywords();
    /// Shaders whose level of detail is above this are not used (state only).
    static int globalMaximumLOD();
    static void setGlobalMaximumLOD(int lod);
    static void WarmupAllShaders() {}

private:
    Description m_Description;
};

}  // namespace Engine
