// Small shared steps of the drive-through and machine pieces (bank vault,
// police station, water jets, volcano, wheel booster, loop sound): the race
// context of the scene, the group id of a duplicated material, and playing
// or stopping lists of effects.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing::StationPieces {

/// The race's context (its state machine, which the pieces that freeze in
/// the pause follow), or none outside a race.
inline GameSceneContext* RacingContext() {
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    return scene != nullptr && scene->RaceModeQueries() != nullptr ? scene : nullptr;
}

/// A duplicated material's group: the material's name followed by the owner's instance id.
inline std::string MaterialGroupID(const Engine::Material& material, const Engine::Object& owner) {
    return material.name() + std::to_string(owner.GetInstanceID());
}

inline void Play(Engine::ParticleSystem* system) {
    if (system != nullptr) system->Play();
}

inline void PlayAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) Play(system.get());
}

/// Stops emitting, children included; live particles fade out.
inline void Stop(Engine::ParticleSystem* system) {
    if (system != nullptr) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

inline void Play(Engine::Director* director) {
    if (director != nullptr) director->Play();
}

/// Puts a duplicate of the renderer's material, grouped under the owner, on
/// the renderer and answers the group id; without the duplicator (or a
/// material) the shared material stays and the id is empty.
inline std::string DuplicateRendererMaterial(Engine::MeshRenderer* renderer, const Engine::Object& owner) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    const auto material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (duplicator == nullptr || material == nullptr) return {};
    std::string groupId = MaterialGroupID(*material, owner);
    renderer->setSharedMaterial(duplicator->DuplicateMaterial(material, groupId));
    return groupId;
}

inline void DeleteMaterialGroup(std::string& groupId) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator != nullptr && !groupId.empty()) duplicator->DeleteGroupMaterial(groupId);
    groupId.clear();
}

/// Arrows drawn with "_MainTex" point the piece's driving way: the texture
/// runs mirrored on a piece connected backwards.
inline void SetArrowTiling(Engine::MeshRenderer* renderer, bool backwards, Engine::Vector2 forwardTiling,
                           Engine::Vector2 backwardTiling) {
    const auto material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (material != nullptr) material->SetTextureScale("_MainTex", backwards ? backwardTiling : forwardTiling);
}

}  // namespace Tamsel::Racing::StationPieces
