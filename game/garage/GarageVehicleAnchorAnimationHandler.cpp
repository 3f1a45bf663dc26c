/*
 * Shows and hides a slot's car by switching its anchor's object, with particles and a bounce in
 * height on request. Initialize hands in the anchor, ShowVehicle and HideVehicle act on it, and
 * CleanUp lets it go. One tween is held at a time, and a new show kills the last one first.
 */
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

void GarageVehicleAnchorAnimationHandler::Initialize(Engine::Transform* vehicleAnchor) {
    m_VehicleAnchor = vehicleAnchor;
}

void GarageVehicleAnchorAnimationHandler::ShowVehicle(bool withAnimation) {
    m_SpawnAnimationSequence.Kill();
    for (const auto& particles : m_SpawnCarParticles)
        if (Engine::ParticleSystem* system = particles.get()) system->Play();
    Engine::Transform* anchor = m_VehicleAnchor.get();
    // The particles have been started by now, so they play even without an anchor.
    if (anchor == nullptr) return;
    anchor->gameObject()->SetActive(true);
    if (!withAnimation) return;
    const Engine::Vector3 scale = anchor->localScale();
    // Flattened at once and not by the tween, so the car stays flat through the delay. An anchor
    // at {0.8, 0.8, 0.8} goes to {0.8, 0, 0.8}; with the default times it waits 0.5 seconds, then
    // grows back to 0.8 in Y over 1 second.
    anchor->setLocalScale({scale.x, 0.0f, scale.z});
    m_SpawnAnimationSequence = Engine::Tweening::DOScale(anchor, scale, m_SpawnAnimationDuration)
                                   .SetDelay(m_SpawnAnimationDelayTime)
                                   .SetEase(Engine::Tweening::Ease::OutBounce);
}

void GarageVehicleAnchorAnimationHandler::HideVehicle() {
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) anchor->gameObject()->SetActive(false);
}

void GarageVehicleAnchorAnimationHandler::CleanUp() {
    m_VehicleAnchor.reset();
    m_SpawnAnimationSequence.Kill();
}

void GarageVehicleAnchorAnimationHandler::DescribeFields(Engine::FieldTable<GarageVehicleAnchorAnimationHandler>& f) {
    f.Field("m_SpawnCarParticles", &GarageVehicleAnchorAnimationHandler::m_SpawnCarParticles);
    f.Field("m_SpawnAnimationDelayTime", &GarageVehicleAnchorAnimationHandler::m_SpawnAnimationDelayTime);
    f.Field("m_SpawnAnimationDuration", &GarageVehicleAnchorAnimationHandler::m_SpawnAnimationDuration);
}

}  // namespace Tamsel::Racing
