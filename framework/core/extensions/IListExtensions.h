// Operations on any indexable, resizable list (std::vector, std::deque, ...):
// a random element, shuffles, emptiness, duplicate removal, sorting, copies,
// filtering, reversed refills and searches within an index range. Scratch
// storage comes from the shared collection pool.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/core/collections/Comparer.h"
#include "framework/core/extensions/Nullability.h"
#include "framework/core/extensions/RandomSource.h"

namespace Tamsel::Extensions {

/// A list with a count, indexed get and set, add and clear.
template <typename L>
concept IndexableList = requires(L& list, const L& constList, std::size_t index, typename L::value_type value) {
    typename L::value_type;
    { constList.size() } -> std::convertible_to<std::size_t>;
    list[index] = value;
    list.push_back(value);
    list.clear();
};

template <typename T>
concept StdHashable = requires(const T& value) {
    { std::hash<T>{}(value) } -> std::convertible_to<std::size_t>;
};

class IListExtensions {
public:
    IListExtensions() = delete;

    /// An element at an index drawn from the engine's global random source;
    /// the zero value when the list is empty.
    template <IndexableList L>
    static typename L::value_type GetRandom(const L& self) {
        if (self.size() == 0) {
            return typename L::value_type{};
        }
        const int index = Engine::Random::Range(0, static_cast<int>(self.size()));
        return self[static_cast<std::size_t>(index)];
    }

    /// Shuffles in place with a new generator of its own.
    template <IndexableList L>
    static void Shuffle(L& self) {
        Engine::RandomGenerator random = RandomDraw::NewGenerator();
        Shuffle(self, random);
    }

    /// Shuffles in place (Fisher-Yates from the back): for i from the last
    /// index down to 1, j is drawn in [0, i] and elements i and j swap.
    template <IndexableList L, RandomSource R>
    static void Shuffle(L& self, R& random) {
        for (std::size_t i = self.size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(RandomDraw::Below(random, static_cast<int>(i + 1)));
            using std::swap;
            swap(self[i], self[j]);
        }
    }

    /// True when the list is missing or has no element.
    template <IndexableList L>
    static bool IsNullOrEmpty(const L* self) {
        return self == nullptr || self->size() == 0;
    }
    template <IndexableList L>
    static bool IsNullOrEmpty(const L& self) {
        return self.size() == 0;
    }

    /// Keeps the first occurrence of every element, in order.
    template <IndexableList L>
    static void RemoveDuplicates(L& self) {
        using T = typename L::value_type;
        auto kept = Collections::CollectionPool<std::vector<T>>::Get();
        if constexpr (StdHashable<T>) {
            auto seen = Collections::CollectionPool<std::unordered_set<T>>::Get();
            for (std::size_t i = 0; i < self.size(); ++i) {
                if (seen->insert(self[i]).second) kept->push_back(self[i]);
            }
        } else {
            for (std::size_t i = 0; i < self.size(); ++i) {
                if (std::find(kept->begin(), kept->end(), self[i]) == kept->end()) kept->push_back(self[i]);
            }
        }
        self.clear();
        for (T& value : *kept) self.push_back(std::move(value));
    }

    /// Sorts by the type's own order (not stable).
    template <IndexableList L>
    static void Sort(L& self) {
        Sort(self, Collections::DefaultComparer{});
    }

    /// Sorts by the comparer (not stable), through a temporary copy.
    template <IndexableList L, typename C>
        requires Collections::ComparerFor<C, typename L::value_type>
    static void Sort(L& self, const C& comparer) {
        using T = typename L::value_type;
        auto copy = Collections::CollectionPool<std::vector<T>>::Get();
        for (std::size_t i = 0; i < self.size(); ++i) copy->push_back(std::move(self[i]));
        std::sort(copy->begin(), copy->end(), Collections::Comparer::Less<T>(comparer));
        self.clear();
        for (T& value : *copy) self.push_back(std::move(value));
    }

    /// A new array of the elements in order.
    template <IndexableList L>
    static std::vector<typename L::value_type> ToArray(const L& self) {
        std::vector<typename L::value_type> result;
        result.reserve(self.size());
        for (std::size_t i = 0; i < self.size(); ++i) result.push_back(self[i]);
        return result;
    }

    /// The elements for which `match` is true, in order.
    template <IndexableList L, typename P>
        requires std::is_invocable_r_v<bool, const P&, const typename L::value_type&>
    static std::vector<typename L::value_type> FindAll(const L& self, const P& match) {
        if (Nullability::IsNull(match)) {
            throw ArgumentNullException("match");
        }
        std::vector<typename L::value_type> result;
        for (std::size_t i = 0; i < self.size(); ++i) {
            if (match(self[i])) result.push_back(self[i]);
        }
        return result;
    }

    /// Replaces the list's content with the collection's elements in reverse
    /// order (the list itself may be passed); a missing collection changes nothing.
    template <IndexableList L, typename C>
    static void AddRangeReverse(L& self, const C* collection) {
        if (collection != nullptr) AddRangeReverse(self, *collection);
    }
    template <IndexableList L, typename C>
        requires(!std::is_pointer_v<C>)
    static void AddRangeReverse(L& self, const C& collection) {
        using T = typename L::value_type;
        auto copy = Collections::CollectionPool<std::vector<T>>::Get();
        for (const auto& value : collection) copy->push_back(value);
        std::reverse(copy->begin(), copy->end());
        self.clear();
        for (T& value : *copy) self.push_back(std::move(value));
    }

    /// True when an element at an index in [startIndex, endIndex) equals the
    /// value. Both indices must lie in [0, count] (ArgumentOutOfRangeException
    /// naming the index) and endIndex below startIndex is an ArgumentException.
    template <IndexableList L, typename V>
    static bool ContainsInRange(const L& self, const V& value, int startIndex, int endIndex) {
        const auto count = static_cast<long long>(self.size());
        if (startIndex < 0 || startIndex > count) {
            throw ArgumentOutOfRangeException("startIndex");
        }
        if (endIndex < 0 || endIndex > count) {
            throw ArgumentOutOfRangeException("endIndex");
        }
        if (endIndex < startIndex) {
            throw ArgumentException("endIndex must not be below startIndex.");
        }
        return Search(self, value, startIndex, endIndex);
    }

    /// The same search without errors: false for indices outside [0, count]
    /// or an empty range.
    template <IndexableList L, typename V>
    static bool ContainsWithin(const L& self, const V& value, int startIndex, int endIndex) {
        const auto count = static_cast<long long>(self.size());
        if (startIndex < 0 || startIndex >= endIndex || startIndex >= count || endIndex > count) {
            return false;
        }
        return Search(self, value, startIndex, endIndex);
    }

private:
    template <IndexableList L, typename V>
    static bool Search(const L& self, const V& value, int startIndex, int endIndex) {
        for (int i = startIndex; i < endIndex; ++i) {
            if (self[static_cast<std::size_t>(i)] == value) return true;
        }
        return false;
    }
};

}  // namespace Tamsel::Extensions
