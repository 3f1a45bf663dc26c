// A hash set that enumerates its elements in insertion order (a removal
// closes the gap): the working set of the set assets, so that the lists they
// write come out in a stable order.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Tamsel::Collections {

template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    std::size_t Count() const noexcept { return m_Elements.size(); }
    bool Contains(const T& item) const { return m_Index.contains(item); }

    /// True when the item was not in the set yet.
    bool Add(const T& item) {
        if (m_Index.contains(item)) return false;
        m_Index.emplace(item, m_Elements.size());
        m_Elements.push_back(item);
        return true;
    }

    bool Remove(const T& item) {
        const auto found = m_Index.find(item);
        if (found == m_Index.end()) return false;
        const std::size_t position = found->second;
        m_Index.erase(found);
        m_Elements.erase(m_Elements.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_Elements.size(); ++i) m_Index[m_Elements[i]] = i;
        return true;
    }

    void Clear() {
        m_Elements.clear();
        m_Index.clear();
    }

    const_iterator begin() const { return m_Elements.begin(); }
    const_iterator end() const { return m_Elements.end(); }

private:
    std::vector<T> m_Elements;                                   // in insertion order
    std::unordered_map<T, std::size_t, Hash, KeyEqual> m_Index;  // element to position
};

}  // namespace Tamsel::Collections
