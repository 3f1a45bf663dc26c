/*
 * Runs showing and hiding as one sequence held in m_Tweener: both end the previous sequence and
 * build a new one through Fade. Initialize has to run first for the duplicator's copies to be
 * used; without them OverlayMaterial falls back to the renderer's own copy. HideOverlay adds the
 * deactivation to that same sequence, so ending the sequence also drops a deactivation still
 * pending.
 */
#include "game/framework/effects/Overlay.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void Overlay::DescribeFields(Engine::FieldTable<Overlay>& f) {
    f.Field("m_OverlayRenderer", &Overlay::m_OverlayRenderer);
    f.Field("m_DirectionalLight", &Overlay::m_DirectionalLight);
}

void Overlay::Initialize() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->DuplicateRendererMaterials(m_OverlayRenderer.get());
}

// The choice is made anew on each call, since Initialize and CleanUp change which material the
// renderer holds.
Engine::Material* Overlay::OverlayMaterial() {
    Engine::Renderer* renderer = m_OverlayRenderer.get();
    if (renderer == nullptr) return nullptr;
    const auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator != nullptr && duplicator->HasDuplicates(renderer)) return renderer->sharedMaterial().get();
    return renderer->material().get();
}

void Overlay::Fade(float alpha, float duration, Engine::Vector3 lightRotation) {
    m_Tweener = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    // Without a material an interval of the same length stands in, so the light's turn still has a
    // step to join and a hide still waits the full duration before its callback.
    if (Engine::Material* material = OverlayMaterial())
        m_Tweener.Append(Engine::Tweening::DOFade(material, alpha, duration));
    else
        m_Tweener.AppendInterval(duration);
    if (Engine::Transform* light = m_DirectionalLight.get())
        m_Tweener.Join(
            Engine::Tweening::DOLocalRotate(light, lightRotation, duration, Engine::Tweening::RotateMode::Fast));
}

void Overlay::ShowOverlay(float duration) {
    TweenUtility::Destroy(m_Tweener, false);
    Engine::Renderer* renderer = m_OverlayRenderer.get();
    if (renderer == nullptr) return;
    renderer->gameObject()->SetActive(true);
    if (Engine::Material* material = OverlayMaterial()) {
        // Only the alpha is changed, and each show starts from clear: one called while a hide
        // stands at alpha 0.4 drops to 0, then rises to 0.75.
        Engine::Color color = material->color();
        color.a = 0.0f;
        material->setColor(color);
    }
    Fade(MAX_OVERLAY, duration, ROTATION_CAMERA_OVERLAY_SHOWN);
}

void Overlay::HideOverlay(float duration) {
    TweenUtility::Destroy(m_Tweener, false);
    if (m_OverlayRenderer.get() == nullptr) return;
    Fade(0.0f, duration, ROTATION_CAMERA_OVERLAY_HIDDEN);
    // The node goes only once the fade has completed.
    m_Tweener.AppendCallback([this] { HideSceneNode(); });
}

void Overlay::HideSceneNode() {
    if (Engine::Renderer* renderer = m_OverlayRenderer.get()) renderer->gameObject()->SetActive(false);
}

void Overlay::CleanUp() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->RevertRenderer(m_OverlayRenderer.get());
}

// The hide callback captures this, so the sequence must not outlive the component.
void Overlay::OnDestroy() { TweenUtility::Destroy(m_Tweener, false); }

}  // namespace Tamsel::Racing
