// A map stored as two parallel lists, keys ("_keys") and values ("_values"):
// entry i of one belongs to entry i of the other. After a load the live map
// is rebuilt from the lists; before a store the lists are written from the
// map, so entries added, changed or removed through the map are kept. Broken
// stored data (a repeated or missing key, a key without a value) is logged
// and skipped; the rest still loads.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/core/extensions/Nullability.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Types {

template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using Map = Collections::OrderedDictionary<TKey, TValue>;
    using const_iterator = typename Map::const_iterator;

    SerializableDictionary() = default;
    virtual ~SerializableDictionary() = default;

    /// Before a store: the lists become the live map's keys and values.
    void OnBeforeSerialize() {
        _keys = _dictionary.Keys();
        _values = _dictionary.Values();
    }

    /// After a load: the live map is rebuilt from the lists.
    void OnAfterDeserialize() {
        _dictionary.Clear();
        if (_values.size() < _keys.size()) {
            Debugging::Detamsel::LogErrorFormat("SerializableDictionary",
                                                "{0} stored keys have only {1} values; the keys without a value are "
                                                "left out.",
                                                _keys.size(), _values.size());
        }
        for (std::size_t i = 0; i < _keys.size() && i < _values.size(); ++i) {
            if (Extensions::Nullability::IsNull(_keys[i])) {
                continue;
            }
            if (!_dictionary.TryAdd(_keys[i], _values[i])) {
                Debugging::Detamsel::LogErrorFormat(
                    "SerializableDictionary", "The stored key at position {0} is repeated; its entry is left out.", i);
            }
        }
    }

    const TValue& operator[](const TKey& key) const { return _dictionary.At(key); }
    void Set(const TKey& key, TValue value) { _dictionary.Set(key, std::move(value)); }
    std::vector<TKey> Keys() const { return _dictionary.Keys(); }
    std::vector<TValue> Values() const { return _dictionary.Values(); }
    bool ContainsKey(const TKey& key) const { return _dictionary.ContainsKey(key); }
    void Add(const TKey& key, TValue value) { _dictionary.Add(key, std::move(value)); }
    bool Remove(const TKey& key) { return _dictionary.Remove(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = _dictionary.Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    int Count() const { return static_cast<int>(_dictionary.Count()); }
    bool IsReadOnly() const { return false; }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }
    void Clear() { _dictionary.Clear(); }
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

    const_iterator begin() const { return _dictionary.begin(); }
    const_iterator end() const { return _dictionary.end(); }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_keys", &SerializableDictionary::_keys);
        f.Field("_values", &SerializableDictionary::_values);
    }

    /// The stored lists (for editors and tests).
    std::vector<TKey>& StoredKeys() noexcept { return _keys; }
    std::vector<TValue>& StoredValues() noexcept { return _values; }

private:
    std::vector<TKey> _keys;      // the stored keys
    std::vector<TValue> _values;  // the stored values, one per key
    Map _dictionary;              // the live form
};

}  // namespace Tamsel::Types
