/*
 * Each SetTargets call undoes the one before it, using two parallel vectors of renderers and their
 * former layers, then refills both. Null lists and null entries are skipped, so with the tier on,
 * a call with nothing to highlight only restores.
 */
#include "game/rendering/Highlight.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/render/Renderer.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing::Rendering::Highlights {

Highlight::Highlight(std::string_view layerName) : m_Layer(Engine::LayerMask::NameToLayer(layerName)) {}

void Highlight::SetTargets(const std::vector<Engine::Renderer*>* meshRendererTargets,
                           const std::vector<Engine::Renderer*>* skinnedMeshRenderersTargets) {
    if (!Tiers::TierManager::HighlightEffectOn()) return;
    // A renderer destroyed while highlighted is skipped with its saved layer.
    for (std::size_t i = 0; i < m_AffectedTransforms.size(); ++i)
        if (Engine::Renderer* renderer = m_AffectedTransforms[i].get())
            renderer->gameObject()->setLayer(m_InitialLayers[i]);
    m_AffectedTransforms.clear();
    m_InitialLayers.clear();
    for (const std::vector<Engine::Renderer*>* targets : {meshRendererTargets, skinnedMeshRenderersTargets}) {
        if (targets == nullptr) continue;
        for (Engine::Renderer* renderer : *targets)
            if (renderer != nullptr) m_AffectedTransforms.emplace_back(renderer);
    }
    // Saving has to come after the restore above: a renderer in both the old and the new selection
    // would otherwise record the highlight layer as its own and never leave it.
    for (const Engine::Ref<Engine::Renderer>& renderer : m_AffectedTransforms) {
        m_InitialLayers.push_back(renderer->gameObject()->layer());
        renderer->gameObject()->setLayer(m_Layer);
    }
}

}  // namespace Tamsel::Racing::Rendering::Highlights
