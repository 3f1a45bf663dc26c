/*
 * Keeps the process-wide shader registry, the property name to id table, and the global shader
 * values and keywords. The static members work on one ShaderState, built on first use with the
 * built-in descriptions already registered. Register adds a shader or replaces the description of
 * an existing one in place, and Find returns the same object for a name. Instance methods read
 * only their own description. An application reset clears globals and keywords but leaves shaders
 * and ids, so handles obtained earlier stay usable.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <climits>
#include <set>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Lets maps keyed by std::string be searched with a string_view without building a temporary
// string. This needs the transparent marker here and std::equal_to<> in NameMap together. The
// standard gives a string and a view of the same characters equal hashes, so both find the same
// bucket.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using NameMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

// Scalar defaults travel in the x component of `value`, which is where
// GetPropertyDefaultFloatValue reads them. The texture name matters for texture properties and is
// "white" unless given.
ShaderProperty Prop(std::string name, ShaderPropertyType type, Vector4 value = {}, std::string texture = "white") {
    return {std::move(name), type, value, std::move(texture)};
}

std::vector<Shader::Description> BuiltInShaders() {
    const Vector4 white{1, 1, 1, 1};
    const auto color = Prop("_Color", ShaderPropertyType::Color, white);
    const auto mainTex = Prop("_MainTex", ShaderPropertyType::Texture);
    const auto cutoff = Prop("_Cutoff", ShaderPropertyType::Range, {0.5f, 0, 0, 0});
    std::vector<Shader::Description> out;
    // Derives depth writing and both tags from the queue number, so a table entry states only the
    // queue. 2000 gives Opaque and Geometry, 2450 gives TransparentCutout and AlphaTest, 3000
    // gives Transparent for both.
    auto add = [&](std::string name, std::vector<ShaderProperty> props, int queue, bool lit,
                   CullMode cull = CullMode::Back) {
        Shader::Description d;
        d.name = std::move(name);
        d.properties = std::move(props);
        d.renderQueue = queue;
        d.lit = lit;
        d.cull = cull;
        // Cutout shaders at 2450 still write depth; the transparent ones at 3000 do not.
        d.zWrite = queue < 2501;
        d.tags["RenderType"] = queue >= 3000 ? "Transparent" : queue >= 2450 ? "TransparentCutout" : "Opaque";
        // The tests run from the highest limit down, so the order matters. A skybox at 1000 passes
        // the first two and becomes Background, while its RenderType stays Opaque.
        d.tags["Queue"] = queue >= 3000   ? "Transparent"
                          : queue >= 2450 ? "AlphaTest"
                          : queue < 2000  ? "Background"
                                          : "Geometry";
        out.push_back(std::move(d));
    };
    add("Standard",
        {color, mainTex, cutoff, Prop("_Glossiness", ShaderPropertyType::Range, {0.5f, 0, 0, 0}),
         Prop("_Metallic", ShaderPropertyType::Range), Prop("_BumpMap", ShaderPropertyType::Texture, {}, "bump"),
         Prop("_EmissionColor", ShaderPropertyType::Color, {0, 0, 0, 1})},
        2000, true);
    add("Unlit/Color", {color}, 2000, false);
    add("Unlit/Texture", {mainTex}, 2000, false);
    add("Unlit/Transparent", {mainTex}, 3000, false);
    add("Unlit/Transparent Cutout", {mainTex, cutoff}, 2450, false);
    add("Legacy Shaders/Diffuse", {color, mainTex}, 2000, true);
    add("Legacy Shaders/Transparent/Diffuse", {color, mainTex}, 3000, true);
    add("Mobile/Diffuse", {mainTex}, 2000, true);
    add("Sprites/Default", {mainTex, color}, 3000, false, CullMode::Off);
    add("UI/Default", {mainTex, color}, 3000, false, CullMode::Off);
    add("Particles/Standard Unlit", {mainTex, color}, 3000, false, CullMode::Off);
    // Skyboxes use queue 1000, below the 2000 of ordinary opaque shaders.
    add("Skybox/6 Sided",
        {Prop("_Tint", ShaderPropertyType::Color, {0.5f, 0.5f, 0.5f, 0.5f}),
         Prop("_Exposure", ShaderPropertyType::Range, {1, 0, 0, 0})},
        1000, false);
    add("Skybox/Cubemap",
        {Prop("_Tint", ShaderPropertyType::Color, {0.5f, 0.5f, 0.5f, 0.5f}),
         Prop("_Tex", ShaderPropertyType::Texture, {}, "grey")},
        1000, false);
    add("Skybox/Procedural",
        {Prop("_SkyTint", ShaderPropertyType::Color, {0.5f, 0.5f, 0.5f, 1}),
         Prop("_GroundColor", ShaderPropertyType::Color, {0.369f, 0.349f, 0.341f, 1})},
        1000, false);
    add("Hidden/BlitCopy", {mainTex}, 2000, false, CullMode::Off);
    add("Hidden/InternalErrorShader", {}, 2000, false);
    return out;
}

struct ShaderState {
    NameMap<std::shared_ptr<Shader>> shaders;
    // Maps a name to its index in `names`. The two grow together in PropertyToID and are not
    // cleared by Reset, so an id keeps its meaning for the whole run.
    NameMap<int> ids;
    std::vector<std::string> names;  // by id
    // Each value kind has its own map, so a float and a vector set under the same name do not
    // affect each other.
    NameMap<float> floats;
    NameMap<Vector4> vectors;
    NameMap<Matrix4x4> matrices;
    NameMap<std::shared_ptr<Texture>> textures;
    NameMap<std::vector<float>> floatArrays;
    NameMap<std::vector<Vector4>> vectorArrays;
    // An ordered set: enabling a keyword twice keeps one entry, and listing gives sorted names.
    // The transparent comparison allows searching by string_view.
    std::set<std::string, std::less<>> keywords;
    int maximumLOD = INT_MAX;

    void Reset() {
        // Registered shaders and property ids stay for the whole run (code
        // registers them once at start-up, as it registers its types); only
        // the global values and keywords go back to their start.
        for (auto& d : BuiltInShaders()) {
            // A name already present is skipped, so a description that code registered over a
            // built-in one survives the reset, and existing Shader objects are not replaced.
            if (shaders.contains(d.name)) continue;
            // Copied first, because the next line moves the description and its name away.
            std::string name = d.name;
            auto shader = std::make_shared<Shader>(std::move(d));
            shaders.emplace(std::move(name), std::move(shader));
        }
        floats.clear();
        vectors.clear();
        matrices.clear();
        textures.clear();
        floatArrays.clear();
        vectorArrays.clear();
        keywords.clear();
        maximumLOD = INT_MAX;
    }
};

// Creates the state on first use, so globals can be set from other static initializers without
// depending on their order. The state is completely filled before the hook is registered, and the
// hook only calls back here when a reset happens.
ShaderState& ShaderStatics() {
    static ShaderState s_State = [] {
        ShaderState state;
        // Real ids therefore start at 1, and IDToName has an empty name to return for unknown ids.
        state.names.emplace_back();  // id 0 is "no property"
        state.Reset();
        return state;
    }();
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.Shader", [] { ShaderStatics().Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

template <typename Map, typename T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

// The base class is initialized before the member, so the name is read while the description still
// holds it; the move comes after.
Shader::Shader(Description description) : Object(description.name), m_Description(std::move(description)) {}

// Matches the exact registered name and gives null when there is none; no substitute shader is
// returned.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = ShaderStatics().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Register(Description description) {
    auto& shaders = ShaderStatics().shaders;
    auto it = shaders.find(std::string_view(description.name));
    if (it != shaders.end()) {
        // The object stays the same and only its description changes, so holders of this shader
        // see the new properties and state at once. Pointers from FindProperty refer to the old
        // description and must not be kept across this.
        it->second->m_Description = std::move(description);
        return it->second;
    }
    // The key is copied before the description is moved into the shader.
    std::string name = description.name;
    auto shader = std::make_shared<Shader>(std::move(description));
    shaders.emplace(std::move(name), shader);
    return shader;
}

std::vector<std::string> Shader::RegisteredNames() {
    std::vector<std::string> out;
    for (const auto& [name, shader] : ShaderStatics().shaders) out.push_back(name);
    // An unordered map has no stable order, so the names are sorted to give the same list each
    // time.
    std::sort(out.begin(), out.end());
    return out;
}

// A missing tag and a tag with an empty value both read as an empty string.
std::string Shader::GetTag(std::string_view tag) const {
    auto it = m_Description.tags.find(std::string(tag));
    return it == m_Description.tags.end() ? std::string() : it->second;
}

// Searches in declaration order; if a name is declared twice, the first one wins. -1 means not
// found.
int Shader::FindPropertyIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Description.properties.size(); ++i)
        if (m_Description.properties[i].name == name) return static_cast<int>(i);
    return -1;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    const int index = FindPropertyIndex(name);
    return index < 0 ? nullptr : &m_Description.properties[static_cast<std::size_t>(index)];
}

std::string Shader::GetPropertyName(int index) const {
    if (index < 0 || index >= GetPropertyCount()) return {};
    return m_Description.properties[static_cast<std::size_t>(index)].name;
}

ShaderPropertyType Shader::GetPropertyType(int index) const {
    // An index out of range also reads as Float, so callers that need to tell the cases apart must
    // check against GetPropertyCount.
    if (index < 0 || index >= GetPropertyCount()) return ShaderPropertyType::Float;
    return m_Description.properties[static_cast<std::size_t>(index)].type;
}

// Reads x of the stored vector: the default of _Cutoff is stored as (0.5, 0, 0, 0) and comes back
// as 0.5.
float Shader::GetPropertyDefaultFloatValue(int index) const { return GetPropertyDefaultVectorValue(index).x; }

Vector4 Shader::GetPropertyDefaultVectorValue(int index) const {
    if (index < 0 || index >= GetPropertyCount()) return {};
    return m_Description.properties[static_cast<std::size_t>(index)].defaultValue;
}

// Assigns an id the first time a name is seen and returns the same one afterwards. The new id is
// the current length of `names`, so it must be taken before the name is appended: with only the
// reserved entry present, the first name gets 1.
int Shader::PropertyToID(std::string_view name) {
    auto& s = ShaderStatics();
    auto it = s.ids.find(name);
    if (it != s.ids.end()) return it->second;
    const int id = static_cast<int>(s.names.size());
    s.names.emplace_back(name);
    s.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into the names table, which can move when PropertyToID adds a name, so copy
// the string if it must last. Id 0, negative ids and ids not yet assigned give the reserved empty
// name.
const std::string& Shader::IDToName(int id) {
    const auto& names = ShaderStatics().names;
    if (id <= 0 || id >= static_cast<int>(names.size())) return names.front();
    return names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(std::string_view name, float value) { ShaderStatics().floats[std::string(name)] = value; }
float Shader::GetGlobalFloat(std::string_view name) { return Lookup(ShaderStatics().floats, name, 0.0f); }
// Colours are stored in the vector map, so a colour and a vector of the same name are one value:
// the later set wins, and either getter reads it.
void Shader::SetGlobalColor(std::string_view name, Color value) {
    ShaderStatics().vectors[std::string(name)] = Vector4(value);
}
Color Shader::GetGlobalColor(std::string_view name) { return Color(Lookup(ShaderStatics().vectors, name, Vector4{})); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
    ShaderStatics().vectors[std::string(name)] = value;
}
Vector4 Shader::GetGlobalVector(std::string_view name) { return Lookup(ShaderStatics().vectors, name, Vector4{}); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
    ShaderStatics().matrices[std::string(name)] = value;
}
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
    // An unset matrix reads as identity, so transforming by it changes nothing.
    return Lookup(ShaderStatics().matrices, name, Matrix4x4::identity);
}
// The map shares ownership, so a global texture stays alive until it is replaced or a reset clears
// the map. Setting null keeps the entry, which then reads the same as an unset name.
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
    ShaderStatics().textures[std::string(name)] = std::move(value);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    return Lookup(ShaderStatics().textures, name, std::shared_ptr<Texture>());
}
void Shader::SetGlobalFloatArray(std::string_view name, std::vector<float> values) {
    ShaderStatics().floatArrays[std::string(name)] = std::move(values);
}
std::vector<float> Shader::GetGlobalFloatArray(std::string_view name) {
    return Lookup(ShaderStatics().floatArrays, name, std::vector<float>());
}
void Shader::SetGlobalVectorArray(std::string_view name, std::span<const Vector4> values) {
    auto& arrays = ShaderStatics().vectorArrays;
    auto found = arrays.find(name);
    // The key string is built only the first time a name is used. Later calls find the entry by
    // view and assign into the existing vector, which can reuse its storage when an array is set
    // repeatedly.
    if (found == arrays.end()) found = arrays.emplace(std::string(name), std::vector<Vector4>()).first;
    found->second.assign(values.begin(), values.end());
}
std::vector<Vector4> Shader::GetGlobalVectorArray(std::string_view name) {
    return Lookup(ShaderStatics().vectorArrays, name, std::vector<Vector4>());
}
void Shader::EnableKeyword(std::string_view keyword) { ShaderStatics().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = ShaderStatics().keywords;
    // Erasing through the iterator avoids building a string for the key; a keyword that is not
    // enabled is ignored.
    auto it = keywords.find(keyword);
    if (it != keywords.end()) keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return ShaderStatics().keywords.contains(keyword); }
std::vector<std::string> Shader::EnabledGlobalKeywords() {
    return {ShaderStatics().keywords.begin(), ShaderStatics().keywords.end()};
}
int Shader::globalMaximumLOD() { return ShaderStatics().maximumLOD; }
// The limit is stored as given and only read back here; the methods in this class, Find included,
// do not filter by it. INT_MAX, the start value, means no limit.
void Shader::setGlobalMaximumLOD(int lod) { ShaderStatics().maximumLOD = lod; }

}  // namespace Engine
