/*
 * Plays a hand that swipes between two end markers by chaining scale, move, turn and fade tweens.
 * Initialize gives the renderers their own materials and shrinks the hand to nothing, so it
 * belongs before ShowHint, whose opening sequence grows the hand, taps and swipes right once. The
 * last callback of that sequence builds a second one from two AppendSwipe calls, which repeats
 * until StopHint kills both and reverts the materials. Tweens and callbacks hold engine references
 * and test them at each use, so they do nothing once their target is gone.
 */
#include "game/builder/hints/SwipeHint.h"

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/builder/hints/HandHint.h"
#include "game/builder/hints/ScaleTweens.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void SwipeHint::Initialize() {
    // Without the duplicator service the renderers keep their shared materials and queue, but the
    // hand is still shrunk below.
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const Engine::Ref<Engine::Renderer>& renderer : m_RenderersToDuplicate) {
            if (renderer.get() == nullptr) continue;
            duplicator->DuplicateRendererMaterials(renderer.get());
            // The queue is set after the duplication so that it lands on the copies; the other
            // order would change materials that other objects may share.
            for (const std::shared_ptr<Engine::Material>& material : renderer->sharedMaterials())
                HandHint::SetMaterialRenderQueue(material.get());
        }
    if (Engine::Transform* hand = m_HandTransform.get()) hand->setLocalScale(Engine::Vector3::zero);
}

// The material is looked up again at each read and write, so the fade follows the renderer if its
// material is swapped meanwhile. Only alpha is written; the colour read just before keeps its
// other channels.
Engine::Tweening::Tween SwipeHint::Fade(float alpha) const {
    Engine::Ref<Engine::Renderer> renderer = m_HandRenderer;
    auto material = [renderer]() -> Engine::Material* { return renderer ? renderer->sharedMaterial().get() : nullptr; };
    return Engine::Tweening::Tweens::To<float>(
        [material] { return material() != nullptr ? material()->color().a : 0.0f; },
        [material](float value) {
            if (Engine::Material* m = material()) {
                Engine::Color c = m->color();
                c.a = value;
                m->setColor(c);
            }
        },
        alpha, FADE_DURATION);
}

// The target is read once, when the tween is built, so moving the marker later does not bend a
// running swipe. Both positions are local: the hand meets the marker only if the two share a
// parent space. A missing marker sends the hand to the local origin.
Engine::Tweening::Tween SwipeHint::MoveTo(const Engine::Transform* end, float duration) const {
    Engine::Ref<Engine::Transform> hand = m_HandTransform;
    const Engine::Vector3 target = end != nullptr ? end->localPosition() : Engine::Vector3::zero;
    return Engine::Tweening::Tweens::To<Engine::Vector3>(
        [hand] { return hand ? hand->localPosition() : Engine::Vector3::zero; },
        [hand](Engine::Vector3 value) {
            if (hand) hand->setLocalPosition(value);
        },
        target, duration);
}

Engine::Tweening::Tween SwipeHint::TurnTo(Engine::Vector3 angles, float duration) const {
    Engine::Ref<Engine::Transform> hand = m_HandTransform;
    return Engine::Tweening::Tweens::ToRotation(
        [hand] { return hand ? hand->localRotation() : Engine::Quaternion::identity; },
        [hand](Engine::Quaternion value) {
            if (hand) hand->setLocalRotation(value);
        },
        angles, duration);
}

void SwipeHint::StartParticles() const {
    if (Engine::ParticleSystem* particles = m_Particles.get()) particles->Play();
}

void SwipeHint::StopParticles() const {
    if (Engine::ParticleSystem* particles = m_Particles.get()) particles->Stop();
}

void SwipeHint::AppendSwipe(Engine::Tweening::Sequence& sequence, const Engine::Transform* end,
                            Engine::Vector3 angles) const {
    Engine::Ref<SwipeHint> self(const_cast<SwipeHint*>(this));
    sequence.AppendInterval(1.0f)
        .AppendCallback([self] {
            if (self) self->StartParticles();
        })
        .Append(Fade(1.0f))
        .Append(MoveTo(end, 2.0f))
        .Join(TurnTo(angles, 2.0f))
        .Append(Fade(0.0f))
        .AppendCallback([self] {
            if (self) self->StopParticles();
        });
}

void SwipeHint::ShowHint() {
    // Both sequences drive the same transform and material, so a restart must end the old ones
    // before it builds anything.
    if (m_ShowSequence) m_ShowSequence.Kill();
    if (m_LoopSequence) m_LoopSequence.Kill();
    // Emptying the handle makes IsLooping false until the first right swipe is over.
    m_LoopSequence = {};
    Engine::Ref<SwipeHint> self(this);
    m_ShowSequence =
        Engine::Tweening::Tweens::NewSequence()
            .Append(HintTweens::ScaleTo(m_HandTransform.get(), 1.0f, 1.0f).SetEase(Engine::Tweening::Ease::OutBounce))
            .AppendCallback([self] {
                if (self && self->m_HandAnimator.get() != nullptr) self->m_HandAnimator->SetTrigger("HandHint_Tap");
            })
            .AppendInterval(1.0f)
            .AppendCallback([self] {
                if (self) self->StartParticles();
            })
            .Append(MoveTo(m_RightEnd.get(), 1.0f))
            .Join(TurnTo(RIGHT_SWIPE_ORIENTATION, 2.0f))
            .Append(Fade(0.0f))
            .AppendCallback([self] {
                if (!self) return;
                self->StopParticles();
                self->m_LoopSequence = Engine::Tweening::Tweens::NewSequence();
                // Left comes first because the opening swipe left the hand at the right end. The
                // second swipe brings it back there, so each 8-second round ends where the next
                // begins.
                self->AppendSwipe(self->m_LoopSequence, self->m_LeftEnd.get(), LEFT_SWIPE_ORIENTATION);
                self->AppendSwipe(self->m_LoopSequence, self->m_RightEnd.get(), RIGHT_SWIPE_ORIENTATION);
                self->m_LoopSequence.SetLoops(-1);
            });
}

void SwipeHint::StopHint() {
    // Killing a sequence can skip its own particle-stopping callback, so the trail is stopped
    // directly.
    StopParticles();
    if (m_ShowSequence) m_ShowSequence.Kill();
    if (m_LoopSequence) m_LoopSequence.Kill();
    // The handles are emptied as well as killed, since IsLooping reads the loop handle.
    m_ShowSequence = {};
    m_LoopSequence = {};
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const Engine::Ref<Engine::Renderer>& renderer : m_RenderersToDuplicate)
            if (renderer.get() != nullptr) duplicator->RevertRenderer(renderer.get());
}

// The two sequences are left out: they are runtime state that ShowHint creates.
void SwipeHint::DescribeFields(Engine::FieldTable<SwipeHint>& fields) {
    fields.Field("m_HandAnimator", &SwipeHint::m_HandAnimator);
    fields.Field("m_HandTransform", &SwipeHint::m_HandTransform);
    fields.Field("m_LeftEnd", &SwipeHint::m_LeftEnd);
    fields.Field("m_RightEnd", &SwipeHint::m_RightEnd);
    fields.Field("m_Particles", &SwipeHint::m_Particles);
    fields.Field("m_RenderersToDuplicate", &SwipeHint::m_RenderersToDuplicate);
    fields.Field("m_HandRenderer", &SwipeHint::m_HandRenderer);
}

}  // namespace Tamsel::Racing
