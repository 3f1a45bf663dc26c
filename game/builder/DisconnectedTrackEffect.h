// The free-play builder's greyed-out look of the pieces off the start-finish path.
// Stand-in: the look itself (the grey material swap on disconnected pieces); only the renderers kept out of it and the list of pieces greyed out.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class DisconnectedTrackEffect {
public:
    /// Keeps the renderer's normal look on a disconnected piece (listed once).
    void AddRendererToIgnore(Engine::Renderer* renderer) {
        if (renderer == nullptr || IsIgnored(renderer)) return;
        m_IgnoredRenderers.emplace_back(renderer);
    }
    void RemoveRendererToIgnore(const Engine::Renderer* renderer) {
        std::erase_if(m_IgnoredRenderers,
                      [renderer](const Engine::Ref<Engine::Renderer>& r) { return r.get() == renderer; });
    }
    bool IsIgnored(const Engine::Renderer* renderer) const {
        return std::any_of(m_IgnoredRenderers.begin(), m_IgnoredRenderers.end(),
                           [renderer](const Engine::Ref<Engine::Renderer>& r) { return r.get() == renderer; });
    }
    const std::vector<Engine::Ref<Engine::Renderer>>& IgnoredRenderers() const { return m_IgnoredRenderers; }

    /// Whether the piece is greyed out as off the race path.
    bool IsGridObjectDisconnected(const GridObject* gridObject) const {
        return std::any_of(m_DisconnectedGridObjects.begin(), m_DisconnectedGridObjects.end(),
                           [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
    }
    void SetGridObjectDisconnected(GridObject* gridObject, bool disconnected) {
        std::erase_if(m_DisconnectedGridObjects,
                      [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
        if (disconnected && gridObject != nullptr) m_DisconnectedGridObjects.emplace_back(gridObject);
    }

private:
    std::vector<Engine::Ref<Engine::Renderer>> m_IgnoredRenderers;
    std::vector<Engine::Ref<GridObject>> m_DisconnectedGridObjects;
};

}  // namespace Tamsel::Racing
