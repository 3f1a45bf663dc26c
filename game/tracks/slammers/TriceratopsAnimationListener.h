// The triceratops's stomps, driven by its animation: each foot that lands
// shakes the camera and throws up rocks coloured like the ground under it,
// then the lanes narrow around the foot that is down; its roar blinks a
// warning star with the sound of the next stomp.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Engine::Rig {
class ImpulseSource;
}  // namespace Engine::Rig

namespace Tamsel::Racing::Grids::SpecialPieces {

class TriceratopsAnimationListener : public Engine::Behaviour {
public:
    static constexpr int DEFAULT_PARTICLE_EMIT_COUNT = 30;

    void Awake() override;
    void OnDestroy() override;

    void OnLeftStomp();
    void OnRightStomp();
    /// The left foot is down: the lanes narrow to the left stomp's widths; the next stomp is the right.
    void OnLeftStompDone();
    void OnRightStompDone();
    /// The star blink and the sound of the foot that stomps next.
    void OnRoar();
    /// One shake when there is an impulse source.
    void TriggerShake();
    /// The rocks take the colour of the terrain under the creature and every system bursts at every
    /// location.
    void TriggerParticles(const std::vector<Engine::Ref<Engine::Transform>>& locations);

    bool StompingLeft() const { return m_StompingLeft; }
    bool SetRockColorUsingTileType() const { return m_SetRockColorUsingTileType; }
    void SetSetRockColorUsingTileType(bool value) { m_SetRockColorUsingTileType = value; }
    Engine::ParticleSystem* RockFX() const { return m_RockFX.get(); }
    const TrackWidthSetup& LeftStompTrackWidthSetup() const { return m_LeftStompTrackWidthSetup; }
    const TrackWidthSetup& RightStompTrackWidthSetup() const { return m_RightStompTrackWidthSetup; }

    static void DescribeFields(Engine::FieldTable<TriceratopsAnimationListener>& f);

private:
    Engine::Ref<Engine::Rig::ImpulseSource> m_ShakeImpulseSource;
    Engine::Ref<Engine::ParticleSystem> m_StarBlinkFX;
    Engine::Ref<Engine::ParticleSystem> m_RockFX;
    std::vector<Engine::Ref<Engine::Transform>> m_LeftParticleTriggerLocations;
    std::vector<Engine::Ref<Engine::Transform>> m_RightParticleTriggerLocations;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    int m_ParticleEmitCount = DEFAULT_PARTICLE_EMIT_COUNT;
    Engine::Ref<DoublePathGenerator> m_TriceratopsDoublePathGenerator;
    TrackWidthSetup m_LeftStompTrackWidthSetup;
    TrackWidthSetup m_RightStompTrackWidthSetup;
    bool m_SetRockColorUsingTileType = true;
    bool m_StompingLeft = false;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
