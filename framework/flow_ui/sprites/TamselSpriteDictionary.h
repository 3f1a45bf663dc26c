// A dictionary the content files can hold: stored as two parallel lists of
// keys and values, worked with as a hash map. The lists are refilled from
// the map before the dictionary is written and the map is rebuilt from them
// after it is read; in between they keep the map as of the last load or
// save. Entries keep the order they were added in, so files come out the
// same on every save.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/sprites/SpriteData.h"

namespace Tamsel::Sprites {

template <typename TKey, typename TValue>
class TamselSpriteDictionary {
public:
    TamselSpriteDictionary() = default;
    virtual ~TamselSpriteDictionary() = default;
    TamselSpriteDictionary(const TamselSpriteDictionary&) = default;
    TamselSpriteDictionary& operator=(const TamselSpriteDictionary&) = default;
    TamselSpriteDictionary(TamselSpriteDictionary&&) noexcept = default;
    TamselSpriteDictionary& operator=(TamselSpriteDictionary&&) noexcept = default;

    /// The value of a key; a missing key throws KeyNotFoundException.
    const TValue& operator[](const TKey& key) const {
        const TValue* value = Find(key);
        if (value == nullptr) throw KeyNotFoundException();
        return *value;
    }
    /// The value of a key, or null when the key is missing.
    const TValue* Find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    /// Sets the value of a key, adding the key when it is new.
    void Set(const TKey& key, TValue value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }
    /// Adds a new key; a key already present throws ArgumentException.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
        Set(key, std::move(value));
    }
    /// Empties the map (the stored lists stay until the next save).
    void Clear() {
        _index.clear();
        _entries.clear();
    }
    bool ContainsKey(const TKey& key) const { return _index.find(key) != _index.end(); }
    std::size_t Count() const { return _entries.size(); }

    /// The stored lists, as of the last load or save.
    const std::vector<TKey>& Keys() const { return _keys; }
    const std::vector<TValue>& Values() const { return _values; }
    /// The map's entries in the order they were added.
    const std::vector<std::pair<TKey, TValue>>& TamselSpriteDictionaryData() const { return _entries; }

    /// Refills the stored lists from the map.
    virtual void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        _keys.reserve(_entries.size());
        _values.reserve(_entries.size());
        for (const auto& [key, value] : _entries) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Rebuilds the map from the stored lists. Lists of different lengths
    /// leave the map empty (with an error); a repeated key keeps its first
    /// value (with an error).
    virtual void OnAfterDeserialize() {
        Clear();
        if (_keys.size() != _values.size()) {
            Engine::Debug::LogError(Tamsel::Format(
                "There are {0} keys and {1} values after deserialization. Make sure that both key and value types "
                "are serializable.",
                _keys.size(), _values.size()));
            return;
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (ContainsKey(_keys[i])) {
                Engine::Debug::LogError(Tamsel::Format(
                    "An item with the same key has already been added. Key: {0}; the later value was left out.",
                    _keys[i]));
                continue;
            }
            Set(_keys[i], _values[i]);
        }
    }

    static void DescribeFields(Engine::FieldTable<TamselSpriteDictionary>& f) {
        f.Field("_keys", &TamselSpriteDictionary::_keys);
        f.Field("_values", &TamselSpriteDictionary::_values);
    }

private:
    std::vector<TKey> _keys;                        // stored keys
    std::vector<TValue> _values;                    // stored values, one per key
    std::vector<std::pair<TKey, TValue>> _entries;  // the map, in insertion order
    std::unordered_map<TKey, std::size_t> _index;   // key to its entry
};

/// Sprite name to its data in one resolution.
using DictionaryStringSpriteData = TamselSpriteDictionary<std::string, SpriteData>;

}  // namespace Tamsel::Sprites
