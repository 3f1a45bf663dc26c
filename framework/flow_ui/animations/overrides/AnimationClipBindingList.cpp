/*
 * Scans the pairs in order and compares clips by pointer; a null result can mean either no pair or
 * a pair whose override is unset.
 */
#include "framework/flow_ui/animations/overrides/AnimationClipBindingList.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Animations::Overrides {

std::shared_ptr<Engine::AnimationClip> AnimationClipBindingList::GetValue(
    const std::shared_ptr<Engine::AnimationClip>& key) const {
    if (!key) throw ArgumentNullException("key");
    for (const Pair& pair : _pairs)
        if (pair.first == key) return pair.second;
    return nullptr;
}

}  // namespace Tamsel::Animations::Overrides
