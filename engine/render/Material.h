// A material: a shader and the values of its properties, keywords and render
// queue. Materials are shared assets (std::shared_ptr); renderers refer to
// them, and a renderer's own copy is made the first time its material() is
// asked for. The copy constructor copies name, shader, values and keywords, so
// changes to a copy never reach the original. Reading a property that was
// never set gives the shader's default, or zero.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

class Material : public Object {
public:
    /// A material on the shader; a null shader draws in the error colour.
    explicit Material(std::shared_ptr<Shader> shader);
    /// A material on the shader of that name (the error shader when unknown).
    explicit Material(std::string_view shaderName);
    /// A copy of the other material's shader, values, keywords and queue.
    Material(const Material& source);
    ~Material() override;

    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    void setShader(std::shared_ptr<Shader> shader) { m_Shader = std::move(shader); }

    /// The main colour ("_Color").
    Color color() const { return GetColor("_Color"); }
    void setColor(Color value) { SetColor("_Color", value); }
    /// The main texture ("_MainTex") with its tiling and offset.
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    // Values by name or by property id.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { SetFloat(Shader::IDToName(id), value); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return GetFloat(Shader::IDToName(id)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetInt(int id, int value) { SetInt(Shader::IDToName(id), value); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    int GetInt(int id) const { return GetInt(Shader::IDToName(id)); }
    void SetInteger(std::string_view name, int value) { SetInt(name, value); }
    int GetInteger(std::string_view name) const { return GetInt(name); }
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value) { SetColor(Shader::IDToName(id), value); }
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return GetColor(Shader::IDToName(id)); }
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value) { SetVector(Shader::IDToName(id), value); }
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const { return GetVector(Shader::IDToName(id)); }
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture) { SetTexture(Shader::IDToName(id), std::move(texture)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const { return GetTexture(Shader::IDToName(id)); }
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    /// Arrays keep the length they are given.
    void SetFloatArray(std::string_view name, std::vector<float> values);
    std::vector<float> GetFloatArray(std::string_view name) const;
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    std::vector<Vector4> GetVectorArray(std::string_view name) const;

    /// True when the shader declares the property or a value was set for it.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return HasProperty(Shader::IDToName(id)); }
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasVector(std::string_view name) const { return HasColor(name); }
    bool HasTexture(std::string_view name) const;
    /// Names of the textures set or declared.
    std::vector<std::string> GetTexturePropertyNames() const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled) {
        enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
    }
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return m_Keywords; }
    void setShaderKeywords(std::vector<std::string> keywords);

    /// The queue set on the material, else the shader's.
    int renderQueue() const;
    void setRenderQueue(int queue) { m_RenderQueue = queue; }
    /// -1 when the shader's queue is used.
    int rawRenderQueue() const { return m_RenderQueue; }

    void SetOverrideTag(std::string_view tag, std::string_view value);
    /// The override tag, else (with searchFallbacks) the shader's, else the default.
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;

    int passCount() const { return 1; }
    bool SetPass(int pass) const { return pass == 0; }
    bool enableInstancing = false;
    bool doubleSidedGI = false;
    int globalIlluminationFlags = 0;

    /// Takes every value and keyword of the other material (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);
    /// Floats and colours between two materials.
    void Lerp(const Material& start, const Material& end, float t);

    const PropertySheet& properties() const { return m_Sheet; }

private:
    const ShaderProperty* Declared(std::string_view name) const;

    std::shared_ptr<Shader> m_Shader;
    PropertySheet m_Sheet;
    std::vector<std::string> m_Keywords;
    std::vector<std::pair<std::string, std::string>> m_OverrideTags;
    int m_RenderQueue = -1;
};

}  // namespace Engine
