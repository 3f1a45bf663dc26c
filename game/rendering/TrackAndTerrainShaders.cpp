/*
 * Describes three lit shaders to the engine and supplies the pixel code for two of them, track and
 * liquid. Each of those has a bind function, which reads the material once and returns a closure
 * for many pixels, and a plain fragment function, which binds anew for a single pixel. The liquid
 * code finds its table slot through a global grid vector, so that vector must be published before
 * the offsets take effect. StageLightAt computes the light on a face from the same scene lights,
 * for callers outside the shaders.
 */
#include "game/rendering/TrackAndTerrainShaders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/rendering/TrackColorHandler.h"

namespace Tamsel::Racing {

// TrackColorHandler finds track meshes by comparing shader names, so a name changed in one class
// alone has to stop the build.
static_assert(TerrainAndTrackShaders::GRAYSCALE_TRACK_SHADER == TrackColorHandler::TRACK_MESH_SHADER);

namespace {

using Engine::Color;
using Engine::ShaderProperty;
using Engine::ShaderPropertyType;

Color MainColor(const Engine::Material& material) {
    return material.HasColor("_Color") ? material.GetColor("_Color") : Color::white;
}

// Gives null for a missing texture and for one that is not a Texture2D; the callers test for it
// and go on without the texture.
std::shared_ptr<Engine::Texture2D> Texture(const Engine::Material& material, std::string_view name) {
    return std::dynamic_pointer_cast<Engine::Texture2D>(material.GetTexture(name));
}

// The road's grey value picks its colour from the ramp's band (the vertex's green channel).
Engine::ShaderProgram::Fragment BindTrack(const Engine::Material& material) {
    const Color main = MainColor(material);
    const auto ramp = Texture(material, TerrainAndTrackShaders::TRACK_COLOR_RAMP_PROPERTY);
    // At least one band keeps the clamp range below valid and the division by bands away from
    // zero.
    const float bands = std::max(1.0f, material.GetFloat(TerrainAndTrackShaders::OFFSET_BANDS_PROPERTY));
    // The closure holds copies of the values, so a colour or ramp set on the material later shows
    // only after a new bind.
    return [main, ramp, bands](const Engine::FragmentInput& input) {
        const float red = input.vertexColor.r;
        Color c(red, red, red, 1.0f);
        if (ramp) {
            // Green stores the band as a fraction of 255, and rounding recovers the whole number:
            // 1/255 gives band 1. With two bands the ramp is read at 0.25 for band 0 and 0.75 for
            // band 1, the middle of each band, away from the border where bilinear filtering would
            // mix them.
            const float band = std::clamp(std::round(input.vertexColor.g * 255.0f), 0.0f, bands - 1.0f);
            c = ramp->GetPixelBilinear(red, (band + 0.5f) / bands);
        }
        return c * main;
    };
}

Color TrackFragment(const Engine::FragmentInput& input) {
    if (input.material == nullptr) return input.baseColor;
    return BindTrack(*input.material)(input);
}

// The liquid's texture scrolls by the offsets of the slot the pixel lies in.
Engine::ShaderProgram::Fragment BindLiquid(const Engine::Material& material) {
    // Both offset tables are copied into the closure, so scrolling moves on only when the material
    // is bound again with new tables.
    const Color main = MainColor(material);
    const auto texture = Texture(material, "_MainTex");
    const std::vector<float> offsetsU = material.GetFloatArray("_OffsetU");
    const std::vector<float> offsetsV = material.GetFloatArray("_OffsetV");
    return [main, texture, offsetsU, offsetsV](const Engine::FragmentInput& input) {
        Color c = main;
        if (texture) {
            float u = input.uv.x, v = input.uv.y;
            const int slot = TerrainAndTrackShaders::LiquidSlotAt(input.worldPosition);
            // The slot may be -1 or lie past the shorter table; such a pixel shows the texture
            // unshifted.
            if (slot >= 0 && static_cast<std::size_t>(slot) < std::min(offsetsU.size(), offsetsV.size())) {
                u += offsetsU[static_cast<std::size_t>(slot)];
                v += offsetsV[static_cast<std::size_t>(slot)];
            }
            // Wraps the shifted coordinate back into one repeat: 0.8 plus an offset of 0.5 is 1.3
            // and reads at 0.3.
            c *= texture->GetPixelBilinear(Engine::Mathf::Repeat(u, 1.0f), Engine::Mathf::Repeat(v, 1.0f));
        }
        return c;
    };
}

Color LiquidFragment(const Engine::FragmentInput& input) {
    if (input.material == nullptr) return input.baseColor;
    return BindLiquid(*input.material)(input);
}

}  // namespace

Color TerrainAndTrackShaders::StageLightAt(const Engine::Vector3& worldNormal) {
    Color light = Engine::RenderSettings::AmbientFor(worldNormal.y);
    bool shone = false;
    for (const Engine::Light* l : Engine::Light::GetLights(Engine::LightType::Directional, 0)) {
        if (!l->isActiveAndEnabled() || l->transform() == nullptr) continue;
        // Set before the facing test, so a face turned away from each active light gets the
        // ambient light alone, not the white meant for a scene without lights.
        shone = true;
        // A light's forward is the way its rays travel; negated, it points to the light, and the
        // dot product is positive for faces turned towards it.
        const float d = Engine::Vector3::Dot(worldNormal, -l->transform()->forward());
        if (d > 0.0f) light += l->color * (l->intensity * d);
    }
    return shone ? light : Color::white;
}

int TerrainAndTrackShaders::LiquidSlotAt(const Engine::Vector3& worldPosition) {
    const Engine::Vector4 grid = Engine::Shader::GetGlobalVector(LIQUID_SLOT_GRID_KEY);
    if (grid.z <= 0.0f || grid.w <= 0.0f) return -1;
    // The grid origin is the centre of the first tile, so half a tile is added before rounding
    // down. With centre 0 and size 10, x = 4 gives column 0, x = 6 gives column 1 and x = -6 gives
    // -1, which is rejected below.
    const int column = static_cast<int>(std::floor((worldPosition.x - grid.x) / grid.z + 0.5f));
    const int row = static_cast<int>(std::floor((worldPosition.z - grid.y) / grid.w + 0.5f));
    if (column < 0 || row < 0) return -1;
    // Column 3 in row 2 is slot 43.
    return column + row * LIQUID_SLOT_COLUMNS;
}

void TerrainAndTrackShaders::Register() {
    const ShaderProperty color{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""};
    const ShaderProperty mainTex{"_MainTex", ShaderPropertyType::Texture, {}, "white"};
    const std::map<std::string, std::string> opaque{{"RenderType", "Opaque"}, {"Queue", "Geometry"}};

    Engine::Shader::Description track;
    track.name = std::string(GRAYSCALE_TRACK_SHADER);
    track.properties = {color,
                        mainTex,
                        {std::string(TRACK_COLOR_RAMP_PROPERTY), ShaderPropertyType::Texture, {}, ""},
                        {std::string(OFFSET_BANDS_PROPERTY), ShaderPropertyType::Float, {2, 0, 0, 0}, ""}};
    // Road meshes are seen from every side; the builder's overlap render counts them as track.
    track.tags = opaque;
    track.tags.emplace(OVERLAP_TAG, OVERLAP_TRACK);
    track.cull = Engine::CullMode::Off;
    track.lit = true;
    track.program.fragment = TrackFragment;
    track.program.bindFragment = BindTrack;
    Engine::Shader::Register(std::move(track));

    // The one description without a fragment program: it sets only colour, texture, tags and
    // lighting.
    Engine::Shader::Description surface;
    surface.name = std::string(TERRAIN_SURFACE_SHADER);
    surface.properties = {color, mainTex};
    surface.tags = opaque;
    surface.lit = true;
    Engine::Shader::Register(std::move(surface));

    Engine::Shader::Description liquid;
    liquid.name = std::string(TERRAIN_LIQUID_SHADER);
    liquid.properties = {color, mainTex};
    liquid.tags = opaque;
    liquid.lit = true;
    liquid.program.fragment = LiquidFragment;
    liquid.program.bindFragment = BindLiquid;
    Engine::Shader::Register(std::move(liquid));
}

}  // namespace Tamsel::Racing
