// A random start phase for idle animations, so that copies of one idle
// animation run out of step.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"

namespace RXN {

/// Plays its state at a random normalised time when it starts, so copies of
/// one idle animation run out of step.
class RandomAnimationStart : public Engine::Behaviour {
public:
    void Start() override;
    static void DescribeFields(Engine::FieldTable<RandomAnimationStart>& f);

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _randomAnimationStateName;
};

}  // namespace RXN
