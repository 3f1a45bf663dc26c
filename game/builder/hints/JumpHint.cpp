/*
 * Places an arrow by moving its own transform to the landing point and scaling a container to
 * cover the gap. Initialize has to come first, because SetPosition measures and stretches from the
 * scale it records, and colour and tiling go to the material copy it makes. SetColor and the fade
 * share m_HintColor, which UpdateRendererColor passes on to that copy.
 */
#include "game/builder/hints/JumpHint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Racing {

namespace {

// Lengths up to this count as zero, which keeps both divisions in SetPosition away from a zero
// divisor.
constexpr float kArrowNearlyZero = 0.00001f;

}  // namespace

void JumpHint::Initialize() {
    // Must be read while the container is unstretched: this scale is the base for every later
    // reset and stretch.
    if (Engine::Transform* container = m_HintContainer.get()) m_ContainerInitialScale = container->localScale();
    if (Engine::MeshRenderer* renderer = m_JumpHintRenderer.get()) {
        if (const std::shared_ptr<Engine::Material> shared = renderer->sharedMaterial()) {
            // Without a copy, colour and tiling would change for everything else drawn with the
            // shared material.
            m_DuplicatedMaterial = std::make_shared<Engine::Material>(*shared);
            renderer->setSharedMaterial(m_DuplicatedMaterial);
        }
        renderer->setEnabled(false);
    }
}

void JumpHint::Cleanup() {
    if (m_FadeTweener) m_FadeTweener.Kill();
    m_FadeTweener = {};
    m_DuplicatedMaterial.reset();
}

// Replaces the alpha too. While a fade runs, its next step writes the alpha again and the new red,
// green and blue stay.
void JumpHint::SetColor(Engine::Color lineColor) {
    m_HintColor = lineColor;
    UpdateRendererColor();
}

void JumpHint::UpdateRendererColor() {
    if (m_DuplicatedMaterial) m_DuplicatedMaterial->SetColor("_Color", m_HintColor);
}

void JumpHint::ResetHint(bool disableHint) {
    if (Engine::Transform* container = m_HintContainer.get()) container->setLocalScale(m_ContainerInitialScale);
    if (disableHint)
        if (Engine::MeshRenderer* renderer = m_JumpHintRenderer.get()) renderer->setEnabled(false);
}

bool JumpHint::IsActivated() const {
    const Engine::MeshRenderer* renderer = m_JumpHintRenderer.get();
    return renderer != nullptr && renderer->enabled() && renderer->gameObject()->activeInHierarchy();
}

// Without a transition the renderer switches at once and the alpha is untouched. A fade in starts
// from 0, while a fade out starts from the current alpha, so an arrow only 0.4 visible goes from
// 0.4 to 0 without flashing up. The renderer stays on until the fade out completes.
void JumpHint::SetHintActiveStatus(bool status, bool fadeTransition) {
    Engine::MeshRenderer* renderer = m_JumpHintRenderer.get();
    if (!fadeTransition) {
        if (renderer != nullptr) renderer->setEnabled(status);
        return;
    }
    if (status) {
        if (renderer != nullptr) renderer->setEnabled(true);
        FadeTransitionHint(0.0f, 1.0f, false);
    } else {
        FadeTransitionHint(m_HintColor.a, 0.0f, true);
    }
}

void JumpHint::FadeTransitionHint(float initialValue, float endValue, bool turnOffAtEnd) {
    // The start value is written and shown before the tween exists, because the tween reads its
    // starting point from m_HintColor.
    m_HintColor.a = initialValue;
    UpdateRendererColor();
    if (m_FadeTweener) m_FadeTweener.Kill();
    // The callbacks can outlive the hint, so they hold a reference they can test instead of a bare
    // this.
    Engine::Ref<JumpHint> self(this);
    m_FadeTweener = Engine::Tweening::Tweens::To<float>([self] { return self ? self->m_HintColor.a : 0.0f; },
                                                        [self](float alpha) {
                                                            if (!self) return;
                                                            self->m_HintColor.a = alpha;
                                                            self->UpdateRendererColor();
                                                        },
                                                        endValue, FADE_DURATION)
                        .OnComplete([self, turnOffAtEnd] {
                            if (!self || !turnOffAtEnd) return;
                            if (Engine::MeshRenderer* renderer = self->m_JumpHintRenderer.get())
                                renderer->setEnabled(false);
                        });
}

void JumpHint::SetPosition(Engine::Vector3 startPosition, Engine::Vector3 endPosition, bool fadeIn) {
    // Asked before the renderer is switched on below; an arrow already showing moves without
    // fading in again.
    const bool fade = fadeIn && !IsActivated();
    // The tail must be measured at the first scale. Left stretched from the last call, it would
    // give too long an arrow and too small a factor.
    ResetHint(false);
    SetHintActiveStatus(true, fade);
    transform()->setPosition(endPosition);
    const Engine::Vector3 towards = endPosition - startPosition;
    const float distance = towards.magnitude();
    // When both points coincide there is no direction, and the arrow keeps its former facing.
    if (distance > kArrowNearlyZero) transform()->setForward(towards / distance);
    const Engine::Transform* tail = m_TailEndAnchor.get();
    // The tail's reach at the first scale: the container was just reset.
    const float arrowLength =
        tail != nullptr ? Engine::Vector3::Distance(transform()->position(), tail->position()) : 0.0f;
    // A gap of 12 with an arrow 4 long gives 3: y and z of the container grow threefold, x keeps
    // its width, and the texture tiling becomes 3 so the pattern is not drawn out. A missing tail
    // or one without length gives 1.
    const float k = arrowLength > kArrowNearlyZero ? distance / arrowLength : 1.0f;
    if (Engine::Transform* container = m_HintContainer.get())
        container->setLocalScale(
            {m_ContainerInitialScale.x, k * m_ContainerInitialScale.y, k * m_ContainerInitialScale.z});
    if (m_DuplicatedMaterial) m_DuplicatedMaterial->SetFloat(SHADER_X_TILING_KEY, k);
}

void JumpHint::DescribeFields(Engine::FieldTable<JumpHint>& fields) {
    fields.Field("m_JumpHintRenderer", &JumpHint::m_JumpHintRenderer);
    fields.Field("m_HintContainer", &JumpHint::m_HintContainer);
    fields.Field("m_TailEndAnchor", &JumpHint::m_TailEndAnchor);
    fields.Field("m_HintColor", &JumpHint::m_HintColor);
}

}  // namespace Tamsel::Racing
