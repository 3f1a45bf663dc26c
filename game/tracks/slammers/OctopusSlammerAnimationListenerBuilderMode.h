// The octopus as the builder shows it: it only blinks its warning star when
// its animation is about to slam.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The builder's copy of the octopus: only the warning's star blink.
class OctopusSlammerAnimationListenerBuilderMode : public Engine::Behaviour {
public:
    void TentacleSlamWarning();

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<OctopusSlammerAnimationListenerBuilderMode>& f);

private:
    Engine::Ref<Engine::ParticleSystem> m_StarBlink;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
