/*
 * Runs a load chain: Start requests the asset, OnLoaded instantiates it, and the instantiation
 * callback parents the node, passes the load handle on and starts the mesh optimizer. OnDestroy
 * ends the chain by unloading the handle if one was obtained.
 */
#include "game/rendering/TierVisualPreview.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

void TierVisualPreview::DescribeFields(Engine::FieldTable<TierVisualPreview>& fields) {
    fields.Field("m_AssetKey", &TierVisualPreview::m_AssetKey);
}

void TierVisualPreview::Start() {
    m_Handle = AssetLoaderExtension::Load(
        this, m_AssetKey,
        AssetLoader::HandleCallback(this, [this](Tamsel::Assets::IAssetHandle<Engine::GameObject>&) { OnLoaded(); }));
}

void TierVisualPreview::OnLoaded() {
    AssetLoaderExtension::InstantiateAssetAsync(this, m_Handle, [this](Engine::GameObject* node, const auto&) {
        if (node == nullptr) return;
        node->transform()->SetParent(transform(), false);
        auto* visual = node->GetComponent<AssetVisual>();
        // Without an AssetVisual the node stays parented here, but Visual() keeps returning null
        // and no tier is set up.
        if (visual == nullptr) return;
        m_Visual = visual;
        visual->TransferAssetHandlerReference(m_Handle);
        std::vector<VisualOptimizer::TrackDefinition> tiers;
        if (const auto* definitions = Tiers::TierManager::GetRacingMeshDefinitions())
            for (const auto& definition : *definitions) tiers.push_back(definition.Definition);
        // Covers both a missing definition list and an empty one, so Initialize gets at least one
        // tier.
        if (tiers.empty()) tiers.push_back(VisualOptimizer::TrackDefinition::Mid);
        if (auto* optimizer = visual->GetFirstAssetOfBaseType<VisualOptimizer>()) optimizer->Initialize(tiers);
    });
}

void TierVisualPreview::OnDestroy() {
    if (m_Handle != nullptr) AssetLoaderExtension::Unload(this, m_Handle);
}

}  // namespace Tamsel::Racing
