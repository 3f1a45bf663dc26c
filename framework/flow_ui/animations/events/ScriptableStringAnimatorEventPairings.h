// A data asset that names pairs of animator channels by a key, so that a clip
// event carrying the key can raise the state channel and the state-machine
// channel of its pair.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/events/ScriptableAnimatorEvents.h"

namespace Tamsel::Animations::Events {

struct StringEventPair {
    std::string Key;                                                                 // what clip events name
    std::shared_ptr<ScriptableAnimatorStateEvent> AnimatorStateEvent;                // raised with the state record
    std::shared_ptr<ScriptableAnimatorStateMachineEvent> AnimatorStateMachineEvent;  // raised with the machine record

    static void DescribeFields(Engine::FieldTable<StringEventPair>& f);
};

class ScriptableStringAnimatorEventPairings : public Engine::DataAsset {
public:
    /// The first pair with exactly this key, else an empty pair (no channels).
    StringEventPair Find(const std::string& key) const;

    std::vector<StringEventPair>& Pairs() { return _stringEventPairs; }
    const std::vector<StringEventPair>& Pairs() const { return _stringEventPairs; }

    static void DescribeFields(Engine::FieldTable<ScriptableStringAnimatorEventPairings>& f);

private:
    std::vector<StringEventPair> _stringEventPairs;  // the pairs, in order
};

}  // namespace Tamsel::Animations::Events
