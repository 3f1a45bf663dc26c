/*
 * Swaps a token renderer's material for a private copy, writes the cut-off range and fill to that
 * copy, and puts the source material back on clean-up. SetRatio has no effect until Initialize has
 * succeeded.
 */
#include "game/menus/PodiumTokenTemplate.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

void PodiumTokenTemplate::DescribeFields(Engine::FieldTable<PodiumTokenTemplate>& f) {
    f.Field("m_TokenRenderer", &PodiumTokenTemplate::m_TokenRenderer);
}

void PodiumTokenTemplate::Initialize(float minCutoff, float maxCutoff) {
    Engine::Renderer* renderer = m_TokenRenderer.get();
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
    // The copy is made once; calling again only changes the range, so the source is never mistaken
    // for the copy.
    if (m_DuplicatedMaterial == nullptr) {
        m_SourceMaterial = renderer->sharedMaterial();
        m_DuplicatedMaterial = std::make_shared<Engine::Material>(*m_SourceMaterial);
        renderer->setSharedMaterial(m_DuplicatedMaterial);
    }
    m_DuplicatedMaterial->SetVector(CUTOFF_RANGE, {minCutoff, maxCutoff, 0.0f, 0.0f});
    m_Initialized = true;
}

void PodiumTokenTemplate::SetRatio(float ratio) {
    if (m_Initialized && m_DuplicatedMaterial != nullptr) m_DuplicatedMaterial->SetFloat(CUTOFF, ratio);
}

void PodiumTokenTemplate::CleanUp() {
    if (m_DuplicatedMaterial == nullptr) return;
    // The source goes back only if the renderer still holds the copy, and before the copy is
    // destroyed, so the renderer is not left with a destroyed material.
    if (Engine::Renderer* renderer = m_TokenRenderer.get();
        renderer != nullptr && renderer->sharedMaterial() == m_DuplicatedMaterial)
        renderer->setSharedMaterial(m_SourceMaterial);
    Engine::Object::Destroy(m_DuplicatedMaterial.get());
    m_DuplicatedMaterial.reset();
    m_SourceMaterial.reset();
    m_Initialized = false;
}

}  // namespace Tamsel::Racing
