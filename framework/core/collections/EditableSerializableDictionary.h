// A map that a designer edits as a list of key-value pairs. The stored form
// is the pair list ("KeyValuePairList"); the live form is a hash map in
// insertion order. After a load the map is rebuilt from the list (the first
// pair of a key wins; derived maps may choose another rule for clashing keys)
// and before a store the list is written from the map, so a store always
// holds exactly what the map holds. The map operations touch the live map
// only.
#pragma once

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/core/collections/SerializableKeyValuePair.h"

namespace Tamsel::Types {

template <typename TKey, typename TValue, typename TKeyValuePair = SerializableKeyValuePair<TKey, TValue>>
class EditableSerializableDictionary {
    static_assert(std::is_base_of_v<SerializableKeyValuePair<TKey, TValue>, TKeyValuePair> &&
                      std::is_default_constructible_v<TKeyValuePair>,
                  "the pair type is a SerializableKeyValuePair with a constructor without arguments");

public:
    using Map = Collections::OrderedDictionary<TKey, TValue>;
    using const_iterator = typename Map::const_iterator;

    EditableSerializableDictionary() = default;
    virtual ~EditableSerializableDictionary() = default;

    /// The value of the key (KeyNotFoundException when absent).
    virtual const TValue& operator[](const TKey& key) const { return _dictionary.At(key); }
    /// Adds or replaces.
    virtual void Set(const TKey& key, TValue value) { _dictionary.Set(key, std::move(value)); }
    virtual std::vector<TKey> Keys() const { return _dictionary.Keys(); }
    virtual std::vector<TValue> Values() const { return _dictionary.Values(); }
    virtual bool ContainsKey(const TKey& key) const { return _dictionary.ContainsKey(key); }
    /// Adds; ArgumentException when the key is present.
    virtual void Add(const TKey& key, TValue value) { _dictionary.Add(key, std::move(value)); }
    virtual bool Remove(const TKey& key) { return _dictionary.Remove(key); }
    /// True and the value, or false and the default.
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = _dictionary.Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    virtual int Count() const { return static_cast<int>(_dictionary.Count()); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }
    /// Empties the live map only.
    virtual void Clear() { _dictionary.Clear(); }
    /// Copies the entries into the array from `index`.
    virtual void CopyTo(std::span<std::pair<TKey, TValue>> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > array.size()) throw ArgumentOutOfRangeException("index");
        if (array.size() - static_cast<std::size_t>(index) < _dictionary.Count()) {
            throw ArgumentException("The destination array is too small.");
        }
        std::size_t i = static_cast<std::size_t>(index);
        for (const auto& entry : _dictionary) array[i++] = entry;
    }
    /// Removes the entry of the pair's key, whatever its value.
    virtual bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

    const_iterator begin() const { return _dictionary.begin(); }
    const_iterator end() const { return _dictionary.end(); }

    /// Before a store: the pair list becomes the live map, one pair per entry.
    void OnBeforeSerialize() {
        KeyValuePairList.clear();
        for (const auto& [key, value] : _dictionary) {
            TKeyValuePair pair;
            pair.SetKey(key);
            pair.SetValue(value);
            KeyValuePairList.push_back(std::move(pair));
        }
    }

    /// After a load: the live map is rebuilt from the pair list; the first
    /// pair of a key wins.
    virtual void OnAfterDeserialize() {
        _dictionary.Clear();
        for (const TKeyValuePair& pair : KeyValuePairList) {
            _dictionary.TryAdd(pair.Key(), pair.Value());
        }
    }

    /// The stored pair list, for this map and the maps derived from it.
    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("KeyValuePairList", &EditableSerializableDictionary::KeyValuePairList);
    }

    /// The stored pairs (for editors and tests).
    const std::vector<TKeyValuePair>& StoredPairs() const noexcept { return KeyValuePairList; }
    std::vector<TKeyValuePair>& StoredPairs() noexcept { return KeyValuePairList; }

protected:
    std::vector<TKeyValuePair> KeyValuePairList;  // the stored form, in list order
    Map _dictionary;                              // the live form
};

}  // namespace Tamsel::Types
