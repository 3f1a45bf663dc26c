// A first-in, first-out queue that keeps only its newest entries: whenever an
// entry is added beyond the limit, the oldest ones are dropped. Used for short
// sliding windows (the last few finger movements, the last few checks). Meant
// for one thread: the lock guards only the trimming, as the queue always has.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <span>
#include <vector>

#include "framework/core/Exceptions.h"

namespace Tamsel::Types {

template <typename T>
class FixedSizedQueue {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    /// An empty queue keeping at most `size` entries (ArgumentOutOfRangeException when negative).
    explicit FixedSizedQueue(int size) { SetLimit(size); }

    /// A queue holding the collection's elements in order, limited to their number.
    template <typename Collection>
        requires requires(const Collection& c) {
            std::begin(c);
            std::end(c);
        }
    explicit FixedSizedQueue(const Collection& collection) : _q(std::begin(collection), std::end(collection)) {
        _limit = static_cast<int>(_q.size());
    }

    int Limit() const noexcept { return _limit; }
    /// A lower limit drops the oldest entries beyond it; a higher one drops
    /// nothing. Negative limits throw ArgumentOutOfRangeException ("value").
    void SetLimit(int value) {
        if (value < 0) {
            throw ArgumentOutOfRangeException("value");
        }
        if (value < _limit) {
            std::lock_guard lock(_lock);
            while (static_cast<int>(_q.size()) > value) _q.pop_front();
        }
        _limit = value;
    }

    int Count() const noexcept { return static_cast<int>(_q.size()); }

    /// Adds at the back, then drops the oldest entries beyond the limit.
    void Enqueue(T item) {
        _q.push_back(std::move(item));
        std::lock_guard lock(_lock);
        while (static_cast<int>(_q.size()) > _limit) _q.pop_front();
    }

    /// Removes and returns the oldest entry (InvalidOperationException when empty).
    T Dequeue() {
        ThrowIfEmpty();
        T item = std::move(_q.front());
        _q.pop_front();
        return item;
    }

    /// The oldest entry (InvalidOperationException when empty).
    const T& Peek() const {
        ThrowIfEmpty();
        return _q.front();
    }

    /// Removes every entry; the limit stays.
    void Clear() { _q.clear(); }

    bool Contains(const T& item) const { return std::find(_q.begin(), _q.end(), item) != _q.end(); }

    /// Copies the entries, oldest first, into the array from `index`
    /// (ArgumentException when they do not fit).
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > array.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        if (array.size() - static_cast<std::size_t>(index) < _q.size()) {
            throw ArgumentException("The destination array is too small.");
        }
        std::copy(_q.begin(), _q.end(), array.begin() + index);
    }

    /// The entries, oldest first.
    std::vector<T> ToArray() const { return std::vector<T>(_q.begin(), _q.end()); }

    /// Oldest to newest.
    const_iterator begin() const { return _q.begin(); }
    const_iterator end() const { return _q.end(); }

    /// Lets the queue release spare storage; no entry changes.
    void TrimExcess() { _q.shrink_to_fit(); }

private:
    void ThrowIfEmpty() const {
        if (_q.empty()) {
            throw InvalidOperationException("Queue empty.");
        }
    }

    std::deque<T> _q;  // the entries, oldest first
    int _limit = 0;    // the most entries kept
    std::mutex _lock;  // guards the trimming
};

}  // namespace Tamsel::Types
