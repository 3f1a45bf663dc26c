// A stack with a size limit: pushing onto a full stack drops its oldest
// (bottom) element. Held in a linked list whose front is the bottom.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <mutex>
#include <vector>

template <typename T>
class FixedSizedStack {
public:
    explicit FixedSizedStack(int limit) : m_Limit(limit) {}
    /// Holds the elements in order (the first is the bottom); the limit is their count.
    explicit FixedSizedStack(const std::vector<T>& items)
        : s(items.begin(), items.end()), m_Limit(static_cast<int>(items.size())) {}

    int Limit() const { return m_Limit; }
    /// A lower limit first drops elements from the top until the count fits.
    void SetLimit(int value) {
        if (value < m_Limit) {
            std::lock_guard lock(m_Mutex);
            while (!s.empty() && static_cast<int>(s.size()) > std::max(value, 0)) s.pop_back();
        }
        m_Limit = value;
    }

    int Count() const { return static_cast<int>(s.size()); }
    /// The top element, or the element type's default when empty.
    T Peek() const { return s.empty() ? T{} : s.back(); }
    /// Takes the top element off; the element type's default when empty.
    T Pop() {
        if (s.empty()) return T{};
        T item = std::move(s.back());
        s.pop_back();
        return item;
    }
    /// When full, the bottom element is removed first (and handed back so the
    /// owner can release it); the item becomes the top.
    T Push(T item) {
        T dropped{};
        if (m_Limit <= 0) return item;
        if (static_cast<int>(s.size()) >= m_Limit) {
            dropped = std::move(s.front());
            s.pop_front();
        }
        s.push_back(std::move(item));
        return dropped;
    }
    void Clear() { s.clear(); }
    bool Contains(const T& item) const { return std::find(s.begin(), s.end(), item) != s.end(); }
    /// Copies bottom first into the array from the index.
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        if (array.size() < index + s.size()) array.resize(index + s.size());
        std::copy(s.begin(), s.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    /// Bottom to top.
    auto begin() const { return s.begin(); }
    auto end() const { return s.end(); }
    bool operator==(const FixedSizedStack& other) const { return s == other.s; }

private:
    std::list<T> s;  // front = bottom (oldest), back = top (newest)
    int m_Limit = 0;
    std::mutex m_Mutex;
};
