/*
 * Plays the triceratops's stomp cycle in response to named animation messages. A stomp message
 * shakes the camera and throws up rocks at that foot's locations, and the matching Done message
 * overrides the lane widths and flips the flag for the next side. The roar reads that flag to pick
 * its sound, so the Done messages must arrive between roars for the sides to alternate.
 */
#include "game/tracks/slammers/TriceratopsAnimationListener.h"

#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/tracks/machines/GorillaCatapult.h"
#include "game/tracks/slammers/SlammerSupport.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

namespace {

using eSlammerStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

}  // namespace

}  // namespace Tamsel::Racing::Grids::SpecialPieces

namespace Tamsel::Racing::Grids::SpecialPieces {

// The message names must match the ones the clips send, letter for letter. The lambdas use this,
// so OnDestroy has to unregister them.
void TriceratopsAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "OnLeftStomp", [this] { OnLeftStomp(); });
    Engine::MessageTable::Register(this, "OnLeftStompDone", [this] { OnLeftStompDone(); });
    Engine::MessageTable::Register(this, "OnRightStomp", [this] { OnRightStomp(); });
    Engine::MessageTable::Register(this, "OnRightStompDone", [this] { OnRightStompDone(); });
    Engine::MessageTable::Register(this, "OnRoar", [this] { OnRoar(); });
}

void TriceratopsAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void TriceratopsAnimationListener::OnLeftStomp() {
    TriggerShake();
    TriggerParticles(m_LeftParticleTriggerLocations);
}

void TriceratopsAnimationListener::OnRightStomp() {
    TriggerShake();
    TriggerParticles(m_RightParticleTriggerLocations);
}

void TriceratopsAnimationListener::TriggerShake() { SlammerShake(m_ShakeImpulseSource); }

// Reuses each system for every set location in turn, so position and rotation must be written
// before each Emit. Null systems and null locations are skipped.
void TriceratopsAnimationListener::TriggerParticles(const std::vector<Engine::Ref<Engine::Transform>>& locations) {
    const Tile* tile = nullptr;
    if (m_SetRockColorUsingTileType) {
        const GridHandler* grid = RacingServices::Get<GridHandler>();
        // Looks up the tile under the creature itself, not under the foot, so one stomp has one
        // rock colour for all its locations.
        tile = grid != nullptr ? grid->GetTileFromWorldPosition(transform()->position()) : nullptr;
    }
    GorillaCatapult::GorillaCatapultContext::ApplyRockColor(m_RockFX.get(), tile);
    for (const auto& system : m_ParticleSystems) {
        Engine::ParticleSystem* particles = system.get();
        if (particles == nullptr) continue;
        for (const auto& location : locations) {
            const Engine::Transform* at = location.get();
            if (at == nullptr) continue;
            particles->transform()->setPosition(at->position());
            particles->transform()->setLocalRotation(at->localRotation());
            particles->Emit(m_ParticleEmitCount);
        }
    }
}

// Sets the left widths once the foot is down, then marks the right as next. The override is not
// cleared here; the right stomp's handler replaces it with its own.
void TriceratopsAnimationListener::OnLeftStompDone() {
    if (DoublePathGenerator* lanes = m_TriceratopsDoublePathGenerator.get())
        lanes->SetOverrideTrackWidthSetup(&m_LeftStompTrackWidthSetup);
    m_StompingLeft = false;
}

void TriceratopsAnimationListener::OnRightStompDone() {
    if (DoublePathGenerator* lanes = m_TriceratopsDoublePathGenerator.get())
        lanes->SetOverrideTrackWidthSetup(&m_RightStompTrackWidthSetup);
    m_StompingLeft = true;
}

// With the default flag of false, a roar before any stomp announces the right foot.
void TriceratopsAnimationListener::OnRoar() {
    StationPieces::Play(m_StarBlinkFX.get());
    Audio::StadiumAudioEvents::TriggerEvent(
        m_StompingLeft ? eSlammerStadiumAudioEvent::TRICERATOP_STOMP_L : eSlammerStadiumAudioEvent::TRICERATOP_STOMP_R,
        gameObject());
}

// Effects, locations, lane setups and the starting side are all loaded through these names, so
// changing a string cuts the link to content saved under it.
void TriceratopsAnimationListener::DescribeFields(Engine::FieldTable<TriceratopsAnimationListener>& f) {
    using L = TriceratopsAnimationListener;
    f.Field("m_ShakeImpulseSource", &L::m_ShakeImpulseSource);
    f.Field("m_StarBlinkFX", &L::m_StarBlinkFX);
    f.Field("m_RockFX", &L::m_RockFX);
    f.Field("m_LeftParticleTriggerLocations", &L::m_LeftParticleTriggerLocations);
    f.Field("m_RightParticleTriggerLocations", &L::m_RightParticleTriggerLocations);
    f.Field("m_ParticleSystems", &L::m_ParticleSystems);
    f.Field("m_ParticleEmitCount", &L::m_ParticleEmitCount);
    f.Field("m_TriceratopsDoublePathGenerator", &L::m_TriceratopsDoublePathGenerator);
    f.Field("m_LeftStompTrackWidthSetup", &L::m_LeftStompTrackWidthSetup);
    f.Field("m_RightStompTrackWidthSetup", &L::m_RightStompTrackWidthSetup);
    f.Field("m_SetRockColorUsingTileType", &L::m_SetRockColorUsingTileType);
    f.Field("m_StompingLeft", &L::m_StompingLeft);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
