/*
 * Shows and hides one wheel sprite and can start a sequence along with it. The sprite, the
 * sequence and the rays may each be missing: the step that needs one is then skipped.
 */
#include "game/challenge_zone/DailyProgressSocket.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"

namespace Tamsel::Racing {

void DailyProgressSocket::DescribeFields(Engine::FieldTable<DailyProgressSocket>& f) {
    f.Field("m_NextSocketAnchor", &DailyProgressSocket::m_NextSocketAnchor);
    f.Field("m_WheelAnimationAnchor", &DailyProgressSocket::m_WheelAnimationAnchor);
    f.Field("m_WheelSprite", &DailyProgressSocket::m_WheelSprite);
    f.Field("m_Director", &DailyProgressSocket::m_Director);
    f.Field("m_LightRays", &DailyProgressSocket::m_LightRays);
}

void DailyProgressSocket::Awake() {
    // Scaled to zero at the start, so the rays stay unseen until something scales them up.
    if (Engine::Transform* rays = m_LightRays.get()) rays->setLocalScale(Engine::Vector3::zero);
}

void DailyProgressSocket::ShowWheelSprite(bool playAnimation, const PlayedCallback* callback) {
    if (Engine::Transform* wheel = m_WheelSprite.get()) wheel->gameObject()->SetActive(true);
    Engine::Director* director = m_Director.get();
    // The wheel is already switched on here; with no sequence to play, the callback is neither
    // added nor called.
    if (!playAnimation || director == nullptr) return;
    if (callback != nullptr) director->played.Add(*callback);  // Add removes an equal handler first
    // Started after the handler is added, so the handler is in place when `played` is raised.
    director->Play();
}

void DailyProgressSocket::HideWheelSprite() {
    if (Engine::Transform* wheel = m_WheelSprite.get()) wheel->gameObject()->SetActive(false);
}

bool DailyProgressSocket::IsWheelShown() const {
    const Engine::Transform* wheel = m_WheelSprite.get();
    // Also false while a parent is inactive, even after ShowWheelSprite().
    return wheel != nullptr && wheel->gameObject()->activeInHierarchy();
}

}  // namespace Tamsel::Racing
