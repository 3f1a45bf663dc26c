// The free-play builder's greyed-out look of the pieces off the start-finish path.
// Stand-in: the look itself (the grey material swap on disconnected pieces); only the renderers kept out of it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"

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

private:
    std::vector<Engine::Ref<Engine::Renderer>> m_IgnoredRenderers;
};

}  // namespace Tamsel::Racing
