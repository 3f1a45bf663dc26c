// The layer half of the builder's selection outline: the renderers of the
// highlighted object move to the highlight layer ("Highlights"), which only
// the outline's camera draws, and go back to their own layers when the
// highlight moves on. Devices whose tier forbids the outline keep every
// layer as it is.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing::Rendering::Highlights {

class Highlight {
public:
    /// The layer of that name (-1 when there is none).
    explicit Highlight(std::string_view layerName);

    /// Restores the renderers highlighted now, then moves the given ones
    /// (mesh renderers first) to the highlight layer. No renderers: no
    /// highlight. Nothing at all unless the tier allows the outline.
    void SetTargets(const std::vector<Engine::Renderer*>* meshRendererTargets,
                    const std::vector<Engine::Renderer*>* skinnedMeshRenderersTargets = nullptr);

    int Layer() const { return m_Layer; }
    int HighlightedCount() const { return static_cast<int>(m_AffectedTransforms.size()); }

private:
    int m_Layer = -1;                                                 // the highlight layer's index
    std::vector<Engine::Ref<Engine::Renderer>> m_AffectedTransforms;  // on the highlight layer now
    std::vector<int> m_InitialLayers;                                 // their layers before, index for index
};

}  // namespace Tamsel::Racing::Rendering::Highlights
