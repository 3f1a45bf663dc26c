// A bag of shader property values by name: floats, colours and vectors (kept
// as one kind, as shaders see them), textures with their tiling and offset,
// matrices and arrays. Materials keep their values in one; a renderer can
// carry a block whose values override its materials' for that renderer only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Holds shader values in one sorted map per kind, so the same name can exist as, say, a float and
// a texture at once. PropertySheet is the plain storage, and MaterialPropertyBlock wraps one sheet
// with typed setters and getters. The block knows no shader, so reading an unset name gives a
// neutral value: zero, null, identity or an empty array. Callers who must tell unset from zero
// need the Has methods.
class Texture;

/// The property values themselves.
struct PropertySheet {
    // The std::less<> comparator lets find and contains take a string_view directly, without
    // building a std::string for each lookup.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    /// Tiling in xy, offset in zw.
    std::map<std::string, Vector4, std::less<>> textureScaleOffset;
    std::map<std::string, Matrix4x4, std::less<>> matrices;
    std::map<std::string, std::vector<float>, std::less<>> floatArrays;
    std::map<std::string, std::vector<Vector4>, std::less<>> vectorArrays;

    // Tiling and offset entries count here but not in Has, so a sheet holding only those is not
    // empty yet has no property of that name.
    bool empty() const {
        return floats.empty() && vectors.empty() && textures.empty() && textureScaleOffset.empty() &&
               matrices.empty() && floatArrays.empty() && vectorArrays.empty();
    }
    bool Has(std::string_view name) const {
        return floats.contains(name) || vectors.contains(name) || textures.contains(name) || matrices.contains(name) ||
               floatArrays.contains(name) || vectorArrays.contains(name);
    }
    // Assigning a fresh sheet also covers maps added later, and drops this sheet's hold on its
    // textures.
    void Clear() { *this = PropertySheet{}; }
};

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return m_Sheet.empty(); }
    void Clear() { m_Sheet.Clear(); }

    void SetFloat(std::string_view name, float value) { m_Sheet.floats[std::string(name)] = value; }
    // Integers are kept as floats, so they are exact only up to 16777216 in magnitude; 16777217
    // reads back as 16777216.
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { m_Sheet.vectors[std::string(name)] = Vector4(value); }
    void SetVector(std::string_view name, Vector4 value) { m_Sheet.vectors[std::string(name)] = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        // A null texture is stored like any other value: HasTexture then gives true while
        // GetTexture gives null, and the block is no longer empty.
        m_Sheet.textures[std::string(name)] = std::move(value);
    }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { m_Sheet.matrices[std::string(name)] = value; }
    void SetFloatArray(std::string_view name, std::vector<float> values) {
        m_Sheet.floatArrays[std::string(name)] = std::move(values);
    }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values) {
        m_Sheet.vectorArrays[std::string(name)] = std::move(values);
    }

    float GetFloat(std::string_view name) const {
        auto it = m_Sheet.floats.find(name);
        return it == m_Sheet.floats.end() ? 0.0f : it->second;
    }
    // The cast cuts off the fraction, so a stored 2.7 reads as 2 and -2.7 as -2.
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    Vector4 GetVector(std::string_view name) const {
        auto it = m_Sheet.vectors.find(name);
        return it == m_Sheet.vectors.end() ? Vector4{} : it->second;
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        auto it = m_Sheet.textures.find(name);
        return it == m_Sheet.textures.end() ? nullptr : it->second;
    }
    Matrix4x4 GetMatrix(std::string_view name) const {
        auto it = m_Sheet.matrices.find(name);
        return it == m_Sheet.matrices.end() ? Matrix4x4::identity : it->second;
    }
    // Returns a copy, so changing the result does not alter the block; store it again with
    // SetFloatArray.
    std::vector<float> GetFloatArray(std::string_view name) const {
        auto it = m_Sheet.floatArrays.find(name);
        return it == m_Sheet.floatArrays.end() ? std::vector<float>{} : it->second;
    }
    bool HasProperty(std::string_view name) const { return m_Sheet.Has(name); }
    bool HasFloat(std::string_view name) const { return m_Sheet.floats.contains(name); }
    bool HasColor(std::string_view name) const { return m_Sheet.vectors.contains(name); }
    // Same test as HasColor, since the sheet does not record which setter was used.
    bool HasVector(std::string_view name) const { return m_Sheet.vectors.contains(name); }
    bool HasTexture(std::string_view name) const { return m_Sheet.textures.contains(name); }

    // The reference is to the live sheet: it shows later changes and must not outlive the block.
    const PropertySheet& sheet() const { return m_Sheet; }

private:
    PropertySheet m_Sheet;
};

}  // namespace Engine
