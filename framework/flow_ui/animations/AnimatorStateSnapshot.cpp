/*
 * Records what each layer of an animator is playing and plays it again later. A snapshot ties a
 * record to a layer purely by its position in the vector. The stack binds one animator, fills a
 * fresh snapshot for each push and consumes the newest on restore, so restores run in the reverse
 * order of the recordings.
 */
#include "framework/flow_ui/animations/AnimatorStateSnapshot.h"

#include "engine/animation/Animator.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

void AnimatorStateSnapshot::Record(const Engine::Animator* animator) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        _states.push_back(animator->GetCurrentAnimatorStateInfo(layer));
}

void AnimatorStateSnapshot::Restore(Engine::Animator* animator) const {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    const int layers = animator->layerCount();
    // Stops at the shorter of the two counts: with 2 records and 3 layers, layers 0 and 1 are
    // played and layer 2 is left alone.
    for (int layer = 0; layer < layers && static_cast<std::size_t>(layer) < _states.size(); ++layer) {
        const Engine::AnimatorStateInfo& state = _states[static_cast<std::size_t>(layer)];
        if (!state.IsValid()) continue;  // the layer played nothing
        animator->Play(state.fullPathHash, layer, state.normalizedTime);
    }
}

AnimatorStateSnapshotStack::AnimatorStateSnapshotStack(Engine::Animator* animator) : _animator(animator) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
}

void AnimatorStateSnapshotStack::RecordState() {
    // The reference may have gone empty since construction; returning here keeps Record from
    // throwing.
    if (!_animator) return;
    AnimatorStateSnapshot snapshot;
    snapshot.Record(_animator.get());
    _snapshots.push_back(std::move(snapshot));
}

bool AnimatorStateSnapshotStack::RestoreState() {
    if (!_animator || _snapshots.empty()) return false;
    // Moved out before the pop, which destroys the element, so the snapshot outlives its place on
    // the stack.
    AnimatorStateSnapshot snapshot = std::move(_snapshots.back());
    _snapshots.pop_back();
    snapshot.Restore(_animator.get());
    return true;
}

}  // namespace Tamsel::Animations
