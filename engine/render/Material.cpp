/*
 * Stores a material's own property values in a sheet of maps keyed by name and falls back to its
 * shader for what was not set. Setters write to the sheet without checking that the shader
 * declares the name or its type. Float and vector getters look in the sheet, then at the shader's
 * declared default, then give zero; the other getters skip the shader. Queue and tags follow the
 * same pattern, with the material's own setting first. The shader may be null, and the lookups
 * here allow for that.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

namespace {
// T is deduced from the fallback alone, so callers must pass one of the exact result type. The
// result is a copy, and later changes to the map do not reach it.
template <typename Map, typename T>
T Find(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

// The Object base is initialised before m_Shader, so the name is read before the pointer is moved
// from.
Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->name() : std::string()), m_Shader(std::move(shader)) {}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {
    // The name was already set by the delegated constructor, so a material with an unknown shader
    // keeps an empty name rather than the error shader's.
    if (!m_Shader) m_Shader = Shader::Find("Hidden/InternalErrorShader");
}

// The base is built from the name alone instead of being copied. The sheet's maps are duplicated,
// but its texture entries are shared pointers, so both materials refer to the same textures. A new
// member must be added here by hand.
Material::Material(const Material& source)
    : Object(source.name()),
      m_Shader(source.m_Shader),
      m_Sheet(source.m_Sheet),
      m_Keywords(source.m_Keywords),
      m_OverrideTags(source.m_OverrideTags),
      m_RenderQueue(source.m_RenderQueue) {
    enableInstancing = source.enableInstancing;
    doubleSidedGI = source.doubleSidedGI;
    globalIlluminationFlags = source.globalIlluminationFlags;
}

Material::~Material() = default;

// Gives null both for a missing shader and for an undeclared name, so callers need one check.
const ShaderProperty* Material::Declared(std::string_view name) const {
    return m_Shader ? m_Shader->FindProperty(name) : nullptr;
}

void Material::SetFloat(std::string_view name, float value) { m_Sheet.floats[std::string(name)] = value; }

float Material::GetFloat(std::string_view name) const {
    auto it = m_Sheet.floats.find(name);
    if (it != m_Sheet.floats.end()) return it->second;
    const ShaderProperty* p = Declared(name);
    // The declared type is not checked: a colour property read as a float gives its first
    // component.
    return p ? p->defaultValue.x : 0.0f;
}

// Colours share the map with vectors, so SetColor and SetVector on one name overwrite each other
// and either getter reads the result.
void Material::SetColor(std::string_view name, Color value) { m_Sheet.vectors[std::string(name)] = Vector4(value); }

Color Material::GetColor(std::string_view name) const { return Color(GetVector(name)); }

void Material::SetVector(std::string_view name, Vector4 value) { m_Sheet.vectors[std::string(name)] = value; }

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_Sheet.vectors.find(name);
    if (it != m_Sheet.vectors.end()) return it->second;
    const ShaderProperty* p = Declared(name);
    return p ? p->defaultValue : Vector4{};
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) { m_Sheet.matrices[std::string(name)] = value; }
Matrix4x4 Material::GetMatrix(std::string_view name) const { return Find(m_Sheet.matrices, name, Matrix4x4::identity); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Sheet.textures[std::string(name)] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Find(m_Sheet.textures, name, std::shared_ptr<Texture>());
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // Inserts tiling 1 and offset 0 only if the name has no entry, so a tiling set earlier
    // survives. Offset (0.5, 0) on a new name stores (1, 1, 0.5, 0); a later scale of (2, 2) makes
    // it (2, 2, 0.5, 0).
    auto [it, added] = m_Sheet.textureScaleOffset.try_emplace(std::string(name), Vector4(1, 1, 0, 0));
    it->second.z = offset.x;
    it->second.w = offset.y;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 st = Find(m_Sheet.textureScaleOffset, name, Vector4(1, 1, 0, 0));
    return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    auto [it, added] = m_Sheet.textureScaleOffset.try_emplace(std::string(name), Vector4(1, 1, 0, 0));
    it->second.x = scale.x;
    it->second.y = scale.y;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Vector4 st = Find(m_Sheet.textureScaleOffset, name, Vector4(1, 1, 0, 0));
    return {st.x, st.y};
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
    m_Sheet.floatArrays[std::string(name)] = std::move(values);
}
std::vector<float> Material::GetFloatArray(std::string_view name) const {
    return Find(m_Sheet.floatArrays, name, std::vector<float>());
}
void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    m_Sheet.vectorArrays[std::string(name)] = std::move(values);
}
std::vector<Vector4> Material::GetVectorArray(std::string_view name) const {
    return Find(m_Sheet.vectorArrays, name, std::vector<Vector4>());
}

bool Material::HasProperty(std::string_view name) const { return Declared(name) != nullptr || m_Sheet.Has(name); }

// Int properties count as floats because SetInt stores its value in the float map.
bool Material::HasFloat(std::string_view name) const {
    const ShaderProperty* p = Declared(name);
    return m_Sheet.floats.contains(name) ||
           (p && (p->type == ShaderPropertyType::Float || p->type == ShaderPropertyType::Range ||
                  p->type == ShaderPropertyType::Int));
}

bool Material::HasColor(std::string_view name) const {
    const ShaderProperty* p = Declared(name);
    return m_Sheet.vectors.contains(name) ||
           (p && (p->type == ShaderPropertyType::Color || p->type == ShaderPropertyType::Vector));
}

bool Material::HasTexture(std::string_view name) const {
    const ShaderProperty* p = Declared(name);
    return m_Sheet.textures.contains(name) || (p && p->type == ShaderPropertyType::Texture);
}

// Declared textures come first in the shader's order, then names set only on the material in the
// map's sorted order. The search keeps a name that is both declared and set from appearing twice.
std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    if (m_Shader)
        for (int i = 0; i < m_Shader->GetPropertyCount(); ++i)
            if (m_Shader->GetPropertyType(i) == ShaderPropertyType::Texture)
                out.push_back(m_Shader->GetPropertyName(i));
    for (const auto& [name, texture] : m_Sheet.textures)
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    return out;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps the list free of duplicates and in the order of first enabling.
    if (!IsKeywordEnabled(keyword)) m_Keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(m_Keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

// The list is taken by value, so passing this material's own shaderKeywords() still works after
// the clear. Going through EnableKeyword drops repeats: A, B, A becomes A, B.
void Material::setShaderKeywords(std::vector<std::string> keywords) {
    m_Keywords.clear();
    for (auto& k : keywords) EnableKeyword(k);
}

int Material::renderQueue() const {
    // Any negative value means unset; 0 is a valid queue of the material's own.
    if (m_RenderQueue >= 0) return m_RenderQueue;
    return m_Shader ? m_Shader->renderQueue() : 2000;
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    // Replacing in place keeps one entry per tag, which GetTag relies on because it returns the
    // first match.
    for (auto& [k, v] : m_OverrideTags)
        if (k == tag) {
            v = value;
            return;
        }
    m_OverrideTags.emplace_back(std::string(tag), std::string(value));
}

std::string Material::GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue) const {
    for (const auto& [k, v] : m_OverrideTags)
        if (k == tag) return v;
    if (m_Shader) {
        std::string fromShader = m_Shader->GetTag(tag);
        if (!fromShader.empty()) return fromShader;
    }
    (void)searchFallbacks;
    return std::string(defaultValue);
}

// Replaces the whole sheet, so values set only on this material are lost. The queue, override tags
// and public flags stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    m_Sheet = other.m_Sheet;
    m_Keywords = other.m_Keywords;
}

// Blends only names set in both sheets; a value that one side merely inherits from its shader is
// skipped, and this material keeps what it had. With 2 and 6 at t = 0.25 the result is 3.
// Textures, matrices, arrays and keywords are untouched. Either argument may be this material,
// since the names written then already exist in its map.
void Material::Lerp(const Material& start, const Material& end, float t) {
    t = Mathf::Clamp01(t);
    for (const auto& [name, a] : start.m_Sheet.floats) {
        auto it = end.m_Sheet.floats.find(name);
        if (it != end.m_Sheet.floats.end()) m_Sheet.floats[name] = Mathf::Lerp(a, it->second, t);
    }
    for (const auto& [name, a] : start.m_Sheet.vectors) {
        auto it = end.m_Sheet.vectors.find(name);
        if (it != end.m_Sheet.vectors.end()) m_Sheet.vectors[name] = Vector4::Lerp(a, it->second, t);
    }
}

}  // namespace Engine
