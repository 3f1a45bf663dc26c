/*
 * Fades an overlay renderer in while one chosen player's car is on the stretch and out again when
 * it leaves. Init gives the renderer its own material copy and hides it, and both events do
 * nothing until that copy exists. Trigger and the end event share the single tween m_Fade, each
 * killing the other's before starting its own. OnDestroy stops the tween, gives up the copy and
 * hands the original material back.
 */
#include "game/tracks/events/FadeMaterialTrackAttachedComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/VehicleComponent.h"

namespace RXN {

using Tamsel::Racing::TrackEffectComponent;
using Tamsel::Racing::TrackEffectEvent;

void FadeMaterialTrackAttachedComponent::DescribeFields(Engine::FieldTable<FadeMaterialTrackAttachedComponent>& f) {
    f.Field("_toFade", &FadeMaterialTrackAttachedComponent::_toFade);
    f.Field("_targetedPlayerID", &FadeMaterialTrackAttachedComponent::_targetedPlayerID);
    f.Field("_fadeInMax", &FadeMaterialTrackAttachedComponent::_fadeInMax);
    f.Field("_fadeDuration", &FadeMaterialTrackAttachedComponent::_fadeDuration);
    f.Field("_delayFadeStart", &FadeMaterialTrackAttachedComponent::_delayFadeStart);
    f.Field("_colorKey", &FadeMaterialTrackAttachedComponent::_colorKey);
}

void FadeMaterialTrackAttachedComponent::SetToFade(Engine::Renderer* renderer) { _toFade = renderer; }

void FadeMaterialTrackAttachedComponent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    Engine::Renderer* renderer = _toFade.get();
    if (renderer == nullptr) return;
    // The copy is made once. On a later Init the renderer already carries it, and reading
    // sharedMaterial then would lose the original that OnDestroy has to restore.
    if (!m_FadeMaterial) {
        // The overlay fades on a copy of its own, so other users of the material stay as they are.
        m_OriginalMaterial = renderer->sharedMaterial();
        if (!m_OriginalMaterial) return;
        auto* duplicator = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::MaterialDuplicator>();
        // The instance ID keeps this component's copy apart from those of others, and OnDestroy
        // builds the same string to delete it. Without the duplicator service the copy is a plain
        // one, owned by the shared pointers alone.
        m_FadeMaterial = duplicator != nullptr ? duplicator->DuplicateMaterial(m_OriginalMaterial,
                                                                               std::to_string(GetInstanceID()) + "Fade")
                                               : std::make_shared<Engine::Material>(*m_OriginalMaterial);
        renderer->setMaterial(m_FadeMaterial);
    }
    renderer->gameObject()->SetActive(false);
    SetColorKeyAlpha(0.0f);
}

// Reads the colour back first so that the red, green and blue set in the material survive and only
// the alpha changes.
void FadeMaterialTrackAttachedComponent::SetColorKeyAlpha(float alpha) {
    if (!m_FadeMaterial) return;
    Engine::Color colour = m_FadeMaterial->GetColor(_colorKey);
    colour.a = alpha;
    m_FadeMaterial->SetColor(_colorKey, colour);
}

void FadeMaterialTrackAttachedComponent::Reset() { SetColorKeyAlpha(0.0f); }

// The ID alone does not decide: a car that is not driven by a human is turned away even if its
// PlayerID equals the target.
bool FadeMaterialTrackAttachedComponent::IsTargetedCar(VehicleBase* vehicleBase) const {
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    return car != nullptr && car->IsHuman() && car->PlayerID() == _targetedPlayerID;
}

void FadeMaterialTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    Engine::Renderer* renderer = _toFade.get();
    if (!IsTargetedCar(vehicleBase) || renderer == nullptr || !m_FadeMaterial) return;
    renderer->gameObject()->SetActive(true);
    // A fade-out still running would deactivate the renderer on completion, in the middle of the
    // new fade-in.
    m_Fade.Kill();
    m_Fade = Engine::Tweening::DOFade(m_FadeMaterial.get(), _fadeInMax, _fadeDuration).SetDelay(_delayFadeStart);
}

void FadeMaterialTrackAttachedComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                          VehicleBase* vehicleBase) {
    Engine::Renderer* renderer = _toFade.get();
    if (!IsTargetedCar(vehicleBase) || renderer == nullptr || !m_FadeMaterial) return;
    // This also cancels a fade-in still waiting out _delayFadeStart, so a car that leaves early
    // does not make the overlay appear behind it. The fade-out itself has no delay.
    m_Fade.Kill();
    // The renderer can be destroyed before the fade ends, so the callback checks a reference
    // instead of keeping the raw pointer.
    Engine::Ref<Engine::Renderer> toHide = renderer;
    m_Fade = Engine::Tweening::DOFade(m_FadeMaterial.get(), 0.0f, _fadeDuration).OnComplete([toHide] {
        if (Engine::Renderer* r = toHide.get()) r->gameObject()->SetActive(false);
    });
}

void FadeMaterialTrackAttachedComponent::OnDestroy() {
    // The tween works on a raw pointer to the copy, so it must end before the copy is deleted and
    // released below.
    m_Fade.Kill();
    if (m_FadeMaterial) {
        auto* duplicator = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::MaterialDuplicator>();
        if (duplicator != nullptr) duplicator->DeleteGroupMaterial(std::to_string(GetInstanceID()) + "Fade");
        // Without this the renderer would be left holding the copy that has just been given up.
        if (Engine::Renderer* renderer = _toFade.get()) renderer->setMaterial(m_OriginalMaterial);
        m_FadeMaterial.reset();
    }
    TrackEffectComponent::OnDestroy();
}

}  // namespace RXN
