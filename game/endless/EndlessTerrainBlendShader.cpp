/*
 * Registers a terrain shader that fades from one biome to the next across a strip of road.
 * SignedDistance measures how far a point lies beyond the switch point, and SecondaryWeight turns
 * that into a share between 0 and 1. The vertex step uses the share to mix two height offsets and
 * the fragment step to mix two textures, so relief and colour change over the same strip.
 */
#include "game/endless/EndlessTerrainBlendShader.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Tamsel::Racing {

namespace {

// These names serve both the property declarations in Register and the lookups on the material, so
// the two cannot drift apart.
constexpr const char* kPrimary = "_PrimaryTerrain";
constexpr const char* kSecondary = "_SecondaryTerrain";
constexpr const char* kNextPosition = "_NextTerrainPosition";
constexpr const char* kForward = "_TerrainForward";
constexpr const char* kPrimaryHeight = "_PrimaryHeightOffset";
constexpr const char* kSecondaryHeight = "_SecondaryHeightOffset";

/// Along the switch's forward (the way the road runs) from its point: the far side, where the
/// new biome lies, is where this is positive.
float SignedDistance(const Engine::Material& material, Engine::Vector3 position) {
    const Engine::Vector4 next = material.GetVector(kNextPosition);
    const Engine::Vector4 forward = material.GetVector(kForward);
    // Height is left out here and in the offset below, so the vertex step can raise a point
    // without changing its share.
    const Engine::Vector3 f{forward.x, 0.0f, forward.z};
    // Without a horizontal direction there is no far side. The returned distance gives 0.5 - 1,
    // clamped to 0, so the terrain stays wholly primary.
    if (f.sqrMagnitude() <= 0.0f) return -EndlessTerrainBlendShader::BLEND_WIDTH;
    const Engine::Vector3 d{position.x - next.x, 0.0f, position.z - next.z};
    return Engine::Vector3::Dot(d, f.normalized());
}

// Falls back to the base colour when the property holds no texture or one that is not a Texture2D.
Engine::Color Sample(const Engine::Material& material, const char* property, Engine::Vector2 uv, Engine::Color base) {
    const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(material.GetTexture(property));
    return texture != nullptr ? texture->GetPixelBilinear(uv.x, uv.y) : base;
}

}  // namespace

// The strip is centred on the switch point: the share is 0.5 at distance 0, reaches 1 half a
// BLEND_WIDTH beyond it and 0 half a width before it.
float EndlessTerrainBlendShader::SecondaryWeight(float signedDistanceAlongForward) {
    return std::clamp(0.5f + signedDistanceAlongForward / BLEND_WIDTH, 0.0f, 1.0f);
}

void EndlessTerrainBlendShader::Register() {
    // Makes repeated calls harmless: a shader already known under this name is kept.
    if (Engine::Shader::Find(SHADER_NAME) != nullptr) return;
    using Engine::ShaderProperty;
    using Engine::ShaderPropertyType;
    Engine::Shader::Description description;
    description.name = std::string(SHADER_NAME);
    description.properties = {
        {kPrimary, ShaderPropertyType::Texture, {}, "white"},
        {kSecondary, ShaderPropertyType::Texture, {}, "white"},
        {kNextPosition, ShaderPropertyType::Vector, {}, ""},
        {kForward, ShaderPropertyType::Vector, {0.0f, 0.0f, 1.0f, 0.0f}, ""},
        {kPrimaryHeight, ShaderPropertyType::Float, {}, ""},
        {kSecondaryHeight, ShaderPropertyType::Float, {}, ""},
    };
    description.program.vertex = [](const Engine::Material& material, Engine::Vector3 position) {
        const float w = SecondaryWeight(SignedDistance(material, position));
        // With offsets 2 and 0 and a share of 0.25, the point rises by 0.75 * 2 = 1.5.
        position.y += (1.0f - w) * material.GetFloat(kPrimaryHeight) + w * material.GetFloat(kSecondaryHeight);
        return position;
    };
    description.program.fragment = [](const Engine::FragmentInput& input) {
        if (input.material == nullptr) return input.baseColor;
        const Engine::Material& material = *input.material;
        const float w = SecondaryWeight(SignedDistance(material, input.worldPosition));
        const Engine::Color primary = Sample(material, kPrimary, input.uv, input.baseColor);
        const Engine::Color secondary = Sample(material, kSecondary, input.uv, input.baseColor);
        return Engine::Color::Lerp(primary, secondary, w);
    };
    Engine::Shader::Register(std::move(description));
}

}  // namespace Tamsel::Racing
