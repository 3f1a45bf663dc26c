/*
 * Exchanges shared materials over a scene subtree: TryMaterialSwap collects the renderers and
 * hands each to PerformMaterialSwap, which compares material pointers with the list registered in
 * DescribeFields.
 */
#include "game/framework/rendering/MaterialSwapHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

void MaterialSwapInfo::DescribeFields(Engine::FieldTable<MaterialSwapInfo>& fields) {
    fields.Field("m_OldMaterial", &MaterialSwapInfo::m_OldMaterial);
    fields.Field("m_NewMaterial", &MaterialSwapInfo::m_NewMaterial);
}

void MaterialSwapHandler::DescribeFields(Engine::FieldTable<MaterialSwapHandler>& fields) {
    fields.Field("m_MaterialSwapInfos", &MaterialSwapHandler::m_MaterialSwapInfos);
}

void MaterialSwapHandler::TryMaterialSwap() {
    for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>()) PerformMaterialSwap(renderer);
}

void MaterialSwapHandler::PerformMaterialSwap(Engine::Renderer* renderer) const {
    if (renderer == nullptr) return;
    for (const MaterialSwapInfo& info : m_MaterialSwapInfos) {
        // Read again for each pair because the previous pair may have changed it: with A to B
        // followed by B to A, a renderer showing A ends on A.
        std::shared_ptr<Engine::Material> current = renderer->sharedMaterial();
        if (current && current == info.m_OldMaterial) renderer->setSharedMaterial(info.m_NewMaterial);
    }
}

}  // namespace Tamsel::Racing
