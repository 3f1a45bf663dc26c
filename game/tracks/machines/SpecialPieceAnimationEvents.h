// The animation-event hooks of two special pieces: the track turbines switch
// their stretch of road's track events on and off as their blades turn, and
// the spider lair's legs stomp (sounds), warn where they will land and smash
// the road (camera shake and effects).
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class ParticleSystem;
class Transform;
namespace Rig {
class ImpulseSource;
}
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEvent;
}

namespace Tamsel::Racing::Grids::SpecialPieces::TrackTurbines {

class TrackTurbineEvents : public Engine::Behaviour {
public:
    using TrackAttachedEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;

    /// Every listed event becomes active.
    void ActivateEvents();
    /// Every listed event becomes inactive.
    void DeactivateEvents();

    /// The events, with their copies on the other lanes once the piece's lanes are bound.
    std::vector<Engine::Ref<TrackAttachedEvent>>& TrackAttachedEvents() { return _trackAttachedEvents; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TrackTurbineEvents>& f);

private:
    void SetEventsActive(bool active);

    std::vector<Engine::Ref<TrackAttachedEvent>> _trackAttachedEvents;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces::TrackTurbines

namespace Tamsel::Racing::Grids::SpecialPieces::SpiderLair {

class SpiderLairEvents : public Engine::Behaviour {
public:
    /// The camera shakes and the impact and shatter effects play.
    void DoSmash();
    /// One of the stomp sounds at random at the sound anchor.
    void PlatStompSFX();
    /// The warning effect moves to the anchor of that index and plays; an index without an anchor is
    /// logged and nothing plays.
    void PlayWarningVFX(int position);

    std::vector<std::string>& SFXOnStomp() { return _sfxOnStomp; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<SpiderLairEvents>& f);

private:
    Engine::Ref<Engine::Rig::ImpulseSource> _impulseSource;
    Engine::Ref<Engine::ParticleSystem> _warningVFX;
    Engine::Ref<Engine::ParticleSystem> _impactVFX;
    Engine::Ref<Engine::ParticleSystem> _shatterVFX;
    std::vector<Engine::Ref<Engine::Transform>> _vfxAnchors;
    std::vector<std::string> _sfxOnStomp{"RXNA_Race_Skyvane_Spider_LEG_1", "RXNA_Race_Skyvane_Spider_LEG_2"};
    float _sfxDistance = 30.0f;
    Engine::Ref<Engine::Transform> _sfxAnchor;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces::SpiderLair
