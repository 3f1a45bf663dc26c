/*
 * Keeps reactions in one list of name and function pairs, and runs those whose name equals the
 * arriving marker's.
 */
#include "engine/motion/SignalReceiver.h"

#include <algorithm>

namespace Engine {

void SignalReceiver::AddReaction(std::string_view signal, Reaction reaction) {
    // Calling an empty std::function throws, so none is stored.
    if (!reaction) return;
    m_Reactions.emplace_back(std::string(signal), std::move(reaction));
}

void SignalReceiver::RemoveReactions(std::string_view signal) {
    std::erase_if(m_Reactions, [signal](const auto& r) { return r.first == signal; });
}

int SignalReceiver::reactionCount(std::string_view signal) const {
    return static_cast<int>(
        std::count_if(m_Reactions.begin(), m_Reactions.end(), [signal](const auto& r) { return r.first == signal; }));
}

void SignalReceiver::OnNotify(Director&, const SequenceTrack&, const Marker& marker) {
    // A reaction may add or remove reactions: walk a snapshot of the matching ones.
    std::vector<Reaction> matching;
    // Copies the functions, so a reaction removed by an earlier one still runs for this marker,
    // and one just added waits.
    for (const auto& [name, reaction] : m_Reactions)
        if (name == marker.name) matching.push_back(reaction);
    for (const auto& reaction : matching) reaction();
}

}  // namespace Engine
