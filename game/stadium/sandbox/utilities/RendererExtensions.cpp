/*
 * Edits a renderer's material list and switches a material between opaque and alpha-blended
 * drawing. The list functions copy the current materials into a static scratch vector, change it
 * there and hand the renderer a fresh vector. SetTransparency writes the same two blend values
 * that IsTransparent reads, so the second reports what the first has set.
 */
#include "game/stadium/sandbox/utilities/RendererExtensions.h"

#include <algorithm>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"

namespace KOVA {

namespace {

using Keys = ShaderConstants::CommonKeys;

constexpr int kBlendOne = 1;
constexpr int kBlendZero = 0;
constexpr int kBlendSourceAlpha = 5;
constexpr int kBlendOneMinusSourceAlpha = 10;
constexpr int kGeometryQueue = 2000;
constexpr int kTransparentQueue = 3000;
constexpr int kLastOpaqueQueue = 2449;
constexpr int kFirstTransparentQueue = 2450;

std::vector<RendererExtensions::MaterialPtr>& SharedMaterialScratch() {
    static std::vector<RendererExtensions::MaterialPtr> s_SharedMaterials = [] {
        std::vector<RendererExtensions::MaterialPtr> list;
        // Only a starting capacity; the list grows when a renderer has more materials.
        list.reserve(2);
        return list;
    }();
    return s_SharedMaterials;
}

}  // namespace

void RendererExtensions::AddMaterials(Engine::Renderer& renderer, std::span<const MaterialPtr> materials) {
    auto& scratch = SharedMaterialScratch();
    scratch.assign(renderer.sharedMaterials().begin(), renderer.sharedMaterials().end());
    // The search also covers materials appended earlier in this loop, so a repeated argument is
    // added once: a renderer with A, given B, A, B, ends up with A, B.
    for (const MaterialPtr& material : materials)
        if (std::find(scratch.begin(), scratch.end(), material) == scratch.end()) scratch.push_back(material);
    renderer.setSharedMaterials(std::vector<MaterialPtr>(scratch.begin(), scratch.end()));
    // Drops the shared pointers as well; left in the static list, they would keep the materials
    // alive after the renderer let them go.
    scratch.clear();
}

void RendererExtensions::RemoveMaterials(Engine::Renderer& renderer, std::span<const MaterialPtr> materials) {
    auto& scratch = SharedMaterialScratch();
    scratch.assign(renderer.sharedMaterials().begin(), renderer.sharedMaterials().end());
    for (const MaterialPtr& material : materials) {
        const auto found = std::find(scratch.begin(), scratch.end(), material);
        // One entry goes per request, and a material not found is ignored. From A, B, A, asking
        // for A leaves B, A; asking for A twice leaves B.
        if (found != scratch.end()) scratch.erase(found);
    }
    renderer.setSharedMaterials(std::vector<MaterialPtr>(scratch.begin(), scratch.end()));
    scratch.clear();
}

bool RendererExtensions::IsTransparent(const Engine::Material& material) {
    // Any pair other than one and zero counts, so a material blending with one and one is reported
    // as transparent too.
    return material.GetInt(Keys::SOURCE_BLEND) != kBlendOne || material.GetInt(Keys::DESTINATION_BLEND) != kBlendZero;
}

void RendererExtensions::SetTransparency(Engine::Material& material, bool transparent) {
    if (transparent) {
        material.SetOverrideTag(Keys::RENDER_TYPE, Keys::TRANSPARENT_RENDER_TYPE);
        material.SetInt(Keys::SOURCE_BLEND, kBlendSourceAlpha);
        material.SetInt(Keys::DESTINATION_BLEND, kBlendOneMinusSourceAlpha);
        // Moves the queue only if it is still in the opaque range, so a custom transparent queue
        // such as 3100 survives.
        if (material.renderQueue() <= kLastOpaqueQueue) material.setRenderQueue(kTransparentQueue);
    } else {
        material.SetOverrideTag(Keys::RENDER_TYPE, Keys::OPAQUE_RENDER_TYPE);
        material.SetInt(Keys::SOURCE_BLEND, kBlendOne);
        material.SetInt(Keys::DESTINATION_BLEND, kBlendZero);
        // The mirror case: 3000 goes back to 2000, while a custom opaque queue such as 2100 is
        // kept. Switching to transparent and back therefore turns 2100 into 2000.
        if (material.renderQueue() > kFirstTransparentQueue) material.setRenderQueue(kGeometryQueue);
    }
}

}  // namespace KOVA
