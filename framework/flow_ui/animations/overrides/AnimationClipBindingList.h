// A list of (base clip, override clip) pairs of an override controller, in
// the controller's order; an override of null means the base clip plays.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace Tamsel::Animations::Overrides {

class AnimationClipBindingList {
public:
    using Pair = Engine::AnimationClipPair;

    AnimationClipBindingList() = default;
    explicit AnimationClipBindingList(std::size_t capacity) { _pairs.reserve(capacity); }

    /// The override of the first pair whose base clip is `key`; null when
    /// none. ArgumentNullException ("key") when the key is missing.
    std::shared_ptr<Engine::AnimationClip> GetValue(const std::shared_ptr<Engine::AnimationClip>& key) const;

    void Add(Pair pair) { _pairs.push_back(std::move(pair)); }
    int Count() const { return static_cast<int>(_pairs.size()); }
    std::vector<Pair>& Pairs() { return _pairs; }
    const std::vector<Pair>& Pairs() const { return _pairs; }
    std::vector<Pair>::iterator begin() { return _pairs.begin(); }
    std::vector<Pair>::iterator end() { return _pairs.end(); }
    std::vector<Pair>::const_iterator begin() const { return _pairs.begin(); }
    std::vector<Pair>::const_iterator end() const { return _pairs.end(); }

private:
    std::vector<Pair> _pairs;  // the pairs, in the controller's order
};

}  // namespace Tamsel::Animations::Overrides
