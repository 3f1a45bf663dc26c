// An ordered collection of items that also finds items by key, the key of an
// item being computed by a function. Items keep their insertion order and can
// be reached by position; a key may occur only once (adding an item whose key
// is present throws ArgumentException). Keys are compared by the hash and
// equality given as template arguments.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Collections {

template <typename TKey, typename TItem, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class GenericKeyedCollection {
public:
    using KeyFunction = std::function<TKey(const TItem&)>;
    using const_iterator = typename std::vector<TItem>::const_iterator;

    /// ArgumentNullException ("keyFunction") when the function is missing.
    explicit GenericKeyedCollection(KeyFunction keyFunction, Hash hash = Hash{}, KeyEqual equal = KeyEqual{})
        : _dictionary(0, std::move(hash), std::move(equal)), _keyFunction(std::move(keyFunction)) {
        if (!_keyFunction) {
            throw ArgumentNullException("keyFunction");
        }
    }

    /// The key of an item (ArgumentNullException "item" for a missing item).
    TKey GetKeyForItem(const TItem& item) const {
        if (Extensions::Nullability::IsNull(item)) {
            throw ArgumentNullException("item");
        }
        return _keyFunction(item);
    }

    std::size_t Count() const noexcept { return _items.size(); }

    /// Appends the item.
    void Add(TItem item) { Insert(_items.size(), std::move(item)); }

    /// Inserts the item at a position (ArgumentOutOfRangeException "index" beyond the end).
    void Insert(std::size_t index, TItem item) {
        if (index > _items.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        TKey key = GetKeyForItem(item);
        if (_dictionary.contains(key)) {
            throw ArgumentException(KeyText("An item with the same key has already been added", key));
        }
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Reindex(index);
    }

    /// The item at a position (ArgumentOutOfRangeException "index").
    const TItem& operator[](std::size_t index) const {
        if (index >= _items.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        return _items[index];
    }

    /// The item with the key (KeyNotFoundException when none has it).
    const TItem& GetByKey(const TKey& key) const {
        const auto found = _dictionary.find(key);
        if (found == _dictionary.end()) {
            throw KeyNotFoundException();
        }
        return _items[found->second];
    }

    /// The item with the key, or null.
    const TItem* TryGetValue(const TKey& key) const {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? nullptr : &_items[found->second];
    }

    bool Contains(const TKey& key) const { return _dictionary.contains(key); }

    /// The position of the item with the key, or -1.
    int IndexOfKey(const TKey& key) const {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? -1 : static_cast<int>(found->second);
    }

    /// Removes the item with the key; false when none has it.
    bool Remove(const TKey& key) {
        const auto found = _dictionary.find(key);
        if (found == _dictionary.end()) return false;
        RemoveAt(found->second);
        return true;
    }

    /// Removes the item at a position (ArgumentOutOfRangeException "index").
    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        _dictionary.erase(GetKeyForItem(_items[index]));
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Reindex(index);
    }

    /// Replaces the item at a position; its key may change, but not to another item's key.
    void SetItem(std::size_t index, TItem item) {
        if (index >= _items.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        TKey key = GetKeyForItem(item);
        const auto found = _dictionary.find(key);
        if (found != _dictionary.end() && found->second != index) {
            throw ArgumentException(KeyText("An item with the same key has already been added", key));
        }
        _dictionary.erase(GetKeyForItem(_items[index]));
        _items[index] = std::move(item);
        _dictionary.emplace(std::move(key), index);
    }

    void Clear() {
        _items.clear();
        _dictionary.clear();
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    // Brings the positions of the items from `from` on up to date.
    void Reindex(std::size_t from) {
        for (std::size_t i = from; i < _items.size(); ++i) {
            _dictionary.insert_or_assign(GetKeyForItem(_items[i]), i);
        }
    }

    static std::string KeyText(std::string_view message, const TKey& key) {
        if constexpr (fmt::is_formattable<TKey>::value) {
            return fmt::format("{}: {}", message, key);
        } else {
            return std::string(message) + ".";
        }
    }

    std::vector<TItem> _items;                                          // in insertion order
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> _dictionary;  // key to position
    KeyFunction _keyFunction;                                           // computes an item's key
};

}  // namespace Tamsel::Collections
