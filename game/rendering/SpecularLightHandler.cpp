/*
 * Initialize records the anchor's rest angles, publishes the sky cube and starts the sway; Update
 * then applies the linked light sources on each call. The sway is a chain of two tweens: Animate
 * turns the anchor from rest to one limit, and its completion callback starts the endless loop
 * between both limits. Both share one tween handle, so CleanUp stops whichever is running.
 */
#include "game/rendering/SpecularLightHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "game/rendering/SpecularLightSource.h"

namespace Tamsel::Racing {

void SpecularLightHandler::DescribeFields(Engine::FieldTable<SpecularLightHandler>& fields) {
    fields.Field("m_LightSpecularLightSources", &SpecularLightHandler::m_LightSpecularLightSources);
    fields.Field("m_UpdateSkyBox", &SpecularLightHandler::m_UpdateSkyBox);
    fields.Field("m_SkyBox", &SpecularLightHandler::m_SkyBox);
    fields.Field("m_AnimateLights", &SpecularLightHandler::m_AnimateLights);
    fields.Field("m_AnimationAnchor", &SpecularLightHandler::m_AnimationAnchor);
    fields.Field("m_AnimationDuration", &SpecularLightHandler::m_AnimationDuration);
    fields.Field("m_MinAngle", &SpecularLightHandler::m_MinAngle);
    fields.Field("m_MaxAngle", &SpecularLightHandler::m_MaxAngle);
}

void SpecularLightHandler::SetAnimationAnchor(Engine::Transform* anchor) { m_AnimationAnchor = anchor; }

void SpecularLightHandler::SetSkyBox(std::shared_ptr<Engine::Cubemap> skyBox, bool update) {
    m_SkyBox = std::move(skyBox);
    m_UpdateSkyBox = update;
}

void SpecularLightHandler::Initialize() {
    if (Engine::Transform* anchor = m_AnimationAnchor.get()) {
        m_IntitalEulers = anchor->localEulerAngles();
        // The limits are offsets from the rest pose, so a rest y of 30 with the default angles
        // gives 45 and 15.
        m_MaxEulers = m_IntitalEulers + Engine::Vector3(0.0f, m_MaxAngle, 0.0f);
        m_MinEulers = m_IntitalEulers + Engine::Vector3(0.0f, m_MinAngle, 0.0f);
    }
    UpdateSkyBox();
    Animate();
}

void SpecularLightHandler::UpdateSkyBox() {
    // SetSkyBox only stores its arguments, so a cube set after Initialize is not published until
    // this is called again.
    if (m_UpdateSkyBox && m_SkyBox != nullptr) Engine::Shader::SetGlobalTexture("_SkyCube", m_SkyBox);
}

Engine::Tweening::Tween SpecularLightHandler::RotateAnchor(Engine::Vector3 eulers, float duration) {
    using namespace Engine::Tweening;
    // The callbacks hold their own reference and test it on each call, as the anchor may go away
    // while the tween runs.
    Engine::Ref<Engine::Transform> target = m_AnimationAnchor;
    return Tweens::ToRotation(
               [target] { return target.get() != nullptr ? target->localRotation() : Engine::Quaternion::identity; },
               [target](Engine::Quaternion q) {
                   if (target.get() != nullptr) target->setLocalRotation(q);
               },
               eulers, duration)
        .SetEase(Ease::Linear)
        .SetTarget(static_cast<const Engine::Object*>(this));
}

void SpecularLightHandler::Animate() {
    if (m_AnimationAnchor.get() == nullptr || !m_AnimateLights) return;
    m_AnimationTween.Kill();
    // Half the duration keeps the speed even when the limits are symmetric: by default 15 degrees
    // in 2.5 seconds, then 30 degrees in 5.
    m_AnimationTween = RotateAnchor(m_MaxEulers, m_AnimationDuration * 0.5f).OnComplete([this] { LoopAnimate(); });
}

void SpecularLightHandler::LoopAnimate() {
    if (m_AnimationAnchor.get() == nullptr) return;
    m_AnimationTween = RotateAnchor(m_MinEulers, m_AnimationDuration).SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

void SpecularLightHandler::Update() {
    // Sources with the same index write the same keys, so the later one in the list wins.
    for (const Engine::Ref<SpecularLightSource>& source : m_LightSpecularLightSources)
        if (source.get() != nullptr) source->Apply();
}

}  // namespace Tamsel::Racing
