/*
 * Finds a pair of animator channels by key, scanning from the front a list that the field table
 * exposes to content.
 */
#include "framework/flow_ui/animations/events/ScriptableStringAnimatorEventPairings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Animations::Events {

void StringEventPair::DescribeFields(Engine::FieldTable<StringEventPair>& f) {
    f.Field("Key", &StringEventPair::Key);
    f.Field("AnimatorStateEvent", &StringEventPair::AnimatorStateEvent);
    f.Field("AnimatorStateMachineEvent", &StringEventPair::AnimatorStateMachineEvent);
}

StringEventPair ScriptableStringAnimatorEventPairings::Find(const std::string& key) const {
    // Whole strings are compared, case included; if two pairs share a key, the earlier one hides
    // the later.
    for (const StringEventPair& pair : _stringEventPairs)
        if (pair.Key == key) return pair;
    // Both channel pointers are null here, so callers test them before raising.
    return {};
}

void ScriptableStringAnimatorEventPairings::DescribeFields(
    Engine::FieldTable<ScriptableStringAnimatorEventPairings>& f) {
    f.Field("_stringEventPairs", &ScriptableStringAnimatorEventPairings::_stringEventPairs);
}

}  // namespace Tamsel::Animations::Events
