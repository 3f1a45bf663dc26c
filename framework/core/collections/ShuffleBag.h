// Hands out the elements of a collection in random order, each once per
// cycle. The source collection is shared, not copied: every refill reads what
// it holds at that moment. A new cycle never begins with the element that
// ended the previous one when the shuffle can avoid it by moving it to the
// back once. Each bag has its own generator, seeded from the engine's global
// source unless a seed is given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/RandomSource.h"

namespace Tamsel::Collections {

template <typename T>
class ShuffleBag {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    /// A bag over a shared collection (ArgumentNullException "collection" when missing).
    explicit ShuffleBag(std::shared_ptr<const std::vector<T>> collection)
        : ShuffleBag(std::move(collection), Extensions::RandomDraw::NewGenerator()) {}
    /// The same with a generator of the given seed.
    ShuffleBag(std::shared_ptr<const std::vector<T>> collection, std::uint32_t seed)
        : ShuffleBag(std::move(collection), Engine::RandomGenerator(seed)) {}
    /// A bag over its own copy of the values.
    explicit ShuffleBag(std::vector<T> values)
        : ShuffleBag(std::make_shared<const std::vector<T>>(std::move(values))) {}

    /// The next element; the zero value when the collection is empty.
    T GetNext() {
        if (_elements.empty()) {
            _elements.assign(_collection->begin(), _collection->end());
            Shuffle(_elements, _random);
            // Only once: a repeat can remain when the collection holds the value twice.
            if (!_elements.empty() && _elements.front() == _previousElement) {
                std::rotate(_elements.begin(), _elements.begin() + 1, _elements.end());
            }
        }
        T result{};
        if (!_elements.empty()) {
            result = std::move(_elements.front());
            _elements.erase(_elements.begin());
        }
        _previousElement = result;
        return result;
    }

    /// The elements left in the current cycle.
    int Count() const noexcept { return static_cast<int>(_elements.size()); }

    /// The elements left in the current cycle, in draw order.
    const_iterator begin() const { return _elements.begin(); }
    const_iterator end() const { return _elements.end(); }

    /// Appends to the current cycle only; later cycles come from the collection.
    void Add(T item) { _elements.push_back(std::move(item)); }

    /// Removes the first equal element from the current cycle.
    bool Remove(const T& item) {
        const auto found = std::find(_elements.begin(), _elements.end(), item);
        if (found == _elements.end()) return false;
        _elements.erase(found);
        return true;
    }

    bool Contains(const T& item) const {
        return std::find(_elements.begin(), _elements.end(), item) != _elements.end();
    }

    /// Empties the current cycle and forgets the last draw; the next draw refills.
    void Dispose() {
        _elements.clear();
        _previousElement = T{};
    }

    /// Shuffles a list in place (Fisher-Yates from the back): while n >= 2, k
    /// is drawn in [0, n), n goes down by one and elements k and n swap.
    template <typename List, Extensions::RandomSource R>
    static void Shuffle(List& list, R& random) {
        for (std::size_t n = list.size(); n >= 2;) {
            const auto k = static_cast<std::size_t>(Extensions::RandomDraw::Below(random, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

private:
    ShuffleBag(std::shared_ptr<const std::vector<T>> collection, Engine::RandomGenerator random)
        : _collection(std::move(collection)), _random(random) {
        if (!_collection) {
            throw ArgumentNullException("collection");
        }
        _elements.assign(_collection->begin(), _collection->end());
        Shuffle(_elements, _random);
    }

    std::shared_ptr<const std::vector<T>> _collection;  // the source, read at every refill
    std::vector<T> _elements;                           // still to draw this cycle, next first
    Engine::RandomGenerator _random;                    // the bag's own generator
    T _previousElement{};                               // the last draw
};

}  // namespace Tamsel::Collections
