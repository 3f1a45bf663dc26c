// Replaces given materials by others on every renderer below its scene node:
// a list of old → new pairs set in the editor, applied in order to each
// renderer's first material. Nothing in code calls it; hooks set on the
// scene (button or animation events) do.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"

namespace Engine {
class Material;
class Renderer;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

/// One replacement: renderers showing the old material get the new one.
struct MaterialSwapInfo {
    std::shared_ptr<Engine::Material> m_OldMaterial;  // the material to replace
    std::shared_ptr<Engine::Material> m_NewMaterial;  // what replaces it

    static void DescribeFields(Engine::FieldTable<MaterialSwapInfo>& fields);
};

class MaterialSwapHandler : public Engine::Behaviour {
public:
    /// The replacements, applied in list order.
    std::vector<MaterialSwapInfo> m_MaterialSwapInfos;

    /// Swaps on every renderer of this node and its active children.
    void TryMaterialSwap();
    /// Walks the pairs in order: whenever the renderer's first material is a
    /// pair's old material it becomes the pair's new one, so later pairs see
    /// the result of earlier ones.
    void PerformMaterialSwap(Engine::Renderer* renderer) const;

    static void DescribeFields(Engine::FieldTable<MaterialSwapHandler>& fields);
};

}  // namespace Tamsel::Racing
