#include "game/rendering/VisualOptimizer.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Racing {

void VisualOptimizer::RendererVisibility::DescribeFields(Engine::FieldTable<RendererVisibility>& fields) {
    fields.Field("Tier", &RendererVisibility::Tier);
    fields.Field("LOD", &RendererVisibility::LOD);
    fields.Field("IncludeInTray", &RendererVisibility::IncludeInTray);
    fields.Field("Renderer", &RendererVisibility::Renderer);
}

void VisualOptimizer::DescribeFields(Engine::FieldTable<VisualOptimizer>& fields) {
    fields.Field("m_Renderers", &VisualOptimizer::m_Renderers);
}

void VisualOptimizer::GetLODRenderers(std::vector<Engine::MeshRenderer*>& renderers, TrackDefinition tier,
                                      int lod) const {
    for (const RendererVisibility& entry : m_Renderers)
        if (entry.LOD == lod && entry.Tier == tier && entry.Renderer.get() != nullptr)
            renderers.push_back(entry.Renderer.get());
}

const std::set<int>& VisualOptimizer::GetLODGroups() {
    m_ReusableLODHashSet.clear();
    for (const RendererVisibility& entry : m_Renderers)
        if (entry.LOD != NO_LOD_GROUP && entry.LOD != CAR_MESH_LOD_GROUP) m_ReusableLODHashSet.insert(entry.LOD);
    return m_ReusableLODHashSet;
}

void VisualOptimizer::OnLODRenderersInitialized() {
    m_LODRenderersInitialized = true;
    for (const RendererVisibility& entry : m_Renderers) {
        Engine::MeshRenderer* renderer = entry.Renderer.get();
        if (renderer == nullptr || entry.LOD == NO_LOD_GROUP || entry.LOD == CAR_MESH_LOD_GROUP) continue;
        if (!renderer->enabled()) continue;
        const bool listed = std::any_of(m_ActiveRenderers.begin(), m_ActiveRenderers.end(),
                                        [renderer](const auto& active) { return active.get() == renderer; });
        if (!listed) m_ActiveRenderers.emplace_back(renderer);
    }
}

}  // namespace Tamsel::Racing
