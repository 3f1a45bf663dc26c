/*
 * Swaps the shared material of each live renderer for a variant drawn separately for it, so two
 * renderers can still end up with the same one.
 */
#include "game/rendering/TextureTilingRandomizer.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

void TextureTilingRandomizer::RandomizeTextureOffset() {
    // Without this guard the draw below would index into an empty list.
    if (m_RandomizedMaterials.empty()) return;
    const int count = static_cast<int>(m_RandomizedMaterials.size());
    // A reference that yields null is skipped and uses up no draw.
    for (const auto& ref : m_Renderers)
        if (Engine::Renderer* renderer = ref.get())
            renderer->setSharedMaterial(
                m_RandomizedMaterials[static_cast<std::size_t>(Engine::Random::Range(0, count))]);
}

void TextureTilingRandomizer::DescribeFields(Engine::FieldTable<TextureTilingRandomizer>& f) {
    f.Field("m_RandomizedMaterials", &TextureTilingRandomizer::m_RandomizedMaterials);
    f.Field("m_Renderers", &TextureTilingRandomizer::m_Renderers);
}

}  // namespace Tamsel::Racing
