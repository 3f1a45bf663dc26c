// The spinning scorpion's stomps: when a leg lands, the camera shakes and one
// of the claw sounds plays near the scorpion.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::Rig {
class ImpulseSource;
}  // namespace Engine::Rig

namespace Tamsel::Racing::Grids::SpecialPieces {

class ScorpionSpinAnimationListener : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// One shake when there is an impulse source.
    void OnLegStompDone();
    /// One of the claw sounds at random at the sound anchor; nothing for an empty list.
    void PlaySFXForStomp();

    std::vector<std::string>& SFXOnStomp() { return _sfxOnStomp; }

    static void DescribeFields(Engine::FieldTable<ScorpionSpinAnimationListener>& f);

private:
    Engine::Ref<Engine::Rig::ImpulseSource> _impulseSource;
    std::vector<std::string> _sfxOnStomp{"RXNA_Race_Skyvane_ScorpionClaw_RIGHT", "RXNA_Race_Skyvane_ScorpionClaw_LEFT"};
    float _sfxDistance = 30.0f;
    Engine::Ref<Engine::Transform> _sfxAnchor;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
