// A piece's own particle effect (the booster's, say), played each time a car
// drives past.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

/// Plays the piece's particle effect.
class ParticleAttachedEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void SetParticleSystem(Engine::ParticleSystem* system);

    static void DescribeFields(Engine::FieldTable<ParticleAttachedEventComponent>& f);

private:
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystemComponent;
};

}  // namespace Tamsel::Racing
