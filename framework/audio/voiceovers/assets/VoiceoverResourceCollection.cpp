/*
 * Holds a list of items and the one in play, and passes resetting, hashing and comparing down to
 * the items. Those three recurse through nested collections, so OnEnable measures the nesting with
 * Nesting, which keeps its own stack, and empties a list that is cyclic or too deep.
 */
#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio::Voiceovers::Assets {

void VoiceoverResourceCollection::SetVoiceovers(ResourceList voiceovers) {
    _voiceovers = std::move(voiceovers);
    // The old current item may not be in the new list.
    CurrentVoiceover.reset();
}

void VoiceoverResourceCollection::Reset() {
    VoiceoverResource::Reset();
    CurrentVoiceover.reset();
    // Null entries are passed over, and so is the collection itself, which would otherwise reset
    // itself without end.
    for (const auto& item : _voiceovers)
        if (item != nullptr && item.get() != this) item->Reset();
}

void VoiceoverResourceCollection::OnEnable() {
    VoiceoverResource::OnEnable();
    const int nesting = Nesting();
    if (nesting >= 0 && nesting <= MAX_NESTING) return;
    Debugging::Detamsel::LogErrorFormat("Voiceovers", "The voice-over collection \"{0}\" {1}; its items are dropped.",
                                        AssetName(),
                                        nesting < 0 ? std::string("leads back to itself through its items")
                                                    : "nests deeper than " + std::to_string(MAX_NESTING) + " levels");
    // Emptying this list cuts the way into a cycle even when the cycle lies further down, and lets
    // go of shared pointers that could keep each other alive.
    _voiceovers.clear();
    CurrentVoiceover.reset();
}

// A set holding two sets of plain lines gives 2: each inner set finishes with depth 1, the outer
// one keeps the larger as its below and adds 1. An empty collection counts 0 on its own but 1 as
// an item.
int VoiceoverResourceCollection::Nesting() const {
    // A depth-first walk with its own stack: a collection on the stack that
    // is met again is a cycle; one walked before gives the depth it had.
    struct Step {
        const VoiceoverResourceCollection* collection;
        std::size_t next;
        int below;  // the deepest nesting of the items walked so far
    };
    // A collection reached through several parents is walked once; later meetings take its depth
    // from here.
    std::unordered_map<const VoiceoverResourceCollection*, int> walked;
    std::unordered_set<const VoiceoverResourceCollection*> onStack{this};
    std::vector<Step> stack{{this, 0, 0}};
    while (!stack.empty()) {
        Step& step = stack.back();
        if (step.next == step.collection->_voiceovers.size()) {
            // Copied out first, since pop_back destroys the step that the reference points to.
            const VoiceoverResourceCollection* done = step.collection;
            const int depth = step.below + 1;
            walked[done] = depth;
            onStack.erase(done);
            stack.pop_back();
            if (stack.empty()) return done->_voiceovers.empty() ? 0 : depth;
            stack.back().below = std::max(stack.back().below, depth);
            continue;
        }
        // The index advances before any descent, so the walk resumes at the following item when it
        // comes back.
        const auto* item =
            dynamic_cast<const VoiceoverResourceCollection*>(step.collection->_voiceovers[step.next++].get());
        if (item == nullptr) continue;
        if (onStack.contains(item)) return -1;
        if (const auto it = walked.find(item); it != walked.end()) {
            step.below = std::max(step.below, it->second);
            continue;
        }
        // With 8 collections on the stack this item would be the ninth level, so 9 is returned
        // without walking on.
        if (static_cast<int>(stack.size()) >= MAX_NESTING) return MAX_NESTING + 1;
        onStack.insert(item);
        stack.push_back({item, 0, 0});
    }
    return 0;
}

std::size_t VoiceoverResourceCollection::HashCode() const {
    std::size_t hash = VoiceoverResource::HashCode();
    // A null entry adds 0 but still multiplies the hash, so its place in the list counts.
    for (const auto& item : _voiceovers)
        hash = Combine(hash, item != nullptr && item.get() != this ? item->HashCode() : 0u);
    return hash;
}

bool VoiceoverResourceCollection::EqualsOwnSettings(const VoiceoverResource& other) const {
    const auto& items = static_cast<const VoiceoverResourceCollection&>(other)._voiceovers;
    if (items.size() != _voiceovers.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!AreEqual(_voiceovers[i].get(), items[i].get())) return false;
    return true;
}

void VoiceoverResourceCollection::DescribeFields(Engine::FieldTable<VoiceoverResourceCollection>& f) {
    f.Field("_voiceovers", &VoiceoverResourceCollection::_voiceovers);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
