/*
 * Plays the configured state once at start from a random normalised time between 0 and 1, so 0.25
 * begins a quarter of the way in; without an animator it does nothing.
 */
#include "game/framework/animation/RandomAnimationStart.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace RXN {

void RandomAnimationStart::Start() {
    if (Engine::Animator* animator = _animator.get())
        animator->Play(_randomAnimationStateName, -1, Engine::Random::Range(0.0f, 1.0f));
}

void RandomAnimationStart::DescribeFields(Engine::FieldTable<RandomAnimationStart>& f) {
    f.Field("_animator", &RandomAnimationStart::_animator);
    f.Field("_randomAnimationStateName", &RandomAnimationStart::_randomAnimationStateName);
}

}  // namespace RXN
