/*
 * Holds the poster tables for the special pieces and hands two materials out along a row of banner
 * renderers. Each table is a function-local static, built on the first call and returned by const
 * reference, so callers share one copy and must not expect to change it. The same five ids appear
 * in the list and as keys in both maps, so a new special piece has to be added in three places.
 * SetBannersTexture uses the materials as given and does not consult the tables.
 */
#include "game/tracks/props/DynamicNemesisBanner.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Racing {

const std::vector<std::string>& DynamicNemesisBanner::NEMESIS_TRACKS() {
    static const std::vector<std::string> s_Tracks{"1x2_GorillaCatapult_RM", "3x3_SharkUturn_RM", "4x4_TrippleLoop",
                                                   "2x2_STriceratopsL_RM", "2x4_SnakeRamp"};
    return s_Tracks;
}

// Offsets go in steps of about a third, with rows counted downwards as negative V: {0.333, -0.333}
// is the second column, one row down.
const DynamicNemesisBanner::TextureMap& DynamicNemesisBanner::NEMESIS_TEXTURE_MAP_VERSION_A() {
    static const TextureMap s_Map{{"1x2_GorillaCatapult_RM", {0.0f, 0.0f}},
                                  {"3x3_SharkUturn_RM", {0.333f, 0.0f}},
                                  {"4x4_TrippleLoop", {0.666f, 0.0f}},
                                  {"2x2_STriceratopsL_RM", {0.0f, -0.333f}},
                                  {"2x4_SnakeRamp", {0.333f, -0.333f}}};
    return s_Map;
}

// Same keys as layout A, but only 4x4_TrippleLoop keeps its offset, so the two layouts cannot be
// swapped for one another.
const DynamicNemesisBanner::TextureMap& DynamicNemesisBanner::NEMESIS_TEXTURE_MAP_VERSION_B() {
    static const TextureMap s_Map{{"1x2_GorillaCatapult_RM", {0.666f, -0.333f}},
                                  {"3x3_SharkUturn_RM", {0.333f, -0.666f}},
                                  {"4x4_TrippleLoop", {0.666f, 0.0f}},
                                  {"2x2_STriceratopsL_RM", {0.666f, -0.666f}},
                                  {"2x4_SnakeRamp", {0.0f, -0.666f}}};
    return s_Map;
}

const std::vector<std::string>& DynamicNemesisBanner::GENERIC_ASSETS() {
    static const std::vector<std::string> s_Assets;
    return s_Assets;
}

const DynamicNemesisBanner::TextureMap& DynamicNemesisBanner::GENERIC_TEXTURE_MAP_VERSION_A() {
    static const TextureMap s_Map;
    return s_Map;
}

const DynamicNemesisBanner::TextureMap& DynamicNemesisBanner::GENERIC_TEXTURE_MAP_VERSION_B() {
    static const TextureMap s_Map;
    return s_Map;
}

void DynamicNemesisBanner::SetBannersTexture(const std::shared_ptr<Engine::Material>& material1,
                                             const std::shared_ptr<Engine::Material>& material2) {
    // Parity follows the position in the list, so a null entry is skipped but still uses up its
    // turn.
    for (std::size_t i = 0; i < m_BannersMeshRenderers.size(); ++i)
        if (Engine::MeshRenderer* renderer = m_BannersMeshRenderers[i].get())
            renderer->setSharedMaterial(i % 2 == 0 ? material1 : material2);
}

void DynamicNemesisBanner::DescribeFields(Engine::FieldTable<DynamicNemesisBanner>& fields) {
    fields.Field("m_BannersMeshRenderers", &DynamicNemesisBanner::m_BannersMeshRenderers);
}

}  // namespace Tamsel::Racing
