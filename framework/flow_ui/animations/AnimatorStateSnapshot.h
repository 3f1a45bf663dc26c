// The states of all layers of an animator at one moment, and a stack of such
// moments to go back to. Recording appends one state record per layer in
// layer order; restoring plays, on every layer, the recorded state at its
// recorded normalised time.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {
class Animator;
}

namespace Tamsel::Animations {

class AnimatorStateSnapshot {
public:
    /// Appends the current state of every layer (earlier records stay);
    /// ArgumentNullException ("animator") when missing.
    void Record(const Engine::Animator* animator);
    /// Plays record i's state on layer i at its normalised time, for every
    /// layer that has a record; ArgumentNullException ("animator") when missing.
    void Restore(Engine::Animator* animator) const;

    const std::vector<Engine::AnimatorStateInfo>& States() const { return _states; }

private:
    std::vector<Engine::AnimatorStateInfo> _states;  // one per layer, in layer order
};

class AnimatorStateSnapshotStack {
public:
    /// ArgumentNullException ("animator") when missing.
    explicit AnimatorStateSnapshotStack(Engine::Animator* animator);

    /// Pushes a snapshot recorded now, while the animator exists.
    void RecordState();
    /// Pops the last snapshot and restores it; false (and nothing changed)
    /// when the animator is gone or the stack is empty.
    bool RestoreState();
    int Count() const { return static_cast<int>(_snapshots.size()); }

private:
    Engine::Ref<Engine::Animator> _animator;        // the animator recorded
    std::vector<AnimatorStateSnapshot> _snapshots;  // most recent last
};

}  // namespace Tamsel::Animations
