/*
 * Finds a clip by exact name with a linear search through the animator's controller.
 */
#include "game/framework/animation/AnimationUtility.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Tamsel::Racing {

float AnimationUtility::GetAnimationLength(const Engine::Animator* animator, std::string_view animation) {
    if (!Engine::IsAlive(animator) || !animator->runtimeAnimatorController()) return 0.0f;
    // Empty clip slots are skipped, and with duplicate names the earliest clip in the list wins.
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip && clip->name() == animation) return clip->length();
    return 0.0f;
}

}  // namespace Tamsel::Racing
