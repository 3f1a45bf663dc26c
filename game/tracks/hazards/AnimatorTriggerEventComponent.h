// Scenery that moves when a car goes by, such as the avalanche's warning sign:
// a car driving into the stretch fires one animator trigger, driving out fires
// another. The template says whether it plays in the builder, in races, and in
// races only for the players' cars.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/HazardSupport.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Tamsel::Rallux {

/// Sets an animator trigger when a car enters the stretch and another when it
/// leaves, in the builder and in races as the template allows (in races for
/// the human players' cars only, when asked).
class AnimatorTriggerEventComponent : public HazardEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    bool CanTriggerAnimation(const VehicleBase* vehicle) const;

    void SetAnimator(Engine::Animator* animator);
    void SetTriggerNames(std::string enter, std::string exit) {
        _animatorEnterTriggerName = std::move(enter);
        _animatorExitTriggerName = std::move(exit);
    }
    void SetModes(bool racing, bool builder) {
        _animateInRacingMode = racing;
        _animateInBuilderMode = builder;
    }
    void SetTriggerForRacingPlayerOnly(bool value) { triggerForRacingPlayerOnly = value; }

    static void DescribeFields(Engine::FieldTable<AnimatorTriggerEventComponent>& f);

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _animatorEnterTriggerName;
    std::string _animatorExitTriggerName;
    bool _animateInRacingMode = false;
    bool _animateInBuilderMode = false;
    bool triggerForRacingPlayerOnly = false;
};

}  // namespace Tamsel::Rallux
