// A list of components that a frame step updates in the order they were
// added. Removing an entry while the list is being walked nulls it, and the
// holes are swept when the outermost walk ends, so entries may enable and
// disable each other (and themselves) during an update.
#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

template <typename T>
class UpdateList {
public:
    void Add(T* item) { m_Items.push_back(item); }

    void Remove(T* item) {
        auto it = std::find(m_Items.begin(), m_Items.end(), item);
        if (it == m_Items.end()) return;
        if (m_Depth > 0) {
            *it = nullptr;
            m_Holes = true;
        } else {
            m_Items.erase(it);
        }
    }

    /// Calls `visit` on every live entry present when the walk began.
    template <typename F>
    void ForEach(F&& visit) {
        ++m_Depth;
        const std::size_t count = m_Items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = m_Items[i]) visit(item);
        if (--m_Depth == 0 && m_Holes) {
            std::erase(m_Items, nullptr);
            m_Holes = false;
        }
    }

    /// Empties the list, calling `release` on each entry first.
    template <typename F>
    void Clear(F&& release) {
        for (T* item : m_Items)
            if (item) release(item);
        m_Items.clear();
        m_Holes = false;
        m_Depth = 0;
    }

private:
    std::vector<T*> m_Items;
    int m_Depth = 0;
    bool m_Holes = false;
};

}  // namespace Engine
