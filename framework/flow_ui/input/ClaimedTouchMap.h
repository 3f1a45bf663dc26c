// The fingers a touch handler holds, each with the event that claimed it,
// kept in finger-id order like a map. The entries live in one vector that
// keeps its storage when fingers are let go, so claiming and releasing
// fingers frame after frame allocates nothing once a handler has held its
// most fingers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {

class ClaimedTouchMap {
public:
    using value_type = std::pair<int, TouchEvent>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    bool contains(int fingerId) const { return find(fingerId) != end(); }

    iterator find(int fingerId) {
        const iterator at = LowerBound(fingerId);
        return at != end() && at->first == fingerId ? at : end();
    }
    const_iterator find(int fingerId) const { return const_cast<ClaimedTouchMap*>(this)->find(fingerId); }

    /// The event held for the finger, added (default) when the finger is not held.
    TouchEvent& operator[](int fingerId) {
        const iterator at = LowerBound(fingerId);
        if (at != end() && at->first == fingerId) return at->second;
        return m_Entries.insert(at, value_type(fingerId, TouchEvent{}))->second;
    }

    /// Lets the finger go; the number of entries removed (0 or 1).
    std::size_t erase(int fingerId) {
        const iterator at = find(fingerId);
        if (at == end()) return 0;
        m_Entries.erase(at);
        return 1;
    }
    void clear() { m_Entries.clear(); }

    friend bool operator==(const ClaimedTouchMap&, const ClaimedTouchMap&) = default;

private:
    iterator LowerBound(int fingerId) {
        return std::lower_bound(m_Entries.begin(), m_Entries.end(), fingerId,
                                [](const value_type& entry, int id) { return entry.first < id; });
    }

    std::vector<value_type> m_Entries;  // sorted by finger id
};

}  // namespace Tamsel::Input
