/*
 * Plays one named particle effect at a list of anchor nodes, with effects borrowed from the
 * particle provider. In reserved mode the effects are taken once, attached to the anchors and held
 * in m_LoadedSystems until they are released. Otherwise each Play asks for new ones, hands them
 * the anchor's placement and keeps no record of them. Changing the anchors does not touch the held
 * effects at once; the next Play or LoadedSystems compares the counts and reserves afresh.
 */
#include "game/grid/components/ParticleSystemComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing::Grids::Component {

void ParticleSystemComponent::DescribeFields(Engine::FieldTable<ParticleSystemComponent>& fields) {
    fields.Field("m_SystemToLoad", &ParticleSystemComponent::m_SystemToLoad);
    fields.Field("m_PlayOnStart", &ParticleSystemComponent::m_PlayOnStart);
    fields.Field("m_ReserveSystems", &ParticleSystemComponent::m_ReserveSystems);
    fields.Field("m_Anchors", &ParticleSystemComponent::m_Anchors);
}

// Looked up on each use and null when the effects service is absent; the callers handle that case.
ParticleProvider* ParticleSystemComponent::Provider() {
    VFXHandler* effects = RacingServices::Get<VFXHandler>();
    return effects != nullptr ? effects->GetParticleProvider() : nullptr;
}

void ParticleSystemComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    if (m_PlayOnStart) {
        // Playing on start switches the component to reserved mode for good, so the effects
        // started here can later be reached by Stop and IsPlaying.
        m_ReserveSystems = true;
        Play();
    } else if (m_ReserveSystems) {
        ReserveParticlesIfDue();
    }
}

void ParticleSystemComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    ReleaseParticles();
}

void ParticleSystemComponent::ReserveParticlesIfDue() {
    // Equal counts mean that each anchor has its effect. With two effects held and a third anchor
    // added, 2 differs from 3, so both are given back and three are requested.
    if (!m_ReserveSystems || m_SystemToLoad.empty() || m_LoadedSystems.size() == m_Anchors.size()) return;
    ReleaseParticles();
    ParticleProvider* provider = Provider();
    if (provider == nullptr) return;
    for (const Engine::Ref<Engine::Transform>& anchor : m_Anchors) {
        if (anchor.get() == nullptr) continue;
        // The effect is requested for the anchor's own layer, so anchors on different layers can
        // be served by one component.
        ParticleEffect* effect = provider->GetParticleSystem(m_SystemToLoad, anchor->gameObject()->layer());
        // Ends the loop but keeps the effects obtained so far. The count then stays below the
        // number of anchors, and the next call tries again.
        if (effect == nullptr) break;
        effect->SetIsReserved(true);
        Engine::Transform* node = effect->transform();
        // Attaching the effect makes it follow the anchor; the local values are reset because a
        // borrowed effect may still carry an earlier placement.
        node->SetParent(anchor.get(), false);
        node->setLocalPosition(Engine::Vector3::zero);
        node->setLocalRotation(Engine::Quaternion::identity);
        node->setLocalScale(Engine::Vector3::one);
        m_LoadedSystems.emplace_back(effect);
    }
}

void ParticleSystemComponent::ReleaseParticles() {
    ParticleProvider* provider = Provider();
    for (const Engine::Ref<ParticleEffect>& effect : m_LoadedSystems) {
        if (effect.get() == nullptr) continue;
        // The reservation is lifted before the effect goes back to the provider.
        effect->SetIsReserved(false);
        if (provider != nullptr) {
            provider->ReturnParticleSystem(effect.get(), true);
        } else {
            // With no provider to take it back, the effect is at least stopped and its particles
            // are cleared.
            effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    }
    // Also drops references whose effect no longer exists, and makes a second release do nothing.
    m_LoadedSystems.clear();
}

void ParticleSystemComponent::Play() {
    // Does nothing outside reserved mode; within it, catches up with anchors added or removed
    // since the last call.
    ReserveParticlesIfDue();
    if (m_ReserveSystems) {
        for (const Engine::Ref<ParticleEffect>& effect : m_LoadedSystems)
            if (effect.get() != nullptr) effect->Play(true);
        return;
    }
    ParticleProvider* provider = Provider();
    if (provider == nullptr || m_SystemToLoad.empty()) return;
    for (const Engine::Ref<Engine::Transform>& anchor : m_Anchors) {
        if (anchor.get() == nullptr) continue;
        ParticleEffect* effect = provider->GetParticleSystem(m_SystemToLoad, anchor->gameObject()->layer());
        if (effect == nullptr) break;
        // The effect is not attached here: it gets the anchor's world position, rotation and scale
        // at this moment and does not follow later movement.
        effect->Play(true, anchor->position(), anchor->rotation(), anchor->lossyScale());
    }
}

void ParticleSystemComponent::Stop(Engine::ParticleSystemStopBehavior stopBehavior) {
    // Reaches only the held effects. In reserved mode they stay attached, ready for the next Play.
    for (const Engine::Ref<ParticleEffect>& effect : m_LoadedSystems)
        if (effect.get() != nullptr) effect->Stop(true, stopBehavior);
    if (!m_ReserveSystems) ReleaseParticles();
}

void ParticleSystemComponent::AddParticleAnchor(Engine::Transform* anchor) {
    if (anchor == nullptr) return;
    // An anchor listed twice would take two effects and play them on the same spot.
    const bool listed = std::any_of(m_Anchors.begin(), m_Anchors.end(),
                                    [anchor](const Engine::Ref<Engine::Transform>& a) { return a.get() == anchor; });
    if (!listed) m_Anchors.emplace_back(anchor);
}

void ParticleSystemComponent::AddParticleAnchor(const std::vector<Engine::Transform*>& anchors) {
    for (Engine::Transform* anchor : anchors) AddParticleAnchor(anchor);
}

void ParticleSystemComponent::RemoveParticleAnchor(Engine::Transform* anchor) {
    // Passing null removes the entries whose node is gone.
    std::erase_if(m_Anchors, [anchor](const Engine::Ref<Engine::Transform>& a) { return a.get() == anchor; });
}

void ParticleSystemComponent::RemoveParticleAnchor(const std::vector<Engine::Transform*>& anchors) {
    for (Engine::Transform* anchor : anchors) RemoveParticleAnchor(anchor);
}

// Not const, because reading the list may first reserve effects. The reference shows later
// releases and reservations too.
const std::vector<Engine::Ref<ParticleEffect>>& ParticleSystemComponent::LoadedSystems() {
    ReserveParticlesIfDue();
    return m_LoadedSystems;
}

// True as soon as one held effect is playing; effects started outside reserved mode are not
// counted.
bool ParticleSystemComponent::IsPlaying() const {
    return std::any_of(m_LoadedSystems.begin(), m_LoadedSystems.end(), [](const Engine::Ref<ParticleEffect>& e) {
        const Engine::ParticleSystem* system = e.get() != nullptr ? e->ParticleSystem() : nullptr;
        return system != nullptr && system->isPlaying();
    });
}

}  // namespace Tamsel::Racing::Grids::Component
