// A plain pool of reusable instances. Inactive instances wait on a stack
// (the one given back last is handed out first); new ones come from a
// factory function; the owner hears of every creation, hand-out and
// give-back through three events. An instance that is already in the pool
// cannot be given back again, wherever it sits on the stack, so no instance
// is ever handed out twice. Instances the pool did not make may be given back
// and are then kept like the others (they are not counted in CountAll).
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/IListExtensions.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Patterns::Pooling::Generic {

template <typename T>
class Pool {
public:
    using Factory = std::function<T()>;
    using Callback = typename Tamsel::Event<const T&>::Handler;

    /// Every argument may be left out; without a factory new instances are
    /// CreateInstance's (the zero value). The callbacks become the first
    /// subscribers of their events.
    explicit Pool(Factory factoryFunction = {}, Callback actionOnCreate = {}, Callback actionOnGet = {},
                  Callback actionOnRelease = {})
        : _factoryFunction(factoryFunction ? std::move(factoryFunction) : Factory(&Pool::CreateInstance)) {
        ActionOnCreate.Add(std::move(actionOnCreate));
        ActionOnGet.Add(std::move(actionOnGet));
        ActionOnRelease.Add(std::move(actionOnRelease));
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Raised with every new instance, once it is parked.
    Tamsel::Event<const T&> ActionOnCreate;
    /// Raised with every instance handed out.
    Tamsel::Event<const T&> ActionOnGet;
    /// Raised with every instance given back, before it is parked.
    Tamsel::Event<const T&> ActionOnRelease;

    /// The instances Create has made (never lowered).
    int CountAll() const noexcept { return _countAll; }
    /// The parked instances.
    int CountInactive() const noexcept { return static_cast<int>(_instances.size()); }
    /// CountAll - CountInactive (negative when instances of others were given back).
    int CountActive() const noexcept { return _countAll - CountInactive(); }

    /// Makes one instance and parks it.
    void Create() {
        T instance = _factoryFunction();
        Park(instance);
        ++_countAll;
        ActionOnCreate.Invoke(_instances.back());
    }

    /// Hands out one instance, making one first when none is parked.
    T Get() {
        if (_instances.empty()) {
            Create();
        }
        T instance = std::move(_instances.back());
        _instances.pop_back();
        Unpark(instance);
        ActionOnGet.Invoke(instance);
        return instance;
    }

    /// The instances `count` calls of Get hand out, in order, none left out.
    std::vector<T> Get(int count) {
        std::vector<T> instances;
        for (int i = 0; i < count; ++i) {
            T instance = Get();
            if (!Extensions::Nullability::IsNull(instance)) instances.push_back(std::move(instance));
        }
        return instances;
    }

    /// Gives one instance back. None is ignored; an instance already parked
    /// throws InvalidOperationException and changes nothing.
    void Release(const T& instance) {
        if (Extensions::Nullability::IsNull(instance)) {
            return;
        }
        if (IsParked(instance)) {
            throw InvalidOperationException("Attempted to release an object that is already released to Pool.");
        }
        ActionOnRelease.Invoke(instance);
        Park(instance);
    }

    /// Gives back every element in order; a failure stops the walk.
    template <typename Instances>
        requires(!std::is_convertible_v<const Instances&, const T&>)
    void Release(const Instances& instances) {
        for (const auto& instance : instances) Release(instance);
    }

    /// Makes sure that at least `count` instances are parked: gets `count`
    /// (creating the missing ones) and gives them back in the same order.
    void Fill(int count) {
        if (count <= 0) return;
        std::vector<T> instances;
        instances.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) instances.push_back(Get());
        for (const T& instance : instances) Release(instance);
    }

    /// Forgets the parked instances (destroys none); CountAll stays.
    void Clear() {
        _instances.clear();
        if constexpr (HASHED) _parked.clear();
    }

    /// The default factory: the zero value.
    static T CreateInstance() { return T{}; }

private:
    static constexpr bool HASHED = Extensions::StdHashable<T>;

    bool IsParked(const T& instance) const {
        if constexpr (HASHED) {
            return _parked.contains(instance);
        } else {
            return std::find(_instances.begin(), _instances.end(), instance) != _instances.end();
        }
    }
    void Park(const T& instance) {
        _instances.push_back(instance);
        if constexpr (HASHED) {
            if (!Extensions::Nullability::IsNull(instance)) ++_parked[instance];
        }
    }
    void Unpark(const T& instance) {
        if constexpr (HASHED) {
            const auto found = _parked.find(instance);
            if (found != _parked.end() && --found->second == 0) _parked.erase(found);
        }
    }

    std::vector<T> _instances;  // the parked instances, last parked on top
    std::conditional_t<HASHED, std::unordered_map<T, int>, std::monostate> _parked;  // parked counts (hashable types)
    Factory _factoryFunction;                                                        // makes new instances
    int _countAll = 0;                                                               // instances made
};

}  // namespace Tamsel::Patterns::Pooling::Generic
