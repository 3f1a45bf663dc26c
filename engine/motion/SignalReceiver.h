// A component that turns markers pushed by directors into calls: each
// reaction is registered under a marker (signal) name and runs when a marker
// of that name reaches the object, in the order the reactions were added.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/motion/SequenceAsset.h"

namespace Engine {

class SignalReceiver : public Behaviour, public INotificationReceiver {
public:
    using Reaction = std::function<void()>;

    /// Adds a reaction to the signal of that name.
    void AddReaction(std::string_view signal, Reaction reaction);
    /// Removes every reaction to the signal.
    void RemoveReactions(std::string_view signal);
    int reactionCount(std::string_view signal) const;

    void OnNotify(Director& origin, const SequenceTrack& track, const Marker& marker) override;

private:
    std::vector<std::pair<std::string, Reaction>> m_Reactions;
};

}  // namespace Engine
