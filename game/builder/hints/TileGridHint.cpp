/*
 * Switches and recolours one highlight, keeping the material found at Initialize apart from the
 * colour copy shown now, so that new copies start from the untinted source.
 */
#include "game/builder/hints/TileGridHint.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

void TileGridHint::Initialize() {
    // Must run before the first UpdateDuplicatedMaterial, which replaces the renderer's shared
    // material; a later read would record a tinted copy as the source.
    if (Engine::Renderer* renderer = m_Renderer.get()) m_OriginalMaterial = renderer->sharedMaterial();
}

void TileGridHint::CleanUp() { m_DuplicatedMaterial.reset(); }

void TileGridHint::SetActivated(bool isActivated, int associatedTileIndex) {
    // Both values are stored even without a renderer, because the pool tells free highlights from
    // used ones by them.
    m_IsActivated = isActivated;
    m_AssociatedTileIndex = associatedTileIndex;
    if (Engine::Renderer* renderer = m_Renderer.get()) renderer->setEnabled(isActivated);
}

std::shared_ptr<Engine::Material> TileGridHint::GetNewDuplicatedMaterial() const {
    return m_OriginalMaterial ? std::make_shared<Engine::Material>(*m_OriginalMaterial) : nullptr;
}

void TileGridHint::ChangeShaderProperties(Engine::Material* material, Engine::Color mainColor) {
    if (material != nullptr) material->SetColor("_Color", mainColor);
}

void TileGridHint::UpdateDuplicatedMaterial(std::shared_ptr<Engine::Material> newMaterial) {
    m_DuplicatedMaterial = std::move(newMaterial);
    // A null copy brings the source material back instead of leaving the renderer without one.
    if (Engine::Renderer* renderer = m_Renderer.get())
        renderer->setSharedMaterial(m_DuplicatedMaterial ? m_DuplicatedMaterial : m_OriginalMaterial);
}

void TileGridHint::DescribeFields(Engine::FieldTable<TileGridHint>& fields) {
    fields.Field("m_Renderer", &TileGridHint::m_Renderer);
}

}  // namespace Tamsel::Racing
