/*
 * Flashes a red and a blue vignette in turn by fading the alpha of their materials.
 * DuplicateMaterials comes first, because the fades act on the copies it makes. Showing and hiding
 * share one sequence, and each kills the running one before building its own. CleanUp ends the
 * sequence and lets go of the copies.
 */
#include "game/rendering/PoliceSirenVignettesHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/rendering/VignetteCircles.h"

namespace Tamsel::Racing {

namespace {

// Fading the shared material itself would change every renderer that uses it, so this one gets its
// own copy. Null when there is no renderer or material.
std::shared_ptr<Engine::Material> CopyInto(Engine::Renderer* renderer) {
    if (renderer == nullptr || !renderer->sharedMaterial()) return nullptr;
    auto copy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
    renderer->setSharedMaterial(copy);
    return copy;
}

}  // namespace

void PoliceSirenVignettesHandler::DuplicateMaterials() {
    m_RedMaterialCopy = CopyInto(m_RedMeshRenderer.get());
    m_BlueMaterialCopy = CopyInto(m_BlueMeshRenderer.get());
}

void PoliceSirenVignettesHandler::DestroyMaterials() {
    m_RedMaterialCopy.reset();
    m_BlueMaterialCopy.reset();
}

void PoliceSirenVignettesHandler::ShowPoliceSirenCameraVignette() {
    VignetteCircles::SetColorAlpha(m_RedMaterialCopy.get(), "_Color", MIN_ALPHA);
    VignetteCircles::SetColorAlpha(m_BlueMaterialCopy.get(), "_Color", MIN_ALPHA);
    m_PoliceSirenSequence.Kill();
    m_PoliceSirenSequence = Engine::Tweening::Tweens::NewSequence();
    for (Engine::Material* side : {m_RedMaterialCopy.get(), m_BlueMaterialCopy.get()}) {
        if (side == nullptr) {
            // Stands in for the missing side's fade up and down, so the other side keeps its
            // rhythm: a full round is four toggle durations either way.
            m_PoliceSirenSequence.AppendInterval(2.0f * TOGGLE_EACH_SIDE_DURATION);
            continue;
        }
        m_PoliceSirenSequence.Append(Engine::Tweening::DOFade(side, MAX_ALPHA, TOGGLE_EACH_SIDE_DURATION));
        m_PoliceSirenSequence.Append(Engine::Tweening::DOFade(side, MIN_ALPHA, TOGGLE_EACH_SIDE_DURATION));
    }
    // Repeats without end, until hiding, cleaning up or another show kills it.
    m_PoliceSirenSequence.SetLoops(-1);
}

void PoliceSirenVignettesHandler::HidePoliceSirenCameraVignette() {
    // The loop has to end first, or it would go on writing the alphas that the fades below bring
    // down. Joined, both fades run together and take one toggle duration.
    m_PoliceSirenSequence.Kill();
    m_PoliceSirenSequence = Engine::Tweening::Tweens::NewSequence();
    if (Engine::Material* blue = m_BlueMaterialCopy.get())
        m_PoliceSirenSequence.Join(Engine::Tweening::DOFade(blue, MIN_ALPHA, TOGGLE_EACH_SIDE_DURATION));
    if (Engine::Material* red = m_RedMaterialCopy.get())
        m_PoliceSirenSequence.Join(Engine::Tweening::DOFade(red, MIN_ALPHA, TOGGLE_EACH_SIDE_DURATION));
}

void PoliceSirenVignettesHandler::CleanUp() {
    // Killed before the copies are released, because the fades were given plain pointers to them.
    m_PoliceSirenSequence.Kill();
    m_PoliceSirenSequence = {};
    DestroyMaterials();
}

void PoliceSirenVignettesHandler::DescribeFields(Engine::FieldTable<PoliceSirenVignettesHandler>& fields) {
    fields.Field("m_RedMeshRenderer", &PoliceSirenVignettesHandler::m_RedMeshRenderer);
    fields.Field("m_BlueMeshRenderer", &PoliceSirenVignettesHandler::m_BlueMeshRenderer);
}

}  // namespace Tamsel::Racing
