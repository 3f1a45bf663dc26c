// A data asset that holds a set. The stored form is a list ("_items") that
// may list a value more than once; the working set ("_data") is rebuilt from
// it after loading and every change made through the asset's own operations
// is carried into the list (an added element is appended unless listed, a
// removed one loses its first listing, a set operation rewrites the list in
// the set's order). A read-only set refuses the plain-collection add, Remove
// and Clear; Add and the set operations still work.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/OrderedSet.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Collections::Assets {

template <typename T>
class SetAsset : public Engine::DataAsset {
public:
    using Set = OrderedSet<T>;
    using const_iterator = typename Set::const_iterator;

    /// Adds to the set (also when read-only) and lists a new item; true when
    /// it was new. ArgumentNullException ("item") for a missing item.
    virtual bool Add(const T& item) {
        if (Extensions::Nullability::IsNull(item)) throw ArgumentNullException("item");
        const bool added = Data().Add(item);
        if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
        return added;
    }

    template <typename Other>
    void UnionWith(const Other& other) {
        for (const auto& item : other) Data().Add(item);
        RewriteItems();
    }
    template <typename Other>
    void IntersectWith(const Other& other) {
        const std::unordered_set<T> keep(std::begin(other), std::end(other));
        std::vector<T> drop;
        for (const T& item : Data()) {
            if (!keep.contains(item)) drop.push_back(item);
        }
        for (const T& item : drop) Data().Remove(item);
        RewriteItems();
    }
    template <typename Other>
    void ExceptWith(const Other& other) {
        for (const auto& item : other) Data().Remove(item);
        RewriteItems();
    }
    template <typename Other>
    void SymmetricExceptWith(const Other& other) {
        OrderedSet<T> distinct;
        for (const auto& item : other) distinct.Add(item);
        for (const T& item : distinct) {
            if (!Data().Remove(item)) Data().Add(item);
        }
        RewriteItems();
    }
    template <typename Other>
    bool IsSubsetOf(const Other& other) const {
        const std::unordered_set<T> set(std::begin(other), std::end(other));
        return std::all_of(Data().begin(), Data().end(), [&](const T& item) { return set.contains(item); });
    }
    template <typename Other>
    bool IsSupersetOf(const Other& other) const {
        return std::all_of(std::begin(other), std::end(other), [&](const T& item) { return Data().Contains(item); });
    }
    template <typename Other>
    bool IsProperSubsetOf(const Other& other) const {
        const std::unordered_set<T> set(std::begin(other), std::end(other));
        return IsSubsetOf(other) && set.size() > Data().Count();
    }
    template <typename Other>
    bool IsProperSupersetOf(const Other& other) const {
        const std::unordered_set<T> set(std::begin(other), std::end(other));
        return IsSupersetOf(other) && Data().Count() > set.size();
    }
    template <typename Other>
    bool Overlaps(const Other& other) const {
        return std::any_of(std::begin(other), std::end(other), [&](const T& item) { return Data().Contains(item); });
    }
    template <typename Other>
    bool SetEquals(const Other& other) const {
        const std::unordered_set<T> set(std::begin(other), std::end(other));
        return set.size() == Data().Count() && IsSupersetOf(other);
    }

    virtual int Count() const { return static_cast<int>(Data().Count()); }
    virtual bool IsReadOnly() const { return _isReadOnly; }
    /// The plain-collection add: refused when read-only, else as Add.
    virtual void AddToCollection(const T& item) {
        ThrowIfReadOnly();
        Add(item);
    }
    virtual void Clear() {
        ThrowIfReadOnly();
        _items.clear();
        Data().Clear();
    }
    virtual bool Contains(const T& item) const { return Data().Contains(item); }
    /// Copies the set's elements in its order into the array from `arrayIndex`.
    virtual void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex");
        if (static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < Data().Count()) {
            throw ArgumentException("arrayIndex");
        }
        std::copy(Data().begin(), Data().end(), array.begin() + arrayIndex);
    }
    /// Refused when read-only; removes from the set and the first listing.
    virtual bool Remove(const T& item) {
        ThrowIfReadOnly();
        const bool removed = Data().Remove(item);
        const auto listed = std::find(_items.begin(), _items.end(), item);
        if (listed != _items.end()) _items.erase(listed);
        return removed;
    }

    const_iterator begin() const { return Data().begin(); }
    const_iterator end() const { return Data().end(); }

    /// Before a save: the list is already up to date.
    void OnBeforeSerialize() override {}
    /// After loading: the set made from the stored list (repeats collapse).
    void OnAfterDeserialize() override { _data = CreateCollection(_items); }

    /// The working set, made empty on first use (changes through it bypass
    /// the stored list and the read-only flag).
    Set& Data() {
        if (!_data) _data = CreateCollection({});
        return *_data;
    }
    const Set& Data() const { return const_cast<SetAsset*>(this)->Data(); }
    /// The stored list.
    std::vector<T>& SerializedItems() { return _items; }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_items", &SetAsset::_items);
        f.Field("_isReadOnly", &SetAsset::_isReadOnly);
    }

protected:
    /// A set of the items; derived assets may make another kind.
    virtual Set CreateCollection(std::span<const T> items) const {
        Set set;
        for (const T& item : items) set.Add(item);
        return set;
    }

    std::vector<T> _items;     // the serialized items
    bool _isReadOnly = false;  // whether the collection is read-only

private:
    void RewriteItems() { _items.assign(Data().begin(), Data().end()); }
    void ThrowIfReadOnly() const {
        if (_isReadOnly) throw NotSupportedException("");
    }

    std::optional<Set> _data;  // the working set
};

}  // namespace Tamsel::Collections::Assets
