// A data asset that holds a list ("_items"), filled in the editor and stored
// with the asset, and may be marked read-only ("_isReadOnly"). A read-only
// list refuses Add, Remove, Insert and RemoveAt; setting an element and Clear
// still work. Concrete list assets derive from it with their element type
// fixed and register themselves with the engine (with Engine::DataAsset as
// their base; the stored fields come from this class).
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Collections::Assets {

template <typename T>
class ListAsset : public Engine::DataAsset {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    /// The element at the index (ArgumentOutOfRangeException "index").
    virtual const T& operator[](int index) const {
        CheckIndex(index);
        return _items[static_cast<std::size_t>(index)];
    }
    /// Replaces the element at the index (also on a read-only list).
    virtual void Set(int index, T value) {
        CheckIndex(index);
        _items[static_cast<std::size_t>(index)] = std::move(value);
    }
    /// The position of the first equal element, or -1.
    virtual int IndexOf(const T& item) const {
        const auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }
    /// Inserts at the index (index = Count appends).
    virtual void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("index");
        ThrowIfReadOnly();
        _items.insert(_items.begin() + index, std::move(item));
    }
    virtual void RemoveAt(int index) {
        if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("index");
        ThrowIfReadOnly();
        if (index == Count()) throw ArgumentOutOfRangeException("index");
        _items.erase(_items.begin() + index);
    }
    virtual int Count() const { return static_cast<int>(_items.size()); }
    virtual bool IsReadOnly() const { return _isReadOnly; }
    virtual void Add(T item) {
        ThrowIfReadOnly();
        _items.push_back(std::move(item));
    }
    /// Empties the list (also when read-only).
    virtual void Clear() { _items.clear(); }
    virtual bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies the elements in order into the array from `arrayIndex`
    /// (ArgumentOutOfRangeException "arrayIndex" when they do not fit).
    virtual void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < _items.size()) {
            throw ArgumentOutOfRangeException("arrayIndex");
        }
        std::copy(_items.begin(), _items.end(), array.begin() + arrayIndex);
    }
    /// Removes the first equal element; true when one was removed.
    virtual bool Remove(const T& item) {
        ThrowIfReadOnly();
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return false;
        _items.erase(found);
        return true;
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    /// The working list itself (changes through it bypass the read-only flag).
    std::vector<T>& Data() { return _items; }
    const std::vector<T>& Data() const { return _items; }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_items", &ListAsset::_items);
        f.Field("_isReadOnly", &ListAsset::_isReadOnly);
    }

protected:
    std::vector<T> _items;     // the serialized items
    bool _isReadOnly = false;  // whether the collection is read-only

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException("index");
    }
    void ThrowIfReadOnly() const {
        if (_isReadOnly) throw NotSupportedException("");
    }
};

}  // namespace Tamsel::Collections::Assets
